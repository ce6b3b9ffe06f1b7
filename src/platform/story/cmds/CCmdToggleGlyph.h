#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmd.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

class CGlyph;

// Puts a glyph (the soft hyphen) at the caret, or takes it away when it
// stands right before or after the caret; over a selection, takes every
// such glyph out of every range (in whichever story), keeping the ranges
// selected, or puts one at the caret when there is none.
class CCmdToggleGlyph : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdToggleGlyph)

public:
    explicit CCmdToggleGlyph(Kernel::CPtr<const CGlyph> glyph);
    explicit CCmdToggleGlyph(char32_t c);

    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;

protected:
    void Change(CSelection* selection) override;

private:
    Kernel::CPtr<const CGlyph> m_glyph;
};

} // namespace Story
