#include "commands/CSaveSelectionCmd.h"

#include <memory>

#include "platform/story/selection/CSelection.h"

CSaveSelectionCmd::CSaveSelectionCmd() = default;

CSaveSelectionCmd::~CSaveSelectionCmd() = default;

Story::CCmd* CSaveSelectionCmd::BaseClone() const
{
    return new CSaveSelectionCmd;
}

// Only the selection is kept, as a snapshot that no later edit moves.
void CSaveSelectionCmd::Apply(Story::CSelection* selection)
{
    if (selection)
        SetOldSelection(std::make_shared<Story::CSelection>(*selection, false));
}

void CSaveSelectionCmd::Unapply() {}
