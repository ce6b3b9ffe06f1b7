/*
 * Paints each list row with the cell of the same index, so the cells must be kept in the same
 * order as the rows.
 */
#include "ui/DNFontStyleCellDelegate.h"

#include <QPainter>

DNFontStyleCellDelegate::DNFontStyleCellDelegate(QObject* parent, Cells cells)
    : QStyledItemDelegate(parent), m_cells(std::move(cells))
{
}

void DNFontStyleCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const Cells& cells = m_cells;
    // A row that has no cell falls back to the standard drawing instead of reading past the end.
    if (!cells || index.row() < 0 || size_t(index.row()) >= cells->size()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // A row under the pointer is drawn like a selected one.
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    cells->at(size_t(index.row())).Draw(*painter, option.rect, selected, option.palette);
}

QSize DNFontStyleCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(DNFontStyleCell::kRowHeight);
    return size;
}
