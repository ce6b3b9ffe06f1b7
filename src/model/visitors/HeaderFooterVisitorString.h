#pragma once

#include "platform/mfc/CString.h"
#include "platform/story/visitors/CVisitorGlyph.h"

namespace Story {
class CLogPos;
} // namespace Story

// The plain text of a header or footer range for the header and footer
// dialogs: characters as they are, a page-number field as "<Page Number>",
// every other glyph as nothing.
class HeaderFooterVisitorString : public Story::CVisitorGlyph
{
public:
    void VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState& state) override;
    void VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState& state) override;

    // Every glyph state from the start up to, not including, the end.
    static void VisitGlyphRange(Story::CVisitorGlyph& visitor, const Story::CLogPos& start,
                                const Story::CLogPos& end);

    CString Text;
};
