/*
 * Builds the frame's menus and tool bars from command ids and routes them to one command target.
 * GetAction makes a single QAction per id, which menus and bars share, so its text, shortcut and
 * state are common to both. Triggering it goes through DispatchCommand. States are refreshed from
 * the target at two moments: a menu's when it is about to show, and the visible bars' whenever
 * UpdateCommandUI is called.
 */
#include "platform/ui/VUICommandBars.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <stdexcept>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/CActionCmdUI.h"
#include "platform/ui/VUIMenuResource.h"

VUICommandBars::VUICommandBars(QMainWindow& frame, CCmdTarget& target)
    : QObject(&frame), m_frame(frame), m_target(target)
{
}

VUICommandBars::~VUICommandBars() = default;

// Commands are started from Qt signals, and an exception must not travel through Qt's event
// handling. Both kinds are therefore caught and reported here; one that isn't a std::exception is
// reported as a runtime_error in its place.
void VUICommandBars::DispatchCommand(CCmdTarget& target, UINT id)
{
    try {
        target.OnCmdMsg(id, CN_COMMAND);
    } catch (const std::exception& error) {
        CCmdTarget::ReportException(error);
    } catch (...) {
        CCmdTarget::ReportException(std::runtime_error("unknown exception"));
    }
}

QAction* VUICommandBars::GetAction(UINT id)
{
    const auto it = m_actions.find(id);
    if (it != m_actions.end())
        return it->second;
    auto* action = new QAction(&m_frame);
    action->setData(id);
    action->setObjectName(QStringLiteral("command-%1").arg(id));
    const QString prompt = LoadResStringWithPlaceholders(id).ToQString();
    // The prompt holds the status text, a line break and the short tip: "Opens a file\nOpen" gives
    // the status "Opens a file" and the tip "Open". Without a break the whole prompt serves as
    // both, and with an empty prompt the action shows its id.
    const QString status = prompt.section(QLatin1Char('\n'), 0, 0);
    const QString tip = prompt.contains(QLatin1Char('\n')) ? prompt.section(QLatin1Char('\n'), 1) : status;
    action->setText(tip.isEmpty() ? QString::number(id) : tip);
    action->setStatusTip(status);
    action->setToolTip(tip);
    QObject::connect(action, &QAction::triggered, this, [this, id] { DispatchCommand(m_target, id); });
    m_actions.emplace(id, action);
    return action;
}

void VUICommandBars::WatchMenu(QMenu& menu)
{
    // Holding the menu by reference works because the connection ends when the menu is destroyed.
    QObject::connect(&menu, &QMenu::aboutToShow, this, [this, &menu] { UpdateMenu(menu); });
}

bool VUICommandBars::SetMenu(const CString& name, UINT menuId)
{
    const VUIMenuResource* resource = VUIMenuResource::Find(menuId);
    // Checked before the bar is cleared, so an unknown id leaves the present menu in place.
    if (!resource)
        return false;
    QMenuBar* bar = m_frame.menuBar();
    bar->clear();
    bar->setAccessibleName(name.ToQString());
    resource->Fill(*bar, [this](const VUIMenuResource::Item& item) {
        QAction* action = GetAction(item.m_nID);
        // This replaces the text GetAction took from the prompt, on the shared action.
        action->setText(item.m_strText);
        if (!item.m_strShortcut.isEmpty())
            action->setShortcut(QKeySequence(item.m_strShortcut));
        return action;
    });
    // The search is recursive, so nested submenus are watched too.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        WatchMenu(*menu);
    return true;
}

bool VUICommandBars::FillPopup(QMenu& menu, UINT menuId, int index)
{
    const VUIMenuResource* resource = VUIMenuResource::Find(menuId);
    if (!resource)
        return false;
    const bool filled = resource->FillPopup(index, menu, [this](const VUIMenuResource::Item& item) {
        QAction* action = GetAction(item.m_nID);
        action->setText(item.m_strText);
        return action;
    });
    WatchMenu(menu);
    for (QMenu* sub : menu.findChildren<QMenu*>())
        WatchMenu(*sub);
    return filled;
}

QToolBar* VUICommandBars::Add(const CString& name, int position, UINT barId)
{
    // A bar id can be used once: a second Add gives null and leaves the first bar as it is.
    if (m_bars.count(barId))
        return nullptr;
    auto* bar = new QToolBar(name.ToQString(), &m_frame);
    bar->setObjectName(QStringLiteral("bar-%1").arg(barId));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Any position other than Left, Right or Bottom falls to the top area, Floating included.
    const Qt::ToolBarArea area = position == Left     ? Qt::LeftToolBarArea
                                 : position == Right  ? Qt::RightToolBarArea
                                 : position == Bottom ? Qt::BottomToolBarArea
                                                      : Qt::TopToolBarArea;
    if (area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea)
        bar->setOrientation(Qt::Vertical);
    m_frame.addToolBar(area, bar);
    // A floating bar starts hidden; the user shows it where it is wanted.
    if (position == Floating)
        bar->hide();
    m_bars.emplace(barId, bar);
    return bar;
}

bool VUICommandBars::SetButtons(QToolBar& bar, const UINT* ids, int count)
{
    if (!ids || count <= 0)
        return false;
    for (int i = 0; i < count; ++i) {
        // An id of 0 stands for a separator: {10, 0, 11} gives a button, a separator and a button.
        if (ids[i] == 0) {
            bar.addSeparator();
            continue;
        }
        QAction* action = GetAction(ids[i]);
        bar.addAction(action);
        // The button shows the short prompt, the menu its own text.
        action->setIconText(action->toolTip());
    }
    return true;
}

QToolBar* VUICommandBars::GetToolBar(UINT barId) const
{
    const auto it = m_bars.find(barId);
    return it == m_bars.end() ? nullptr : it->second;
}

// The bar is added to whichever area holds the neighbour, so the neighbour must already be docked
// in this frame.
void VUICommandBars::DockRightOf(QToolBar& bar, QToolBar& neighbour)
{
    const Qt::ToolBarArea area = m_frame.toolBarArea(&neighbour);
    m_frame.addToolBar(area, &bar);
}

void VUICommandBars::UpdateCommandUI()
{
    for (const auto& [barId, bar] : m_bars) {
        // Hidden bars are passed over to save asking the target; a bar shown later gets its states
        // at the next call.
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            if (action->isSeparator() || CActionCmdUI::CommandIdOf(*action) == 0)
                continue;
            CActionCmdUI ui(*action);
            ui.DoUpdate(&m_target, true);
        }
    }
}

void VUICommandBars::UpdateMenu(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        // An entry that opens a submenu is not a command; the submenu's own entries are updated
        // when it is about to show.
        if (action->isSeparator() || action->menu() || CActionCmdUI::CommandIdOf(*action) == 0)
            continue;
        CActionCmdUI ui(*action);
        ui.DoUpdate(&m_target, true);
    }
}

void VUICommandBars::SetToolBarSite(QToolBar& bar, ContextToolbarSite* site)
{
    // A null site removes the entry, so GetToolBarSite answers null for that bar again.
    if (site)
        m_sites[&bar] = site;
    else
        m_sites.erase(&bar);
}

ContextToolbarSite* VUICommandBars::GetToolBarSite(const QToolBar& bar) const
{
    const auto found = m_sites.find(&bar);
    return found == m_sites.end() ? nullptr : found->second;
}
