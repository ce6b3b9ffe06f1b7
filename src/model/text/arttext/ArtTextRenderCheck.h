#pragma once

#include "model/text/arttext/ArtTextRenderer.h"

// Draws nothing: finds whether drawing an artistic text object's column
// would need glyph outlines and whether any of it has a visible fill.
class ArtTextRenderCheck : public ArtTextRenderer
{
public:
    explicit ArtTextRenderCheck(ArtTextObject* object);

    bool NeedsOutlinesFound() const { return needsOutlines; }
    bool HasVisibleFill() const { return hasVisibleFill; }
    virtual void OnChecked() {}

protected:
    void DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances) override;
    void DrawParagraphRule(const Story::CLinePart& line, int which) override {}
    void DrawRuleLine(Story::CColumn& column, const CRect& rect, const LineAtt& line) override {}

    bool needsOutlines = false;
    bool hasVisibleFill = false;
};
