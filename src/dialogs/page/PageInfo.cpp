/*
 * Sizes and paints one strip item for a spread. The thumbnail is made on the first draw and reused
 * until ResetCache empties it, so a new item size takes effect only after a reset.
 */
#include "dialogs/page/PageInfo.h"

#include <QPainter>

#include <algorithm>

#include "document/ThumbnailCreator.h"
#include "model/Spread.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

PageInfo::PageInfo(DornelDoc* templateDocument, Spread* spread) : m_pDocument(templateDocument), m_pSpread(spread) {}

int PageInfo::GetItemWidth(int height) const
{
    const CRect pages = m_pSpread ? m_pSpread->GetPagesRect() : CRect();
    // Guards the division below; a missing spread or one without height gives a square item.
    if (pages.Height() <= 0)
        return height;
    // Pages 800 wide and 400 high in a strip of height 60 give 60 * 800 / 400 = 120.
    return static_cast<int>(static_cast<double>(height) * pages.Width() / pages.Height());
}

void PageInfo::DrawItem(QPainter& painter, const QRect& rect, bool selected)
{
    if (m_Thumbnail.isNull() && m_pDocument && m_pSpread) {
        // The spread fitted, keeping its shape, within the item less a pixel each side.
        const int size = std::max(1, std::max(rect.width(), rect.height()) - 2);
        ThumbnailCreator creator(*m_pDocument);
        if (const auto bitmap = creator.CreateThumbnail(m_pSpread, size, true, false)) {
            // Painted over white, so that transparent parts of the bitmap don't show the item's
            // background colour.
            m_Thumbnail = QImage(bitmap->GetImage().size(), QImage::Format_ARGB32_Premultiplied);
            m_Thumbnail.fill(Qt::white);
            QPainter onto(&m_Thumbnail);
            onto.drawImage(0, 0, bitmap->GetImage());
        }
    }
    painter.fillRect(rect, selected ? QColor(0, 0, 192) : QColor(192, 192, 192));
    if (!m_Thumbnail.isNull()) {
        // The two pixels left free on each side keep the fill colour visible as a border, which
        // marks the selected item.
        const QRect inside = rect.adjusted(2, 2, -2, -2);
        QSize fitted = m_Thumbnail.size().scaled(inside.size(), Qt::KeepAspectRatio);
        QRect place(QPoint(0, 0), fitted);
        place.moveCenter(inside.center());
        painter.drawImage(place, m_Thumbnail);
    }
}
