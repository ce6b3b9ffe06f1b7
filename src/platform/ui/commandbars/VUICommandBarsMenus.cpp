// The menus the user puts on toolbars: the menu bar's own, and menus of the
// user's making filled with the commands dropped on them.
#include "platform/ui/commandbars/VUICommandBars.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/MenuMnemonics.h"
#include "platform/ui/commandbars/VUIMenuResource.h"

namespace {

// The names of the user's menus as they are made.
constexpr UINT kNewMenuName = 9162;
constexpr UINT kSplitMenuName = 9236;

// Menu control ids run in order: the plain user menus, then the split ones, then the menu bar's
// own. The upper bound is therefore the first id that is no longer a user's menu.
bool IsSplitMenu(UINT id)
{
    return id >= VUICommandBars::kFirstSplitMenu && id < VUICommandBars::kFirstBuiltInMenu;
}

} // namespace

// An empty result means the id names no menu here: it is not a menu control, no menu resource is
// set, or the place is past the top level or not a popup. InsertMenuControl relies on that to
// refuse the id.
QString VUICommandBars::MenuCaption(UINT id) const
{
    if (IsUserMenu(id))
        return LoadResString(IsSplitMenu(id) ? kSplitMenuName : kNewMenuName).ToQString();
    const VUIMenuResource* menu = IsMenuControl(id) ? VUIMenuResource::Find(m_nMenuId) : nullptr;
    // For an id below the built-in range the unsigned difference wraps to a huge number. That does
    // no harm, as the menu is null then and is tested first. The first built-in id gives 0, the
    // next 1.
    const std::size_t top = id - kFirstBuiltInMenu;
    if (!menu || top >= menu->GetItems().size())
        return QString();
    const VUIMenuResource::Item& item = menu->GetItems()[top];
    if (item.m_kind != VUIMenuResource::Item::Popup)
        return QString();
    // Only the part before a tab is kept, so a text such as "Tools\tCtrl+T" gives "Tools".
    return WithoutMnemonics(item.m_strText).section(QLatin1Char('\t'), 0, 0);
}

// Tries the 0x100 ids of the kind in rising order and takes the first that no toolbar holds as a
// control, so the id of a removed menu can come back.
UINT VUICommandBars::NewMenuId(bool split) const
{
    const UINT first = split ? kFirstSplitMenu : kFirstNewMenu;
    for (UINT id = first; id < first + 0x100; ++id) {
        const bool used = std::any_of(m_bars.begin(), m_bars.end(), [&](const auto& bar) {
            const CXTPCommandBar* commandBar = GetCommandBar(*bar.second);
            return commandBar && commandBar->FindControl(id);
        });
        if (!used)
            return id;
    }
    return 0;
}

// Builds the button, its menu and the popup control first, then places them twice at the same
// spot: as an action on the Qt bar and as a control of the command bar. The two orders must agree,
// since indexes count controls while the user sees actions.
bool VUICommandBars::InsertMenuControl(QToolBar& bar, int index, UINT id)
{
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    const QString caption = MenuCaption(id);
    if (!commandBar || caption.isEmpty())
        return false;
    const bool split = IsSplitMenu(id);
    auto* button = new QToolButton(&bar);
    button->setObjectName(QStringLiteral("menu-%1").arg(id));
    button->setPopupMode(split ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    button->setText(caption);
    button->setToolTip(caption);
    auto* menu = new QMenu(button);
    button->setMenu(menu);
    auto made = std::make_unique<CXTPControlPopup>(id, commandBar);
    // The handlers below capture this reference. It outlives the move of the pointer into the
    // command bar, because the control itself stays where it is on the heap.
    CXTPControlPopup& popup = *made;
    popup.SetCaption(caption);
    popup.SetButton(button);
    CXTPCommandBar& items = popup.CreateCommandBar(menu);
    if (split) {
        popup.SetType(CXTPControl::kTypeSplitButtonPopup);
        popup.SetUserFlags(CXTPControl::kAdoptsChosenItem);
        popup.SetStyle(CXTPControl::kStyleIcon);
        popup.SetIconID(kSplitMenuIcon);
        button->setIcon(CommandIcons::Icon(kSplitMenuIcon));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // The face runs the item last chosen; before one is, it opens the
        // menu.
        QObject::connect(button, &QToolButton::clicked, this, [this, &popup, button] {
            if (popup.GetExecuteID() > 0)
                Execute(m_target, popup);
            else
                button->showMenu();
        });
    } else {
        popup.SetType(CXTPControl::kTypePopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    if (IsUserMenu(id)) {
        // The flag is read at each choice, so only a menu that adopts its items takes the chosen
        // one over, and it does so before the command runs.
        items.SetExecuteHandler([this, &popup](CXTPControl& item) {
            if (popup.GetUserFlags() & CXTPControl::kAdoptsChosenItem)
                popup.TakeOver(item);
            Execute(m_target, item);
        });
        QObject::connect(menu, &QMenu::aboutToShow, this,
                         [this, menu, &items] { UpdateControls(menu->actions(), &items); });
    } else {
        // A built-in menu's items share the bars' actions, so it needs no execute handler of its
        // own. The index is the one MenuCaption has already found to be a popup.
        FillPopup(*menu, m_nMenuId, int(id - kFirstBuiltInMenu));
    }
    auto* entry = new QWidgetAction(&bar);
    // The action owns the button from here on, and the button owns its menu.
    entry->setDefaultWidget(button);
    entry->setText(caption);
    entry->setIconText(caption);
    // Looks for the first control from the index on that has an action. With none, or an index
    // past the end, this stays null and the bar appends the entry. It must run before the new
    // control goes in, while the indexes still count the old controls.
    QAction* before = nullptr;
    for (int i = index; i < commandBar->GetCount() && !before; ++i)
        before = commandBar->EntryOf(*commandBar->GetAt(i));
    bar.insertAction(before, entry);
    CXTPControl& placed = commandBar->Insert(index, std::move(made), entry);
    placed.SetAction(entry);
    return true;
}

// A command already in the menu counts as success but keeps its place, and the bar is not marked
// as changed.
bool VUICommandBars::AddMenuItem(QToolBar& bar, int index, UINT command)
{
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    auto* popup = commandBar ? dynamic_cast<CXTPControlPopup*>(commandBar->GetAt(index)) : nullptr;
    // A 0 is refused here, so these menus get no separators, and so is a menu control's id, so one
    // menu cannot be dropped into another.
    if (!popup || !IsUserMenu(popup->GetID()) || !popup->GetCommandBar() || command == 0 || command > 0xffffu ||
        IsMenuControl(command) || CommandTip(command).isEmpty())
        return false;
    CXTPCommandBar& items = *popup->GetCommandBar();
    if (items.FindControl(command))
        return true;
    if (std::size_t(items.GetCount()) >= CommandBarsLayout::kMostButtons)
        return false;
    MarkCustomised(bar);
    items.InsertButton(items.GetCount(), command, CommandTip(command), false);
    return true;
}

bool VUICommandBars::SetMenuItems(QToolBar& bar, int index, const std::vector<UINT>& items)
{
    CXTPCommandBar* commandBar = GetCommandBar(bar);
    auto* popup = commandBar ? dynamic_cast<CXTPControlPopup*>(commandBar->GetAt(index)) : nullptr;
    if (!popup || !IsUserMenu(popup->GetID()) || !popup->GetCommandBar())
        return false;
    // An equal list stops here, so putting back what is already there does not mark the bar as
    // customised.
    if (GetMenuItems(bar, index) == items)
        return true;
    CXTPCommandBar& held = *popup->GetCommandBar();
    while (held.GetCount() > 0)
        held.Remove(held.GetCount() - 1);
    // Refused items are passed over and the answer is still true: 100, 0, 100, 200 leaves 100 and
    // 200 when both have text.
    for (const UINT item : items)
        AddMenuItem(bar, index, item);
    return true;
}

// Empty both for a user's menu without items and for a control that is no user's menu, a built-in
// one included.
std::vector<UINT> VUICommandBars::GetMenuItems(const QToolBar& bar, int index) const
{
    const CXTPCommandBar* commandBar = GetCommandBar(bar);
    const auto* popup = commandBar ? dynamic_cast<const CXTPControlPopup*>(commandBar->GetAt(index)) : nullptr;
    std::vector<UINT> items;
    if (popup && IsUserMenu(popup->GetID()) && popup->GetCommandBar())
        for (int i = 0; i < popup->GetCommandBar()->GetCount(); ++i)
            items.push_back(popup->GetCommandBar()->GetAt(i)->GetID());
    return items;
}

int VUICommandBars::ControlIndexAt(const QToolBar& bar, const QPoint& at) const
{
    const CXTPCommandBar* commandBar = GetCommandBar(bar);
    for (int i = 0; commandBar && i < commandBar->GetCount(); ++i) {
        QAction* entry = commandBar->EntryOf(*commandBar->GetAt(i));
        const QWidget* button = entry ? bar.widgetForAction(entry) : nullptr;
        // The button is a child of the bar, so its geometry is in the bar's coordinates like the
        // point. A control hidden on its own is skipped but still counts in the index returned.
        if (button && !button->isHidden() && button->geometry().contains(at))
            return i;
    }
    return -1;
}
