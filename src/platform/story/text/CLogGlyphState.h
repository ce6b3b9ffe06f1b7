#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/glyphs/CGlyph.h"

namespace Story {

class CVisitorGlyph;

// One glyph of a paragraph with its attribute set. Runs of equal attributes
// hold the same set object.
class CLogGlyphState
{
public:
    CLogGlyphState() = default;
    CLogGlyphState(Kernel::CPtr<const CGlyph> glyph, Kernel::CPtr<const CGlyphAtts> atts)
        : m_glyph(std::move(glyph)), m_atts(std::move(atts))
    {
    }

    const CGlyph* GetGlyph() const { return m_glyph.get(); }
    const CGlyphAtts* GetAtts() const { return m_atts.get(); }
    const Kernel::CPtr<const CGlyphAtts>& GetAttsPtr() const { return m_atts; }
    const Kernel::CPtr<const CGlyph>& GetGlyphPtr() const { return m_glyph; }
    void SetAtts(Kernel::CPtr<const CGlyphAtts> atts) { m_atts = std::move(atts); }
    bool IsWhiteSpace() const { return m_glyph && m_glyph->IsWhiteSpace(); }
    // Calls the visit of the glyph's kind (see CVisitorGlyph); a paragraph
    // end that ends the story reaches VisitEos when the caller says so.
    void Accept(CVisitorGlyph& visitor, bool endOfStory = false) const;

private:
    Kernel::CPtr<const CGlyph> m_glyph;
    Kernel::CPtr<const CGlyphAtts> m_atts;
};

} // namespace Story
