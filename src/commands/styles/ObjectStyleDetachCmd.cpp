/*
 * Passes the command's selection to an ObjectStyleDetacher, which keeps the saved styles. Do alone
 * captures them; Redo detaches without capturing, so Undo still gives back the styles that Do
 * found.
 */
#include "commands/styles/ObjectStyleDetachCmd.h"

#include "model/Selection.h"

ObjectStyleDetachCmd::ObjectStyleDetachCmd(bool detachAll) : m_Detacher(detachAll)
{
}

ObjectStyleDetachCmd::ObjectStyleDetachCmd(int kind) : m_Detacher(kind)
{
}

ObjectStyleDetachCmd::ObjectStyleDetachCmd(const ObStyleAttBools& kinds) : m_Detacher(kinds)
{
}

ObjectStyleDetachCmd::~ObjectStyleDetachCmd() = default;

void ObjectStyleDetachCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    m_Detacher.Detach(GetSelection(), true);
}

void ObjectStyleDetachCmd::Redo()
{
    m_Detacher.Detach(GetSelection(), false);
}

void ObjectStyleDetachCmd::Undo()
{
    m_Detacher.Restore(GetSelection());
}
