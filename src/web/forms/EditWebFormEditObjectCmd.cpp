/*
 * Swaps the field's confirmation-address flag with the stored one; with false stored and true on
 * the field, Do clears the flag and Undo sets it again.
 */
#include "web/forms/EditWebFormEditObjectCmd.h"

#include "platform/common/ResourceStrings.h"
#include "web/forms/WebFormEditObject.h"

EditWebFormEditObjectCmd::EditWebFormEditObjectCmd(WebFormEditObject& field) : m_Field(field)
{
}

EditWebFormEditObjectCmd::~EditWebFormEditObjectCmd() = default;

CString EditWebFormEditObjectCmd::GetDescription(int) const
{
    return LoadResString(IdsDescription);
}

void EditWebFormEditObjectCmd::Do()
{
    const bool target = m_Field.GetConfTargetEmail();
    m_Field.SetConfTargetEmail(m_bConfTargetEmail);
    m_bConfTargetEmail = target;
}
