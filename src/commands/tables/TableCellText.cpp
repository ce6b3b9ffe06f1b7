/*
 * Builds a temporary selection over all of a cell's story and runs a command on it.
 */
#include "commands/tables/TableCellText.h"

#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmd.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

void ApplyToWholeStory(Table::CCell& cell, Story::CCmd* command)
{
    // Held before the story check, so the command is released on the early return too.
    Kernel::CPtr<Story::CCmd> held(command);
    Story::CStory* story = cell.GetStory();
    if (!story)
        return;
    Story::CSelection selection(nullptr);
    selection.SetRange(story->GetAll());
    selection.SetLayout(cell.GetLayout());
    command->Do(&selection);
}
