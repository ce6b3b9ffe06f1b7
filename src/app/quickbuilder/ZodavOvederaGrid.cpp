/*
 * Sizes the cells once from the widest caption plus 8 pixels, and works out rows and columns again
 * on each resize.
 */
#include "app/quickbuilder/ZodavOvederaGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>

ZodavOvederaGrid::ZodavOvederaGrid(const QStringList& captions, QWidget* parent) : CGridCtrl(parent)
{
    const QFontMetrics metrics(QApplication::font());
    int widest = 0;
    for (const QString& caption : captions)
        widest = std::max(widest, metrics.horizontalAdvance(caption));
    SetCellWidth(widest + 8, false);
    SetCellHeight(kCellHeight, false);
}

void ZodavOvederaGrid::LayOut(int clientWidth)
{
    // A width of 160 fits 160 / 75 = 2 columns, so 7 cells need 3 full rows and one more, 4 in
    // all. Below 75 pixels the early branch avoids a division by zero.
    const int columns = clientWidth / kColumnStep;
    if (columns == 0) {
        SetRowsCols(8, 1);
        return;
    }
    const int cells = GetItemCount();
    SetRowsCols(cells / columns + (cells % columns ? 1 : 0), columns);
}

void ZodavOvederaGrid::resizeEvent(QResizeEvent* event)
{
    CGridCtrl::resizeEvent(event);
    LayOut(viewport()->width());
}
