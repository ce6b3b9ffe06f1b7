#pragma once

#include "platform/story/cmds/CCmd.h"

namespace Story {

// Selects all of the caret's story: no edit.
class CCmdSelectAll : public CCmd
{
    DECLARE_DYNAMIC(CCmdSelectAll)

public:
    bool IsEdit() const override { return false; }
    bool IsSelectOnly() const override { return true; }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override { return new CCmdSelectAll; }
    void Do(CSelection* selection) override;
    void Undo() override {}
    void Redo() override {}
};

} // namespace Story
