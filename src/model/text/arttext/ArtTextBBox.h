#pragma once

#include "model/text/arttext/ArtTextRenderer.h"

// Measures what drawing an artistic text object's column covers beyond its
// column box: runs drawn as outlines (with their bars, pen and slant).
class ArtTextBBox : public ArtTextRenderer
{
public:
    // The box starts as the column's box.
    explicit ArtTextBBox(ArtTextObject* object);

    const CRect& GetBox() const { return box; }

protected:
    void DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances) override;
    void DrawLeaderLine(int thickness, int offset, const Story::CLogGlyphState& state) override {}
    void DrawParagraphRule(const Story::CLinePart& line, int which) override {}
    void DrawRuleLine(Story::CColumn& column, const CRect& rect, const LineAtt& line) override {}

    CRect box;
};
