#pragma once

#include <memory>

#include "model/links/ECommActionInfo.h"
#include "platform/kernel/ClonePtr.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"
#include "web/forms/EditWebFormCmd.h"

class ECommFormObject;

// The web form's settings of an e-commerce form, and besides them whether
// it became a plain form and its action settings. Converting first brings
// the form's provider fields up to date, so the plain form keeps them.
class EditECommFormCmd : public EditWebFormCmd
{
public:
    enum : unsigned
    {
        ChangeConverted = 0x100,
        ChangeActionInfo = 0x200,
        ChangeLayoutMgr = 0x400,
    };

    explicit EditECommFormCmd(ECommFormObject& form);
    ~EditECommFormCmd() override;

    void SetConverted(bool converted);
    void SetActionInfo(const ECommActionInfo& action);
    // Takes over the manager (null: the area is left without one).
    void SetLayoutMgr(ECommFormLayoutMgr* manager);
    unsigned GetECommFlags() const { return m_nECommFlags; }

    void Do() override;
    void Undo() override { Do(); }
    void Redo() override { Do(); }

private:
    ECommFormObject& m_ECommForm;
    unsigned m_nECommFlags = 0;
    bool m_bConverted = false;
    std::unique_ptr<ECommActionInfo> m_pActionInfo;
    // The manager itself moves between command and area, so Undo gives
    // back the very object the area had.
    Kernel::ClonePtr<ECommFormLayoutMgr> m_pLayoutMgr;
};
