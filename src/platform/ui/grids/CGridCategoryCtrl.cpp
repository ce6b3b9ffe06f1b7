/*
 * Stacks titled sections in a scroll area, each a title bar over a grid of cells, and turns the
 * events of those grids into notifications for one handler. AddSection wires each grid up; what
 * happens there is tagged with its section and goes out through Send. LayoutSection derives
 * columns, rows and height from the viewport's width and has to run after a change of cells, cell
 * size or fold state. Hover tracks a single hovered cell for the whole control and must be cleared
 * before that cell is destroyed. Adding, removing and moving take a recursive lock.
 */
#include "platform/ui/grids/CGridCategoryCtrl.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ui/grids/CGridCategoryCell.h"
#include "platform/ui/grids/CGridCtrl.h"

namespace VorelUiGdi {

namespace {
// Leaves 2 pixels above and below the 16 pixel button of ButtonRect.
constexpr int kTitleHeight = 20;
}

// One section's cells: a grid without scroll bars, as tall as its rows.
class CGridCategoryCtrl::SectionGrid : public CGridCtrl
{
public:
    SectionGrid(CGridCategoryCtrl& owner, QWidget* parent) : CGridCtrl(parent), m_owner(owner)
    {
        setFrameShape(QFrame::NoFrame);
        // LayoutSection makes the grid as tall as its rows, so scrolling is left to the outer
        // area.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        SetStyle(0, GS_DRAG | GS_NOFOCUSONCLICK);
        // Without tracking, Qt reports moves only while a button is held, and hovering would not
        // be noticed.
        viewport()->setMouseTracking(true);
        setMouseTracking(true);
    }
    // The one cell to the place the step leads to.
    void MoveCell(int index, int step)
    {
        SelectItem(index);
        // The insert position is counted with the cell still in its old place, so a forward move
        // needs one more: cell 1 by +1 gives 3, by -1 gives 0.
        int insertAt = step > 0 ? index + step + 1 : index + step;
        MoveSelectedCells(insertAt);
        Refresh(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        CGridCtrl::mouseMoveEvent(event);
        // No hover while dragging or while the left button is down, since that may be the start of
        // a drag.
        if (IsDragging() || (event->buttons() & Qt::LeftButton))
            return;
        const int index = HitTest(event->position().toPoint());
        // The cast relies on the grid holding CGridCategoryCell items only, which is what AddCell
        // puts in.
        m_owner.Hover(static_cast<CGridCategoryCell*>(CellFromIndex(index)));
    }
    void leaveEvent(QEvent* event) override
    {
        CGridCtrl::leaveEvent(event);
        // Ends the hover when the pointer leaves the grid; otherwise the last cell would stay hot
        // and keep its ticks.
        m_owner.Hover(nullptr);
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        const int index = HitTest(event->pos());
        // An empty place in the grid sends no context menu notification.
        if (index < 0)
            return;
        m_owner.Send(GCN_CONTEXTMENU, m_owner.SectionOf(this), index, event->globalPos());
    }

private:
    CGridCategoryCtrl& m_owner;
};

// A section's title bar: a click folds the section, its button asks the
// owner for the section's menu.
class CGridCategoryCtrl::SectionTitle : public QWidget
{
public:
    SectionTitle(CGridCategoryCtrl& owner, QWidget* parent) : QWidget(parent), m_owner(owner)
    {
        setFixedHeight(kTitleHeight);
    }
    QRect ButtonRect() const { return QRect(width() - 18, 2, 16, 16); }
    // Index of the bar's section, set by AddSection and renumbered by RemoveSection; -1 until
    // then.
    int m_nSection = -1;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CGridCategoryCtrl& m_owner;
};

// The scrolled widget: the sections stacked, or the empty hint.
class CGridCategoryCtrl::Container : public QWidget
{
public:
    explicit Container(CGridCategoryCtrl& owner) : m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_owner.GetTotalCellCount() > 0)
            return;
        QPainter painter(this);
        // The container's position is the negated scroll offset, so this gives the visible area in
        // container coordinates. Scrolled down by 30, pos().y() is -30 and the rectangle starts at
        // 30.
        m_owner.DrawEmpty(painter, m_owner.viewport()->rect().translated(-pos()));
    }

private:
    CGridCategoryCtrl& m_owner;
};

// What the control keeps for each section. The two widget pointers do not own: the widgets are
// children of the container, and RemoveSection deletes them explicitly.
struct CGridCategoryCtrl::Section
{
    QString name;
    QString title;
    QPixmap button;
    DWORD state = kExpanded;
    int style = 0;
    SectionTitle* titleBar = nullptr;
    SectionGrid* grid = nullptr;
};

void CGridCategoryCtrl::SectionTitle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Button));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width(), height() - 1);
    // The bar gets its index and is shown before its section joins the list, so the index is
    // checked against the count.
    if (m_nSection < 0 || m_nSection >= m_owner.GetSectionCount())
        return;
    const Section& section = *m_owner.m_sections[std::size_t(m_nSection)];
    const bool expanded = section.state & kExpanded;
    const QPoint centre(9, height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.color(QPalette::ButtonText));
    // The arrow points down when the section is open and right when it is folded.
    if (expanded)
        painter.drawPolygon(QPolygon({centre + QPoint(-4, -2), centre + QPoint(4, -2), centre + QPoint(0, 3)}));
    else
        painter.drawPolygon(QPolygon({centre + QPoint(-2, -4), centre + QPoint(-2, 4), centre + QPoint(3, 0)}));
    painter.setPen(colours.color(QPalette::ButtonText));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    // The title ends 4 pixels before the button, or before the edge when there is none. In a bar
    // 200 wide the text gets 160 pixels with a button and 178 without.
    const int right = section.button.isNull() ? width() - 4 : ButtonRect().left() - 4;
    const QRect text(18, 0, right - 18, height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(section.title, Qt::ElideRight, text.width()));
    if (!section.button.isNull())
        painter.drawPixmap(ButtonRect(), section.button);
}

void CGridCategoryCtrl::SectionTitle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_nSection < 0)
        return;
    Section& section = *m_owner.m_sections[std::size_t(m_nSection)];
    // The button is tested first and returns, so asking for the menu does not fold the section
    // too.
    if (!section.button.isNull() && ButtonRect().contains(event->position().toPoint())) {
        m_owner.Send(GCN_BUTTONCLICK, m_nSection, -1, event->globalPosition().toPoint());
        return;
    }
    // Flips the expanded bit alone and keeps other state bits. The cells stay in the grid while it
    // is hidden.
    section.state ^= kExpanded;
    m_owner.LayoutSection(section);
    update();
}

CGridCategoryCtrl::CGridCategoryCtrl(QWidget* parent) : QScrollArea(parent)
{
    // The container follows the viewport's width, so cells wrap and no horizontal scrolling is
    // needed.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pContainer = new Container(*this);
    m_pLayout = new QVBoxLayout(m_pContainer);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // The stretch stays the last layout item and takes the spare height, which keeps the sections
    // at the top. AddSection inserts in front of it.
    m_pLayout->addStretch(1);
    setWidget(m_pContainer);
    // Sets the interval only; Hover starts the timer for a cell that wants ticks.
    m_hoverTimer.setInterval(kHoverTick);
    connect(&m_hoverTimer, &QTimer::timeout, this, &CGridCategoryCtrl::OnHoverTick);
}

CGridCategoryCtrl::~CGridCategoryCtrl()
{
    m_hoverTimer.stop();
    // The hovered cell still exists here, because the child grids are destroyed only after this
    // body, by the base class. Its end hook therefore runs before the cell goes.
    if (m_pHover)
        m_pHover->OnEndHover();
    m_pHover = nullptr;
}

bool CGridCategoryCtrl::Create(QWidget* parent, const QRect& place, UINT id)
{
    setParent(parent);
    setGeometry(place);
    m_nId = id;
    setObjectName(QString::number(id));
    // Qt hides a widget when its parent is set, so it has to be shown again.
    show();
    return true;
}

// The default draws no hint; a derived class overrides it. The container calls it while no section
// holds a cell.
bool CGridCategoryCtrl::DrawEmpty(QPainter&, const QRect&)
{
    return false;
}

// Appends a section and returns its index. An empty title falls back to the name. Names are not
// checked for duplicates, and FindSection finds the first one.
int CGridCategoryCtrl::AddSection(const QString& name, const QString& title)
{
    std::lock_guard lock(m_lock);
    auto section = std::make_unique<Section>();
    section->name = name;
    section->title = title.isEmpty() ? name : title;
    section->titleBar = new SectionTitle(*this, m_pContainer);
    section->grid = new SectionGrid(*this, m_pContainer);
    const int index = int(m_sections.size());
    section->titleBar->m_nSection = index;
    SectionGrid* grid = section->grid;
    grid->SetNotifyHandler([this](CGridCtrl& from, const CGridCtrl::Notify& notify) -> long {
        // Looked up on each call instead of captured, because removing an earlier section shifts
        // the indices.
        const int at = SectionOf(&from);
        switch (notify.code) {
        case CGridCtrl::GN_LBUTTONDOWN:
            KeepSelectionOnlyIn(from);
            // Remembers where the press landed; the release compares against it to tell a click.
            m_pPressedGrid = &from;
            m_nPressedCell = from.GetCurrentItem();
            return 0;
        case CGridCtrl::GN_LBUTTONUP: {
            // Only a press that landed on a cell of this grid is a click.
            const bool click = m_pPressedGrid == &from && m_nPressedCell >= 0 &&
                               m_nPressedCell == from.GetCurrentItem();
            const int cell = m_nPressedCell;
            // Cleared before Send, so a handler that re-enters the control finds no press pending.
            m_pPressedGrid = nullptr;
            m_nPressedCell = -1;
            return click ? Send(GCN_CELLCLICK, at, cell, QCursor::pos()) : 0;
        }
        case CGridCtrl::GN_SELCHANGE:
            // Runs before the owner is told, so that GetSelectedCell already answers the new
            // selection inside the handler.
            KeepSelectionOnlyIn(from);
            return Send(GCN_SELCHANGE, at, notify.index, notify.screenPoint);
        case CGridCtrl::GN_DBLCLK:
            return Send(GCN_DBLCLK, at, notify.index, QCursor::pos());
        case CGridCtrl::GN_BEGINDRAG:
            Hover(nullptr);
            // A press that turns into a drag is forgotten, so the later release does not count as
            // a click.
            m_pPressedGrid = nullptr;
            m_nPressedCell = -1;
            return Send(GCN_BEGINDRAG, at, notify.index, notify.screenPoint);
        case CGridCtrl::GN_DRAGCURSOR:
            return Send(GCN_DRAGOVER, at, from.GetCurrentItem(), notify.screenPoint);
        case CGridCtrl::GN_DROP: {
            // Set only while the drop is being told; GetDropInfo depends on it and answers false
            // at other times.
            m_nDropSection = at;
            const long answer = Send(GCN_DROP, at, notify.index, notify.screenPoint);
            m_nDropSection = -1;
            return answer;
        }
        case CGridCtrl::GN_HOTCLICK:
            return Send(GCN_BUTTONCLICK, at, notify.index, notify.screenPoint);
        default:
            return 0;
        }
    });
    // The last item is the stretch, so count() - 1 puts each widget just before it. For the first
    // section the title goes to 0 and then the grid to 1.
    m_pLayout->insertWidget(m_pLayout->count() - 1, section->titleBar);
    m_pLayout->insertWidget(m_pLayout->count() - 1, section->grid);
    section->titleBar->show();
    section->grid->show();
    m_sections.push_back(std::move(section));
    // The local pointer was moved from, hence back(). The new grid has no cells, so this hides it
    // until AddCell lays it out again.
    LayoutSection(*m_sections.back());
    m_pContainer->update();
    return index;
}

void CGridCategoryCtrl::RemoveSection(int section)
{
    std::lock_guard lock(m_lock);
    if (section < 0 || section >= GetSectionCount())
        return;
    // The hovered cell may belong to the grid deleted below, so its hover ends first.
    Hover(nullptr);
    Section& gone = *m_sections[std::size_t(section)];
    delete gone.titleBar;
    delete gone.grid;
    m_sections.erase(m_sections.begin() + section);
    // Title bars carry their own index, and those after the removed section move down by one:
    // removing 1 of three turns 2 into 1. A stale index would make a click act on the wrong
    // section.
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        m_sections[i]->titleBar->m_nSection = int(i);
    m_pContainer->update();
}

void CGridCategoryCtrl::RemoveAll()
{
    std::lock_guard lock(m_lock);
    // RemoveSection locks again, which the recursive mutex allows. Going from the end means no
    // remaining title changes its index.
    while (!m_sections.empty())
        RemoveSection(GetSectionCount() - 1);
}

// Exact, case-sensitive match; returns the first section of that name or -1.
int CGridCategoryCtrl::FindSection(const QString& name) const
{
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        if (m_sections[i]->name == name)
            return int(i);
    return -1;
}

QString CGridCategoryCtrl::GetSectionName(int section) const
{
    return section >= 0 && section < GetSectionCount() ? m_sections[std::size_t(section)]->name : QString();
}

void CGridCategoryCtrl::SetSectionName(int section, const QString& name)
{
    if (section >= 0 && section < GetSectionCount())
        m_sections[std::size_t(section)]->name = name;
}

QString CGridCategoryCtrl::GetSectionTitle(int section) const
{
    return section >= 0 && section < GetSectionCount() ? m_sections[std::size_t(section)]->title : QString();
}

// Stores the text only; RedrawSectionTitle brings it on screen. An empty title is kept as it is,
// unlike in AddSection.
void CGridCategoryCtrl::SetSectionTitle(int section, const QString& title)
{
    if (section >= 0 && section < GetSectionCount())
        m_sections[std::size_t(section)]->title = title;
}

void CGridCategoryCtrl::RedrawSectionTitle(int section)
{
    if (section >= 0 && section < GetSectionCount())
        m_sections[std::size_t(section)]->titleBar->update();
}

void CGridCategoryCtrl::SetSectionButtonBitmap(int section, const QPixmap& picture)
{
    if (section < 0 || section >= GetSectionCount())
        return;
    m_sections[std::size_t(section)]->button = picture;
    RedrawSectionTitle(section);
}

bool CGridCategoryCtrl::HasSectionButton(int section) const
{
    return section >= 0 && section < GetSectionCount() && !m_sections[std::size_t(section)]->button.isNull();
}

void CGridCategoryCtrl::SetSectionState(int section, DWORD state)
{
    if (section < 0 || section >= GetSectionCount())
        return;
    // Replaces all flags at once, so a state without kExpanded folds the section.
    m_sections[std::size_t(section)]->state = state;
    LayoutSection(*m_sections[std::size_t(section)]);
}

DWORD CGridCategoryCtrl::GetSectionState(int section) const
{
    return section >= 0 && section < GetSectionCount() ? m_sections[std::size_t(section)]->state : 0;
}

void CGridCategoryCtrl::SetSectionStyle(int section, int style)
{
    if (section >= 0 && section < GetSectionCount())
        m_sections[std::size_t(section)]->style = style;
}

int CGridCategoryCtrl::GetSectionStyle(int section) const
{
    return section >= 0 && section < GetSectionCount() ? m_sections[std::size_t(section)]->style : 0;
}

QPoint CGridCategoryCtrl::GetSectionTitleCorner(int section) const
{
    if (section < 0 || section >= GetSectionCount())
        return QPoint();
    const SectionTitle* title = m_sections[std::size_t(section)]->titleBar;
    return title->mapToGlobal(QPoint(title->width(), title->height()));
}

// Takes the cell over even on failure: with a bad section the cell is deleted and -1 returned, so
// the caller must not use it afterwards.
int CGridCategoryCtrl::AddCell(int section, CGridCategoryCell* cell)
{
    std::lock_guard lock(m_lock);
    if (!cell)
        return -1;
    if (section < 0 || section >= GetSectionCount()) {
        delete cell;
        return -1;
    }
    Section& target = *m_sections[std::size_t(section)];
    // Gives the cell the control's current settings, so it matches the cells added before a
    // setting was changed.
    cell->SetCategoryCtrl(this);
    cell->SetCellStyle(m_nCellStyle);
    cell->SetLabel(m_bLabels);
    cell->SetButtonBitmap(m_cellButton);
    cell->SetAlwaysShowButton(m_bAlwaysShowButtons);
    const int index = target.grid->AddItem(cell, false);
    // Needed for each new cell: it may start a new row, and the first one brings the hidden grid
    // back.
    LayoutSection(target);
    m_pContainer->update();
    return index;
}

void CGridCategoryCtrl::RemoveCell(int section, int index)
{
    std::lock_guard lock(m_lock);
    if (section < 0 || section >= GetSectionCount())
        return;
    Section& target = *m_sections[std::size_t(section)];
    if (index < 0 || index >= target.grid->GetItemCount())
        return;
    // The hover is ended while the cell still exists; another cell's hover is left alone.
    if (m_pHover == target.grid->CellFromIndex(index))
        Hover(nullptr);
    target.grid->DeleteItem(index);
    LayoutSection(target);
    m_pContainer->update();
}

int CGridCategoryCtrl::GetCellCount(int section) const
{
    return section >= 0 && section < GetSectionCount() ? m_sections[std::size_t(section)]->grid->GetItemCount()
                                                       : 0;
}

// Counts folded sections too, so folding everything does not bring up the empty hint.
int CGridCategoryCtrl::GetTotalCellCount() const
{
    int count = 0;
    for (const auto& section : m_sections)
        count += section->grid->GetItemCount();
    return count;
}

CGridCategoryCell* CGridCategoryCtrl::GetCell(int section, int index) const
{
    if (section < 0 || section >= GetSectionCount())
        return nullptr;
    return static_cast<CGridCategoryCell*>(m_sections[std::size_t(section)]->grid->CellFromIndex(index));
}

// Searches by address and never reads through the pointer. When the cell is not found, both
// outputs keep their old values.
bool CGridCategoryCtrl::FindCell(const CGridCategoryCell* cell, int& section, int& index) const
{
    for (int s = 0; s < GetSectionCount(); ++s)
        for (int i = 0; i < GetCellCount(s); ++i)
            if (GetCell(s, i) == cell) {
                section = s;
                index = i;
                return true;
            }
    return false;
}

void CGridCategoryCtrl::InvalidateCell(const CGridCategoryCell* cell)
{
    int section = -1;
    int index = -1;
    if (FindCell(cell, section, index))
        m_sections[std::size_t(section)]->grid->InvalidateItem(index);
}

void CGridCategoryCtrl::SetCellStyle(int style)
{
    m_nCellStyle = style;
    for (auto& section : m_sections)
        for (int i = 0; i < section->grid->GetItemCount(); ++i)
            static_cast<CGridCategoryCell*>(section->grid->CellFromIndex(i))->SetCellStyle(style);
    // List style uses one column of full width, so a new style can change rows and heights.
    LayoutAll();
}

void CGridCategoryCtrl::SetCellSize(int width, int height)
{
    // Negative values are allowed and stand for the viewport's width; LayoutSection resolves them.
    m_cellSize = QSize(width, height);
    LayoutAll();
}

void CGridCategoryCtrl::SetCellLabels(bool label)
{
    m_bLabels = label;
    for (auto& section : m_sections)
        for (int i = 0; i < section->grid->GetItemCount(); ++i)
            static_cast<CGridCategoryCell*>(section->grid->CellFromIndex(i))->SetLabel(label);
    LayoutAll();
}

void CGridCategoryCtrl::SetCellButtonBitmap(const QPixmap& picture)
{
    // Kept for cells added later. A null picture makes HasButton false, which stops both drawing
    // the button and clicks on it.
    m_cellButton = picture;
    for (auto& section : m_sections)
        for (int i = 0; i < section->grid->GetItemCount(); ++i)
            static_cast<CGridCategoryCell*>(section->grid->CellFromIndex(i))->SetButtonBitmap(picture);
}

void CGridCategoryCtrl::SetAlwaysShowCellButtons(bool always)
{
    m_bAlwaysShowButtons = always;
    for (auto& section : m_sections)
        for (int i = 0; i < section->grid->GetItemCount(); ++i)
            static_cast<CGridCategoryCell*>(section->grid->CellFromIndex(i))->SetAlwaysShowButton(always);
}

bool CGridCategoryCtrl::HitTest(const QPoint& point, int& section, int& cell) const
{
    // Titles and grid viewports sit at different depths of the widget tree, so the point goes
    // through screen coordinates to reach each one's own.
    const QPoint screen = mapToGlobal(point);
    for (int s = 0; s < GetSectionCount(); ++s) {
        const Section& candidate = *m_sections[std::size_t(s)];
        const QPoint inTitle = candidate.titleBar->mapFromGlobal(screen);
        if (candidate.titleBar->rect().contains(inTitle)) {
            section = s;
            cell = -1;
            return true;
        }
        // The grid of a folded or empty section is hidden and cannot be hit.
        if (!candidate.grid->isVisible())
            continue;
        const QPoint inGrid = candidate.grid->viewport()->mapFromGlobal(screen);
        if (candidate.grid->viewport()->rect().contains(inGrid)) {
            section = s;
            cell = candidate.grid->HitTest(inGrid);
            return true;
        }
    }
    section = -1;
    cell = -1;
    return false;
}

void CGridCategoryCtrl::ClearSelection()
{
    for (auto& section : m_sections)
        section->grid->ClearSelection();
}

void CGridCategoryCtrl::KeepSelectionOnlyIn(const CGridCtrl& grid)
{
    // Without this test, a change that leaves one grid with nothing selected would also clear the
    // selection in another section.
    if (grid.GetSelectedItems().empty())
        return;
    for (auto& section : m_sections)
        if (section->grid != &grid)
            section->grid->ClearSelection();
}

void CGridCategoryCtrl::SelectCell(int section, int index)
{
    // Comes before the checks, so an invalid place still clears the selection.
    ClearSelection();
    CGridCtrl* grid = GetSectionGrid(section);
    if (!grid || index < 0 || index >= grid->GetItemCount())
        return;
    grid->SelectItem(index);
    const QRect box = grid->GetItemRect(index);
    if (!box.isEmpty()) {
        // The box is in the grid's viewport coordinates and is mapped in two steps to the
        // container, which is what the area scrolls. Half the cell's size as margin brings the
        // whole cell into view, not just its centre.
        const QPoint centre = grid->mapTo(m_pContainer, grid->viewport()->mapTo(grid, box.center()));
        ensureVisible(centre.x(), centre.y(), box.width() / 2, box.height() / 2);
    }
}

bool CGridCategoryCtrl::GetSelectedCell(int& section, int& index) const
{
    // Takes the first section with a selection and the first selected item in it.
    for (int s = 0; s < GetSectionCount(); ++s) {
        const std::vector<int> selected = m_sections[std::size_t(s)]->grid->GetSelectedItems();
        if (!selected.empty()) {
            section = s;
            index = selected.front();
            return true;
        }
    }
    section = -1;
    index = -1;
    return false;
}

CGridCategoryCell* CGridCategoryCtrl::GetSelectedCell() const
{
    int section = -1;
    int index = -1;
    return GetSelectedCell(section, index) ? GetCell(section, index) : nullptr;
}

int CGridCategoryCtrl::MoveCell(int section, int index, int step)
{
    std::lock_guard lock(m_lock);
    const int count = GetCellCount(section);
    const int target = index + step;
    // An invalid section has a count of 0 and fails here too. With 4 cells, moving cell 3 by +1
    // gives target 4 and is refused.
    if (index < 0 || index >= count || target < 0 || target >= count)
        return -1;
    Hover(nullptr);
    ClearSelection();
    m_sections[std::size_t(section)]->grid->MoveCell(index, step);
    return target;
}

QRect CGridCategoryCtrl::GetCellScreenRect(int section, int index) const
{
    CGridCtrl* grid = GetSectionGrid(section);
    if (!grid)
        return QRect();
    const QRect box = grid->GetItemRect(index);
    return box.isEmpty() ? QRect() : QRect(grid->viewport()->mapToGlobal(box.topLeft()), box.size());
}

bool CGridCategoryCtrl::GetDropInfo(QWidget*& window, QPoint& screen, int& section, int& cell) const
{
    CGridCtrl* grid = GetSectionGrid(m_nDropSection);
    QPoint client;
    if (!grid || !grid->GetDropInfo(window, client, cell))
        return false;
    section = m_nDropSection;
    // The grid reports the point relative to the window; without a window it is passed on
    // unchanged.
    screen = window ? window->mapToGlobal(client) : client;
    return true;
}

CGridCtrl* CGridCategoryCtrl::GetSectionGrid(int section) const
{
    return section >= 0 && section < GetSectionCount() ? m_sections[std::size_t(section)]->grid : nullptr;
}

void CGridCategoryCtrl::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The number of columns depends on the viewport's width, so every section is wrapped anew.
    LayoutAll();
}

// Fits a section's grid to its cells. With a viewport 300 wide and ten 64 by 64 cells there are
// 300 / 64 = 4 columns, (10 + 3) / 4 = 3 rows and a height of 192.
void CGridCategoryCtrl::LayoutSection(Section& section)
{
    SectionGrid& grid = *section.grid;
    const bool expanded = section.state & kExpanded;
    const int count = grid.GetItemCount();
    // A folded or empty section shrinks to its title bar; its rows and columns are set when it is
    // shown again.
    if (!expanded || count == 0) {
        grid.setFixedHeight(0);
        grid.setVisible(false);
        return;
    }
    const int width = std::max(1, viewport()->width());
    const bool list = m_nCellStyle == CGridCategoryCell::kListStyle;
    // A negative width means the full viewport width, which gives one column. The lower bound of 1
    // keeps the division below from dividing by zero.
    const int cellWidth = list ? width : std::max(1, m_cellSize.width() < 0 ? width : m_cellSize.width());
    // A negative height also takes the viewport's width, so -1 by -1 gives square cells, one per
    // row.
    const int cellHeight = std::max(1, m_cellSize.height() < 0 ? width : m_cellSize.height());
    // A cell wider than the viewport would give 0 columns, so there is at least one.
    const int cols = list ? 1 : std::max(1, width / cellWidth);
    // Rounds up, so a partly filled last row gets its full height.
    const int rows = (count + cols - 1) / cols;
    grid.SetRowsCols(rows, cols);
    grid.SetCellWidth(list ? -1 : cellWidth, false);
    grid.SetCellHeight(cellHeight, false);
    grid.setFixedHeight(rows * cellHeight);
    grid.setVisible(true);
    grid.Refresh(true);
}

void CGridCategoryCtrl::LayoutAll()
{
    for (auto& section : m_sections)
        LayoutSection(*section);
    m_pContainer->update();
}

long CGridCategoryCtrl::Send(int code, int section, int cell, const QPoint& screen)
{
    // Without a handler the answer is 0. Otherwise the handler runs before Send returns, and its
    // answer goes back to the caller.
    if (!m_notify)
        return 0;
    Notify notify;
    notify.code = code;
    notify.section = section;
    notify.cell = cell;
    notify.pCell = GetCell(section, cell);
    notify.screenPoint = screen;
    return m_notify(*this, notify);
}

// Compares addresses only; returns -1 for a grid that is not in the list.
int CGridCategoryCtrl::SectionOf(const CGridCtrl* grid) const
{
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        if (m_sections[i]->grid == grid)
            return int(i);
    return -1;
}

void CGridCategoryCtrl::Hover(CGridCategoryCell* cell)
{
    // Moves within the same cell end here, so its hooks and timer are not restarted.
    if (cell == m_pHover)
        return;
    m_hoverTimer.stop();
    if (CGridCategoryCell* old = m_pHover) {
        // Cleared before the hook runs, so a nested call to Hover does not end the same hover
        // twice.
        m_pHover = nullptr;
        old->OnEndHover();
    }
    m_pHover = cell;
    if (cell) {
        cell->OnStartHover();
        // Asked once on entering; a cell that changes its answer while hovered is not asked again
        // until the pointer comes back.
        if (cell->WantsHoverTicks())
            m_hoverTimer.start();
    }
}

void CGridCategoryCtrl::OnHoverTick()
{
    if (m_pHover)
        m_pHover->OnHover();
}

} // namespace VorelUiGdi
