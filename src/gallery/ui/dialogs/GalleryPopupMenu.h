#pragma once

#include <functional>

#include "platform/mfc/Types.h"

class QMenu;

namespace GalleryPopupMenu {

// The editor's pop-ups are sub-menus of the context-menu table.
enum Popup
{
    Twain = 22,
    ImageList = 24
};

// Fills menu with that pop-up's items; each carries its command id as data,
// is enabled as isEnabled says and runs run when chosen. False when the
// table lacks the pop-up.
bool Fill(QMenu& menu, Popup popup, const std::function<bool(UINT)>& isEnabled,
          const std::function<void(UINT)>& run);

} // namespace GalleryPopupMenu
