// Composed text: strings drawn at the advances composition gave them.
#include "platform/gdi/CGDIFont.h"
#include "platform/gdi/CRenderContextStack.h"
#include "platform/gdi/V2DOutlineTextScaled.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

void CRenderContextStack::ExtTextOut(const POINT& point, const CString& text, const int* advances, int count,
                                     const RECT* clip, int options, bool glyphIndexes)
{
    // The arguments are checked before the empty text returns, so wrong ones throw even when
    // nothing would be drawn.
    if ((options & ~(TextClipped | TextBaseline)) != 0)
        throw CInvalidArgException(u"unknown text options");
    if (count < 0 || (count > 0 && !advances))
        throw CInvalidArgException(u"text without its advances");
    if (text.IsEmpty())
        return;
    const CGDIFont font(GetFont());
    QPointF origin(point.x, point.y);
    // Without TextBaseline the point is the top of the text, so the ascent moves it down to the
    // baseline that the layout starts from.
    if (!(options & TextBaseline))
        origin.ry() += font.GetMetrics().ascent;
    const QPainterPath path = font.LayOut(origin, text, advances, count, glyphIndexes);
    // The flag counts only together with a rectangle; the result is kept so that the push and the
    // pop below stay paired.
    const bool clipped = (options & TextClipped) && clip;
    if (clipped)
        PushClipArea(*clip);
    PaintPath(path, &m_brushStack.back(), &m_penStack.back());
    if (clipped)
        PopClipArea();
}

void CRenderContextStack::DrawOutline(const V2DOutlineTextScaled& outline)
{
    // No brush is passed, so the outline is stroked and not filled.
    PaintPath(outline.GetPath(), nullptr, &m_penStack.back());
}

void CRenderContextStack::PolyPolyline(const POINT* points, const int* counts, int lines)
{
    if (lines < 0 || (lines > 0 && !counts))
        throw CInvalidArgException(u"poly-polyline without its counts");
    QPainterPath path;
    const POINT* p = points;
    for (int line = 0; line < lines; ++line)
    {
        const int n = counts[line];
        if (n < 0 || (n > 0 && !p))
            throw CInvalidArgException(u"poly-polyline without its points");
        // A line of fewer than two points draws nothing, but its points are still skipped: counts
        // 2, 1, 3 draw from points 0 and 3.
        if (n >= 2)
        {
            path.moveTo(p[0].x, p[0].y);
            for (int i = 1; i < n; ++i)
                path.lineTo(p[i].x, p[i].y);
        }
        p += n;
    }
    // Painting waits until all counts are checked, so a throw leaves nothing half drawn.
    if (!path.isEmpty())
        PaintPath(path, nullptr, &m_penStack.back());
}

} // namespace VorelGDI
