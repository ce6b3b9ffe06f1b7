/*
 * Arranges dock panes in up to four fields around a main window: a field is a dock area, a shed is
 * a group of tabbed panes in it, and the front is the pane whose tab is chosen. The farm keeps the
 * wanted state itself and pushes it to Qt through UpdateLayout, which decides what is suppressed,
 * raises the fronts and refreshes the splitters. Panes have to be registered before a saved layout
 * is read, because SetProperties finds them by id and passes over the rest.
 */
#include "ui/panels/DNDockFarm.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

#include "platform/common/ResourceStrings.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "ui/panels/DNDockDialogBase.h"
#include "ui/panels/DNDockFieldSplitter.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/DNDockRenderer.h"
#include "ui/panels/DockMenus.h"

namespace {

// An unknown number gives NoDockWidgetArea, which the callers use as their test for a valid field
// number.
Qt::DockWidgetArea AreaOf(int field)
{
    switch (field) {
    case DNDockFarm::kLeftField:
        return Qt::LeftDockWidgetArea;
    case DNDockFarm::kTopField:
        return Qt::TopDockWidgetArea;
    case DNDockFarm::kRightField:
        return Qt::RightDockWidgetArea;
    case DNDockFarm::kBottomField:
        return Qt::BottomDockWidgetArea;
    default:
        return Qt::NoDockWidgetArea;
    }
}

// The inverse of AreaOf. The result 0 means "in no field", and GetPaneField hands it on with that
// meaning.
int FieldOf(Qt::DockWidgetArea area)
{
    switch (area) {
    case Qt::LeftDockWidgetArea:
        return DNDockFarm::kLeftField;
    case Qt::TopDockWidgetArea:
        return DNDockFarm::kTopField;
    case Qt::RightDockWidgetArea:
        return DNDockFarm::kRightField;
    case Qt::BottomDockWidgetArea:
        return DNDockFarm::kBottomField;
    default:
        return 0;
    }
}

// The extent of a side field is its width, and its sheds stand one below the other; for the top
// and bottom fields the extent is the height and the sheds stand side by side. The orientation
// choices below rest on this.
bool IsSideField(int field)
{
    return field == DNDockFarm::kLeftField || field == DNDockFarm::kRightField;
}

// False both for a missing value and for one that does not convert. A missing value leaves the
// output as it was.
bool ReadInt(const IClassProperty& node, const char16_t* name, int& out)
{
    CVariant value;
    return node.GetValue(CString(name), value) && value.ToInt(out);
}

bool ReadBool(const IClassProperty& node, const char16_t* name, bool& out)
{
    CVariant value;
    return node.GetValue(CString(name), value) && value.ToBool(out);
}

} // namespace

DNDockFarm::DNDockFarm(QMainWindow* frame, CCmdTarget* commands)
    : QObject(frame), m_pFrame(frame), m_pCommands(commands), m_pRenderer(std::make_unique<DNDockRenderer>())
{
    if (m_pFrame) {
        m_pFrame->setDockOptions(m_pFrame->dockOptions() | QMainWindow::AllowTabbedDocks);
        // The splitters in the studio colours; the style stays the farm's.
        m_pRenderer->setParent(nullptr);
        // A widget does not take ownership of a style set on it, so the renderer lives exactly as
        // long as the farm's unique pointer.
        m_pFrame->setStyle(m_pRenderer.get());
        // Sizes asked before the window first shows are its layout's to
        // forget: they are asked again once it shows.
        m_pFrame->installEventFilter(this);
    }
}

DNDockFarm::~DNDockFarm()
{
    // The renderer is destroyed with the farm, so the window has to let go of it first. A style
    // that someone else has set since then is left in place.
    if (m_pFrame && m_pFrame->style() == m_pRenderer.get())
        m_pFrame->setStyle(nullptr);
}

void DNDockFarm::InitFields()
{
    m_fields.clear();
}

void DNDockFarm::AddField(int field)
{
    // Adding a field twice keeps the first state, its extent and minimised flag included.
    if (AreaOf(field) == Qt::NoDockWidgetArea || HasField(field))
        return;
    FieldState state;
    state.id = field;
    state.extent = m_nFieldSize;
    m_fields.push_back(state);
}

bool DNDockFarm::HasField(int field) const
{
    return FindField(field) != nullptr;
}

int DNDockFarm::GetFixedField(int index) const
{
    return index >= 0 && index < GetFieldCount() ? m_fields[static_cast<size_t>(index)].id : 0;
}

int DNDockFarm::GetFieldExtent(int field) const
{
    const FieldState* state = FindField(field);
    return state ? state->extent : 0;
}

// For the left and right fields the "height" is a width. The value is stored even when no pane
// shows, so that a later layout can use it.
void DNDockFarm::SetFieldHeight(int field, int height)
{
    FieldState* state = FindField(field);
    if (!state || !m_pFrame)
        return;
    state->extent = height;
    QList<QDockWidget*> docks;
    QList<int> sizes;
    // isVisibleTo asks whether the pane would show if the window did, so this also finds panes
    // before the window is first shown.
    for (DNDockPane* pane : GetRegisteredPanes())
        if (GetPaneField(pane) == field && pane->isVisibleTo(m_pFrame)) {
            docks << pane;
            sizes << height;
        }
    if (!docks.isEmpty())
        m_pFrame->resizeDocks(docks, sizes, IsSideField(field) ? Qt::Horizontal : Qt::Vertical);
}

DNDockFarm::FieldState* DNDockFarm::FindField(int field)
{
    for (FieldState& state : m_fields)
        if (state.id == field)
            return &state;
    return nullptr;
}

const DNDockFarm::FieldState* DNDockFarm::FindField(int field) const
{
    for (const FieldState& state : m_fields)
        if (state.id == field)
            return &state;
    return nullptr;
}

// Only the flag changes here; the panes disappear or return when UpdateLayout passes them through
// ApplyPane. Minimising a field that is already minimised keeps the extent and sheds recorded the
// first time.
void DNDockFarm::Minimize(int field, bool minimize)
{
    FieldState* state = FindField(field);
    if (!state)
        return;
    // The field comes back as wide (high) as it was when it went, with its
    // sheds as they were.
    if (minimize && !state->minimized) {
        // Measured while the panes still show: once they are suppressed, CurrentExtent finds
        // nothing to measure and can only give back the old number.
        state->extent = CurrentExtent(*state);
        std::vector<std::vector<int>>& sheds = m_minimizedSheds[field];
        sheds.clear();
        // The minimised flag is still clear at this point, so GetSheds reads the live tab groups
        // and not the record being filled here.
        for (const std::vector<DNDockPane*>& shed : GetSheds(field)) {
            sheds.emplace_back();
            for (const DNDockPane* pane : shed)
                sheds.back().push_back(pane->GetId());
        }
    }
    // Taken before the flag is overwritten, so that restoring a field that was not minimised
    // resizes nothing.
    const bool restored = !minimize && state->minimized;
    state->minimized = minimize;
    UpdateLayout();
    // For a window not yet visible the extents are applied later, by eventFilter when the window
    // shows.
    if (restored && m_pFrame && m_pFrame->isVisible())
        ApplyFieldExtent(*state);
}

bool DNDockFarm::IsMinimize(int field) const
{
    const FieldState* state = FindField(field);
    return state && state->minimized;
}

void DNDockFarm::SaveShowState(int field)
{
    if (FieldState* state = FindField(field))
        state->savedShown = !state->minimized;
}

bool DNDockFarm::GetSavedShowState(int field) const
{
    const FieldState* state = FindField(field);
    return state && state->savedShown;
}

// Fields that were never added are passed over, so a farm without fields answers true.
bool DNDockFarm::AreAllFieldsMinimized() const
{
    for (const int field : {kTopField, kBottomField, kLeftField, kRightField})
        if (HasField(field) && !IsMinimize(field))
            return false;
    return true;
}

// Restoring brings back only what was showing before. With the left field shown and the right one
// minimised, minimising saves true for the left and false for the right, and restoring reopens the
// left alone. Calls have to alternate: a second minimise in a row saves the minimised state, and
// the field then stays closed.
void DNDockFarm::MinimizeField(int field, bool minimize)
{
    if (!HasField(field))
        return;
    if (minimize) {
        SaveShowState(field);
        Minimize(field, true);
    } else if (GetSavedShowState(field)) {
        Minimize(field, false);
    }
}

void DNDockFarm::MinimizeAllFields(bool minimize)
{
    for (const int field : {kRightField, kLeftField, kTopField, kBottomField})
        MinimizeField(field, minimize);
}

void DNDockFarm::RegisterPane(DNDockPane* pane)
{
    // A second pane with an id already in use is ignored; the first one keeps it.
    if (!pane || m_panes.count(pane->GetId()))
        return;
    // A pane without a priority of its own goes last. The number is taken before the pane is
    // added, so the third pane registered gets 2.
    if (pane->GetCollapsePriority() < 0)
        pane->SetCollapsePriority(static_cast<int>(m_panes.size()));
    pane->SetFixedSizeIgnored(m_bIgnoreFixedSize);
    m_panes.emplace(pane->GetId(), pane);
    pane->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pane, &QWidget::customContextMenuRequested, this,
            [this, pane](const QPoint& at) { ShowShedMenu(pane, pane->mapToGlobal(at)); });
    // A tab dragged into another field takes its strip along.
    connect(pane, &QDockWidget::dockLocationChanged, this, [this] { UpdateFieldSplitters(); });
    // Floating a pane or docking it again changes which fields hold a pane, and with that which
    // splitters show.
    connect(pane, &QDockWidget::topLevelChanged, this, [this] { UpdateFieldSplitters(); });
}

void DNDockFarm::UnregisterPane(int id)
{
    const auto found = m_panes.find(id);
    if (found == m_panes.end())
        return;
    if (m_pCurrentPane == found->second)
        m_pCurrentPane = nullptr;
    // Cuts the connections made in RegisterPane. Their lambdas hold the bare pane pointer and
    // would go on answering for a pane the farm no longer knows. The pane itself is not deleted.
    found->second->disconnect(this);
    m_panes.erase(found);
}

DNDockPane* DNDockFarm::PaneFromId(int id) const
{
    const auto found = m_panes.find(id);
    return found == m_panes.end() ? nullptr : found->second;
}

// A copy of the pointers, so a caller can walk the panes while the map behind them changes.
std::vector<DNDockPane*> DNDockFarm::GetRegisteredPanes() const
{
    std::vector<DNDockPane*> panes;
    for (const auto& [id, pane] : m_panes)
        panes.push_back(pane);
    return panes;
}

int DNDockFarm::GetPaneField(const DNDockPane* pane) const
{
    // A floating pane belongs to no field, whatever area the window still has on record for it.
    if (!pane || !m_pFrame || pane->isFloating())
        return 0;
    return FieldOf(m_pFrame->dockWidgetArea(const_cast<DNDockPane*>(pane)));
}

// Docks the first pane and tabs the others onto it, so the vector's order becomes the tab order. A
// size component of 0 along the field leaves that length to the window.
void DNDockFarm::AddShed(int field, const std::vector<DNDockPane*>& panes, DNDockPane* front, const CSize& size)
{
    const Qt::DockWidgetArea area = AreaOf(field);
    if (!m_pFrame || panes.empty() || area == Qt::NoDockWidgetArea)
        return;
    DNDockPane* first = panes.front();
    m_pFrame->addDockWidget(area, first, IsSideField(field) ? Qt::Vertical : Qt::Horizontal);
    for (size_t i = 1; i < panes.size(); ++i)
        m_pFrame->tabifyDockWidget(first, panes[i]);
    // This has to follow the docking, because ApplyPane suppresses a pane that is neither in a
    // field nor floating.
    for (DNDockPane* pane : panes)
        ApplyPane(pane);
    // The sizes are asked for through a pane meant to show, which speaks for its whole tab group.
    // If there is none, both requests are skipped.
    const auto shown = std::find_if(panes.begin(), panes.end(), [](const DNDockPane* pane) {
        return pane->IsPaneVisible() && !pane->IsSuppressed();
    });
    if (shown != panes.end()) {
        const bool side = IsSideField(field);
        // Two lengths are set: first the shed's share along the field, then the field's extent
        // across it. In the left field a size of (0, 300) makes the shed 300 high, while the width
        // comes from the field.
        if (const int along = side ? size.cy : size.cx; along > 0)
            m_pFrame->resizeDocks({*shown}, {along}, side ? Qt::Vertical : Qt::Horizontal);
        m_pFrame->resizeDocks({*shown}, {GetFieldExtent(field) > 0 ? GetFieldExtent(field) : m_nFieldSize},
                              side ? Qt::Horizontal : Qt::Vertical);
    }
    SetFrontPane(front ? front : first);
    WatchTabBars();
    EnsureFieldSplitters();
    UpdateFieldSplitters();
}

// A pane that is alone in its place has no tab bar, so null is an ordinary answer. The index is
// written only when a bar is found.
QTabBar* DNDockFarm::FindTabBar(const DNDockPane* pane, int* index) const
{
    if (!m_pFrame || !pane)
        return nullptr;
    // The window's tab bars carry each tab's dock widget as its data.
    for (QTabBar* bar : m_pFrame->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        // The window keeps the bars of groups that are gone, hidden.
        if (bar->isHidden())
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            if (PaneAtTab(*bar, i) == pane) {
                if (index)
                    *index = i;
                return bar;
            }
        }
    }
    return nullptr;
}

QRect DNDockFarm::GetTabScreenRect(const DNDockPane* pane) const
{
    int index = -1;
    const QTabBar* bar = FindTabBar(pane, &index);
    if (!bar || !bar->isVisible())
        return QRect();
    // A tab the strip has scrolled out of sight, or under its scroll
    // arrows, is not on the screen.
    const QRect tab = bar->tabRect(index);
    QRect shown = bar->rect();
    // The visible part of the strip ends just before the leftmost scroll arrow. In a bar 220 wide
    // with an arrow at x 180, the right edge moves from 219 to 179.
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (arrow->isVisible())
            shown.setRight(std::min(shown.right(), arrow->geometry().left() - 1));
    // A tab that is only partly visible counts as not on the screen.
    if (tab.isEmpty() || !shown.contains(tab))
        return QRect();
    return QRect(bar->mapToGlobal(tab.topLeft()), tab.size());
}

std::vector<DNDockPane*> DNDockFarm::GetAllPanes() const
{
    std::vector<DNDockPane*> panes;
    for (const auto& [id, pane] : m_panes)
        panes.push_back(pane);
    return panes;
}

DNDockPane* DNDockFarm::PaneAtTab(const QTabBar& bar, int index) const
{
    // The tab's data is the address of its dock widget. It is only compared with the registered
    // panes and never followed, so a tab of some other dock simply gives null. An index without a
    // tab has no data, reads as 0 and matches nothing.
    const quintptr data = qvariant_cast<quintptr>(bar.tabData(index));
    // The cast to QDockWidget comes first because that is the pointer the window stored; the
    // address of the derived object need not be the same.
    for (const auto& [id, pane] : m_panes)
        if (reinterpret_cast<quintptr>(static_cast<QDockWidget*>(pane)) == data)
            return pane;
    return nullptr;
}

// The pane itself comes first, so the result is empty only for null. Dock widgets that are not
// registered here are left out, and the order is not the tab order; GetSheds restores that.
std::vector<DNDockPane*> DNDockFarm::GetShed(DNDockPane* pane) const
{
    std::vector<DNDockPane*> shed;
    if (!pane)
        return shed;
    shed.push_back(pane);
    if (!m_pFrame)
        return shed;
    for (QDockWidget* dock : m_pFrame->tabifiedDockWidgets(pane))
        if (auto* other = dynamic_cast<DNDockPane*>(dock); other && m_panes.count(other->GetId()))
            shed.push_back(other);
    return shed;
}

DNDockPane* DNDockFarm::GetFrontPane(DNDockPane* pane) const
{
    int index = -1;
    const QTabBar* bar = FindTabBar(pane, &index);
    if (!bar)
        return pane;
    DNDockPane* front = PaneAtTab(*bar, bar->currentIndex());
    // A pane without a tab bar is its own front. The same fallback covers a current tab that
    // belongs to no registered pane.
    return front ? front : pane;
}

void DNDockFarm::SetFrontPane(DNDockPane* pane)
{
    if (!pane)
        return;
    // A shed has at most one remembered front, so the ids of all its members go before the new one
    // is added. The choice is recorded even for a pane that is off screen, and UpdateLayout raises
    // it once it returns.
    for (DNDockPane* member : GetShed(pane))
        m_fronts.erase(member->GetId());
    m_fronts.insert(pane->GetId());
    // A tab behind another is hidden by its group; what counts is whether
    // the pane is meant to show.
    if (pane->IsPaneVisible() && !pane->IsSuppressed())
        Raise(pane);
}

void DNDockFarm::Raise(DNDockPane* pane)
{
    // Its tab chosen as a click chooses it; a pane alone comes to the top.
    int index = -1;
    if (QTabBar* bar = FindTabBar(pane, &index))
        bar->setCurrentIndex(index);
    else
        pane->raise();
}

void DNDockFarm::CollapseShed(DNDockPane* pane)
{
    for (DNDockPane* member : GetShed(pane))
        member->SetCollapsed(true);
}

void DNDockFarm::ExpandShed(DNDockPane* pane)
{
    for (DNDockPane* member : GetShed(pane))
        member->SetCollapsed(false);
}

bool DNDockFarm::IsShedCollapsed(DNDockPane* pane) const
{
    return pane && pane->IsCollapsed();
}

void DNDockFarm::DetachPane(DNDockPane* pane)
{
    if (!pane || !m_pFrame)
        return;
    // Takes the dock widget out of the window's layout and hides it without deleting it; the pane
    // also stays registered.
    m_pFrame->removeDockWidget(pane);
    pane->SetCollapsed(false);
    // Out of every field it is off screen until a shed takes it again.
    pane->SetSuppressed(true);
}

void DNDockFarm::ApplyPane(DNDockPane* pane)
{
    const int field = GetPaneField(pane);
    const bool docked = field != 0 || pane->isFloating();
    // A pane is kept off screen for one of three reasons: everything is hidden, it is nowhere in
    // the window, or its field is minimised. A floating pane has field 0, for which no state is
    // kept, so minimising a field leaves it alone.
    pane->SetSuppressed(m_bAllHidden || !docked || IsMinimize(field));
}

void DNDockFarm::UpdateLayout()
{
    // The fronts of the sheds stay in front when their panes come back,
    // also after a time off screen.
    RememberFronts();
    // Hiding and showing panes can change which tab of a group is current. That is why the fronts
    // are read before this loop and raised again after it.
    for (DNDockPane* pane : GetRegisteredPanes())
        ApplyPane(pane);
    // Works on a copy, so the loop stays valid if the set changes while tabs are being chosen. Ids
    // without a registered pane are skipped.
    const std::set<int> fronts = m_fronts;
    for (const int id : fronts)
        if (DNDockPane* pane = PaneFromId(id); pane && pane->IsPaneVisible() && !pane->IsSuppressed())
            Raise(pane);
    WatchTabBars();
    EnsureFieldSplitters();
    UpdateFieldSplitters();
}

void DNDockFarm::EnsureFieldSplitters()
{
    // Done once, and only when the window has a central widget. AddShed and UpdateLayout both call
    // this, so a widget that arrives late is wrapped at the next layout change.
    if (!m_pFrame || m_pSplitterBox)
        return;
    QWidget* centre = m_pFrame->centralWidget();
    if (!centre)
        return;
    // The old centre has to be taken out first: setCentralWidget would otherwise discard it,
    // although it is about to live on inside the new box.
    m_pFrame->takeCentralWidget();
    m_pSplitterBox = new QWidget;
    m_pSplitterBox->setObjectName(QStringLiteral("FieldSplitterBox"));
    auto* grid = new QGridLayout(m_pSplitterBox);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const auto add = [&](int field, int row, int column) {
        auto* splitter = new DNDockFieldSplitter(*this, field, m_pSplitterBox);
        splitter->hide();
        m_splitters[field] = splitter;
        grid->addWidget(splitter, row, column);
    };
    // The box is a grid of three by three cells: the old centre in the middle, one splitter along
    // each of its sides and empty corners.
    add(kTopField, 0, 1);
    add(kLeftField, 1, 0);
    add(kRightField, 1, 2);
    add(kBottomField, 2, 1);
    grid->addWidget(centre, 1, 1);
    // Only the middle row and column stretch, so spare room goes to the centre and the splitters
    // keep their own thickness.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    m_pFrame->setCentralWidget(m_pSplitterBox);
}

void DNDockFarm::UpdateFieldSplitters()
{
    for (const auto& [field, splitter] : m_splitters) {
        bool holds = false;
        if (HasField(field) && !m_bAllHidden)
            for (const auto& [id, pane] : m_panes)
                if (pane->IsPaneVisible() && GetPaneField(pane) == field) {
                    holds = true;
                    break;
                }
        splitter->setVisible(holds);
        splitter->update();
    }
}

DNDockFieldSplitter* DNDockFarm::GetFieldSplitter(int field) const
{
    const auto found = m_splitters.find(field);
    return found == m_splitters.end() ? nullptr : found->second;
}

void DNDockFarm::RememberFronts()
{
    for (DNDockPane* pane : GetRegisteredPanes()) {
        // Only a pane that shows and has the current tab updates the record. A shed that is off
        // screen keeps the front it had before.
        if (!pane->isVisibleTo(m_pFrame) || GetFrontPane(pane) != pane)
            continue;
        for (DNDockPane* member : GetShed(pane))
            m_fronts.erase(member->GetId());
        m_fronts.insert(pane->GetId());
    }
}

// The fields' minimised flags are not touched, so showing the panes again gives back the
// arrangement from before.
void DNDockFarm::HideAllPanes(bool hide)
{
    m_bAllHidden = hide;
    UpdateLayout();
}

std::vector<IStudioTabs::Tab> DNDockFarm::GetStudioTabs() const
{
    std::vector<Tab> tabs;
    for (const auto& [id, pane] : m_panes)
        tabs.push_back(Tab{id, pane->GetTitle(), pane->GetCollapsePriority()});
    return tabs;
}

void DNDockFarm::SetCollapsePriority(int id, int priority)
{
    if (DNDockPane* pane = PaneFromId(id))
        pane->SetCollapsePriority(priority);
}

void DNDockFarm::SetIgnoreFixedSize(bool ignore)
{
    m_bIgnoreFixedSize = ignore;
    for (const auto& [id, pane] : m_panes)
        pane->SetFixedSizeIgnored(ignore);
    UpdateLayout();
    // The panes' size limits have changed, so the window's layout has to drop the sizes it has
    // worked out and ask again.
    if (m_pFrame && m_pFrame->layout())
        m_pFrame->layout()->invalidate();
}

void DNDockFarm::SetFlyoutStyle(unsigned style)
{
    m_nFlyoutStyle = style;
    if (!m_pFrame)
        return;
    QMainWindow::DockOptions options = m_pFrame->dockOptions();
    // The window knows only animated or not, so every style except kFlyoutNone turns the animation
    // on.
    options.setFlag(QMainWindow::AnimatedDocks, style != kFlyoutNone);
    m_pFrame->setDockOptions(options);
}

std::vector<std::vector<DNDockPane*>> DNDockFarm::GetSheds(int field) const
{
    // Each group once, its panes in tab order, the groups in the order they
    // stand along the field.
    std::vector<std::vector<DNDockPane*>> sheds;
    std::set<const DNDockPane*> seen;
    // The panes of a minimised field are hidden, and their tab groups can no longer be read
    // reliably from the window, so the sheds recorded earlier are used first. Panes unregistered
    // since then or moved to another field drop out, and a shed left empty is skipped.
    if (const auto remembered = m_minimizedSheds.find(field);
        remembered != m_minimizedSheds.end() && IsMinimize(field)) {
        for (const std::vector<int>& ids : remembered->second) {
            std::vector<DNDockPane*> shed;
            for (const int id : ids)
                if (DNDockPane* pane = PaneFromId(id); pane && !seen.count(pane) && GetPaneField(pane) == field) {
                    shed.push_back(pane);
                    seen.insert(pane);
                }
            if (!shed.empty())
                sheds.push_back(shed);
        }
    }
    // Collects the panes not covered by the record, which for a field on screen means all of them.
    for (const auto& [id, pane] : m_panes) {
        if (seen.count(pane) || GetPaneField(pane) != field)
            continue;
        // A hidden pane may not know the group that knows it: a pane goes
        // into the first group that names it.
        std::vector<DNDockPane*> shed;
        for (DNDockPane* member : GetShed(pane))
            if (!seen.count(member))
                shed.push_back(member);
        std::vector<DNDockPane*> ordered;
        // Members are put in the order of the tab strip, and those without a tab follow. If
        // GetShed gives A, B, C and the strip shows C, A, the result is C, A, B.
        if (int index = -1; const QTabBar* bar = FindTabBar(pane, &index)) {
            for (int tab = 0; tab < bar->count(); ++tab)
                if (DNDockPane* member = PaneAtTab(*bar, tab);
                    member && std::find(shed.begin(), shed.end(), member) != shed.end())
                    ordered.push_back(member);
        }
        for (DNDockPane* member : shed)
            if (std::find(ordered.begin(), ordered.end(), member) == ordered.end())
                ordered.push_back(member);
        for (DNDockPane* member : ordered)
            seen.insert(member);
        sheds.push_back(ordered);
    }
    const bool side = IsSideField(field);
    // A shed stands where its nearest visible pane begins, measured by y in side fields and by x
    // in the others. A shed with nothing visible gets the largest int and sorts last.
    const auto position = [side](const std::vector<DNDockPane*>& shed) {
        int at = std::numeric_limits<int>::max();
        for (const DNDockPane* pane : shed)
            if (pane->isVisible())
                at = std::min(at, side ? pane->y() : pane->x());
        return at;
    };
    // The sort has to be stable: the sheds of a minimised field all compare equal and thereby keep
    // their remembered order.
    std::stable_sort(sheds.begin(), sheds.end(),
                     [&](const auto& a, const auto& b) { return position(a) < position(b); });
    return sheds;
}

// Fields and panes are written as flat siblings. Each pane carries its field, shed and tab number,
// from which SetProperties puts the groups together again.
void DNDockFarm::GetProperties(IClassProperty& properties) const
{
    properties.SetValue(CString(u"Format"), CVariant(CString(kFormat)));
    properties.SetValue(CString(u"Version"), CVariant(kFormatVersion));
    properties.SetValue(CString(u"IgnoreFixedSize"), CVariant(m_bIgnoreFixedSize));
    for (const FieldState& field : m_fields) {
        IClassProperty* node = properties.AddChild(CString(u"Field"));
        const bool side = IsSideField(field.id);
        // Measured from the screen where possible, so a width the user has dragged is saved and
        // not the one last set by code.
        const int extent = CurrentExtent(field);
        node->SetValue(CString(u"Id"), CVariant(field.id));
        node->SetValue(CString(u"Extent"), CVariant(extent));
        node->SetValue(CString(u"Minimized"), CVariant(field.minimized));
        node->SetValue(CString(u"SavedShown"), CVariant(field.savedShown));
        const auto sheds = GetSheds(field.id);
        for (size_t shed = 0; shed < sheds.size(); ++shed) {
            // The front as the tab strip shows it, from a member it shows;
            // of a shed hidden whole (its field minimised), the one last in
            // front.
            DNDockPane* front = nullptr;
            for (DNDockPane* member : sheds[shed])
                if (member->isVisible()) {
                    front = GetFrontPane(member);
                    break;
                }
            for (DNDockPane* member : sheds[shed])
                if (!front && m_fronts.count(member->GetId()))
                    front = member;
            // With neither a visible member nor a remembered front, the first tab is taken, so
            // every saved shed has exactly one front.
            if (!front)
                front = sheds[shed].front();
            for (size_t tab = 0; tab < sheds[shed].size(); ++tab) {
                const DNDockPane* pane = sheds[shed][tab];
                IClassProperty* paneNode = properties.AddChild(CString(u"Pane"));
                paneNode->SetValue(CString(u"Id"), CVariant(pane->GetId()));
                paneNode->SetValue(CString(u"Field"), CVariant(field.id));
                paneNode->SetValue(CString(u"Shed"), CVariant(static_cast<int>(shed)));
                paneNode->SetValue(CString(u"Tab"), CVariant(static_cast<int>(tab)));
                paneNode->SetValue(CString(u"Front"), CVariant(pane == front));
                // The size is the front's, because a tab behind another has stale geometry, and
                // each member of the shed gets the same number. It is 0 when the front is off
                // screen, which AddShed later reads as no request.
                paneNode->SetValue(CString(u"Size"), CVariant(front->isVisible() ? (side ? front->height() : front->width())
                                                                               : 0));
                paneNode->SetValue(CString(u"Number"), CVariant(pane->GetNumber()));
                paneNode->SetValue(CString(u"Visible"), CVariant(pane->IsPaneVisible()));
                paneNode->SetValue(CString(u"Collapsed"), CVariant(pane->IsCollapsed()));
                paneNode->SetValue(CString(u"CollapsePriority"), CVariant(pane->GetCollapsePriority()));
            }
        }
    }
}

// Returns false without having changed anything when the layout cannot be used. On success the
// fields are replaced by those of the layout, and the panes it names are taken out and docked
// afresh.
bool DNDockFarm::SetProperties(const IClassProperty& properties)
{
    CVariant value;
    CString format;
    int version = 0;
    if (!properties.GetValue(CString(u"Format"), value) || !value.ToString(format) || format != CString(kFormat))
        return false;
    // The version has to match exactly; there is no conversion from another one.
    if (!ReadInt(properties, u"Version", version) || version != kFormatVersion)
        return false;
    // Absent from older layouts: the farm's own flag holds.
    bool ignoreFixedSize = m_bIgnoreFixedSize;
    if (CVariant flag; properties.GetValue(CString(u"IgnoreFixedSize"), flag) && !flag.ToBool(ignoreFixedSize))
        return false;

    // Everything is read and checked before anything changes.
    std::vector<FieldState> fields;
    QVector<IClassProperty*> nodes;
    properties.GetChildren(CString(u"Field"), nodes);
    for (const IClassProperty* node : nodes) {
        FieldState field;
        if (!ReadInt(*node, u"Id", field.id) || AreaOf(field.id) == Qt::NoDockWidgetArea ||
            !ReadInt(*node, u"Extent", field.extent) || field.extent < 0 ||
            !ReadBool(*node, u"Minimized", field.minimized) || !ReadBool(*node, u"SavedShown", field.savedShown))
            return false;
        // Two entries for one field would leave it open which extent and flags hold, so the whole
        // layout is refused.
        for (const FieldState& other : fields)
            if (other.id == field.id)
                return false;
        fields.push_back(field);
    }
    if (fields.empty())
        return false;
    struct PaneState
    {
        DNDockPane* pane = nullptr;
        int field = 0;
        int shed = 0;
        int tab = 0;
        bool front = false;
        int size = 0;
        int number = 0;
        bool visible = true;
        bool collapsed = false;
        int priority = -1;
    };
    std::vector<PaneState> panes;
    nodes.clear();
    properties.GetChildren(CString(u"Pane"), nodes);
    std::set<int> ids;
    for (const IClassProperty* node : nodes) {
        int id = 0;
        PaneState state;
        if (!ReadInt(*node, u"Id", id) || !ReadInt(*node, u"Field", state.field) ||
            !ReadInt(*node, u"Shed", state.shed) || !ReadInt(*node, u"Tab", state.tab) ||
            !ReadBool(*node, u"Front", state.front) || !ReadInt(*node, u"Size", state.size) ||
            !ReadInt(*node, u"Number", state.number) || !ReadBool(*node, u"Visible", state.visible) ||
            !ReadBool(*node, u"Collapsed", state.collapsed) || !ids.insert(id).second)
            return false;
        // A pane may only name a field that the layout itself lists; the fields the farm has at
        // the moment do not count.
        const bool known = std::any_of(fields.begin(), fields.end(),
                                       [&](const FieldState& field) { return field.id == state.field; });
        if (!known || state.shed < 0 || state.tab < 0 || state.size < 0)
            return false;
        // Older layouts carry no priority: the pane keeps its own.
        if (CVariant priority; node->GetValue(CString(u"CollapsePriority"), priority) &&
                               (!ReadInt(*node, u"CollapsePriority", state.priority) || state.priority < 0))
            return false;
        // A pane this program no longer has is passed over.
        state.pane = PaneFromId(id);
        // The lookup comes after the checks, so a malformed entry refuses the layout even when its
        // pane is unknown here.
        if (state.pane)
            panes.push_back(state);
    }
    if (!m_pFrame)
        return false;

    // Their fronts are the layout's: hidden, a pane does not know its group
    // to give up the front of.
    for (const PaneState& state : panes) {
        // All the panes are taken out before any is docked, so that no old tab group survives into
        // the new arrangement.
        DetachPane(state.pane);
        m_fronts.erase(state.pane->GetId());
    }
    m_fields = fields;
    // These records describe the sheds of the previous layout and would otherwise be used for a
    // field of the new one.
    m_minimizedSheds.clear();
    // Sorting by field, shed and tab makes each shed one unbroken run in tab order. Entries
    // (1,0,1), (1,1,0), (1,0,0) become (1,0,0), (1,0,1), (1,1,0), which is a shed of two tabs
    // followed by a shed of one.
    std::stable_sort(panes.begin(), panes.end(), [](const PaneState& a, const PaneState& b) {
        return std::tie(a.field, a.shed, a.tab) < std::tie(b.field, b.shed, b.tab);
    });
    for (size_t first = 0; first < panes.size();) {
        size_t end = first;
        std::vector<DNDockPane*> shed;
        DNDockPane* front = nullptr;
        int size = 0;
        while (end < panes.size() && panes[end].field == panes[first].field && panes[end].shed == panes[first].shed) {
            const PaneState& state = panes[end];
            state.pane->SetNumber(state.number);
            // The wanted visibility has to be in place before AddShed, which looks for a pane
            // meant to show when it sets the sizes.
            state.pane->SetVisible(state.visible, false);
            shed.push_back(state.pane);
            if (state.front)
                front = state.pane;
            // The largest size in the shed counts, so one member saved with 0 does not cancel the
            // request of the others.
            size = std::max(size, state.size);
            ++end;
        }
        const bool side = IsSideField(panes[first].field);
        AddShed(panes[first].field, shed, front, side ? CSize(0, size) : CSize(size, 0));
        // The panes of a minimised field are docked but hidden, so their groups are recorded here
        // just as Minimize would have done. Saving straight after loading then still finds the
        // sheds.
        if (IsMinimize(panes[first].field)) {
            std::vector<int>& ids = m_minimizedSheds[panes[first].field].emplace_back();
            for (const DNDockPane* pane : shed)
                ids.push_back(pane->GetId());
        }
        first = end;
    }
    // Has to follow the detaching above, which clears the collapsed flag. A priority of -1 means
    // the layout had none.
    for (const PaneState& state : panes) {
        state.pane->SetCollapsed(state.collapsed);
        if (state.priority >= 0)
            state.pane->SetCollapsePriority(state.priority);
    }
    m_bIgnoreFixedSize = ignoreFixedSize;
    for (const auto& [id, pane] : m_panes)
        pane->SetFixedSizeIgnored(ignoreFixedSize);
    UpdateLayout();
    // UpdateLayout records as fronts whatever tabs the window happens to show, so the layout's own
    // fronts are set after it and have the last word.
    for (const PaneState& state : panes)
        if (state.front)
            SetFrontPane(state.pane);
    if (m_pFrame->isVisible())
        ApplyFieldExtents();
    return true;
}

bool DNDockFarm::Load(const QString&)
{
    // Layouts of the older format are not read; the caller falls back to
    // the default workspace.
    return false;
}

// The caller owns the menu. A collapsed shed offers to expand but shows none of its front pane's
// commands.
QMenu* DNDockFarm::BuildShedMenu(DNDockPane* pane)
{
    auto* menu = new QMenu;
    if (!IsShedCollapsed(pane)) {
        DockMenus::AddCommand(*menu, kCollapseCommand, LoadResString(2051).ToQString());
        DNDockPane* front = GetFrontPane(pane);
        if (QMenu* tabMenu = front ? front->GetTabMenu() : nullptr) {
            menu->addSeparator();
            // The entries are copied into the shed's menu, so the tab's menu, which belongs to the
            // caller of GetTabMenu, can go at once.
            DockMenus::AppendCopy(*menu, *tabMenu);
            delete tabMenu;
        }
    } else {
        DockMenus::AddCommand(*menu, kExpandCommand, LoadResString(2052).ToQString());
    }
    AddShedMenuItems(pane, *menu);
    if (QMenu* generic = DockMenus::NamedMenu(CString(u"DornelDockTabGeneric"))) {
        DockMenus::AppendCopy(*menu, *generic);
        delete generic;
    }
    DockMenus::AddCommand(*menu, kHelpCommand, LoadResString(2053).ToQString());
    return menu;
}

// Adds nothing here; a derived farm can put its own entries between the front pane's commands and
// the generic ones.
void DNDockFarm::AddShedMenuItems(DNDockPane*, QMenu&) {}

void DNDockFarm::ShowShedMenu(DNDockPane* pane, const QPoint& global)
{
    if (!pane)
        return;
    // Set before the menu is built and the command sent, so that a handler asking GetCurrentPane
    // gets the shed the menu was opened on. It stays set after the menu closes.
    m_pCurrentPane = pane;
    std::unique_ptr<QMenu> menu(BuildShedMenu(pane));
    if (VUICommandBars* bars = DockMenus::GetCommandBars())
        bars->UpdateMenu(*menu);
    const UINT id = TrackMenu(*menu, global);
    // An id of 0 means that nothing was chosen.
    if (id != 0 && m_pCommands)
        VUICommandBars::DispatchCommand(*m_pCommands, id);
}

DNDockPane* DNDockFarm::GetCurrentPane() const
{
    // The shed whose menu was opened last takes precedence over the keyboard focus. Its present
    // front is returned, since another tab may have been chosen meanwhile.
    if (m_pCurrentPane)
        return GetFrontPane(m_pCurrentPane);
    for (const auto& [id, pane] : m_panes)
        if (pane->isAncestorOf(QApplication::focusWidget()))
            return pane;
    return nullptr;
}

UINT DNDockFarm::TrackMenu(QMenu& menu, const QPoint& global)
{
    return DockMenus::CommandOf(menu.exec(global));
}

DNDockPane* DNDockFarm::GetPane(int) const
{
    return nullptr;
}

DNDockDialogBase* DNDockFarm::GetPanel(int) const
{
    return nullptr;
}

void DNDockFarm::WatchTabBars()
{
    if (!m_pFrame)
        return;
    // Tab bars appear as groups form, so this runs again after layout changes. Installing the same
    // filter on a bar twice does not make it run twice.
    for (QTabBar* bar : m_pFrame->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
        bar->installEventFilter(this);
}

void DNDockFarm::ApplyFieldExtents()
{
    for (const FieldState& field : m_fields)
        ApplyFieldExtent(field);
}

void DNDockFarm::ApplyFieldExtent(const FieldState& field)
{
    if (!m_pFrame || field.extent <= 0)
        return;
    for (DNDockPane* pane : GetRegisteredPanes()) {
        if (GetPaneField(pane) != field.id || !pane->IsPaneVisible() || pane->IsSuppressed())
            continue;
        // One showing pane is enough, because all the sheds of a field share its extent; hence the
        // break.
        m_pFrame->resizeDocks({pane}, {field.extent}, IsSideField(field.id) ? Qt::Horizontal : Qt::Vertical);
        break;
    }
}

int DNDockFarm::CurrentExtent(const FieldState& field) const
{
    // The field's extent as the user left it, where a pane shows it. A tab
    // behind another keeps a stale geometry: only a group's front pane is
    // measured.
    const bool side = IsSideField(field.id);
    // With no pane on screen, as in a minimised field, the stored extent is the answer.
    for (DNDockPane* pane : GetRegisteredPanes())
        if (GetPaneField(pane) == field.id && pane->isVisible() && GetFrontPane(pane) == pane)
            return side ? pane->width() : pane->height();
    return field.extent;
}

bool DNDockFarm::eventFilter(QObject* watched, QEvent* event)
{
    // The call is queued so that it runs after the window has handled its show event, when its
    // layout no longer overrides the sizes.
    if (watched == m_pFrame && event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, [this] { ApplyFieldExtents(); }, Qt::QueuedConnection);
    if (event->type() == QEvent::ContextMenu) {
        if (auto* bar = qobject_cast<QTabBar*>(watched)) {
            auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            // A click beside the tabs finds no pane, and the event goes on to the bar as usual.
            // Returning true after the menu keeps the bar from handling the same click again.
            if (DNDockPane* pane = PaneAtTab(*bar, bar->tabAt(menuEvent->pos()))) {
                ShowShedMenu(pane, menuEvent->globalPos());
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
