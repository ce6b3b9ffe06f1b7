/*
 * Maps the pages' extent into the window and paints paper, shadow, fold and tile boxes straight
 * onto the preview picture. PageToWindow holds the one fit: Draw uses it for its own painter and
 * GetTransform hands the same numbers out as a V2DLtGeneral. The layout is read afresh on each
 * call, so it must outlive the window.
 */
#include "ui/previews/MergeAreaPreviewWnd.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

#include "model/merge/MergeAreaLayoutManager.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace {

const QColor kTileGrey(230, 230, 230);
const QColor kTileRed(230, 30, 30);
const QColor kTileEdge(192, 192, 192);

// Qt counts the second corner as inside the rectangle, so a CRect from 0 to 100 gives a QRect 101
// wide.
QRect ToQRect(const CRect& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom));
}

} // namespace

MergeAreaPreviewWnd::MergeAreaPreviewWnd(const MergeAreaLayoutManager& layout, QWidget* parent)
    : CPreviewWnd(parent), m_layout(layout)
{
}

CRect MergeAreaPreviewWnd::GetPageExtent() const
{
    CRect extent = m_layout.GetPagesRect();
    // Doubles the height downwards with the top kept: 100 to 300 becomes 100 to 500.
    if (m_layout.GetExtendPage())
        extent.bottom = 2 * extent.bottom - extent.top;
    return extent;
}

int MergeAreaPreviewWnd::GetTileCount() const
{
    // An axis of zero counts as one, so at least one tile is drawn. A layout of 3 by 2 gives 6
    // tiles, and 12 with extend page.
    const CSize layout = m_layout.GetTileLayout();
    const int rows = std::max<int>(layout.cy, 1) * (m_layout.GetExtendPage() ? 2 : 1);
    return std::max<int>(layout.cx, 1) * rows;
}

QTransform MergeAreaPreviewWnd::PageToWindow() const
{
    const CRect extent = GetPageExtent();
    const CRect window = GetPreviewRect();
    const double targetWidth = window.Width() - 2 * kMargin;
    const double targetHeight = window.Height() - 2 * kMargin;
    // Nothing to fit, or a window no larger than its margins: the identity avoids dividing by zero
    // and a negative scale.
    if (extent.Width() <= 0 || extent.Height() <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return QTransform();
    // The smaller ratio keeps the whole extent visible. An extent of 200 by 400 in a 220 by 220
    // window has 200 by 200 to fill, so the scale is 0.5, the shown size 100 by 200, and left and
    // top are 60 and 10.
    const float scale = std::min(float(targetHeight / extent.Height()), float(targetWidth / extent.Width()));
    const int shownWidth = int(extent.Width() * scale);
    const int shownHeight = int(extent.Height() * scale);
    const int left = window.left + (window.Width() - shownWidth) / 2;
    const int top = window.top + (window.Height() - shownHeight) / 2;
    // Taking off the scaled origin puts the extent's own corner on left and top even when the
    // pages do not start at zero.
    return QTransform(scale, 0, 0, scale, left - extent.left * scale, top - extent.top * scale);
}

V2DLtGeneral MergeAreaPreviewWnd::GetTransform() const
{
    const QTransform map = PageToWindow();
    return V2DLtGeneral(map.m11(), 0, 0, map.m22(), map.dx(), map.dy());
}

void MergeAreaPreviewWnd::Draw()
{
    // The context has to stop painting on the picture first, as an image takes one active painter
    // at a time.
    if (GetRenderContext())
        GetRenderContext()->EndPainting();
    QImage& picture = PreviewPicture();
    if (picture.isNull())
        return;
    const QTransform map = PageToWindow();
    QPainter painter(&picture);
    const QRect paper = map.mapRect(ToQRect(GetPageExtent()));
    // The shadow, then the paper over it.
    painter.fillRect(QRect(paper.right() + 1, paper.top() + kShadow, kShadow, paper.height()), Qt::black);
    painter.fillRect(QRect(paper.left() + kShadow, paper.bottom() + 1, paper.width(), kShadow), Qt::black);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // An outline is drawn one pixel beyond the rectangle's width and height, hence the -1; the
    // tile boxes do the same.
    painter.drawRect(paper.adjusted(0, 0, -1, -1));
    // Facing pages show their fold.
    if (m_layout.GetPageCount() == 2) {
        const int fold = paper.left() + paper.width() / 2;
        painter.drawLine(fold, paper.top(), fold, paper.bottom());
    }

    const bool inside = m_layout.IsGridInsidePages();
    const QColor mark = palette().color(QPalette::Active, QPalette::Highlight);
    for (int i = 0; i < GetTileCount(); ++i) {
        CRect tile = m_layout.GetTile();
        const CPoint offset = m_layout.GetTileOffset(i);
        tile.OffsetRect(offset.x, offset.y);
        const QRect box = map.mapRect(ToQRect(tile));
        painter.setPen(kTileEdge);
        painter.setBrush(inside ? kTileGrey : kTileRed);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        const int cx = box.left() + box.width() / 2;
        const int cy = box.top() + box.height() / 2;
        // A quarter of the shorter side each way from the centre: a 40 by 60 box gives 10, so the
        // mark is 20 across.
        const int q = std::min(box.width(), box.height()) / 4;
        QPolygon shape;
        // Tiles 0, 3, 6 get the triangle, 1, 4, 7 the square and 2, 5, 8 the plus. A polyline does
        // not close itself, so the first two repeat their starting point.
        switch (i % 3) {
        case 0:
            shape << QPoint(cx, cy - q) << QPoint(cx + q, cy + q) << QPoint(cx - q, cy + q) << QPoint(cx, cy - q);
            break;
        case 1:
            shape << QPoint(cx - q, cy - q) << QPoint(cx + q, cy - q) << QPoint(cx + q, cy + q)
                  << QPoint(cx - q, cy + q) << QPoint(cx - q, cy - q);
            break;
        default:
            // The plus in one stroke: down the upright, back to the centre, out to the left, then
            // across to the right.
            shape << QPoint(cx, cy - q) << QPoint(cx, cy + q) << QPoint(cx, cy) << QPoint(cx - q, cy)
                  << QPoint(cx + q, cy);
            break;
        }
        painter.setPen(mark);
        painter.drawPolyline(shape);
    }
}
