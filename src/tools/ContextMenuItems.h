#pragma once

#include "platform/mfc/Types.h"

class DornelView;
class QAction;
class QMenu;

// Edits of a shared context menu by command, as the tools make them before
// showing it: the items carry their command in the action's data.
namespace ContextMenuItems {

// The item of the command directly in the menu (not in a submenu).
QAction* Find(QMenu& menu, UINT id);
void Remove(QMenu& menu, UINT id);
// Taken out with the separator before it when separators stand on both
// sides, so that no two meet.
void RemoveWithSeparator(QMenu& menu, UINT id);
// The frame's action of the command, under the text of the string; null
// without a main frame.
QAction* CommandItem(UINT id, UINT textId);
// The item of one command becomes another's, with the string's text, in
// the same place; false when the menu lacks it.
bool Replace(QMenu& menu, UINT id, UINT newId, UINT textId);
// The command's item, with the string's text, goes before the item of
// another command; false when the menu lacks that one.
bool InsertBefore(QMenu& menu, UINT beforeId, UINT id, UINT textId);
// The Arrange submenu (the one whose first item is Send to Back) gives way
// to the view's shared menu of attached objects under the Align title.
void ReplaceArrangeWithAlign(QMenu& menu, DornelView& view);

} // namespace ContextMenuItems
