#pragma once

#include "commands/SelectionCmd.h"

// Closes a transaction that a hide command opened: the views get the
// after-change hint when the step is done or redone and the before-change
// hint when it is undone. It changes nothing itself, and sends nothing
// without a stored selection.
class ShowCmd : public SelectionCmd
{
public:
    ShowCmd();
    explicit ShowCmd(const Selection& selection);
    ~ShowCmd() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    // Works on the selection stored at construction, not on the argument.
    void Do(Selection* selection) override;
};
