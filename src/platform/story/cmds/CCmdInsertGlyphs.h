#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmd.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

class CGlyph;

// Puts glyphs (breaks, fields, notes, anchors, marks) in the text at the
// caret, over the current range when replaceSelection is on; the caret goes
// after them.
class CCmdInsertGlyphs : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdInsertGlyphs)

public:
    CCmdInsertGlyphs(Kernel::CPtr<const CGlyph> glyph, bool replaceSelection);
    CCmdInsertGlyphs(std::vector<Kernel::CPtr<const CGlyph>> glyphs, bool replaceSelection);

    bool CanClone() const override { return true; }
    // Glyphs that change in place are copied.
    CCmd* BaseClone() const override;

protected:
    void Change(CSelection* selection) override;

private:
    std::vector<Kernel::CPtr<const CGlyph>> m_glyphs;
    bool m_bReplace;
};

} // namespace Story
