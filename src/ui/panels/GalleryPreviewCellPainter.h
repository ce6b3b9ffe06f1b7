#pragma once

class QImage;
class QPainter;
class QRect;

// The gallery pickers' and previews' cell: a button-face margin of 4
// pixels, then white (dark blue when selected), the picture stretched over
// the rectangle 3 pixels further in. A null picture leaves the inside blank.
namespace GalleryPreviewCellPainter {

void Paint(QPainter& painter, const QRect& cellRect, bool selected, const QImage& picture);

} // namespace GalleryPreviewCellPainter
