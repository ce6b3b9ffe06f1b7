#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CPropertyPage.h"

class SelectionCmd;

// A page of the line and border sheet: on OK it queues the commands that
// set what it changed, and the sheet takes them out and runs them over the
// selection.
class PropertyOutlineChild : public CPropertyPage
{
    Q_OBJECT

public:
    explicit PropertyOutlineChild(UINT templateId, UINT captionId = 0);
    ~PropertyOutlineChild() override;

    void AddCommand(std::unique_ptr<SelectionCmd> command);
    const std::vector<std::unique_ptr<SelectionCmd>>& GetCommands() const { return m_commands; }
    // The queued commands, in order, handed over; the queue is left empty.
    std::vector<std::unique_ptr<SelectionCmd>> TakeCommands();

private:
    std::vector<std::unique_ptr<SelectionCmd>> m_commands;
};
