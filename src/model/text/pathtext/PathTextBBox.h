#pragma once

#include <vector>

#include "model/text/pathtext/PathTextRenderer.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/story/layout/CLayPos.h"

// Measures what drawing a path text object's text covers: the box of each
// run, turned with it onto the curve (with the ink its end glyphs overhang). With a range (MeasureRange), each
// piece inside it is also kept as a rectangle and a turned quadrilateral:
// only the hyperlinked pieces when linksOnly is set, all of them otherwise.
class PathTextBBox : public PathTextRenderer
{
public:
    explicit PathTextBBox(PathTextObject* object, const Story::CLayRange* range = nullptr, bool linksOnly = true);

    const CRect& GetBox() const { return box; }
    const std::vector<CRect>& GetRects() const { return rects; }
    const V2DPolyPolygon& GetAreas() const { return areas; }

    // The text of the range, on the curve of the range's layout.
    virtual void MeasureRange(const Story::CLayRange& range);

    void VisitRun(const Story::CLinePart& line, int first, int end) override;

protected:
    bool IsVisible(const CRect&) override { return true; }
    void DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances) override;
    void DrawParagraphRule(const Story::CLinePart&, int) override {}
    void DrawRuleLine(Story::CColumn&, const CRect&, const LineAtt&) override {}
    void DrawSpellingMarks() override {}

    CRect box;
    bool empty = true;
    std::vector<CRect> rects;
    V2DPolyPolygon areas;
    const Story::CLayRange* range;
    bool linksOnly;
    bool collect;

private:
    // Visits glyphs [first, end) of the line as one piece, from its start.
    void VisitPiece(const Story::CLinePart& line, int first, int end);
};
