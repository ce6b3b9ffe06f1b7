/*
 * Finds the caret position in path text that lies nearest to a point. Each curve's column is
 * visited in turn, composed if need be, and its glyphs are mapped onto the curve line by line. The
 * best distance so far carries over between lines and columns, so a later glyph wins only by being
 * strictly nearer.
 */
#include "model/text/pathtext/PathTextHitTest.h"

#include <algorithm>
#include <cmath>

#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/geom/V2DVector.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLinePart.h"

namespace {
constexpr double kQuarterTurn = 1.5707963267948966;
} // namespace

// The point is compared with placed glyph points, so it must be in the same coordinates as the
// curve.
PathTextHitTest::PathTextHitTest(const CPoint& point, bool extending, PathTextObject* pathText)
    : TextHitTest(point, extending, nullptr), pathText(pathText), target(point)
{
}

void PathTextHitTest::HitTestPathColumns()
{
    if (!pathText)
        return;
    for (int i = 0; i < pathText->GetCurveCount(); ++i)
        if (Story::CColumn* column = pathText->GetCurve(i)->GetColumn())
            VisitColumn(*column);
}

void PathTextHitTest::VisitColumn(Story::CColumn& column)
{
    if (!pathText) {
        TextHitTest::VisitColumn(column);
        return;
    }
    // The lines read below exist only once the column is composed.
    if (!column.IsComposed())
        column.Compose(true);
    const auto composed = column.GetComposed();
    Story::CLayout* owner = column.GetLayout();
    PathTextCurve* curve = nullptr;
    for (int i = 0; owner && i < pathText->GetCurveCount() && !curve; ++i)
        if (pathText->GetCurve(i)->GetFirstLayout() == owner)
            curve = pathText->GetCurve(i);
    // A line whose layout runs on no curve of the path gives no hit.
    if (!composed || !curve)
        return;
    const int columnIndex = owner->Find(&column);
    for (size_t i = 0; i < composed->lines.size(); ++i)
        HitTestLine(*curve, columnIndex, int(i), composed->lines[i]);
}

void PathTextHitTest::HitTestLine(PathTextCurve& curve, int columnIndex, int lineIndex, const Story::CLinePart& line)
{
    const double start = curve.GetStartDistance();
    const int baseline = line.GetBaseline();
    const int height = line.GetAscent() + line.GetDescent();
    // The caret never goes after a paragraph end.
    const int lastCaret = line.EndsParagraph() && line.GetEnd() > line.GetFirst() ? line.GetEnd() - 1 : line.GetEnd();
    for (int glyph = line.GetFirst(); glyph < line.GetEnd(); ++glyph) {
        // If a line holds glyphs 5 to 9 and ends a paragraph, lastCaret is 9, so both sides of
        // glyph 9 give caret 9.
        const int next = std::min(glyph + 1, lastCaret);
        const double x = line.GetGlyphX(glyph) + start;
        const int advance = line.GetGlyphAdvance(glyph);
        // With x 150 and advance 40 the probe is 170 for a split glyph, otherwise 190. Zero width
        // and height below place that very point, with no shift back by half a glyph.
        const double probe = SplitsGlyph(line, glyph) ? x + advance / 2.0 : x + advance;
        CPoint q;
        double angle = 0;
        if (!curve.GetPlacement(&q, &angle, probe, baseline, 0, 0))
            continue;
        const long long d = std::llround(std::hypot(double(target.x - q.x), double(target.y - q.y)));
        // Equally near keeps the earlier hit.
        if (d >= GetBestDistance())
            continue;
        const V2DVector toPoint(double(target.x - q.x), double(target.y - q.y));
        const V2DVector along = V2DVector::FromAngleAndLength(angle, height);
        const double dot = toPoint.GetX() * along.GetX() + toPoint.GetY() * along.GetY();
        // A zero vector has no direction and would divide by zero; it counts as angle 0 and so
        // gives next. The clamp keeps rounding from pushing the cosine outside the range of acos.
        const double between =
            toPoint.IsZero() || along.IsZero()
                ? 0.0
                : std::acos(std::clamp(dot / (toPoint.GetLength() * along.GetLength()), -1.0, 1.0));
        // Beyond a quarter turn the point lies behind the probe, against the text direction. With
        // along (10, 0), an offset of (-3, 4) has cosine -0.6 and gives glyph, while (3, 4) gives
        // next.
        const int caret = between > kQuarterTurn ? glyph : next;
        SetHit(Story::CLayPos(curve.GetFirstLayout(), columnIndex, lineIndex, caret), d);
    }
}
