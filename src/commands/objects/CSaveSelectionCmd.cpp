#include "commands/objects/CSaveSelectionCmd.h"

#include <memory>
#include <stdexcept>

#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"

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

// Undone last of its group, it leaves the text selected as it was before
// the group, whatever the later commands' own undoing put there.
void CSaveSelectionCmd::Unapply()
{
    const Story::CSelection* old = GetOldSelection();
    Story::CRoot* root = old ? old->GetRoot() : nullptr;
    Story::CSelection* active = root ? root->GetActiveSelection() : nullptr;
    if (!active)
        return;
    try {
        *active = Story::CSelection(*old, false);
    } catch (const std::out_of_range&) {
        // The text was changed outside the stack: the selection stays.
    }
}
