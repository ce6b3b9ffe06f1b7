/*
 * Do adopts the given selection, if there is one, and ends in Redo, so a first run and a redo send
 * the same single hint.
 */
#include "commands/objects/HideCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"

IMPLEMENT_DYNAMIC(HideCmd, SelectionCmd)

HideCmd::HideCmd() = default;

HideCmd::HideCmd(const Selection& selection) : SelectionCmd(selection)
{
}

HideCmd::~HideCmd() = default;

void HideCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void HideCmd::Redo()
{
    UpdateViews(SelectionHint::BeforeChange);
}

void HideCmd::Undo()
{
    UpdateViews(SelectionHint::AfterChange);
}
