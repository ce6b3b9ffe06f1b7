#pragma once

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/Types.h"

class CDocument;
class CFrameWnd;
class QWidget;

// What every view of a document is besides its Qt widget: its document and
// frame, the first update and the update hints. Commands it does not handle
// go on to its document when that takes commands.
class CView : public CCmdTarget
{
public:
    CView() = default;
    ~CView() override = default;

    virtual QWidget* GetWidget() = 0;

    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument* document) { m_pDocument = document; }
    CFrameWnd* GetParentFrame() const { return m_pFrame; }
    void SetParentFrame(CFrameWnd* frame) { m_pFrame = frame; }

    virtual void OnInitialUpdate();
    // The base repaints all of the view.
    virtual void OnUpdate(CView* sender, LONG hint, CObject* hintObject);
    virtual void OnActivateView(bool activate, CView* activated, CView* deactivated);

    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;

private:
    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};
