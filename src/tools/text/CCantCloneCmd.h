#pragma once

#include "platform/story/cmds/CCmd.h"

// A text command that does nothing and cannot be repeated: put into an
// undo group it makes the whole group unrepeatable (a drag and drop is not
// something Repeat can do again).
class CCantCloneCmd : public Story::CCmd
{
    DECLARE_DYNAMIC(CCantCloneCmd)

public:
    CCantCloneCmd() = default;
    ~CCantCloneCmd() override = default;

    void Do(Story::CSelection*) override {}
    void Undo() override {}
    void Redo() override {}
    bool CanUndo() const override { return true; }
    bool CanClone() const override { return false; }
    Story::CCmd* BaseClone() const override { return new CCantCloneCmd; }
};
