#include "platform/ui/grids/CGridCtrl.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "platform/ui/grids/CGridCell.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/commandbars/PlaceholderControl.h"

namespace VorelUiGdi {

namespace {

// How far the pointer moves with the button held before a drag starts.
constexpr int kDragDistance = 5;
// Longest tooltip shown, in characters.
constexpr int kTooltipLength = 119;

QColor Blend(const QColor& a, const QColor& b, double weight)
{
    return QColor(int(a.red() * weight + b.red() * (1 - weight)),
                  int(a.green() * weight + b.green() * (1 - weight)),
                  int(a.blue() * weight + b.blue() * (1 - weight)));
}

} // namespace

CGridCtrl::CGridCtrl(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    OnSysColorChange();
}

CGridCtrl::~CGridCtrl()
{
    RemoveAll();
}

bool CGridCtrl::CreateFromStatic(QWidget* parent, UINT id, DWORD style)
{
    if (!ReplacePlaceholder(*this, parent, id))
        return false;
    m_nId = id;
    SetStyle(~DWORD(0), style);
    return true;
}

bool CGridCtrl::Create(QWidget* parent, const QRect& place, UINT id, DWORD style)
{
    setParent(parent);
    setGeometry(place);
    m_nId = id;
    setObjectName(QString::number(id));
    SetStyle(~DWORD(0), style);
    show();
    return true;
}

void CGridCtrl::SetStyle(DWORD remove, DWORD add)
{
    const DWORD style = (m_dwStyle & ~remove) | add;
    if (style == m_dwStyle)
        return;
    m_dwStyle = style;
    if (m_dwStyle & GS_LIST)
        m_nCols = 1;
    setFrameStyle((m_dwStyle & GS_CLIENTEDGE) ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
    UpdateScrollBars();
    viewport()->update();
}

bool CGridCtrl::IsSingleLineModeActive() const
{
    return (m_dwStyle & GS_SINGLELINE) && !(m_dwStyle & GS_LIST) && m_nRows == 1;
}

void CGridCtrl::SetRowsCols(int rows, int cols)
{
    m_nRows = rows;
    m_nCols = (m_dwStyle & GS_LIST) ? 1 : cols;
    UpdateScrollBars();
    viewport()->update();
}

void CGridCtrl::SetCellWidth(int pixels, bool redraw)
{
    m_nCellWidth = pixels > 0 ? pixels : -1;
    UpdateScrollBars();
    if (redraw)
        viewport()->update();
}

void CGridCtrl::SetCellHeight(int pixels, bool redraw)
{
    m_nCellHeight = pixels > 0 ? pixels : -1;
    UpdateScrollBars();
    if (redraw)
        viewport()->update();
}

int CGridCtrl::GetCellHeight() const
{
    if (m_nCellHeight > 0)
        return m_nCellHeight;
    return m_nRows > 0 ? viewport()->height() / m_nRows : 0;
}

int CGridCtrl::GetCellWidth() const
{
    if (m_nCellWidth > 0)
        return m_nCellWidth;
    // A list row shows a square cell with its text beside it.
    if (m_dwStyle & GS_LIST)
        return GetCellHeight();
    return m_nCols > 0 ? viewport()->width() / m_nCols : 0;
}

int CGridCtrl::LineOf(int index) const
{
    if (IsSingleLineModeActive())
        return index;
    return m_nCols > 0 ? index / m_nCols : 0;
}

int CGridCtrl::LineCount() const
{
    const int count = GetItemCount();
    if (IsSingleLineModeActive())
        return count;
    return m_nCols > 0 ? (count + m_nCols - 1) / m_nCols : 0;
}

int CGridCtrl::VisibleLines() const
{
    if (IsSingleLineModeActive()) {
        const int width = GetCellWidth();
        return width > 0 ? std::max(1, viewport()->width() / width) : 1;
    }
    const int height = GetCellHeight();
    return height > 0 ? std::max(1, viewport()->height() / height) : 1;
}

void CGridCtrl::UpdateScrollBars()
{
    // Showing or hiding a bar resizes the client area, which lays out again.
    if (m_bLayingOut)
        return;
    m_bLayingOut = true;
    // A bar shown or hidden changes the client area: count once more with
    // the new one (twice at most, so that a bar that is needed only without
    // itself cannot flicker on and off).
    for (int pass = 0; pass < 2; ++pass) {
        const bool sideways = IsSingleLineModeActive();
        QScrollBar* bar = sideways ? horizontalScrollBar() : verticalScrollBar();
        const int lines = LineCount();
        const int page = VisibleLines();
        const bool usable = m_nRows > 0 && m_nCols > 0 && !viewport()->rect().isEmpty();
        const bool scrolls = usable && lines > page;
        if (scrolls) {
            m_nTopLine = std::clamp(m_nTopLine, 0, lines - page);
            const QSignalBlocker quiet(bar);
            bar->setRange(0, lines - page);
            bar->setPageStep(page);
            bar->setSingleStep(1);
            bar->setValue(m_nTopLine);
        } else {
            m_nTopLine = 0;
            const QSignalBlocker quiet(bar);
            bar->setRange(0, 0);
        }
        const Qt::ScrollBarPolicy along = scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        const Qt::ScrollBarPolicy vertical = sideways ? Qt::ScrollBarAlwaysOff : along;
        const Qt::ScrollBarPolicy horizontal = sideways ? along : Qt::ScrollBarAlwaysOff;
        if (verticalScrollBarPolicy() == vertical && horizontalScrollBarPolicy() == horizontal)
            break;
        setVerticalScrollBarPolicy(vertical);
        setHorizontalScrollBarPolicy(horizontal);
    }
    m_bLayingOut = false;
}

void CGridCtrl::ScrollToLine(int line)
{
    QScrollBar* bar = IsSingleLineModeActive() ? horizontalScrollBar() : verticalScrollBar();
    line = std::clamp(line, 0, std::max(0, bar->maximum()));
    if (line == m_nTopLine)
        return;
    m_nTopLine = line;
    const QSignalBlocker quiet(bar);
    bar->setValue(line);
    viewport()->update();
}

void CGridCtrl::scrollContentsBy(int, int)
{
    QScrollBar* bar = IsSingleLineModeActive() ? horizontalScrollBar() : verticalScrollBar();
    m_nTopLine = bar->value();
    viewport()->update();
}

void CGridCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

int CGridCtrl::AddItem(CGridCell* cell, bool updateScroll, bool makeCurrent)
{
    m_cells.emplace_back(cell);
    const int index = GetItemCount() - 1;
    if (makeCurrent) {
        SetHotCell(-1);
        UpdateScrollBars();
        SetCurrentItem(index);
    } else if (updateScroll) {
        UpdateScrollBars();
    }
    InvalidateItem(index);
    return index;
}

int CGridCtrl::InsertFirst(CGridCell* cell)
{
    SetHotCell(-1);
    m_cells.insert(m_cells.begin(), std::unique_ptr<CGridCell>(cell));
    m_nCurrent = 0;
    m_nAnchor = 0;
    UpdateScrollBars();
    viewport()->update();
    return 0;
}

void CGridCtrl::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return;
    SetHotCell(-1);
    m_cells.erase(m_cells.begin() + index);
    if (m_nCurrent >= GetItemCount())
        m_nCurrent = GetItemCount() - 1;
    if (!m_cells.empty() && !(m_dwStyle & GS_MULTISELECT))
        SelectItemWithKeys(std::max(0, index - 1), false, false);
    SetRowsCols(m_nRows, m_nCols);
}

void CGridCtrl::ReplaceItem(int index, CGridCell* cell)
{
    if (index < 0 || index >= GetItemCount()) {
        delete cell;
        return;
    }
    if (m_nHot == index)
        m_nHot = -1;
    m_cells[std::size_t(index)].reset(cell);
    InvalidateItem(index);
}

void CGridCtrl::RemoveAll()
{
    m_nHot = -1;
    m_cells.clear();
    m_nCurrent = -1;
    m_nAnchor = 0;
    m_nPending = -1;
    m_nTopLine = 0;
    m_nDragState = kIdle;
    UpdateScrollBars();
    viewport()->update();
}

CGridCell* CGridCtrl::CellFromIndex(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_cells[std::size_t(index)].get();
}

int CGridCtrl::FindCell(const CGridCell& cell, int start) const
{
    const int count = GetItemCount();
    if (count == 0)
        return -1;
    start = std::clamp(start, 0, count - 1);
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        if (m_cells[std::size_t(index)]->IsEqual(cell))
            return index;
    }
    return -1;
}

void CGridCtrl::Sort()
{
    SetHotCell(-1);
    const CGridCell* current = CellFromIndex(m_nCurrent);
    std::stable_sort(m_cells.begin(), m_cells.end(),
                     [](const std::unique_ptr<CGridCell>& a, const std::unique_ptr<CGridCell>& b) {
                         return a->IsLess(*b);
                     });
    m_nCurrent = -1;
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_cells[std::size_t(i)].get() == current)
            m_nCurrent = i;
    m_nAnchor = std::max(0, m_nCurrent);
    viewport()->update();
}

void CGridCtrl::SetCurrentItem(int index)
{
    const int old = m_nCurrent;
    m_nCurrent = index;
    if (index >= 0) {
        const int line = LineOf(index);
        if (line >= m_nTopLine + VisibleLines())
            ScrollToLine(line - VisibleLines() + 1);
        else if (line < m_nTopLine)
            ScrollToLine(line);
    } else {
        m_nDragState = kIdle;
    }
    InvalidateItem(old);
    InvalidateItem(index);
}

void CGridCtrl::SetSelected(int index, bool selected)
{
    CGridCell* cell = CellFromIndex(index);
    if (!cell || cell->IsSelected() == selected)
        return;
    cell->SetSelected(selected);
    if (m_dwStyle & GS_LIST)
        viewport()->update();
    else
        InvalidateItem(index);
}

void CGridCtrl::SelectItem(int index)
{
    Select(index, false, false, false);
}

void CGridCtrl::SelectItemWithKeys(int index, bool shift, bool ctrl)
{
    Select(index, shift, ctrl, false);
}

void CGridCtrl::Select(int index, bool shift, bool ctrl, bool fromMouse)
{
    if (m_nRows <= 0 || m_nCols <= 0)
        return;
    index = std::max(index, -1);
    const int count = GetItemCount();
    const bool valid = index >= 0 && index < count;
    auto clearAll = [this, count] {
        for (int i = 0; i < count; ++i)
            SetSelected(i, false);
    };
    if (!(m_dwStyle & GS_MULTISELECT)) {
        clearAll();
        if (valid)
            SetSelected(index, true);
    } else if (shift) {
        clearAll();
        const int from = std::clamp(std::min(index, m_nAnchor), 0, count - 1);
        const int to = std::clamp(std::max(index, m_nAnchor), 0, count - 1);
        for (int i = from; i <= to && count > 0; ++i)
            SetSelected(i, true);
    } else if (ctrl) {
        if (fromMouse) {
            m_nPending = index;
            m_bPendingToggle = true;
            return;
        }
        m_nAnchor = index;
        if (CGridCell* cell = CellFromIndex(index))
            SetSelected(index, !cell->IsSelected());
    } else {
        const CGridCell* cell = CellFromIndex(index);
        if (fromMouse && cell && cell->IsSelected()) {
            // The whole selection stays for a drag; the release narrows it.
            m_nPending = index;
            m_bPendingToggle = false;
            SetCurrentItem(index);
            return;
        }
        clearAll();
        m_nAnchor = index;
        if (valid)
            SetSelected(index, true);
    }
    if (valid)
        SetCurrentItem(index);
}

int CGridCtrl::GetSelectedCount() const
{
    return int(std::count_if(m_cells.begin(), m_cells.end(),
                             [](const std::unique_ptr<CGridCell>& cell) { return cell->IsSelected(); }));
}

std::vector<int> CGridCtrl::GetSelectedItems() const
{
    std::vector<int> selected;
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_cells[std::size_t(i)]->IsSelected())
            selected.push_back(i);
    return selected;
}

void CGridCtrl::SetHotCell(int index)
{
    if (index == m_nHot)
        return;
    if (CGridCell* old = CellFromIndex(m_nHot); old && old->SetHot(false))
        InvalidateItem(m_nHot);
    m_nHot = index;
    if (CGridCell* cell = CellFromIndex(index); cell && cell->SetHot(true))
        InvalidateItem(index);
}

void CGridCtrl::SetEmptyText(const QString& text)
{
    if (text == m_emptyText)
        return;
    m_emptyText = text;
    if (m_cells.empty())
        viewport()->update();
}

void CGridCtrl::SetGradientColours(const QColor& first, const QColor& second)
{
    m_gradientFirst = first;
    m_gradientSecond = second;
    viewport()->update();
}

void CGridCtrl::SetDecoration(int index, const QPixmap& picture)
{
    if (index < 0)
        return;
    if (std::size_t(index) >= m_decorations.size())
        m_decorations.resize(std::size_t(index) + 1);
    m_decorations[std::size_t(index)] = picture;
    viewport()->update();
}

QPixmap CGridCtrl::GetDecoration(int index) const
{
    if (index < 0 || std::size_t(index) >= m_decorations.size())
        return QPixmap();
    return m_decorations[std::size_t(index)];
}

QRect CGridCtrl::GetItemRect(int index) const
{
    if (m_nCols <= 0 || index < 0 || index >= GetItemCount())
        return QRect();
    const int line = LineOf(index);
    if (line < m_nTopLine || line >= m_nTopLine + VisibleLines() + 1)
        return QRect();
    const int width = GetCellWidth();
    const int height = GetCellHeight();
    if (IsSingleLineModeActive())
        return QRect((line - m_nTopLine) * width, 0, width, height);
    return QRect((index % m_nCols) * width, (line - m_nTopLine) * height, width, height);
}

int CGridCtrl::HitTest(const QPoint& point) const
{
    for (int line = m_nTopLine; line <= m_nTopLine + VisibleLines(); ++line) {
        const int first = IsSingleLineModeActive() ? line : line * m_nCols;
        const int last = IsSingleLineModeActive() ? line : first + m_nCols - 1;
        for (int index = first; index <= last && index < GetItemCount(); ++index) {
            QRect box = GetItemRect(index);
            if (m_dwStyle & GS_LIST)
                box.setRight(viewport()->width() - 1);
            if (box.adjusted(1, 1, -1, -1).contains(point))
                return index;
        }
    }
    return -1;
}

void CGridCtrl::InvalidateItem(int index)
{
    QRect box = GetItemRect(index);
    if (box.isEmpty())
        return;
    if (m_dwStyle & GS_LIST)
        box.setRight(viewport()->width() - 1);
    viewport()->update(box);
}

void CGridCtrl::Refresh(bool redraw)
{
    if (m_nCurrent >= 0)
        m_nTopLine = LineOf(m_nCurrent);
    UpdateScrollBars();
    if (redraw)
        viewport()->update();
}

void CGridCtrl::OnSysColorChange()
{
    const QColor colour = palette().color(QPalette::Active, QPalette::Button);
    if (colour != m_emptyColour) {
        m_emptyColour = colour;
        viewport()->update();
    }
}

void CGridCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        OnSysColorChange();
    QAbstractScrollArea::changeEvent(event);
}

bool CGridCtrl::GetDropInfo(QWidget*& window, QPoint& client, int& cell) const
{
    window = m_dropWindow.data();
    client = window ? window->mapFromGlobal(m_dropPoint) : m_dropPoint;
    cell = m_nDragCell;
    return cell >= 0;
}

long CGridCtrl::SendNotify(int code, int index, const QPoint& screen, const std::vector<int>* moved)
{
    if (m_cells.empty() || !m_notify)
        return 0;
    Notify notify;
    notify.code = code;
    notify.index = index == -2 ? m_nCurrent : index;
    notify.cell = CellFromIndex(notify.index);
    notify.screenPoint = screen;
    notify.moved = moved;
    return m_notify(*this, notify);
}

void CGridCtrl::DrawListText(QPainter& painter, int index, const QRect& cellRect)
{
    const QPalette& colours = palette();
    const bool current = index == m_nCurrent;
    const QColor ground = current ? colours.color(QPalette::Highlight)
                          : index % 2 == 0
                              ? Blend(colours.color(QPalette::Button), colours.color(QPalette::Dark), 0.8)
                              : m_emptyColour;
    QRect text(cellRect.right() + 1, cellRect.top(), viewport()->width() - cellRect.right() - 1,
               cellRect.height());
    painter.fillRect(text, ground);
    text.setLeft(text.left() + 4);
    painter.setPen(colours.color(current ? QPalette::HighlightedText : QPalette::WindowText));
    const QString shown = painter.fontMetrics().elidedText(m_cells[std::size_t(index)]->GetToolTip(),
                                                           Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void CGridCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect client = viewport()->rect();
    painter.fillRect(client, m_emptyColour);
    if (m_cells.empty()) {
        if (!m_emptyText.isEmpty()) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(client.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
        }
        return;
    }
    if (m_nRows <= 0 || m_nCols <= 0)
        return;
    const int lastLine = m_nTopLine + VisibleLines();
    for (int index = 0; index < GetItemCount(); ++index) {
        const int line = LineOf(index);
        if (line < m_nTopLine || line > lastLine)
            continue;
        const QRect box = GetItemRect(index);
        if (box.isEmpty())
            continue;
        if (box.intersects(event->rect()) || (m_dwStyle & GS_LIST)) {
            CGridCell& cell = *m_cells[std::size_t(index)];
            cell.Draw(painter, box, cell.IsSelected());
            if (m_dwStyle & GS_LIST)
                DrawListText(painter, index, box);
        }
        if ((m_dwStyle & GS_MULTISELECT) && index == m_nCurrent && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = box;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void CGridCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    if (!(m_dwStyle & GS_NOFOCUSONCLICK))
        setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    const int index = HitTest(point);
    if (index < 0)
        return;
    CGridCell* cell = CellFromIndex(index);
    if (cell->IsHotClick(GetItemRect(index), point)) {
        const int old = m_nCurrent;
        m_nCurrent = index;
        m_bNotifying = true;
        SendNotify(GN_HOTCLICK, index);
        m_bNotifying = false;
        SetHotCell(-1);
        m_nCurrent = old;
        return;
    }
    if ((m_dwStyle & GS_DRAG) && cell->CanDrag()) {
        m_dragStart = point;
        m_nDragState = kArmed;
    }
    const Qt::KeyboardModifiers keys = event->modifiers();
    Select(index, keys & Qt::ShiftModifier, keys & Qt::ControlModifier, true);
    SendNotify(GN_LBUTTONDOWN);
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    if (m_nDragState == kDragging) {
        EndDrag(event->globalPosition().toPoint());
        return;
    }
    m_nDragState = kIdle;
    if (m_nPending >= 0) {
        const int pending = m_nPending;
        m_nPending = -1;
        Select(pending, false, m_bPendingToggle, false);
    }
    if (m_nCurrent >= 0)
        SendNotify(GN_SELCHANGE);
    SendNotify(GN_LBUTTONUP);
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = HitTest(event->position().toPoint());
    if (index < 0)
        return;
    const Qt::KeyboardModifiers keys = event->modifiers();
    SelectItemWithKeys(index, keys & Qt::ShiftModifier, keys & Qt::ControlModifier);
    SendNotify(GN_SELCHANGE);
    SendNotify(GN_DBLCLK);
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_nDragState == kArmed && (event->buttons() & Qt::LeftButton)) {
        const QPoint moved = point - m_dragStart;
        if (std::hypot(moved.x(), moved.y()) >= kDragDistance)
            StartDrag();
    }
    if (m_nDragState == kDragging) {
        MoveDrag(event->globalPosition().toPoint());
        return;
    }
    if (m_nDragState == kArmed)
        return;
    SetHotCell(HitTest(point));
}

void CGridCtrl::StartDrag()
{
    m_nPending = -1;
    m_nDragState = kDragging;
    m_nDragCell = m_nCurrent;
    SendNotify(GN_BEGINDRAG);
}

void CGridCtrl::MoveDrag(const QPoint& screen)
{
    const long cursor = SendNotify(GN_DRAGCURSOR, -2, screen);
    viewport()->setCursor(cursor ? CXTPCursorManager::LoadCursorW(UINT(cursor))
                                 : QCursor(Qt::ForbiddenCursor));
}

void CGridCtrl::EndDrag(const QPoint& screen)
{
    m_nDragState = kIdle;
    viewport()->unsetCursor();
    m_dropPoint = screen;
    m_dropWindow = QApplication::widgetAt(screen);
    OnDropped(m_dropWindow.data());
    SendNotify(GN_DROP, m_nDragCell, screen);
    m_dropWindow = nullptr;
}

void CGridCtrl::OnDropped(QWidget*)
{
}

std::vector<int> CGridCtrl::MoveSelectedCells(int& insertAt)
{
    const CGridCell* current = CellFromIndex(m_nCurrent);
    const CGridCell* anchor = CellFromIndex(m_nAnchor);
    const std::vector<int> selected = GetSelectedItems();
    std::vector<std::unique_ptr<CGridCell>> taken;
    for (auto index = selected.rbegin(); index != selected.rend(); ++index) {
        taken.insert(taken.begin(), std::move(m_cells[std::size_t(*index)]));
        m_cells.erase(m_cells.begin() + *index);
        if (*index < insertAt)
            --insertAt;
    }
    insertAt = std::clamp(insertAt, 0, GetItemCount());
    m_cells.insert(m_cells.begin() + insertAt, std::make_move_iterator(taken.begin()),
                   std::make_move_iterator(taken.end()));
    m_nHot = -1;
    for (int i = 0; i < GetItemCount(); ++i) {
        if (m_cells[std::size_t(i)].get() == current)
            m_nCurrent = i;
        if (m_cells[std::size_t(i)].get() == anchor)
            m_nAnchor = i;
    }
    return selected;
}

void CGridCtrl::leaveEvent(QEvent* event)
{
    if (!m_bNotifying)
        SetHotCell(-1);
    QAbstractScrollArea::leaveEvent(event);
}

void CGridCtrl::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    const int count = GetItemCount();
    if (delta < 0 && m_nCurrent < count - 1)
        SelectItemWithKeys(m_nCurrent + 1, false, false);
    else if (delta > 0 && m_nCurrent > 0)
        SelectItemWithKeys(m_nCurrent - 1, false, false);
    else
        return;
    SendNotify(GN_SELCHANGE);
    event->accept();
}

void CGridCtrl::keyPressEvent(QKeyEvent* event)
{
    const int count = GetItemCount();
    const int last = count - 1;
    int target = -2;
    switch (event->key()) {
    case Qt::Key_Down:
        if (m_nCurrent < last)
            target = m_nCurrent + 1;
        break;
    case Qt::Key_Up:
        if (m_nCurrent > 0)
            target = m_nCurrent - 1;
        break;
    case Qt::Key_Home:
        if (m_nCurrent > 0)
            target = 0;
        break;
    case Qt::Key_End:
        if (m_nCurrent != last)
            target = last;
        break;
    case Qt::Key_Space:
        if ((m_dwStyle & GS_MULTISELECT) && CellFromIndex(m_nCurrent)) {
            SetSelected(m_nCurrent, !CellFromIndex(m_nCurrent)->IsSelected());
            event->accept();
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    if (target < 0 || count == 0)
        return;
    if (event->modifiers() & Qt::ControlModifier)
        SetCurrentItem(target);
    else
        SelectItemWithKeys(target, event->modifiers() & Qt::ShiftModifier, false);
    SendNotify(GN_SELCHANGE);
}

bool CGridCtrl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave && !m_bNotifying)
        SetHotCell(-1);
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = HitTest(help->pos());
        const QString text =
            index >= 0 ? m_cells[std::size_t(index)]->GetToolTip().left(kTooltipLength) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(), GetItemRect(index));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace VorelUiGdi
