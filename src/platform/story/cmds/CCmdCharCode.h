#pragma once

#include "platform/story/cmds/CCmd.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

// Toggles between a character and its code: hexadecimal digits (after an
// optional "U+") before the caret, or selected, become the character they
// name; otherwise the character before the caret (or the one selected)
// becomes its code, in at least four upper-case digits.
class CCmdCharCode : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdCharCode)

public:
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override { return new CCmdCharCode; }

protected:
    void Change(CSelection* selection) override;
};

} // namespace Story
