#pragma once

#include <QString>

#include "platform/mfc/Types.h"

class QAction;
class QMenu;

// The studio menus' "FontStyles" popups that the text tabs show (the
// font's menu, the search keywords, a style's menu, Reset Formatting).
namespace FontStylesMenu {

// The popup of the name, each command carrying its id; null when the menu
// resource lacks it. The caller owns it.
QMenu* Popup(const QString& name);
// The menu's item of the command, or null.
QAction* Action(QMenu& menu, UINT id);

} // namespace FontStylesMenu
