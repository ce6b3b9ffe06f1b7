#pragma once

#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CLogPos.h"
// The held story is released inline (copies, destruction).
#include "platform/story/text/CStory.h"

namespace Story {


// A glyph and where it stood, to put it back into its text: object
// connections keep one for an object placed in text.
class CUndoGlyph
{
public:
    // Throws std::out_of_range when pos names no glyph state.
    CUndoGlyph(Kernel::CPtr<const CGlyph> glyph, const CLogPos& pos);
    std::unique_ptr<CUndoGlyph> Clone() const { return std::make_unique<CUndoGlyph>(*this); }

    const CGlyph* GetGlyph() const { return m_glyph.get(); }
    CStory* GetStory() const { return m_story.get(); }
    int GetOffset() const { return m_nOffset; }
    // Puts the glyph back where it stood (or at the story's end when the
    // text has become shorter), with the attributes it had. False when a
    // glyph that changes in place stands in text already.
    bool Restore() const;

private:
    Kernel::CPtr<const CGlyph> m_glyph;
    Kernel::CPtr<const CGlyphAtts> m_atts;
    Kernel::CPtr<CStory> m_story;
    int m_nOffset = 0;
};

} // namespace Story
