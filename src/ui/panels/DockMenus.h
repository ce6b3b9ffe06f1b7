#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CCmdTarget;
class QAction;
class QMenu;
class VUICommandBars;

// The studio's menus: the named menus of the menu manager built on the main
// frame's bars, items copied from one menu into another, and the command an
// item carries.
class DockMenus
{
public:
    // The bars the named menus are built on; null: none can be built.
    static void SetCommandBars(VUICommandBars* bars);
    static VUICommandBars* GetCommandBars();

    // A new menu (the caller owns it) of the named menu's items; null when
    // there are no bars or no such menu.
    static QMenu* NamedMenu(const CString& name);
    // An item with the command and its text (at most 1,024 characters).
    static QAction* AddCommand(QMenu& menu, UINT id, const QString& text);
    // A copy of every item of the source: sub-menus as sub-menus with the
    // same items, separators, and each command with its number and text.
    static void AppendCopy(QMenu& target, const QMenu& source);
    // The command of an item; 0 for a separator or a sub-menu.
    static UINT CommandOf(const QAction* action);

    static constexpr int kMaxText = 1024;
};
