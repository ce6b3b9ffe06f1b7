#pragma once

#include <memory>

#include "platform/common/clipboard/DropEffect.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CPoint.h"

class COleDataObject;
class QWidget;

// Takes the drags that reach one widget: each enter, move, leave and drop
// arrives at the virtual handlers with the offered data, the key state and
// the point in the widget's pixels; the effect a handler answers is the
// feedback the user sees.
class COleDropTarget : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDropTarget)

public:
    COleDropTarget();
    ~COleDropTarget() override;

    // One widget at a time; false when one is registered already.
    bool Register(QWidget* window);
    void Revoke();
    QWidget* GetWindow() const;

    virtual DROPEFFECT OnDragEnter(QWidget* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(QWidget* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual void OnDragLeave(QWidget* window);
    virtual bool OnDrop(QWidget* window, COleDataObject* data, DROPEFFECT effect, CPoint point);
    // (DROPEFFECT)-1 lets OnDrop take the drop, which the base does.
    virtual DROPEFFECT OnDropEx(QWidget* window, COleDataObject* data, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point);

private:
    class EventFilter;
    std::unique_ptr<EventFilter> m_pFilter;
};
