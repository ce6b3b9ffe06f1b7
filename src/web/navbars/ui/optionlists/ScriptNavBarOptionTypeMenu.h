#pragma once

#include "platform/mfc/Types.h"

class QMenu;
class QPoint;
class QWidget;
class ScriptNavBarOption;

// The add-option popup: the 25 option types in the designer's order, with
// the command ids 51000 to 51024 and the class name as each entry's data.
struct ScriptNavBarOptionTypeEntry
{
    const char16_t* label;
    const char* className;
};

constexpr UINT kFirstOptionTypeCommand = 51000;
constexpr int kOptionTypeCount = 25;
// The entry of row 0 to 24.
const ScriptNavBarOptionTypeEntry& GetOptionTypeEntry(int row);

// Fills the menu with the entries.
void FillOptionTypeMenu(QMenu& menu);
// A new option of the type of the command id (the caller owns it); null
// for an id outside the menu or a class that is not an option.
ScriptNavBarOption* CreateOptionForCommand(UINT id);
// Opens the popup above the screen point and creates the chosen type.
ScriptNavBarOption* ChooseOptionType(QWidget* owner, const QPoint& screenPoint);
