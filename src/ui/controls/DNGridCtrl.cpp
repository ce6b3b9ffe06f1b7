/*
 * Extends the base grid with column fitting, a drag picture and reordering by drop. The column
 * count asked for is stored apart from the count shown and applied again as cells come and go.
 * During a reordering drag both MoveDrag and the timer's AutoScroll refresh m_nDropIndex, which
 * OnDropped then uses as the place to insert the selected cells.
 */
#include "ui/controls/DNGridCtrl.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>

#include <algorithm>

#include "platform/ui/grids/CGridCell.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"

namespace {

// The picture hangs this far right of the pointer, clear of the cursor.
constexpr int kDragImageOffset = 32;

} // namespace

DNGridCtrl::DNGridCtrl(QWidget* parent) : CGridCtrl(parent)
{
}

DNGridCtrl::~DNGridCtrl()
{
    // The picture is a window without a parent, so no parent deletes it. The QPointer yields null
    // if it was never made or is already gone.
    delete m_pDragImage.data();
}

void DNGridCtrl::SetRowsCols(int rows, int cols)
{
    m_nWantedCols = cols;
    const int count = GetItemCount();
    if (GetStyle() & DNGS_LIST)
        cols = 1;
    // Kept as asked, so that cells added later spread to the columns again.
    if (count > 0 && count < cols)
        cols = count;
    // Replaces the rows asked for, rounding up: 10 cells in 4 columns give (10 + 3) / 4 = 3 rows.
    if (HasFixedCellHeight() && cols > 0)
        rows = (count + cols - 1) / cols;
    CGridCtrl::SetRowsCols(rows, cols);
}

int DNGridCtrl::AddItem(VorelUiGdi::CGridCell* cell, bool updateScroll, bool makeCurrent)
{
    const int index = CGridCtrl::AddItem(cell, updateScroll, makeCurrent);
    // A new cell may allow another column or need another row. With 4 columns asked for and 2
    // cells, 2 columns show; the third cell makes it 3.
    if (GetCols() < m_nWantedCols || HasFixedCellHeight())
        SetRowsCols(GetRows(), m_nWantedCols);
    return index;
}

void DNGridCtrl::DeleteItem(int index)
{
    // The base lays out again with the columns shown, not those asked for.
    const int wanted = m_nWantedCols;
    CGridCtrl::DeleteItem(index);
    // SetRowsCols stores its argument, so this restores m_nWantedCols as well as the layout.
    SetRowsCols(GetRows(), wanted);
}

QRect DNGridCtrl::CellRectAnyRow(int index) const
{
    const int cols = GetCols();
    if (cols <= 0 || index < 0)
        return QRect();
    const int width = GetCellWidth();
    const int height = GetCellHeight();
    return QRect((index % cols) * width, (index / cols - GetTopLine()) * height, width, height);
}

int DNGridCtrl::ReorderHitTest(const QPoint& point) const
{
    for (int index = 0; index < GetItemCount(); ++index) {
        QRect box = CellRectAnyRow(index);
        // A list row takes hits across the whole width of the view.
        if (GetStyle() & DNGS_LIST)
            box.setRight(viewport()->width() - 1);
        if (!box.contains(point))
            continue;
        // One column splits cells by height, several by width. A cell 40 wide at x 80 splits at
        // 100: x 100 inserts before it, x 101 after it.
        const bool beyond = GetCols() == 1 ? point.y() > box.top() + box.height() / 2
                                           : point.x() > box.left() + box.width() / 2;
        return beyond ? index + 1 : index;
    }
    return -1;
}

void DNGridCtrl::BuildDragImage()
{
    const std::vector<int> selected = GetSelectedItems();
    if (selected.empty())
        return;
    const QRect first = CellRectAnyRow(selected.front());
    const QRect last = CellRectAnyRow(selected.back());
    const QSize size(first.width(), last.bottom() - first.top() + 1);
    if (size.isEmpty())
        return;
    QPixmap picture(size);
    picture.fill(palette().color(QPalette::Button));
    {
        // The inner block ends the painter before the pixmap is given to the label. Cells are
        // shifted so that the first selected one sits at the origin, and they are drawn
        // unselected.
        QPainter painter(&picture);
        for (const int index : selected) {
            const QRect box = CellRectAnyRow(index).translated(-first.topLeft());
            CellFromIndex(index)->Draw(painter, box, false);
        }
    }
    if (!m_pDragImage) {
        // Being a top-level window, the picture can follow the pointer outside the grid; it lets
        // mouse events through and takes no focus.
        m_pDragImage = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        m_pDragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pDragImage->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    m_pDragImage->setPixmap(picture);
    m_pDragImage->resize(size);
    m_pDragImage->move(mapToGlobal(first.topLeft()) + QPoint(kDragImageOffset, 0));
    // Hidden until the pointer is over a place that takes the drop.
    m_pDragImage->hide();
}

void DNGridCtrl::ShowDragImage(bool show)
{
    if (m_pDragImage)
        m_pDragImage->setVisible(show);
}

void DNGridCtrl::StartDrag()
{
    if (GetStyle() & DNGS_DRAGIMAGE)
        BuildDragImage();
    CGridCtrl::StartDrag();
    if (GetStyle() & DNGS_REORDER)
        m_timer.start(kAutoScrollMs, this);
}

void DNGridCtrl::MoveDrag(const QPoint& screen)
{
    // A nonzero answer is the id of the cursor to show and takes precedence over the grid's own
    // reordering. The 1 assigned below only marks the place as accepted.
    long answer = SendNotify(DNGN_DRAGCURSOR, -2, screen);
    QCursor cursor;
    if (answer) {
        cursor = CXTPCursorManager::LoadCursorW(UINT(answer));
    } else if (GetStyle() & DNGS_REORDER) {
        m_nDropIndex = ReorderHitTest(viewport()->mapFromGlobal(screen));
        if (m_nDropIndex >= 0) {
            answer = 1;
            cursor = CXTPCursorManager::LoadCursorW(kInsertCursor);
        }
    }
    if (answer) {
        ShowDragImage(true);
        viewport()->setCursor(cursor);
        if ((GetStyle() & DNGS_DRAGIMAGE) && m_pDragImage)
            m_pDragImage->move(screen + QPoint(kDragImageOffset, 0));
    } else {
        ShowDragImage(false);
        viewport()->setCursor(Qt::ForbiddenCursor);
    }
}

void DNGridCtrl::EndDrag(const QPoint& screen)
{
    ShowDragImage(false);
    m_timer.stop();
    CGridCtrl::EndDrag(screen);
    // Cleared after the base's EndDrag, so that whatever runs inside that call still finds the
    // drop index.
    m_nDropIndex = -1;
}

void DNGridCtrl::OnDropped(QWidget* window)
{
    const bool inside = window && (window == this || isAncestorOf(window));
    if (!inside || !(GetStyle() & DNGS_REORDER) || m_nDropIndex < 0)
        return;
    int insertAt = m_nDropIndex;
    const std::vector<int> moved = MoveSelectedCells(insertAt);
    SendNotify(DNGN_REORDERED, insertAt, QPoint(), &moved);
    viewport()->update();
    m_nDropIndex = -1;
}

void DNGridCtrl::timerEvent(QTimerEvent* event)
{
    // Other timers belong to the base class and are passed on.
    if (event->timerId() != m_timer.timerId()) {
        CGridCtrl::timerEvent(event);
        return;
    }
    if (!IsDragging() || !(GetStyle() & DNGS_REORDER)) {
        m_timer.stop();
        return;
    }
    AutoScroll(QCursor::pos());
}

void DNGridCtrl::AutoScroll(const QPoint& screen)
{
    const QPoint point = viewport()->mapFromGlobal(screen);
    const int height = GetCellHeight();
    const int strip = height / 2;
    const int top = GetTopLine();
    const int visibleRows = height > 0 ? std::max(1, viewport()->height() / height) : 1;
    const bool across = point.x() >= 0 && point.x() < viewport()->width();
    int line = top;
    if (across && point.y() >= 0 && point.y() < strip && top > 0)
        line = top - 1;
    else if (across && point.y() >= viewport()->height() - strip && point.y() < viewport()->height() &&
             (visibleRows + top) * GetCols() < GetItemCount())
        line = top + 1;
    if (line != top) {
        const bool shown = m_pDragImage && m_pDragImage->isVisible();
        // The picture is hidden while the grid scrolls and repaints at once, then returns only if
        // it was showing before.
        ShowDragImage(false);
        ScrollToLine(line);
        viewport()->repaint();
        ShowDragImage(shown);
    }
    // Scrolling moves cells under a resting pointer without any mouse move, so the drop index must
    // be found again here.
    m_nDropIndex = ReorderHitTest(point);
}
