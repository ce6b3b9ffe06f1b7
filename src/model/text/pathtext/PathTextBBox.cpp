/*
 * Runs the path text renderer but measures where it would draw. MeasureRange finds the curve and
 * starts the visit, VisitRun cuts each run at the ends of the range, and DrawTextRun turns each
 * piece onto the curve and adds it to the box. The collect flag links the last two: it must be set
 * before a piece is visited, and it decides whether the piece is also kept as a rectangle and a
 * polygon.
 */
#include "model/text/pathtext/PathTextBBox.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

// The range is held by pointer and must outlive this object. Without one, collect stays true and
// every run placed is kept.
PathTextBBox::PathTextBBox(PathTextObject* object, const Story::CLayRange* range, bool linksOnly)
    : PathTextRenderer(object, nullptr, Kernel::CPtr<ColourScheme>()), range(range), linksOnly(linksOnly),
      collect(range == nullptr)
{
}

void PathTextBBox::MeasureRange(const Story::CLayRange& measured)
{
    Story::CLayout* layout = measured.GetFrom().GetLayout();
    curve = nullptr;
    // The range's layout is matched to a curve by its first column; if none is found, nothing is
    // visited. The argument sets what is visited, but VisitRun cuts by the range given to the
    // constructor.
    if (pathObject && layout && layout->GetColumnCount() > 0)
        curve = pathObject->GetCurve(pathObject->FindCurveOfColumn(layout->GetColumn(0)));
    if (curve)
        VisitRange(measured.GetFrom(), measured.GetTo());
    curve = nullptr;
}

void PathTextBBox::VisitPiece(const Story::CLinePart& line, int first, int end)
{
    pen = CPoint(line.GetGlyphX(first), line.GetBaseline());
    PathTextRenderer::VisitRun(line, first, end);
    // Flushed here so that pending text is drawn before the caller changes collect for the next
    // piece.
    Flush();
}

void PathTextBBox::VisitRun(const Story::CLinePart& line, int first, int end)
{
    Story::CParagraph* paragraph = line.GetParagraph();
    Story::CStory* story = paragraph ? paragraph->GetStory() : nullptr;
    const Story::CLayout* layout = range ? range->GetFrom().GetLayout() : nullptr;
    if (range)
        collect = !linksOnly;
    if (!range || range->IsEmpty() || !story || !curve || curve->GetFirstLayout() != layout || end <= first) {
        PathTextRenderer::VisitRun(line, first, end);
        return;
    }
    // The range and the run as offsets in the story.
    const int base = story->ToOffset(Story::CLogPos(story, paragraph->GetIndex(), 0));
    // Made relative to the paragraph, to compare with first and end. With the paragraph at 100, a
    // range of 105 to 112 becomes 5 to 12, and a run [0, 8) is cut into [0, 5) and [5, 8).
    const int from = story->ToOffset(range->GetFrom().GetLogPos()) - base;
    const int to = story->ToOffset(range->GetTo().GetLogPos()) - base;
    const int a = std::max(from, first), b = std::min(to, end);
    if (a > b) {
        PathTextRenderer::VisitRun(line, first, end);
        return;
    }
    if (first < a)
        VisitPiece(line, first, a);
    if (a < b) {
        if (linksOnly) {
            // The first glyph decides for the whole piece: it is kept if it has a hyperlink or is
            // an anchor.
            const Story::CLogGlyphState& state = (*paragraph)[a];
            collect = (state.GetAtts() && state.GetAtts()->Get(Story::GlyphAtt::HyperLink)) ||
                      dynamic_cast<const Story::CGlyphAnchor*>(state.GetGlyph());
        }
        VisitPiece(line, a, b);
    }
    // Set back so that a link's setting doesn't carry over to the rest of the run.
    collect = !linksOnly;
    if (b < end)
        VisitPiece(line, b, end);
}

void PathTextBBox::DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances)
{
    const int width = std::accumulate(advances.begin(), advances.end(), 0);
    CPoint placed;
    double angle = 0;
    if (!PlaceRun(point, width, placed, angle))
        return;
    // Must come before the ink box below, which reads firstA and lastC.
    MeasureEndBearings(text, advances);
    // The run's box turned about where it lands: its advances for the
    // pieces kept, widened by ink that overhangs them for the box, as the
    // renderer draws that ink.
    const double c = std::cos(angle), s = std::sin(angle);
    // Leaves the turned corners in xs and ys and returns the upright box round them, rounded
    // outwards. With c = 0, s = 1, placed at (100, 50), a span of 0 to 20, ascent 10 and descent
    // 3, the box is (97, 50, 110, 70).
    auto turned = [&](double left, double right, double (&xs)[4], double (&ys)[4]) {
        const double corners[4][2] = {
            {left, -double(ascent)}, {right, -double(ascent)}, {right, double(descent)}, {left, double(descent)}};
        for (int i = 0; i < 4; ++i) {
            xs[i] = placed.x + corners[i][0] * c - corners[i][1] * s;
            ys[i] = placed.y + corners[i][0] * s + corners[i][1] * c;
        }
        return CRect(LONG(std::floor(*std::min_element(xs, xs + 4))), LONG(std::floor(*std::min_element(ys, ys + 4))),
                     LONG(std::ceil(*std::max_element(xs, xs + 4))), LONG(std::ceil(*std::max_element(ys, ys + 4))));
    };
    double xs[4], ys[4];
    // Only negative bearings widen the box: width 40 with firstA -2 and lastC -3 spans -2 to 43.
    const CRect ink = turned(std::min(firstA, 0), double(width) - std::min(lastC, 0), xs, ys);
    if (empty)
        box = ink;
    else
        box |= ink;
    empty = false;
    if (!collect)
        return;
    // This second call overwrites xs and ys, so the polygon below follows the advances and not the
    // ink.
    rects.push_back(turned(0, width, xs, ys));
    POINT quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = {LONG(std::lround(xs[i])), LONG(std::lround(ys[i]))};
    areas.AddPolygon(quad, 4);
}
