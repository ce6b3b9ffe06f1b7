#pragma once

#include "model/text/TextHitTest.h"

class PathTextCurve;
class PathTextObject;

// The text position under a point of text set along a path: glyph boxes
// are turned there, so each glyph is probed where it lands on its curve
// and the nearest probe wins.
class PathTextHitTest : public TextHitTest
{
public:
    PathTextHitTest(const CPoint& point, bool extending, PathTextObject* pathText);

    // Every curve's column in order.
    void HitTestPathColumns();
    void VisitColumn(Story::CColumn& column) override;

private:
    void HitTestLine(PathTextCurve& curve, int columnIndex, int lineIndex, const Story::CLinePart& line);

    PathTextObject* pathText;
    CPoint target;
};
