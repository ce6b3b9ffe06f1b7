#pragma once

#include <QStyledItemDelegate>

// How the font face box's list draws a font row: twice the usual height,
// the face name in the interface font above and in the face itself below,
// in a grey frame with a column at the right. Section titles are drawn as
// usual.
class DNFontComboFontCell : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static bool IsFontRow(const QModelIndex& index);
};
