#pragma once

#include <QImage>
#include <QRect>

#include <vector>

#include "platform/mfc/CRect.h"

class QPainter;
namespace VorelGDI {
class CGDIMetafile;
class CLineStyle;
}

// Drawing shared by the value cells of the style attribute editor. Rects
// are in device pixels, right and bottom edges outside.
namespace ObStyleCellPainting {

QRect ToQRect(const CRect& rect);
// The square at the left of the rectangle, of its height (times squares
// wide).
CRect SwatchAt(const CRect& rect, int squares = 1);
// From one pixel right of the swatch to the rectangle's right edge, over
// the swatch's height, 2 pixels in at each side.
CRect TextRectBeside(const CRect& rect, const CRect& swatch);
// A 1-pixel RGB(90, 90, 90) line round the rectangle grown by 1 pixel.
void FrameAround(QPainter& dc, const CRect& rect);
// The "none" squares: split at the centre, top left and bottom right
// white, the others grey.
void DrawNoneSquares(QPainter& dc, const CRect& swatch);

// Which part of a line style a line sample shows.
enum LineDetail
{
    // Across the sample, as the line style's own cell shows it.
    kWholeLine = -1,
    // The sample stays empty.
    kNoDetail = 0,
    kJoin = 8,
    kStartEnd = 16,
    kFinishEnd = 32,
    kCap = 512,
};
// The line's detail drawn black on transparent pixels of that size: a
// corner for the join, a stub for the cap, a line from its end for an
// arrowhead, a line across for the whole line.
QImage RenderLineSample(const VorelGDI::CLineStyle& line, LineDetail detail, const QSize& size);
// The pictures side by side, each stretched over a square of the height,
// played in thousandths of a pixel; a null picture leaves its square
// empty.
QImage RenderPictures(const std::vector<const VorelGDI::CGDIMetafile*>& pictures, int side);

} // namespace ObStyleCellPainting
