/*
 * Supplies the pieces a style cell is painted from: rectangles for swatch and text, a frame, the
 * "none" pattern and two kinds of sample image. The rectangle helpers only compute, the helpers
 * that take a painter draw straight onto it, and the two Render functions draw into a 32-bit
 * bitmap of their own and return a copy. Both Render functions lay a logical space finer than a
 * pixel over that bitmap, so integer coordinates can fall between pixels. An empty size or a
 * bitmap that cannot be made gives a null image.
 */
#include "model/styles/ObStyleCellPainting.h"

#include <QColor>
#include <QPainter>

#include <cmath>
#include <memory>

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/CPenSession.h"
#include "platform/geom/V2DLtGeneral.h"

namespace ObStyleCellPainting {

QRect ToQRect(const CRect& rect)
{
    // Built from position and size because QRect counts its right and bottom pixels as inside: a
    // CRect from 0 to 10 becomes width 10 with QRect::right() 9.
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

CRect SwatchAt(const CRect& rect, int squares)
{
    // The width follows from the height alone: 16 high with squares 2 gives 32 wide, whatever
    // rect.right is.
    return CRect(rect.left, rect.top, rect.left + squares * rect.Height(), rect.bottom);
}

CRect TextRectBeside(const CRect& rect, const CRect& swatch)
{
    CRect text(swatch.right + 1, swatch.top, rect.right, swatch.bottom);
    // With swatch.right 20 and rect.right 100 the text rectangle starts as 21 to 100 and ends as
    // 23 to 98.
    text.DeflateRect(2, 0);
    return text;
}

void FrameAround(QPainter& dc, const CRect& rect)
{
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is Qt's cosmetic pen, one pixel wide under any painter scale. drawRect with such a
    // pen covers one pixel more than the width it is given, hence + 1 and not + 2 below.
    dc.setPen(QPen(QColor(90, 90, 90), 0));
    dc.setBrush(Qt::NoBrush);
    // The outline covers the grown rectangle's edge pixels.
    dc.drawRect(QRect(rect.left - 1, rect.top - 1, rect.Width() + 1, rect.Height() + 1));
    dc.restore();
}

void DrawNoneSquares(QPainter& dc, const CRect& swatch)
{
    // All four squares meet at this point, so they neither overlap nor leave a gap; a swatch from
    // 0 to 17 splits into 8 and 9 pixels.
    const CPoint centre = swatch.CenterPoint();
    const QColor white(255, 255, 255);
    const QColor grey(127, 127, 127);
    dc.fillRect(ToQRect(CRect(swatch.left, swatch.top, centre.x, centre.y)), white);
    dc.fillRect(ToQRect(CRect(centre.x, swatch.top, swatch.right, centre.y)), grey);
    dc.fillRect(ToQRect(CRect(swatch.left, centre.y, centre.x, swatch.bottom)), grey);
    dc.fillRect(ToQRect(CRect(centre.x, centre.y, swatch.right, swatch.bottom)), white);
}

QImage RenderLineSample(const VorelGDI::CLineStyle& line, LineDetail detail, const QSize& size)
{
    if (size.isEmpty())
        return QImage();
    // Drawn in hundredths of a pixel.
    const int w = 100 * size.width();
    const int h = 100 * size.height();
    const POINT middle{w / 2, h / 2};
    // The cases below change width and line ends, so they work on a clone and the caller's line
    // stays as it was.
    std::unique_ptr<VorelGDI::CLineStyle> drawn(line.Clone());
    std::vector<POINT> points;
    switch (detail) {
    case kWholeLine:
        points = {{0, middle.y}, {w, middle.y}};
        break;
    case kJoin:
        drawn->SetWidth(drawn->GetWidth() * 3);
        points = {{0, h}, middle, {w, h}};
        break;
    case kCap:
        drawn->SetWidth(drawn->GetWidth() * 3);
        // The ends are cleared so that no arrowhead covers the cap, and the stub stops in the
        // middle to bring its cap inside the image.
        drawn->SetStartLineEnd(0);
        drawn->SetFinishLineEnd(0);
        points = {{0, middle.y}, middle};
        break;
    case kStartEnd:
        // A sample 40 pixels wide has w 4000, so a line with a start arrowhead runs from 3000 to
        // 4000; the finish case mirrors this, from 0 to 1000. Without an arrowhead the line
        // crosses the whole sample.
        points = {{drawn->GetStartLineEnd() != 0 ? int(std::lround(0.75 * w)) : 0, middle.y}, {w, middle.y}};
        break;
    case kFinishEnd:
        points = {{0, middle.y}, {drawn->GetFinishLineEnd() != 0 ? w - int(std::lround(0.75 * w)) : w, middle.y}};
        break;
    case kNoDetail:
        break;
    }
    VorelGDI::CBitmapRC context(size.width(), size.height(), 32, true);
    if (!context.GetBitmap())
        return QImage();
    if (!points.empty()) {
        context.SetMapMode(true);
        context.SetViewTransform(V2DLtGeneral(CRect(0, 0, size.width(), size.height()), CRect(0, 0, w, h)));
        VorelGDI::CPenSession pen(context, VorelGDI::CFillSolid(DWORD(0)), VorelGDI::CTransparencyNone(), *drawn);
        context.Polyline(points.data(), int(points.size()));
    }
    // The deep copy lets the image outlive the context, which ends with this function.
    return context.GetBitmap()->GetImage().copy();
}

QImage RenderPictures(const std::vector<const VorelGDI::CGDIMetafile*>& pictures, int side)
{
    // Null pictures count towards the width, so each picture's place depends only on its index:
    // with side 16, picture 2 starts at pixel 32, logical 32000.
    const int width = side * int(pictures.size());
    if (width <= 0 || side <= 0)
        return QImage();
    VorelGDI::CBitmapRC context(width, side, 32, true);
    if (!context.GetBitmap())
        return QImage();
    constexpr int kScale = 1000;
    context.SetMapMode(true);
    context.SetViewTransform(V2DLtGeneral(CRect(0, 0, width, side), CRect(0, 0, width * kScale, side * kScale)));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i]) {
            const int left = int(i) * side * kScale;
            context.PlayMetaFile(*pictures[i], RECT{left, 0, left + side * kScale, side * kScale});
        }
    return context.GetBitmap()->GetImage().copy();
}

} // namespace ObStyleCellPainting
