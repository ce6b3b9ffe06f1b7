/*
 * Checks how path text turns a point into a caret: the point is measured along the curve, and the
 * nearer edge of the glyph found there gives the caret. The text is laid out with a fixed-metrics
 * font on a straight line, so the expected places can be worked out from glyph positions and
 * advances. It must be composed before its line is read or hit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FrameTestSupport.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CStory.h"

using namespace FrameTests;

TEST(PathTextHitTest, FindsTheCaretNearestThePointAlongTheCurve)
{
    // Text from 10,000 along a line down the page.
    V2DCurve down;
    down.StartCurve(CPoint(0, 0));
    down.AddLine(CPoint(0, 40000));
    V2DPolyCurve path;
    path.AddCurve(down);
    Story::FixedMetricsFontProvider fonts;
    LayoutKeepingRoot root;
    PathTextObject text(path);
    text.SetStoryRootCache(&root);
    PathTextCurve* curve = text.CreateCurve(0);
    curve->GetFirstLayout()->SetFontProvider(&fonts);
    curve->GetStory()->SetText(CString(u"Path"));
    // A quarter of the 40,000 long path, which gives the 10,000 that along() adds to a glyph's own
    // x.
    curve->SetStart(0.25);
    curve->ComposeText(true);
    const Story::CLinePart& line = curve->GetColumn()->GetComposed()->lines.front();
    ASSERT_EQ(line.GetBaseline(), 0);
    // The page y of a place inside a glyph; a part of 0.25 lies a quarter of the way through its
    // advance. The path runs straight down from y 0, so distance along it and y are the same
    // number.
    auto along = [&](int glyph, double part) {
        return 10000 + line.GetGlyphX(glyph) + int(line.GetGlyphAdvance(glyph) * part);
    };
    struct Case
    {
        CPoint point;
        int caret;
    };
    const Case cases[] = {
        {CPoint(-500, along(0, 0.25)), 0}, // first half of a glyph: before it
        {CPoint(300, along(0, 0.75)), 1},  // second half: after it, either side
        {CPoint(0, along(2, 0.6)), 3},
        {CPoint(0, 2000), 0},              // before the text start
        {CPoint(0, 39000), 4},             // past the end: after the last glyph
    };
    for (const Case& c : cases) {
        const Story::CLayPos hit = text.HitTestText(c.point, false, 0, 1);
        EXPECT_EQ(hit.GetLayout(), curve->GetFirstLayout()) << c.point.y;
        EXPECT_EQ(hit.GetGlyph(), c.caret) << c.point.y;
    }
    // No curves, no hit.
    PathTextObject empty(path);
    EXPECT_EQ(empty.HitTestText(CPoint(0, 0), false, 0, 1).GetLayout(), nullptr);
}
