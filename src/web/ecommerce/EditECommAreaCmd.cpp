/*
 * Holds new settings for an e-commerce area and exchanges them with the area's own in Do.
 * Afterwards the command holds the former values, so a second Do puts them back.
 */
#include "web/ecommerce/EditECommAreaCmd.h"

#include "web/ecommerce/ECommArea.h"

EditECommAreaCmd::EditECommAreaCmd(ECommArea& area) : m_Area(area) {}

EditECommAreaCmd::~EditECommAreaCmd() = default;

void EditECommAreaCmd::SetLayoutMgr(ECommFormLayoutMgr* manager)
{
    // The flag records the change apart from the pointer, because null is a valid new value: it
    // leaves the area without a manager.
    m_nFlags |= ChangeLayoutMgr;
    m_pLayoutMgr.reset(manager);
}

void EditECommAreaCmd::SetActionInfo(const ECommActionInfo& action)
{
    m_nFlags |= ChangeActionInfo;
    m_pActionInfo = std::make_unique<ECommActionInfo>(action);
}

void EditECommAreaCmd::SetHiddenFields(const NameValueList& values)
{
    m_nFlags |= ChangeHiddenFields;
    m_pHiddenFields = std::make_unique<NameValueList>(values);
}

CString EditECommAreaCmd::GetDescription(int) const
{
    return u"Edit Form Properties";
}

void EditECommAreaCmd::Do()
{
    if ((m_nFlags & ChangeActionInfo) && m_pActionInfo) {
        const ECommActionInfo aside(*m_pActionInfo);
        m_pActionInfo->CopyFrom(m_Area.GetECommActionInfo());
        m_Area.GetECommActionInfo().CopyFrom(aside);
    }
    if ((m_nFlags & ChangeHiddenFields) && m_pHiddenFields) {
        const NameValueList aside(*m_pHiddenFields);
        m_pHiddenFields->Assign(m_Area.GetNameValueList());
        m_Area.SetNameValueList(aside);
    }
    // Ownership moves both ways: the area takes the released manager, and the command keeps the
    // one handed back.
    if (m_nFlags & ChangeLayoutMgr)
        m_pLayoutMgr.reset(m_Area.SwapLayoutMgr(m_pLayoutMgr.release()));
}
