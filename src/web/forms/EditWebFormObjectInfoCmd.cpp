/*
 * Swaps the object's whole form record with the stored one through a temporary copy, so the same
 * step serves Do, Undo and Redo.
 */
#include "web/forms/EditWebFormObjectInfoCmd.h"

#include "model/DrawObject.h"

EditWebFormObjectInfoCmd::EditWebFormObjectInfoCmd(DrawObject& object, const WebFormObjectInfo& info)
    : m_Object(object), m_Info(info)
{
}

EditWebFormObjectInfoCmd::~EditWebFormObjectInfoCmd() = default;

void EditWebFormObjectInfoCmd::Do()
{
    WebFormObjectInfo* info = m_Object.GetWebFormObjectInfo(true);
    const WebFormObjectInfo aside(*info);
    *info = m_Info;
    m_Info = aside;
}
