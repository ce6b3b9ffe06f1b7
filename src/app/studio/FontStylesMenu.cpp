/*
 * Builds a QMenu from a named popup nested under the resource's "FontStyles" popup and finds its
 * actions by command id; the id travels in each action's data, set by Popup and read by Action.
 */
#include "app/studio/FontStylesMenu.h"

#include <QMenu>

#include "platform/ui/commandbars/VUIMenuResource.h"

namespace FontStylesMenu {

namespace {
constexpr UINT kStudioMenus = 1048;
} // namespace

QMenu* Popup(const QString& name)
{
    const VUIMenuResource* menus = VUIMenuResource::Find(kStudioMenus);
    if (!menus)
        return nullptr;
    // The search goes on past a "FontStyles" popup that lacks the name.
    for (const VUIMenuResource::Item& item : menus->GetItems()) {
        if (item.m_kind != VUIMenuResource::Item::Popup || item.m_strText != QStringLiteral("FontStyles"))
            continue;
        for (const VUIMenuResource::Item& popup : item.m_children) {
            if (popup.m_kind != VUIMenuResource::Item::Popup || popup.m_strText != name)
                continue;
            auto* menu = new QMenu;
            VUIMenuResource::FillItems(popup.m_children, *menu, [menu](const VUIMenuResource::Item& command) {
                QAction* action = menu->addAction(command.m_strText);
                action->setData(command.m_nID);
                return action;
            });
            return menu;
        }
    }
    return nullptr;
}

QAction* Action(QMenu& menu, UINT id)
{
    // Covers the menu's own actions, not those inside submenus.
    for (QAction* action : menu.actions())
        if (action->data().toUInt() == id)
            return action;
    return nullptr;
}

} // namespace FontStylesMenu
