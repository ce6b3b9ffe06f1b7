#include "commands/styles/ObStyleCmd.h"

#include "model/DrawObject.h"
#include "model/Selection.h"

ObStyleCmd::ObStyleCmd(ObStyle* style) : m_pStyle(style)
{
}

ObStyleCmd::~ObStyleCmd() = default;

void ObStyleCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Swap();
}

void ObStyleCmd::Redo()
{
    Swap();
}

void ObStyleCmd::Undo()
{
    Swap();
}

void ObStyleCmd::Swap()
{
    DrawObject* object = GetSingleObject();
    if (!object)
        return;
    ObStylePtr previous(object->GetObjectStyle());
    object->SetObjectStyle(m_pStyle.get());
    m_pStyle = previous;
}
