#pragma once

#include "commands/SelectionCmd.h"

// Changes nothing: put first into a transaction, it sends the
// before-a-change hint when the step is redone and the after-a-change hint
// when it is undone, so that tools hide their feedback for the whole step.
class HideCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(HideCmd)

public:
    HideCmd();
    explicit HideCmd(const Selection& selection);
    ~HideCmd() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;
};
