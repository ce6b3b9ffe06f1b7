/*
 * Do ignores its argument and runs Redo, so both send the after-change hint; Undo sends the
 * before-change one.
 */
#include "commands/objects/ShowCmd.h"

#include "commands/SelectionHints.h"

ShowCmd::ShowCmd() = default;

ShowCmd::ShowCmd(const Selection& selection) : SelectionCmd(selection)
{
}

ShowCmd::~ShowCmd() = default;

void ShowCmd::Do(Selection*)
{
    Redo();
}

void ShowCmd::Redo()
{
    UpdateViews(SelectionHint::AfterChange);
}

void ShowCmd::Undo()
{
    UpdateViews(SelectionHint::BeforeChange);
}
