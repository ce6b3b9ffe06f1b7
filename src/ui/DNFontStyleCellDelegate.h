#pragma once

#include <QStyledItemDelegate>

#include <memory>
#include <vector>

#include "ui/DNFontStyleCell.h"

// Draws the style box's list rows from the box's cells, which it shares so
// that a list outliving its box still has them.
class DNFontStyleCellDelegate : public QStyledItemDelegate
{
public:
    using Cells = std::shared_ptr<const std::vector<DNFontStyleCell>>;
    DNFontStyleCellDelegate(QObject* parent, Cells cells);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Cells m_cells;
};
