/*
 * Shows key and replacement pairs in a sorted list with one item per row. The key is the item's
 * text, which the list sorts by, and the replacement travels in a data role of its own. The
 * delegate reads both to paint the two cells, while the searches compare keys only and walk the
 * rows in their sorted order.
 */
#include "dialogs/options/AtListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kReplacementRole = Qt::UserRole + 1;

// Two cells a row, framed in the button face colour.
class TwoCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        const QColor back = selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base);
        const QColor text = selected ? palette.color(QPalette::HighlightedText) : QColor(Qt::black);
        // The right cell takes the odd pixel: a row 101 wide splits into 50 and 51.
        const int half = option.rect.width() / 2;
        const QRect cells[] = {QRect(option.rect.left(), option.rect.top(), half, option.rect.height()),
                               QRect(option.rect.left() + half, option.rect.top(), option.rect.width() - half,
                                     option.rect.height())};
        const QString texts[] = {index.data(Qt::DisplayRole).toString(),
                                 index.data(kReplacementRole).toString()};
        painter->save();
        for (int i = 0; i < 2; ++i) {
            painter->setPen(palette.color(QPalette::Button));
            painter->setBrush(back);
            // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so
            // both are reduced to keep the frame inside the cell.
            painter->drawRect(cells[i].adjusted(0, 0, -1, -1));
            painter->setPen(text);
            const QRect inner = cells[i].adjusted(1, 1, -1, -1);
            painter->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              option.fontMetrics.elidedText(texts[i], Qt::ElideRight, inner.width()));
        }
        // The focus frame goes round the whole row, after both cells, so that their fill does not
        // cover it.
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(text, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
};

} // namespace

AtListBox::AtListBox(QWidget* parent) : QListWidget(parent)
{
    setSortingEnabled(true);
    setItemDelegate(new TwoCellDelegate(this));
}

void AtListBox::AddEntry(const QString& key, const QString& replacement)
{
    auto* item = new QListWidgetItem(key);
    // Set before the item joins the list, so the row is complete when it is first shown.
    item->setData(kReplacementRole, replacement);
    addItem(item);
}

QString AtListBox::ReplacementOf(const QListWidgetItem* item)
{
    return item ? item->data(kReplacementRole).toString() : QString();
}

QListWidgetItem* AtListBox::FindPrefix(const QString& text) const
{
    // An empty text begins every key and so finds the first row, if there is one.
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text().startsWith(text, Qt::CaseInsensitive))
            return item(i);
    }
    return nullptr;
}

QListWidgetItem* AtListBox::FindKey(const QString& text) const
{
    for (int i = 0; i < count(); ++i) {
        // The whole key must match here, so "ab" does not find "abc" as FindPrefix would.
        if (item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return item(i);
    }
    return nullptr;
}
