/*
 * Turns one sub-menu of a context-menu resource into Qt actions, wiring each to the caller's two
 * callbacks.
 */
#include "gallery/ui/dialogs/GalleryPopupMenu.h"

#include <QAction>
#include <QMenu>

#include "platform/ui/commandbars/VUIMenuResource.h"

namespace GalleryPopupMenu {

namespace {
constexpr UINT kContextMenus = 1050;
}

bool Fill(QMenu& menu, Popup popup, const std::function<bool(UINT)>& isEnabled,
          const std::function<void(UINT)>& run)
{
    const VUIMenuResource* resource = VUIMenuResource::Find(kContextMenus);
    if (!resource)
        return false;
    // isEnabled is asked just once per item, while the menu is filled. run is copied into each
    // connection, because an action may be triggered long after Fill has returned.
    return resource->FillPopup(
        int(popup), menu, [&menu, &isEnabled, &run](const VUIMenuResource::Item& item) {
            auto* action = new QAction(item.m_strText, &menu);
            const UINT command = item.m_nID;
            action->setData(command);
            action->setEnabled(isEnabled(command));
            QObject::connect(action, &QAction::triggered, &menu, [run, command] { run(command); });
            return action;
        });
}

} // namespace GalleryPopupMenu
