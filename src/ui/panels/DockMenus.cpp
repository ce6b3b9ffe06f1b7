/*
 * Makes plain copies of the menu manager's named menus, with each command's number kept in its
 * action's data. NamedMenu has the menu built on the main bars, AppendCopy walks it, and
 * AddCommand creates the items. CommandOf reads the number back, so it and AddCommand have to
 * agree on where it is kept.
 */
#include "ui/panels/DockMenus.h"

#include <QMenu>

#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"

void DockMenus::SetCommandBars(VUICommandBars* bars)
{
    VUICommandBars::SetMain(bars);
}

VUICommandBars* DockMenus::GetCommandBars()
{
    return VUICommandBars::GetMain();
}

QMenu* DockMenus::NamedMenu(const CString& name)
{
    VUICommandBars* bars = VUICommandBars::GetMain();
    if (!bars)
        return nullptr;
    QMenu* built = VUIMenuMgr::Instance()->GetDefaultMenuWithGarbageCollect(name, *bars, nullptr);
    if (!built)
        return nullptr;
    // The manager's menu deletes itself once shown; ours lives as long as
    // its caller keeps it, so the items are copied into a plain one.
    auto* menu = new QMenu;
    menu->setObjectName(built->objectName());
    AppendCopy(*menu, *built);
    // The copy has its own actions and sub-menus, so nothing in it refers to the menu deleted
    // here.
    delete built;
    return menu;
}

QAction* DockMenus::AddCommand(QMenu& menu, UINT id, const QString& text)
{
    QAction* action = menu.addAction(CommandIcons::Icon(id), text.left(kMaxText));
    action->setData(id);
    return action;
}

void DockMenus::AppendCopy(QMenu& target, const QMenu& source)
{
    for (QAction* action : source.actions()) {
        if (action->isSeparator()) {
            target.addSeparator();
        } else if (QMenu* sub = action->menu()) {
            QMenu* copy = target.addMenu(sub->title().left(kMaxText));
            // Each level of sub-menus is one more recursive call, so nesting is kept as it stands
            // in the source.
            AppendCopy(*copy, *sub);
        } else {
            QAction* item = AddCommand(target, CommandOf(action), action->text());
            item->setCheckable(action->isCheckable());
            item->setChecked(action->isChecked());
            item->setEnabled(action->isEnabled());
        }
    }
}

UINT DockMenus::CommandOf(const QAction* action)
{
    if (!action || action->isSeparator() || action->menu())
        return 0;
    bool ok = false;
    const UINT id = action->data().toUInt(&ok);
    // Data that does not convert to an unsigned number counts as no command.
    return ok ? id : 0;
}
