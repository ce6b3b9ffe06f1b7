/*
 * Each setter stores a wanted value and marks its flag; running the command first does the base
 * form's part, then exchanges the flagged values with the form. The form's former values stay here
 * for the next run.
 */
#include "web/ecommerce/EditECommFormCmd.h"

#include "web/ecommerce/ECommFormObject.h"

EditECommFormCmd::EditECommFormCmd(ECommFormObject& form) : EditWebFormCmd(form), m_ECommForm(form) {}

EditECommFormCmd::~EditECommFormCmd() = default;

void EditECommFormCmd::SetConverted(bool converted)
{
    m_nECommFlags |= ChangeConverted;
    m_bConverted = converted;
}

void EditECommFormCmd::SetLayoutMgr(ECommFormLayoutMgr* manager)
{
    m_nECommFlags |= ChangeLayoutMgr;
    m_pLayoutMgr.reset(manager);
}

void EditECommFormCmd::SetActionInfo(const ECommActionInfo& action)
{
    m_nECommFlags |= ChangeActionInfo;
    m_pActionInfo = std::make_unique<ECommActionInfo>(action);
}

void EditECommFormCmd::Do()
{
    EditWebFormCmd::Do();
    if (m_nECommFlags & ChangeConverted) {
        // The live address: a converted form no longer follows the sandbox.
        if (m_bConverted)
            m_ECommForm.ApplyECommSettings(true);
        const bool was = m_ECommForm.GetTreatAsForm();
        m_ECommForm.SetTreatAsForm(m_bConverted);
        m_bConverted = was;
    }
    if ((m_nECommFlags & ChangeActionInfo) && m_pActionInfo) {
        // The copy is needed because the next line overwrites the command's settings with the
        // form's.
        const ECommActionInfo aside(*m_pActionInfo);
        m_pActionInfo->CopyFrom(m_ECommForm.GetECommActionInfo());
        m_ECommForm.GetECommActionInfo().CopyFrom(aside);
    }
    // The flag decides here, not a null test, because null is a valid manager to set.
    if (m_nECommFlags & ChangeLayoutMgr)
        m_pLayoutMgr.reset(m_ECommForm.SwapLayoutMgr(m_pLayoutMgr.release()));
}
