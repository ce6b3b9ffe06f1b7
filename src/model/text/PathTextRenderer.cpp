#include "model/text/PathTextRenderer.h"

#include <cmath>
#include <numeric>

#include "model/text/PathTextCurve.h"
#include "model/text/PathTextObject.h"
#include "platform/gdi/CRenderContextStack.h"
#include "platform/gdi/CTransformSession.h"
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
} // namespace

PathTextRenderer::PathTextRenderer(PathTextObject* object, VorelGDI::CRenderContextStack* stack,
                                   const Kernel::CPtr<ColourScheme>& colourScheme)
    : ArtTextRenderer(object, stack, colourScheme), pathObject(object)
{
    // Straight wavy marks would not follow the curve.
    SetSpellingMarks(false);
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
    PathTextCurve* found = nullptr;
    for (int i = 0; i < pathObject->GetCurveCount() && !found; ++i)
        if (pathObject->GetCurve(i)->GetColumn() == &column)
            found = pathObject->GetCurve(i);
    if (!found)
        return;
    curve = found;
    TextRenderer::VisitColumn(column);
    curve = nullptr;
}

void PathTextRenderer::RenderLine(const Story::CLinePart& line, int first, int end)
{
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
        int group = g + 1;
        while (group < end && paragraph[group].GetAtts() == paragraph[g].GetAtts())
            ++group;
        double a0 = 0;
        if (!angleAt(g, a0)) {
            ++g;
            continue;
        }
        int last = g;
        while (last + 1 < group) {
            const int next = last + 1;
            const int advance = line.GetGlyphAdvance(next);
            if (std::abs(advance) >= 1) {
                const double d = line.GetGlyphX(next) + s + advance / 2.0;
                double a = 0;
                if (d > length || (angleAt(next, a) && std::fabs(a - a0) >= kSameAngle))
                    break;
            }
            last = next;
        }
        pen = CPoint(line.GetGlyphX(g), line.GetBaseline());
        VisitRun(line, g, last + 1);
        Flush();
        g = last + 1;
    }
    Flush();
    currentLine = nullptr;
}

void PathTextRenderer::VisitRun(const Story::CLinePart& line, int first, int end)
{
    if (end <= first || !curve)
        return;
    ascent = line.GetAscent();
    descent = line.GetDescent();
    TextRenderer::VisitRun(line, first, end);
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
    const int width = std::accumulate(advances.begin(), advances.end(), 0);
    CPoint placed;
    double angle = 0;
    if (!PlaceRun(point, width, placed, angle))
        return;
    V2DLtGeneral turn(V2DLtTranslate(-placed.x, -placed.y));
    turn += V2DLtRotate(angle);
    turn += V2DLtTranslate(placed.x, placed.y);
    const VorelGDI::CTransformSession session(*stack, turn);
    // The run is clipped to its own box where it lands.
    const CRect columnRect = lineRect;
    lineRect = CRect(placed.x, placed.y - ascent, placed.x + width, placed.y + descent);
    TextRenderer::DrawTextRun(placed, text, advances);
    lineRect = columnRect;
}
