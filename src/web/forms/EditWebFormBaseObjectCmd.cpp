/*
 * Swaps the control's name with the stored one, so a second run restores the first name; until
 * SetName sets its flag, Do leaves the control untouched.
 */
#include "web/forms/EditWebFormBaseObjectCmd.h"

#include "web/forms/WebFormBaseObject.h"

EditWebFormBaseObjectCmd::EditWebFormBaseObjectCmd(WebFormBaseObject& control) : m_Control(control)
{
}

EditWebFormBaseObjectCmd::~EditWebFormBaseObjectCmd() = default;

void EditWebFormBaseObjectCmd::SetName(const CString& name)
{
    m_nFlags |= ChangeName;
    m_strName = name;
}

void EditWebFormBaseObjectCmd::Do()
{
    if (!(m_nFlags & ChangeName))
        return;
    const CString name = m_Control.GetName();
    m_Control.SetName(m_strName);
    m_strName = name;
}
