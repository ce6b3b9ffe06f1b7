/*
 * Draws enabled rows as two-line font samples and leaves the others to the standard delegate.
 * IsFontRow makes that choice for both sizeHint and paint, so the height reserved and the drawing
 * agree.
 */
#include "ui/DNFontComboFontCell.h"

#include <QPainter>

namespace {

constexpr int kFrameInset = 2;
constexpr int kIconColumn = 20;
constexpr int kTextIndent = 10;
constexpr int kSampleSize = 12;
const QColor kFrameGrey(204, 204, 204);

} // namespace

bool DNFontComboFontCell::IsFontRow(const QModelIndex& index)
{
    return index.isValid() && (index.flags() & Qt::ItemIsEnabled);
}

QSize DNFontComboFontCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Two text lines plus the inset and the one-pixel frame at top and bottom: a line height of 15
    // gives 36.
    if (IsFontRow(index))
        size.setHeight(QFontMetrics(option.font).height() * 2 + 2 * (kFrameInset + 1));
    return size;
}

void DNFontComboFontCell::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!IsFontRow(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QPalette& palette = option.palette;
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    painter->save();
    QRect rect = option.rect;
    // The later fills cover all but the outer 2 pixels, so the highlight shows as a border and the
    // text keeps its normal colour.
    painter->fillRect(rect, selected ? palette.highlight() : palette.base());
    rect.adjust(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
    painter->fillRect(rect, kFrameGrey);
    // The grey left uncovered forms the one-pixel frame and the column at the right.
    rect.adjust(1, 1, -1 - kIconColumn, -1);
    painter->fillRect(rect, palette.base());
    const QRect text = rect.adjusted(kTextIndent, 1, 0, -1);
    const QRect upper(text.left(), text.top(), text.width(), text.height() / 2);
    // The lower half takes the remainder: a height of 29 splits into 14 and 15.
    const QRect lower(text.left(), upper.bottom() + 1, text.width(), text.bottom() - upper.bottom());
    const QString face = index.data(Qt::DisplayRole).toString();
    painter->setPen(palette.color(QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(upper, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, face);
    QFont sample(face);
    sample.setPixelSize(kSampleSize);
    painter->setFont(sample);
    painter->drawText(lower, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, face);
    painter->restore();
}
