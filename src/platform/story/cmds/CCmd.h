#pragma once

#include "platform/common/VCCmd.h"

namespace Story {

class CSelection;

// Base of the text engine's commands and of the program's own: BaseDo
// hands the target to Do as a text selection.
class CCmd : public VCCmd
{
    DECLARE_DYNAMIC(CCmd)

public:
    CCmd() = default;
    ~CCmd() override;

    // A text selection or no target; a command acting on another object
    // overrides both.
    bool CanBaseDo(CObject* target) const override;
    void BaseDo(CObject* target) override;
    VCCmd* CloneForRepeat() const override;

    // A copy of the command for Repeat, or null.
    virtual CCmd* BaseClone() const;
    virtual void Do(CSelection* selection);
};

} // namespace Story
