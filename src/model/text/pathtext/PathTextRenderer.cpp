/*
 * Draws path text by letting the base renderer walk a straight column and bending the result at
 * two points. RenderLine cuts each line into runs of one angle, and DrawTextRun turns each run
 * about the place where it lands on the curve. VisitColumn must set the curve member first, since
 * the later steps do nothing without it. The line's ascent and descent and the bearings of the end
 * glyphs travel through members to the clip box of the run.
 */
#include "model/text/pathtext/PathTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CTransformSession.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace {
// Angles closer than this keep glyphs in one run.
constexpr double kSameAngle = 1e-6;
// The wavy line under a misspelt word: its largest step in text units, and
// the most points one mark takes.
constexpr double kMaxSpellingStep = 2000;
constexpr double kMaxSpellingPoints = 10000;
} // namespace

PathTextRenderer::PathTextRenderer(PathTextObject* object, VorelGDI::CRenderContextStack* stack,
                                   const Kernel::CPtr<ColourScheme>& colourScheme)
    : ArtTextRenderer(object, stack, colourScheme), pathObject(object)
{
}

void PathTextRenderer::RenderAllCurves()
{
    if (!pathObject)
        return;
    for (int i = 0; i < pathObject->GetCurveCount(); ++i)
        if (PathTextCurve* each = pathObject->GetCurve(i))
            RenderCurve(*each);
}

void PathTextRenderer::RenderCurve(PathTextCurve& each)
{
    if (Story::CColumn* column = each.GetColumn())
        VisitColumn(*column);
}

CRect PathTextRenderer::GetBounds()
{
    return pathObject ? CRect(pathObject->GetBBox()) : CRect();
}

void PathTextRenderer::VisitColumn(Story::CColumn& column)
{
    if (column.IsOverflow() || !pathObject)
        return;
    if (!column.IsComposed())
        column.Compose(true);
    if (column.IsEmpty())
        return;
    // The column does not say which curve carries it, so the curves are searched for the one that
    // owns it; a column found on none is not drawn.
    PathTextCurve* found = nullptr;
    for (int i = 0; i < pathObject->GetCurveCount() && !found; ++i)
        if (pathObject->GetCurve(i)->GetColumn() == &column)
            found = pathObject->GetCurve(i);
    if (!found)
        return;
    // Set just for the base class's visit, which reaches RenderLine and through it the other
    // overrides that need the curve.
    curve = found;
    TextRenderer::VisitColumn(column);
    curve = nullptr;
}

void PathTextRenderer::RenderLine(const Story::CLinePart& line, int first, int end)
{
    // Visibility is tested with the bounds of the whole object, as the line's own rectangle tells
    // where the text was set straight, not where its glyphs land.
    if (!curve || !line.GetParagraph() || !IsVisible(GetBounds()))
        return;
    currentLine = &line;
    pen = CPoint(line.GetX(), line.GetBaseline());
    lineRect = line.GetLineRect();
    contentRect = line.GetContentRect();
    underlineCache = 0;
    const Story::CParagraph& paragraph = *line.GetParagraph();
    const double s = curve->GetStartDistance();
    const double length = curve->GetLength();
    auto angleAt = [&](int glyph, double& angle) {
        return curve->GetPlacement(nullptr, &angle, line.GetGlyphX(glyph) + s, 0, line.GetGlyphAdvance(glyph), 0);
    };
    for (int g = first; g < end;) {
        // A group is a stretch of glyphs with equal attributes; runs are cut within it, so a run
        // never mixes attributes.
        int group = g + 1;
        while (group < end && paragraph[group].GetAtts() == paragraph[g].GetAtts())
            ++group;
        double a0 = 0;
        // A glyph the curve gives no place for is stepped over alone, and the next one is tried as
        // the start of a run.
        if (!angleAt(g, a0)) {
            ++g;
            continue;
        }
        int last = g;
        while (last + 1 < group) {
            const int next = last + 1;
            const int advance = line.GetGlyphAdvance(next);
            // Glyphs without an advance skip this test and stay with the glyph before them. Others
            // end the run when their middle lies past the end of the curve: at x 250 with a start
            // distance of 100 and an advance of 40, the middle is at 370, which breaks on a curve
            // 360 long.
            if (std::abs(advance) >= 1) {
                const double d = line.GetGlyphX(next) + s + advance / 2.0;
                double a = 0;
                if (d > length || (angleAt(next, a) && std::fabs(a - a0) >= kSameAngle))
                    break;
            }
            last = next;
        }
        // The pen stays in straight column coordinates; DrawTextRun turns them into a place on the
        // curve. Each run is flushed before the pen moves to the next, which may have another
        // angle.
        pen = CPoint(line.GetGlyphX(g), line.GetBaseline());
        VisitRun(line, g, last + 1);
        Flush();
        g = last + 1;
    }
    Flush();
    TrackSpellingRange(nullptr);
    // Must come before currentLine is cleared: without a line the marks are dropped, and the
    // baseline is read from it.
    DrawSpellingMarks();
    currentLine = nullptr;
}

void PathTextRenderer::DrawSpellingMarks()
{
    // The ranges are cleared even when nothing can be drawn, so that they do not carry over to the
    // next line.
    if (!curve || !stack || !stack->IsValid() || stack->HasActiveMesh() || spellingRanges.empty() || !currentLine) {
        spellingRanges.clear();
        inMisspelling = false;
        return;
    }
    // Two device pixels in text units, at most kMaxSpellingStep.
    double sx = 1, sy = 1;
    stack->GetDeviceTransform().GetScale(sx, sy);
    const double scale = std::max(std::fabs(sx), std::fabs(sy));
    // At a scale of 0.01 the step is 2 / 0.01 = 200 units; at 0.0005 it would be 4000 and is held
    // at 2000. A scale of zero takes the largest step rather than dividing by it.
    const double t = scale > 0 ? std::min(2.0 / scale, kMaxSpellingStep) : kMaxSpellingStep;
    const double s = curve->GetStartDistance();
    const int baseline = currentLine->GetBaseline();
    const int height = curve->GetCapHeight();
    DrawSpellingZigzags([&](const SpellingRange& range, std::vector<POINT>& points) {
        if (range.start == range.end)
            return;
        const double d = range.descent / 3.0;
        // Never more points than the longest mark needs at the largest step.
        const double step = std::max(t, std::fabs(double(range.end) - range.start) / kMaxSpellingPoints);
        bool up = false;
        // The position is clamped to the end of the range, so the last point falls exactly there:
        // from 0 to 500 in steps of 200 the points are at 0, 200, 400 and 500.
        for (double x = range.start;; x += step) {
            const double at = std::min(x, double(range.end));
            CPoint p;
            double angle = 0;
            if (curve->GetPlacement(&p, &angle, at + s, baseline, 0, height)) {
                // Below the baseline along the local normal, zigzagging about it.
                const double across = d + (up ? -t / 2 : t / 2);
                points.push_back({LONG(std::lround(p.x - std::sin(angle) * across)),
                                  LONG(std::lround(p.y + std::cos(angle) * across))});
                // Flipped only when a point was placed, so the zigzag keeps alternating across
                // positions that the curve refuses.
                up = !up;
            }
            if (at >= range.end)
                break;
        }
    });
}

void PathTextRenderer::VisitRun(const Story::CLinePart& line, int first, int end)
{
    if (end <= first || !curve)
        return;
    // Kept for DrawTextRun, which is not handed the line but needs the height of its clip box.
    ascent = line.GetAscent();
    descent = line.GetDescent();
    TextRenderer::VisitRun(line, first, end);
}

void PathTextRenderer::MeasureEndBearings(const CString& text, const std::vector<int>& advances)
{
    // Zero means no overhang, and it stands for glyph index runs and for empty text, so values
    // from the run before never widen this one's box.
    firstA = lastC = 0;
    if (glyphIndexRun)
        return;
    const QString& units = text.ToQString();
    // The shorter of the two lengths bounds both arrays, as padding reads the text and the
    // advances at the same index.
    const int count = int(std::min<std::size_t>(units.size(), advances.size()));
    // Spaces of no width only pad a centred glyph: the ink begins and ends
    // with the characters inside them.
    auto padding = [&](int i) { return units[i] == u' ' && advances[i] == 0; };
    int first = 0, last = count - 1;
    while (first < last && padding(first))
        ++first;
    while (last > first && padding(last))
        --last;
    if (first > last)
        return;
    // A character outside the basic plane takes two units, so both halves are joined before its
    // bearings are looked up; half a pair has none of its own.
    char32_t firstCode = units[first].unicode();
    if (units[first].isHighSurrogate() && first + 1 < count && units[first + 1].isLowSurrogate())
        firstCode = QChar::surrogateToUcs4(units[first], units[first + 1]);
    char32_t lastCode = units[last].unicode();
    if (units[last].isLowSurrogate() && last > 0 && units[last - 1].isHighSurrogate())
        lastCode = QChar::surrogateToUcs4(units[last - 1], units[last]);
    firstA = GetABCWidths(firstCode).a;
    lastC = GetABCWidths(lastCode).c;
}

VorelGDI::CGDIFontABC PathTextRenderer::GetABCWidths(char32_t code)
{
    const LOGFONT& f = bearingsFont;
    // The map is keyed by character alone, so it holds for one font and is emptied when any of
    // these fields differs.
    if (f.lfHeight != font.lfHeight || f.lfWidth != font.lfWidth || f.lfWeight != font.lfWeight ||
        f.lfItalic != font.lfItalic || f.lfFaceName != font.lfFaceName) {
        bearings.clear();
        bearingsFont = font;
    }
    auto found = bearings.find(code);
    if (found == bearings.end())
        found = bearings.emplace(code, GetGDIFont().GetCharABCWidths(code)).first;
    return found->second;
}

bool PathTextRenderer::PlaceRun(const CPoint& point, int width, CPoint& placed, double& angle) const
{
    return curve && curve->GetPlacement(&placed, &angle, point.x + curve->GetStartDistance(), point.y, width,
                                        curve->GetCapHeight());
}

void PathTextRenderer::DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances)
{
    if (!stack || !curve)
        return;
    // The advances add up to the run's width: 300, 0 and 250 give 550.
    const int width = std::accumulate(advances.begin(), advances.end(), 0);
    CPoint placed;
    double angle = 0;
    if (!PlaceRun(point, width, placed, angle))
        return;
    MeasureEndBearings(text, advances);
    // Moving the landing point to the origin, rotating and moving back leaves that point fixed
    // while the run swings about it.
    V2DLtGeneral turn(V2DLtTranslate(-placed.x, -placed.y));
    turn += V2DLtRotate(angle);
    turn += V2DLtTranslate(placed.x, placed.y);
    // Fills turned the other way keep their gradients and patterns fixed on
    // the page while the run turns.
    const V2DLtGeneral unturn = turn.GetInverse();
    VorelGDI::CFill* fills[] = {textFill.get(), lineFill.get(), transparency.get()};
    for (VorelGDI::CFill* fill : fills)
        if (fill)
            fill->Transform(unturn);
    // The fills are shared with later runs, so the destructor turns them back however the function
    // is left. It is declared before the session and therefore runs after the session has ended.
    struct TurnBack
    {
        VorelGDI::CFill* const* fills;
        const V2DLtGeneral& turn;
        ~TurnBack()
        {
            for (int i = 0; i < 3; ++i)
                if (fills[i])
                    fills[i]->Transform(turn);
        }
    } turnBack{fills, turn};
    const VorelGDI::CTransformSession session(*stack, turn);
    // The run is clipped to its own box where it lands, widened where the
    // first or last glyph's ink overhangs its advance. A box narrowed by
    // the bearings would cut underlines into pieces round a bend, where
    // every glyph is a run of its own.
    const CRect columnRect = lineRect;
    // With the landing point at x 1000, a width of 550, firstA -20 and lastC -30, the box runs
    // from 980 to 1580. Positive bearings count as 0 here.
    lineRect = CRect(placed.x + std::min(firstA, 0), placed.y - ascent, placed.x + width - std::min(lastC, 0),
                     placed.y + descent);
    TextRenderer::DrawTextRun(placed, text, advances);
    lineRect = columnRect;
}
