#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "platform/kernel/ClonePtr.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"

class ECommArea;

// An e-commerce area's action settings and provider fields, each only when
// set. Do, Undo and Redo are one exchange with the area.
class EditECommAreaCmd : public DocumentCmd
{
public:
    enum : unsigned
    {
        ChangeActionInfo = 1,
        ChangeHiddenFields = 2,
        ChangeLayoutMgr = 4,
    };

    explicit EditECommAreaCmd(ECommArea& area);
    ~EditECommAreaCmd() override;

    void SetActionInfo(const ECommActionInfo& action);
    // Takes over the manager (null: the area is left without one).
    void SetLayoutMgr(ECommFormLayoutMgr* manager);
    void SetHiddenFields(const NameValueList& values);
    unsigned GetFlags() const { return m_nFlags; }

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

private:
    ECommArea& m_Area;
    unsigned m_nFlags = 0;
    std::unique_ptr<NameValueList> m_pHiddenFields;
    std::unique_ptr<ECommActionInfo> m_pActionInfo;
    // The manager itself moves between command and area, so Undo gives
    // back the very object the area had.
    Kernel::ClonePtr<ECommFormLayoutMgr> m_pLayoutMgr;
};
