/*
 * Draws combo box entries as a colour swatch followed by text. AddEntry stores the colour as a
 * uint under the default user role, and the delegate set by the constructor reads it back from
 * there when painting, as GetEntryColour does for callers. The text and the colour therefore
 * travel with the entry, and no separate table has to be kept in step.
 */
#include "web/objects/ui/SelectionComboBox.h"

#include <algorithm>

#include <QPainter>
#include <QStyledItemDelegate>

namespace {
constexpr int kSwatchInset = 2;
constexpr int kMinSwatchWidth = 8;
constexpr int kTextGap = 3;

// Swatch, then the text in the list's colours.
class SelectionItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The painter is shared with the other items, so its state is saved first and restored last.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const bool enabled = index.flags() & Qt::ItemIsEnabled;
        const QPalette& palette = option.palette;
        painter->save();
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
        QRect swatch = option.rect;
        // A fifth of the row, at least 8 pixels, before the inset: a row 100 wide from x 0 gives
        // 20, inset to 2 through 17, and the text starts at 20.
        swatch.setWidth(std::max(kMinSwatchWidth, option.rect.width() / 5));
        swatch.adjust(kSwatchInset, kSwatchInset, -kSwatchInset, -kSwatchInset);
        const QColor colour = enabled ? QColor(QRgb(index.data(Qt::UserRole).toUInt()))
                                      : palette.color(QPalette::Disabled, QPalette::WindowText);
        painter->setPen(Qt::black);
        painter->setBrush(colour);
        painter->drawRect(swatch);
        painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
        const QRect text = option.rect.adjusted(swatch.right() + kTextGap - option.rect.left(), kSwatchInset, 0, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(palette.color(QPalette::Text), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            // A one-pixel outline extends past the rectangle's width and height, so it is shrunk
            // by one to stay inside the row.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
};
} // namespace

SelectionComboBox::SelectionComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new SelectionItemDelegate(this));
}

void SelectionComboBox::AddEntry(const QString& text, QRgb colour)
{
    addItem(text, QVariant::fromValue(static_cast<uint>(colour)));
}

QRgb SelectionComboBox::GetEntryColour(int index) const
{
    return static_cast<QRgb>(itemData(index).toUInt());
}
