/*
 * Replaces the whole row drawing with a plain background and a two-pixel line, without label or
 * value.
 */
#include "ui/controls/EditableListCtrlItemSeparator.h"

#include <QPainter>
#include <QPalette>

#include "ui/controls/EditableListCtrl.h"

void EditableListCtrlItemSeparator::DrawRow(const RowPaint& paint)
{
    const QPalette palette = GetList()->palette();
    paint.painter.fillRect(paint.rect, palette.color(QPalette::Base));
    // With a bottom of 59 the line covers 57 and 58; the next row's outline may overlap 59.
    const int y = paint.rect.bottom() - 2;
    paint.painter.fillRect(QRect(paint.rect.left(), y, paint.rect.width(), 2), palette.color(QPalette::Button));
}
