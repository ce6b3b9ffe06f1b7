/*
 * A scrolling grid of owned cells that turns mouse and key input into SWN_ codes for its owner.
 * Positions map to rectangles and back through Columns and m_nTopRow, which painting, hit testing
 * and scrolling share. The m_recorded slots hold plain pointers to the current, hot, clicked,
 * context and drag source cells, so Forget must run before a cell is destroyed. Codes pass through
 * the cell's virtual SendCmd and then SendToOwner, which reaches either the main command target or
 * the handler.
 */
#include "platform/ui/swatches/VUISwatchWnd.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/swatches/VUISwatchCell.h"

namespace {

// Pixels the pointer must travel from the press before it counts as a drag.
constexpr int kDragDistance = 5;

// What a swatch window's code carries to the main window's command target.
struct SwatchRecord
{
    UINT m_nId;
    int m_nCode;
    VUISwatchCell* m_pCell;
};

} // namespace

VUISwatchWnd::VUISwatchWnd(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // Moves must arrive with no button held, or no cell would become hot.
    viewport()->setMouseTracking(true);
}

VUISwatchWnd::~VUISwatchWnd()
{
    // The drag label has no parent widget, so nothing else deletes it with the window.
    delete m_pDragImage.data();
}

bool VUISwatchWnd::Create(QWidget* parent, const QRect& rect, const tagCreateAppearance& appearance, UINT id)
{
    // A window is created once; a second call changes nothing.
    if (m_bCreated)
        return false;
    m_appearance = appearance;
    m_nId = id;
    setParent(parent);
    setObjectName(QString::number(id));
    setGeometry(rect);
    m_bCreated = true;
    UpdateScrollBar();
    show();
    return true;
}

bool VUISwatchWnd::Create(QWidget* parent, const QPoint& position, int count, const tagCreateAppearance& appearance,
                          UINT id)
{
    const QSize cell(std::max(1, appearance.nCellWidth), std::max(1, appearance.nCellHeight));
    const int across = std::max(1, count);
    // Rounds up to whole rows: 10 positions, 4 across, take (10 + 3) / 4 = 3 rows. With no
    // position limit there is one row.
    const int rows = appearance.nPositions > 0 ? (appearance.nPositions + across - 1) / across : 1;
    const QRect rect(position, QSize(across * cell.width() + 2 * appearance.nMarginX,
                                     rows * cell.height() + 2 * appearance.nMarginY));
    return Create(parent, rect, appearance, id);
}

QSize VUISwatchWnd::GetCellSize() const
{
    return QSize(std::max(1, m_appearance.nCellWidth), std::max(1, m_appearance.nCellHeight));
}

int VUISwatchWnd::Columns() const
{
    // Whole columns that fit between the margins, at least 1 because other methods divide by it. A
    // viewport 100 wide with margin 2 and cells 20 wide has 96 / 20 = 4.
    return std::max(1, (viewport()->width() - 2 * m_appearance.nMarginX) / GetCellSize().width());
}

QRect VUISwatchWnd::GetCellRect(int position) const
{
    if (position < 0)
        return QRect();
    const QSize size = GetCellSize();
    // Counted from the first visible row, so cells scrolled off the top get a negative row. With 4
    // columns and top row 1, position 9 is in column 1 of visible row 1.
    const int row = position / Columns() - m_nTopRow;
    return QRect(QPoint(m_appearance.nMarginX + (position % Columns()) * size.width(),
                        m_appearance.nMarginY + row * size.height()),
                 size);
}

int VUISwatchWnd::IndexAt(const QPoint& client) const
{
    const QSize size = GetCellSize();
    const int x = client.x() - m_appearance.nMarginX;
    const int y = client.y() - m_appearance.nMarginY;
    // Negative offsets are refused before dividing: integer division rounds towards zero, so -5 /
    // 20 would count as column 0. The strip right of the last whole column belongs to no cell.
    if (x < 0 || y < 0 || x >= Columns() * size.width())
        return -1;
    const int index = (y / size.height() + m_nTopRow) * Columns() + x / size.width();
    return index < GetCellCount() ? index : -1;
}

VUISwatchCell* VUISwatchWnd::CellFromPoint(const QPoint& client) const
{
    return CellFromIndex(IndexAt(client));
}

VUISwatchCell* VUISwatchWnd::CellFromIndex(int position) const
{
    // The result can be null inside the range as well, where a position was left empty.
    if (position < 0 || position >= GetCellCount())
        return nullptr;
    return m_cells[std::size_t(position)].get();
}

int VUISwatchWnd::IndexOf(const VUISwatchCell* cell) const
{
    for (int i = 0; cell && i < GetCellCount(); ++i)
        if (m_cells[std::size_t(i)].get() == cell)
            return i;
    return -1;
}

int VUISwatchWnd::AddCell(int position, VUISwatchCell* cell)
{
    // Takes ownership at once, so a cell refused below is deleted and the caller must not use it
    // after a 0.
    std::unique_ptr<VUISwatchCell> owned(cell);
    if (!cell || position < 0 || (m_appearance.nPositions > 0 && position >= m_appearance.nPositions))
        return 0;
    // Positions skipped over stay empty; each loop over the cells has to allow for null.
    if (position >= GetCellCount())
        m_cells.resize(std::size_t(position) + 1);
    // The old cell is destroyed by the assignment below, so its recorded pointers go first.
    if (m_cells[std::size_t(position)])
        Forget(m_cells[std::size_t(position)].get());
    cell->SetParent(this);
    m_cells[std::size_t(position)] = std::move(owned);
    UpdateScrollBar();
    viewport()->update();
    return 1;
}

int VUISwatchWnd::DelCell(int position)
{
    VUISwatchCell* cell = CellFromIndex(position);
    if (!cell)
        return 0;
    Forget(cell);
    m_cells.erase(m_cells.begin() + position);
    // Later cells move down one position and the selection moves with its cell: with 5 selected,
    // deleting 3 leaves 4 selected. Deleting the selected cell selects none.
    if (m_nCurSel == position)
        m_nCurSel = -1;
    else if (m_nCurSel > position)
        --m_nCurSel;
    UpdateScrollBar();
    viewport()->update();
    return 1;
}

void VUISwatchWnd::DeleteAll()
{
    // Clears the recorded pointers before the cells they point to are destroyed.
    std::fill(std::begin(m_recorded), std::end(m_recorded), nullptr);
    m_cells.clear();
    m_nCurSel = -1;
    m_nTopRow = 0;
    m_bDragging = false;
    UpdateScrollBar();
    viewport()->update();
}

void VUISwatchWnd::Forget(const VUISwatchCell* cell)
{
    for (VUISwatchCell*& recorded : m_recorded)
        if (recorded == cell)
            recorded = nullptr;
}

void VUISwatchWnd::SetCurSel(int position)
{
    // An empty or out-of-range position clears the selection. No code is sent from here; the mouse
    // and key handlers send SWN_SELCHANGE themselves.
    m_nCurSel = CellFromIndex(position) ? position : -1;
    if (m_nCurSel >= 0) {
        // Scrolls just enough to show the row: with 3 rows visible, row 7 sets the bar to 7 - 3 +
        // 1 = 5. scrollContentsBy then carries the value into m_nTopRow.
        const int row = m_nCurSel / Columns();
        const int visible = std::max(1, viewport()->height() / GetCellSize().height());
        if (row < m_nTopRow)
            verticalScrollBar()->setValue(row);
        else if (row >= m_nTopRow + visible)
            verticalScrollBar()->setValue(row - visible + 1);
    }
    viewport()->update();
}

bool VUISwatchWnd::InScroll(const QPoint& screen) const
{
    const QScrollBar* bar = verticalScrollBar();
    return bar->isVisible() && bar->rect().contains(bar->mapFromGlobal(screen));
}

void VUISwatchWnd::SetXPMode(bool xp)
{
    m_bXPMode = xp;
    viewport()->update();
}

void VUISwatchWnd::UpdateScrollBar()
{
    // The bar counts rows, not pixels. Nine cells in 4 columns make 3 rows; with 2 visible the
    // maximum is 1.
    const int rows = (GetCellCount() + Columns() - 1) / Columns();
    const int visible = std::max(1, (viewport()->height() - 2 * m_appearance.nMarginY) / GetCellSize().height());
    const int maximum = std::max(0, rows - visible);
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, maximum);
    bar->setPageStep(visible);
    // Showing or hiding the bar changes the viewport's width and perhaps Columns(); the resize
    // that follows runs this again.
    setVerticalScrollBarPolicy(m_appearance.nScrollLook == 3 || maximum > 0 ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
    m_nTopRow = std::min(m_nTopRow, maximum);
}

void VUISwatchWnd::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBar();
}

void VUISwatchWnd::scrollContentsBy(int, int)
{
    // Replaces the base class's pixel scrolling: the bar's value is the top row itself, and
    // everything is repainted.
    m_nTopRow = verticalScrollBar()->value();
    viewport()->update();
}

void VUISwatchWnd::PaintBorder(QPainter& painter, const QRect& rect, VUISwatchCell&)
{
    if (m_bXPMode)
        return;
    // Saved and restored so the border's pen and brush don't carry over to the next cell.
    painter.save();
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void VUISwatchWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    VUISwatchCell::tagPaintInfo info;
    info.nButtons = int(QApplication::mouseButtons());
    for (int i = 0; i < GetCellCount(); ++i) {
        VUISwatchCell* cell = m_cells[std::size_t(i)].get();
        const QRect rect = GetCellRect(i);
        if (!cell || !rect.intersects(viewport()->rect()))
            continue;
        cell->Paint(painter, rect, info);
        PaintBorder(painter, rect, *cell);
    }
}

void VUISwatchWnd::SetHot(VUISwatchCell* cell)
{
    // Moves within one cell send nothing more.
    if (cell == m_recorded[kHot])
        return;
    // Sent while the old cell is still recorded as hot, so the owner can compare the two states.
    // Moving off all cells sends only this code.
    if (m_recorded[kHot])
        SendCmd(SWN_HOTLEFT, m_recorded[kHot]);
    m_recorded[kHot] = cell;
    QString hint;
    if (cell && m_appearance.bStatusHints && m_status && cell->StatusHint(hint))
        m_status(hint);
    if (cell)
        SendCmd(SWN_HOTCHANGED, cell);
    viewport()->update();
}

long VUISwatchWnd::SendCmd(int code, VUISwatchCell* cell)
{
    // The cell goes first so that an override can act on the code; its default calls SendToOwner.
    // SendToOwner must not call back here, or the two would loop.
    return cell ? cell->SendCmd(code) : SendToOwner(code, nullptr);
}

long VUISwatchWnd::SendToOwner(int code, VUISwatchCell* cell)
{
    if (m_nVUIBroadcast) {
        VUICommandBars* bars = VUICommandBars::GetMain();
        if (!bars)
            return 0;
        // Lives on the stack, so the target may use the record only during the call. Its answer
        // comes back in m_lResult.
        SwatchRecord record{m_nId, code, cell};
        CmdNotifyInfo info;
        info.m_pData = &record;
        bars->GetTarget().OnCmdMsg(m_nId, code, &info);
        return info.m_lResult;
    }
    return m_handler ? m_handler(*this, code, cell) : 0;
}

void VUISwatchWnd::mousePressEvent(QMouseEvent* event)
{
    m_messagePos = event->globalPosition().toPoint();
    const QPoint point = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    VUISwatchCell* cell = CellFromPoint(point);
    if (event->button() == Qt::RightButton) {
        // Remembers the cell under the right button, also when it is null, for commands that act
        // on it later.
        m_recorded[kInContext] = cell;
        SendCmd(SWN_RBUTTONDOWN, cell);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_recorded[kCurrent] = cell;
    m_pressPoint = point;
    // A press on empty space can't start a drag.
    m_bPressed = cell != nullptr;
    SendCmd(SWN_LBUTTONDOWN, cell);
    viewport()->update();
}

void VUISwatchWnd::mouseMoveEvent(QMouseEvent* event)
{
    m_messagePos = event->globalPosition().toPoint();
    const QPoint point = event->position().toPoint();
    if (m_bPressed && !m_bDragging && (event->buttons() & Qt::LeftButton)) {
        const QPoint moved = point - m_pressPoint;
        // Straight-line distance: a move of 3 across and 4 down is exactly 5 and starts the drag.
        if (std::hypot(moved.x(), moved.y()) >= kDragDistance) {
            m_bDragging = true;
            // The source gets a slot of its own, which lasts until EndDrag has told the owner.
            m_recorded[kDragSource] = m_recorded[kCurrent];
            InitDragImage(point);
            SendCmd(SWN_BEGINDRAG, m_recorded[kCurrent]);
        }
    }
    if (m_bDragging) {
        MoveDrag(point);
        // While dragging, the hot cell stays as it was and SWN_MOUSEMOVE is not sent.
        return;
    }
    SetHot(CellFromPoint(point));
    // Looked up again because SetHot may have called the owner in between.
    SendCmd(SWN_MOUSEMOVE, CellFromPoint(point));
}

void VUISwatchWnd::mouseReleaseEvent(QMouseEvent* event)
{
    m_messagePos = event->globalPosition().toPoint();
    const QPoint point = event->position().toPoint();
    VUISwatchCell* cell = CellFromPoint(point);
    if (event->button() == Qt::RightButton) {
        if (cell)
            cell->OnRButtonUp(point);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A release that ends a drag is never a click.
    if (m_bDragging) {
        EndDrag(point);
        return;
    }
    m_bPressed = false;
    VUISwatchCell* pressed = m_recorded[kCurrent];
    // Cleared before the codes go out, so the cell no longer reports itself pressed.
    m_recorded[kCurrent] = nullptr;
    SendCmd(SWN_LBUTTONUP, cell);
    // A click needs press and release on the same cell. The selection is set first, so the owner
    // already reads the new one during SWN_CLICK and SWN_SELCHANGE.
    if (cell && cell == pressed) {
        m_recorded[kClicked] = cell;
        SetCurSel(IndexOf(cell));
        SendCmd(SWN_CLICK, cell);
        // Recorded again just for this code, so the owner can find the chosen cell under kCurrent.
        m_recorded[kCurrent] = cell;
        SendCmd(SWN_SELCHANGE, cell);
        m_recorded[kCurrent] = nullptr;
    }
    viewport()->update();
}

void VUISwatchWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_messagePos = event->globalPosition().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    // Qt delivers the second press as this event, not as a press, so kCurrent stays null and the
    // release after it sends no second SWN_CLICK.
    if (VUISwatchCell* cell = CellFromPoint(event->position().toPoint())) {
        m_recorded[kClicked] = cell;
        SendCmd(SWN_DBLCLK, cell);
    }
}

void VUISwatchWnd::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint point = event->pos();
    VUISwatchCell* cell = CellFromPoint(point);
    m_recorded[kInContext] = cell;
    // The cell may answer itself; its default returns through ShowContextMenuAt to OnContextMenu.
    if (cell)
        cell->OnContextMenu(point, event->globalPos());
    else
        OnContextMenu(point, event->globalPos());
}

void VUISwatchWnd::OnContextMenu(const QPoint&, const QPoint&)
{
}

void VUISwatchWnd::ShowContextMenuAt(const QPoint& client, const QPoint& screen)
{
    OnContextMenu(client, screen);
}

void VUISwatchWnd::keyPressEvent(QKeyEvent* event)
{
    // Targets are held within the cells. With 4 columns, Up from position 2 goes to 0, and Down
    // near the end goes to the last cell. With nothing selected (-1), Left, Right and Up all lead
    // to 0.
    int target = m_nCurSel;
    switch (event->key()) {
    case Qt::Key_Left: target = std::max(0, m_nCurSel - 1); break;
    case Qt::Key_Right: target = std::min(GetCellCount() - 1, m_nCurSel + 1); break;
    case Qt::Key_Up: target = std::max(0, m_nCurSel - Columns()); break;
    case Qt::Key_Down: target = std::min(GetCellCount() - 1, m_nCurSel + Columns()); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SendCmd(SWN_RETURN, CellFromIndex(m_nCurSel));
        return;
    case Qt::Key_Delete:
        // Uses the same slot as a right click, so the owner finds the cell in one place for both.
        m_recorded[kInContext] = CellFromIndex(m_nCurSel);
        SendCmd(SWN_DELETEKEY, m_recorded[kInContext]);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // A move onto an empty position, or to where the selection already is, does nothing.
    if (target != m_nCurSel && CellFromIndex(target)) {
        SetCurSel(target);
        m_recorded[kCurrent] = CellFromIndex(target);
        SendCmd(SWN_SELCHANGE, m_recorded[kCurrent]);
        m_recorded[kCurrent] = nullptr;
    }
}

bool VUISwatchWnd::viewportEvent(QEvent* event)
{
    // During a drag the pointer may leave the window without the hot cell being dropped.
    if (event->type() == QEvent::Leave && !m_bDragging)
        SetHot(nullptr);
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = IndexAt(help->pos());
        QString text;
        VUISwatchCell* cell = CellFromIndex(index);
        // Passing the cell's rectangle makes Qt hide the tip once the pointer leaves the cell.
        if (cell && m_appearance.bToolTips && cell->ToolTip(text) && !text.isEmpty())
            QToolTip::showText(help->globalPos(), text, viewport(), GetCellRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

QLabel& VUISwatchWnd::DragImage()
{
    // Made on first use. It ignores the mouse and takes no focus, so the drag under it goes on
    // undisturbed.
    if (!m_pDragImage) {
        m_pDragImage = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        m_pDragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pDragImage->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    return *m_pDragImage;
}

void VUISwatchWnd::InitDragImage(const QPoint&)
{
}

void VUISwatchWnd::MoveDrag(const QPoint&)
{
    // The owner answers with a cursor id for the dragged cell; 0 means no drop here and shows the
    // forbidden cursor.
    const long answer = SendCmd(SWN_DRAGCURSOR, m_recorded[kCurrent]);
    if (answer)
        viewport()->setCursor(CXTPCursorManager::LoadCursorW(UINT(answer)));
    else
        SetDragCursor(1);
}

void VUISwatchWnd::SetDragCursor(int cursor)
{
    if (cursor == 1)
        viewport()->setCursor(Qt::ForbiddenCursor);
    else
        viewport()->unsetCursor();
}

void VUISwatchWnd::EndDrag(const QPoint& client)
{
    if (m_pDragImage)
        m_pDragImage->hide();
    viewport()->unsetCursor();
    // The drop names the cell under the pointer, or null, and comes before the end of the drag,
    // which names the source. The records are cleared only afterwards, so both handlers can still
    // read them.
    SendCmd(SWN_DROP, CellFromPoint(client));
    SendCmd(SWN_ENDDRAG, m_recorded[kDragSource]);
    m_bDragging = false;
    m_bPressed = false;
    m_recorded[kCurrent] = nullptr;
    m_recorded[kDragSource] = nullptr;
    viewport()->update();
}
