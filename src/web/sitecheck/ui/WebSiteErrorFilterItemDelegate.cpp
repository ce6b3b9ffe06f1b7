/*
 * Paints the filter list's rows from the list's row data instead of from the model, apart from the
 * name. The row number of the index picks the RowData, whose null detector marks a group row. The
 * geometry of the check box comes from BoxRect, which the list also uses to test clicks, so a
 * change there moves the drawn box and the clickable area together.
 */
#include "web/sitecheck/ui/WebSiteErrorFilterItemDelegate.h"

#include <QIcon>
#include <QPainter>
#include <QPalette>

#include "web/sitecheck/ui/WebSiteErrorFilterListCtrl.h"

namespace {

// The pictures of the three groups, as the checker page's group list shows them.
QIcon GroupIcon(int group)
{
    static const char* const names[] = {"go-home", "format-text-bold", "view-form"};
    // Groups count from 1 and the array from 0. Other numbers give a null icon, which paint skips.
    return group >= 1 && group <= 3 ? QIcon::fromTheme(QString::fromLatin1(names[group - 1])) : QIcon();
}

// A tick of seven strokes, each 3 pixels long: the first 8 pixels right of
// the box's left edge and 2 below its top, each next one a pixel further
// left, the first four a pixel lower each time, the last three higher.
void DrawTick(QPainter& painter, const QRect& box)
{
    painter.setPen(QPen(Qt::black, 1));
    int x = box.left() + 8;
    int y = box.top() + 2;
    // From a box corner at (0, 0), x runs from 8 down to 2 and the strokes start at y 2, 3, 4, 5,
    // 4, 3, 2.
    for (int stroke = 0; stroke < 7; ++stroke) {
        painter.drawLine(x, y, x, y + 2);
        --x;
        y += stroke < 3 ? 1 : -1;
    }
}

} // namespace

WebSiteErrorFilterItemDelegate::WebSiteErrorFilterItemDelegate(WebSiteErrorFilterListCtrl* list)
    : QStyledItemDelegate(list), m_pList(list)
{
}

QRect WebSiteErrorFilterItemDelegate::BoxRect(const QRect& row)
{
    // QRect takes its bottom right point as inside, hence the -1. A row at (0, 0) gives x 14 to 25
    // and y 3 to 14, a box of 12 by 12.
    return QRect(QPoint(row.left() + kBoxLeft, row.top() + kBoxTop),
                 QPoint(row.left() + kBoxRight - 1, row.top() + kBoxBottom - 1));
}

QSize WebSiteErrorFilterItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Adds 26 + 4 = 30 pixels of width for the box and the gap, and keeps the height at 18 or
    // more.
    return QSize(size.width() + kBoxRight + kNameGap, std::max(size.height(), kRowHeight));
}

void WebSiteErrorFilterItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    const int row = index.row();
    if (!m_pList || row < 0 || row >= m_pList->GetRowCount())
        return;
    const WebSiteErrorFilterListCtrl::RowData& data = m_pList->GetRowData(row);
    const QRect rect = option.rect;
    // The view itself selects nothing, so the highlight follows the last clicked row.
    const bool highlighted = row == m_pList->GetClickedRow();
    painter->save();
    painter->fillRect(rect, option.palette.color(highlighted ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    QFont font = option.font;
    font.setBold(!data.detector);
    painter->setFont(font);
    int textLeft = rect.left() + kGroupNameLeft;
    if (!data.detector) {
        const QIcon icon = GroupIcon(data.group);
        if (!icon.isNull())
            icon.paint(painter, QRect(rect.left() + kGroupImageLeft, rect.top() + (rect.height() - 16) / 2, 16, 16));
    } else {
        const QRect box = BoxRect(rect);
        painter->fillRect(box, Qt::white);
        // A frame 2 pixels wide, inside the box.
        painter->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawRect(box.adjusted(1, 1, 0, 0));
        if (data.enabled)
            DrawTick(*painter, box);
        // The frame left a black pen; the name needs the text colour again.
        painter->setPen(option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        textLeft = rect.left() + kBoxRight + kNameGap;
    }
    const QRect textRect(textLeft, rect.top(), std::max(0, rect.right() - textLeft), rect.height());
    // Measured with the painter's metrics, so the bold font of group rows has to be set before
    // this.
    const QString text = painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                           textRect.width());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}
