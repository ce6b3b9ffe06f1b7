#pragma once

#include "model/text/PathTextRenderer.h"

// Measures what drawing a path text object's text covers: the box of each
// run, turned with it onto the curve.
class PathTextBBox : public PathTextRenderer
{
public:
    explicit PathTextBBox(PathTextObject* object);

    const CRect& GetBox() const { return box; }

protected:
    bool IsVisible(const CRect&) override { return true; }
    void DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances) override;
    void DrawParagraphRule(const Story::CLinePart&, int) override {}
    void DrawRuleLine(Story::CColumn&, const CRect&, const LineAtt&) override {}
    void DrawSpellingMarks() override {}

    CRect box;
    bool empty = true;
};
