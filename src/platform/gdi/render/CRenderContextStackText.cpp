// Composed text: strings drawn at the advances composition gave them.
#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fonts/V2DOutlineTextScaled.h"
#include "platform/mfc/CException.h"

#include <cmath>
#include <vector>

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

namespace VorelGDI {

void CRenderContextStack::DrawGlyphRun(QPainter& painter, const QGlyphRun& run)
{
    // The run's positions already hold the whole placement, so the offset is zero.
    painter.drawGlyphRun(QPointF(0, 0), run);
}

// Draws the text in one of three ways. A plain brush without a pen can go to the painter as a
// glyph run; an active mesh, bars or shape recording takes the whole text as one path; the rest is
// filled from glyph outlines in separate pieces. Arguments are checked before the test for empty
// text, so bad ones throw even when there is nothing to draw.
void CRenderContextStack::ExtTextOut(const POINT& point, const CString& text, const int* advances, int count,
                                     const RECT* clip, int options, bool glyphIndexes)
{
    if ((options & ~(TextClipped | TextBaseline | TextGlyphRises)) != 0)
        throw CInvalidArgException(u"unknown text options");
    if (count < 0 || (count > 0 && !advances))
        throw CInvalidArgException(u"text without its advances");
    std::vector<int> pairAdvances, rises;
    if (options & TextGlyphRises) {
        if (!glyphIndexes || count % 2 != 0)
            throw CInvalidArgException(u"glyph rises without glyph ids in pairs");
        // Advances and rises come interleaved: {10, 2, 12, 0} with a count of 4 becomes advances
        // {10, 12}, rises {2, 0} and a count of 2. From here on advances points into pairAdvances,
        // which must not change or go out of scope before the drawing ends.
        for (int i = 0; i + 1 < count; i += 2) {
            pairAdvances.push_back(advances[i]);
            rises.push_back(advances[i + 1]);
        }
        count /= 2;
        advances = pairAdvances.data();
    }
    const int* const rise = rises.empty() ? nullptr : rises.data();
    if (text.IsEmpty())
        return;
    const CGDIFont font(GetFont());
    QPointF origin(point.x, point.y);
    // Without TextBaseline the point is the top of the text: y 100 with an ascent of 12 puts the
    // baseline at 112.
    if (!(options & TextBaseline))
        origin.ry() += font.GetMetrics().ascent;
    const Paint& brush = m_brushStack.back();
    const Paint& pen = m_penStack.back();
    bool clipped = (options & TextClipped) && clip;
    // Gradients, masks, pens, meshes and shape recording all need outlines, so any of them rules
    // out the glyph run.
    if (m_bTextAsGlyphs && m_pAttachedPainter && !HasActiveMesh() && !m_bRecordsShapes && !brush.none &&
        !brush.gradient && !brush.mask && pen.none && !m_clipStack.back().mask) {
        const QRawFont raw = font.GetFace().GetRawFont();
        const QTransform& device = GetQDeviceTransform();
        if (raw.isValid() && device.isInvertible()) {
            const std::vector<CGDIFont::PlacedGlyph> glyphs =
                font.LayOutGlyphs(origin, text, advances, count, glyphIndexes, rise);
            // Glyphs are placed in design units under the font's scale, so
            // the run keeps the advances composition gave it.
            const double sx = font.GetScaleX(), sy = font.GetScaleY();
            QList<quint32> ids;
            QList<QPointF> positions;
            for (const CGDIFont::PlacedGlyph& glyph : glyphs) {
                ids.push_back(glyph.glyph);
                // The painter is scaled by sx and sy below, so positions are divided by them
                // first: 30 at a scale of 0.5 is stored as 60 and lands on 30 again.
                positions.push_back(QPointF(glyph.place.dx() / sx, glyph.place.dy() / sy));
            }
            if (ids.isEmpty())
                return;
            if (clipped)
                PushClipArea(*clip);
            if (!GetVisibleClipBounds().isEmpty()) {
                QGlyphRun run;
                run.setRawFont(raw);
                run.setGlyphIndexes(ids);
                run.setPositions(positions);
                QPainter& painter = GetTargetPainter(device);
                painter.save();
                // Qt applies the left factor first: font scale, then device transform.
                painter.setTransform(QTransform::fromScale(sx, sy) * device);
                // Qt draws glyph runs in the pen's colour, so the brush colour goes there.
                painter.setPen(brush.colour);
                DrawGlyphRun(painter, run);
                painter.restore();
                if (font.HasBars()) {
                    double width = 0;
                    // Characters beyond the given advances add nothing: three characters with
                    // advances {10, 12} make a width of 22.
                    for (int i = 0; i < text.GetLength(); ++i)
                        width += advances && i < count ? advances[i] : 0;
                    PaintPath(font.Bars(origin, width), &brush, nullptr);
                }
            }
            if (clipped)
                PopClipArea();
            return;
        }
    }
    if (HasActiveMesh() || font.HasBars() || m_bRecordsShapes) {
        const QPainterPath path = font.LayOut(origin, text, advances, count, glyphIndexes, rise);
        if (clipped)
            PushClipArea(*clip);
        PaintPath(path, &brush, &pen);
        if (clipped)
            PopClipArea();
        return;
    }
    // The rasteriser slows with the number of edges on a scanline, so the
    // fill goes in pieces whose pixels no other piece touches: the pixels
    // come out the same as filling the whole run at once.
    const QTransform& device = GetQDeviceTransform();
    std::vector<QPainterPath> pieces;
    // Pixel boxes of everything so far, of the pieces before the current one, and of the current
    // piece.
    QRect drawn, earlier, current;
    bool apart = true;
    for (const CGDIFont::PlacedGlyph& glyph : font.LayOutGlyphs(origin, text, advances, count, glyphIndexes, rise)) {
        if (glyph.outline.isEmpty())
            continue;
        const QRect pixels = (glyph.place * device).mapRect(glyph.outline.controlPointRect()).toAlignedRect();
        // With boxes over columns 0 to 9, 10 to 19 and 18 to 27, the second glyph starts a new
        // piece and the third joins it. Had the third reached back to column 9, it would meet an
        // earlier piece and clear apart.
        if (pieces.empty() || !pixels.intersects(drawn)) {
            earlier |= current;
            current = pixels;
            // Winding fill keeps overlapping glyphs of one piece solid; odd-even would punch holes
            // where they cross.
            pieces.emplace_back().setFillRule(Qt::WindingFill);
        } else {
            apart = apart && !pixels.intersects(earlier);
            current |= pixels;
        }
        pieces.back().addPath(glyph.place.map(glyph.outline));
        drawn |= pixels;
    }
    if (pieces.empty())
        return;
    const bool stroked = !pen.none;
    auto joined = [&pieces] {
        // Starting from a copy of the first piece carries its winding fill rule over.
        QPainterPath all = pieces.front();
        for (std::size_t i = 1; i < pieces.size(); ++i)
            all.addPath(pieces[i]);
        return all;
    };
    // Pieces that may share pixels are filled as one path, since blending a shared edge pixel
    // twice would change it.
    if (!apart)
        pieces = {joined()};
    // The stroke stays one path: strokes of neighbours may overlap.
    const QPainterPath outline = stroked && pieces.size() > 1 ? joined() : QPainterPath();
    // A clip that holds every pixel of the fill changes nothing.
    if (clipped && !stroked && device.type() <= QTransform::TxScale) {
        CRect r(*clip);
        r.NormalizeRect();
        const QRectF area = device.mapRect(QRectF(r.left, r.top, r.Width(), r.Height()));
        // Rounds inward to pixels wholly inside the clip: an area from 10.2 to 20.7 gives 11 to
        // 19. QRect's second corner is inclusive, hence the minus one.
        const int left = int(std::ceil(area.left())), top = int(std::ceil(area.top()));
        const QRect inside(QPoint(left, top),
                           QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
        clipped = !inside.contains(drawn);
    }
    if (clipped)
        PushClipArea(*clip);
    if (pieces.size() == 1) {
        PaintPath(pieces.front(), &brush, &pen);
    } else {
        // All fills go before the stroke, so no piece covers the stroke of its neighbour.
        for (const QPainterPath& piece : pieces)
            PaintPath(piece, &brush, nullptr);
        if (stroked)
            PaintPath(outline, nullptr, &pen);
    }
    if (clipped)
        PopClipArea();
}

void CRenderContextStack::DrawOutline(const V2DOutlineTextScaled& outline)
{
    PaintPath(outline.GetPath(), nullptr, &m_penStack.back());
}

// Gathers all the lines into one path and paints it once at the end, so a bad count throws before
// anything is drawn.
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
        if (n >= 2)
        {
            path.moveTo(p[0].x, p[0].y);
            for (int i = 1; i < n; ++i)
                path.lineTo(p[i].x, p[i].y);
        }
        // Lines of fewer than two points draw nothing but still use up their points: with counts
        // {2, 1, 3} the third line starts at points[3].
        p += n;
    }
    if (!path.isEmpty())
        PaintPath(path, nullptr, &m_penStack.back());
}

} // namespace VorelGDI
