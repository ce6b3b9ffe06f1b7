/*
 * Places widgets by screen coordinates and reads their edges back in the same system, so the
 * result of one call can position the next window whatever its parent. The edge queries go through
 * WindowEdges, which includes the frame, or ClientEdges, which does not, and add or subtract a
 * gap. The positioning calls end in MoveWindowTo, which converts to parent coordinates and skips a
 * move that changes nothing. The rest switches the enabled state of a dialog's children and fits a
 * grid's row and column counts to its viewport.
 */
#include "ui/LayoutHelper.h"

#include <QWidget>

#include "platform/ui/grids/CGridCtrl.h"

namespace {

// Just -1 is replaced; 0 and other negative gaps are used as given, so -2 makes neighbours overlap
// by two pixels.
int Gap(int gap)
{
    return gap == -1 ? LayoutHelper::kGap : gap;
}

// The window's rectangle on the screen, right and bottom exclusive.
struct Edges
{
    int left = 0, top = 0, right = 0, bottom = 0;
};

Edges WindowEdges(QWidget* wnd)
{
    const QPoint origin = wnd->mapToGlobal(QPoint(0, 0));
    const QRect frame = wnd->frameGeometry();
    // The frame's thickness at the left and top, as both rectangles share one coordinate system.
    // With the client at (108, 130) on the screen and an offset of (8, 30), the window starts at
    // (100, 100). A child widget has no frame, so its offset is zero.
    const QPoint offset = wnd->geometry().topLeft() - frame.topLeft();
    const QPoint topLeft = origin - offset;
    return {topLeft.x(), topLeft.y(), topLeft.x() + frame.width(), topLeft.y() + frame.height()};
}

// The same form as WindowEdges but without the frame; for a child widget the two agree.
Edges ClientEdges(QWidget* wnd)
{
    const QPoint origin = wnd->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y(), origin.x() + wnd->width(), origin.y() + wnd->height()};
}

} // namespace

void LayoutHelper::MoveWindowTo(QWidget* wnd, int top, int left, int bottom, int right, bool redraw)
{
    if (!wnd)
        return;
    QPoint topLeft(left, top);
    // Qt places a child relative to its parent but a top-level window on the screen, so a dialog
    // that has a parent must not be converted.
    if (QWidget* parent = wnd->parentWidget(); parent && !wnd->isWindow())
        topLeft = parent->mapFromGlobal(topLeft);
    // Right and bottom are exclusive here, hence plain differences: left 10 and right 110 give a
    // width of 100.
    const QRect place(topLeft, QSize(right - left, bottom - top));
    // Compared after the conversion, since geometry() is in parent coordinates too. Layout runs on
    // every resize, and this spares windows that stay put.
    if (place == wnd->geometry())
        return;
    wnd->setGeometry(place);
    if (redraw)
        wnd->repaint();
}

void LayoutHelper::MoveWindowOnto(QWidget* wnd, QWidget* other)
{
    if (!wnd || !other)
        return;
    const Edges edges = WindowEdges(other);
    MoveWindowTo(wnd, edges.top, edges.left, edges.bottom, edges.right, false);
}

void LayoutHelper::SetWindowTopLeftSize(QWidget* wnd, int top, int left, int height, int width)
{
    MoveWindowTo(wnd, top, left, top + height, left + width, false);
}

void LayoutHelper::SetWindowTopLeft(QWidget* wnd, int top, int left)
{
    if (wnd)
        SetWindowTopLeftSize(wnd, top, left, wnd->height(), wnd->width());
}

void LayoutHelper::SetWindowTopLeftRight(QWidget* wnd, int top, int left, int right)
{
    // The width follows from the two edges; the height is kept.
    if (wnd)
        SetWindowTopLeftSize(wnd, top, left, wnd->height(), right - left);
}

void LayoutHelper::SetWindowTopLeftWidth(QWidget* wnd, int top, int left, int width)
{
    if (wnd)
        SetWindowTopLeftSize(wnd, top, left, wnd->height(), width);
}

void LayoutHelper::OffsetWindowY(QWidget* wnd, int dy, bool redraw)
{
    if (!wnd)
        return;
    const Edges edges = WindowEdges(wnd);
    MoveWindowTo(wnd, edges.top + dy, edges.left, edges.bottom + dy, edges.right, redraw);
}

int LayoutHelper::LeftOf(QWidget* wnd, int gap)
{
    // A window whose left edge is at 200 gives 196 with the standard gap, which serves as the
    // right edge of a neighbour to its left.
    return wnd ? WindowEdges(wnd).left - Gap(gap) : 0;
}

int LayoutHelper::InsideRight(QWidget* wnd, int gap)
{
    // Subtracts where RightOf adds: the result lies within the window, for aligning something to
    // its right side.
    return wnd ? WindowEdges(wnd).right - Gap(gap) : 0;
}

int LayoutHelper::InsideLeft(QWidget* wnd, int gap)
{
    return wnd ? WindowEdges(wnd).left + Gap(gap) : 0;
}

int LayoutHelper::RightOf(QWidget* wnd, int gap)
{
    return wnd ? WindowEdges(wnd).right + Gap(gap) : 0;
}

int LayoutHelper::Above(QWidget* wnd, int gap)
{
    return wnd ? WindowEdges(wnd).top - Gap(gap) : 0;
}

int LayoutHelper::InsideTop(QWidget* wnd, int gap)
{
    return wnd ? WindowEdges(wnd).top + Gap(gap) : 0;
}

int LayoutHelper::InsideBottom(QWidget* wnd, int gap)
{
    return wnd ? WindowEdges(wnd).bottom - Gap(gap) : 0;
}

int LayoutHelper::Below(QWidget* wnd, int gap)
{
    return wnd ? WindowEdges(wnd).bottom + Gap(gap) : 0;
}

int LayoutHelper::ClientInsideRight(QWidget* wnd, int gap)
{
    return wnd ? ClientEdges(wnd).right - Gap(gap) : 0;
}

int LayoutHelper::ClientInsideLeft(QWidget* wnd, int gap)
{
    return wnd ? ClientEdges(wnd).left + Gap(gap) : 0;
}

int LayoutHelper::ClientInsideTop(QWidget* wnd, int gap)
{
    return wnd ? ClientEdges(wnd).top + Gap(gap) : 0;
}

int LayoutHelper::ClientInsideBottom(QWidget* wnd, int gap)
{
    return wnd ? ClientEdges(wnd).bottom - Gap(gap) : 0;
}

int LayoutHelper::ClientBelow(QWidget* wnd, int gap)
{
    return wnd ? ClientEdges(wnd).bottom + Gap(gap) : 0;
}

int LayoutHelper::GetWndHeight(QWidget* wnd)
{
    return wnd ? wnd->frameGeometry().height() : 0;
}

int LayoutHelper::GetWndWidth(QWidget* wnd)
{
    return wnd ? wnd->frameGeometry().width() : 0;
}

int LayoutHelper::GetWndWidthPlusGaps(QWidget* wnd, int gaps)
{
    // For a window 100 wide and two gaps the result is 108. Here gaps is a count of standard gaps,
    // not a size in pixels, so -1 has no special meaning.
    return wnd ? GetWndWidth(wnd) + gaps * kGap : 0;
}

namespace {

// Each window whose state changes is redrawn. Not at once: a panel
// follows the selection while a command is still changing the document,
// and painting then would draw the page view half-changed.
void SetEnabled(QWidget* wnd, bool enable)
{
    // Also lets callers pass null entries in their window lists.
    if (!wnd || wnd->isEnabled() == enable)
        return;
    wnd->setEnabled(enable);
    wnd->update();
}

// The dialog's own child windows, not the windows of their own it owns.
QList<QWidget*> ChildWindows(QWidget* dialog)
{
    QList<QWidget*> children;
    // Direct children alone: widgets nested deeper follow their parent's enabled state in Qt.
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            children << child;
    return children;
}

} // namespace

void LayoutHelper::EnableOnly(QWidget* dialog, const QList<QWidget*>& windows)
{
    if (!dialog)
        return;
    // Listed windows are skipped here rather than disabled and enabled again, so one that is
    // already enabled does not change state or repaint.
    for (QWidget* child : ChildWindows(dialog))
        if (!windows.contains(child))
            SetEnabled(child, false);
    // Goes through the list itself, so a listed window is enabled even when it is not a direct
    // child of the dialog.
    for (QWidget* listed : windows)
        SetEnabled(listed, true);
}

void LayoutHelper::EnableAllExcept(QWidget* dialog, const QList<QWidget*>& windows)
{
    if (!dialog)
        return;
    // The mirror of EnableOnly; an empty list therefore enables every direct child.
    for (QWidget* child : ChildWindows(dialog))
        if (!windows.contains(child))
            SetEnabled(child, true);
    for (QWidget* listed : windows)
        SetEnabled(listed, false);
}

void FitGridCells(VorelUiGdi::CGridCtrl* grid, int size, bool redraw)
{
    if (!grid)
        return;
    const QSize client = grid->viewport()->size();
    const int width = client.width();
    const int height = client.height();
    // Set before the counts are compared, so a new cell size takes hold even when rows and columns
    // stay the same.
    grid->SetCellHeight(size > 1 ? size : width, false);
    int rows = 0;
    int cols = 0;
    if (size > 1) {
        // Whole cells only: a 200 by 130 viewport with 16-pixel cells gets 12 columns and 8 rows,
        // and the remainder stays unused.
        cols = width / size;
        rows = height / size;
    } else {
        cols = 1;
        // Square cells in a single column: 40 wide and 170 high gives 4 rows. A zero width, as
        // before the first layout, would otherwise divide by zero.
        rows = width == 0 ? 1 : height / width;
    }
    if (rows == grid->GetRows() && cols == grid->GetCols())
        return;
    // A viewport smaller than one cell gives a zero count, and the grid then keeps its former rows
    // and columns.
    if (rows > 0 && cols > 0) {
        grid->SetRowsCols(rows, cols);
        if (redraw)
            grid->viewport()->repaint();
    }
}
