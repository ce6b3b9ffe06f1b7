/*
 * Queues a page's commands in the order they were added and owns them until the sheet takes the
 * whole batch.
 */
#include "dialogs/object/PropertyOutlineChild.h"

#include "commands/SelectionCmd.h"

PropertyOutlineChild::PropertyOutlineChild(UINT templateId, UINT captionId)
    : CPropertyPage(templateId, captionId)
{
}

PropertyOutlineChild::~PropertyOutlineChild() = default;

void PropertyOutlineChild::AddCommand(std::unique_ptr<SelectionCmd> command)
{
    // Null is dropped here, so TakeCommands never hands out an empty pointer.
    if (command)
        m_commands.push_back(std::move(command));
}

std::vector<std::unique_ptr<SelectionCmd>> PropertyOutlineChild::TakeCommands()
{
    return std::exchange(m_commands, {});
}
