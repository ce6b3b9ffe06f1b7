#pragma once

#include "platform/story/text/CLogPos.h"
#include "platform/story/visitors/CVisitorGlyph.h"
#include "platform/story/visitors/CVisitorLogical.h"

// Turns a character offset and count inside a text range into the
// positions of the first and the last of those characters. Only character
// glyphs count: tabs, breaks, fields and anchors between them are passed
// over, so an offset into the range's characters finds its glyph whatever
// stands between.
class RangeIndexFinder : public Story::CVisitorLogical, public Story::CVisitorGlyph
{
public:
    RangeIndexFinder() = default;

    // True when the range holds count characters from the start index on.
    bool Find(const Story::CLogPos& start, const Story::CLogPos& end, int startIndex, int count);
    // The first character and the last one (inclusive).
    void GetRange(Story::CLogPos& start, Story::CLogPos& end) const
    {
        start = StartPos;
        end = EndPos;
    }

    using Story::CVisitorLogical::VisitParagraph;
    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override;
    void VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState& state) override;

    bool Done = false;
    int CharIndex = -1;
    int Matched = 0;
    int Count = 0;
    int StartIndex = 0;
    Story::CLogPos StartPos;
    Story::CLogPos EndPos;
};
