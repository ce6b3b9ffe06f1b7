/*
 * Finds, removes, replaces and inserts menu items by the command id kept in the action's data. The
 * edits by id start from Find and do nothing when it fails. New items come from CommandItem, which
 * hands out the main frame's own action rather than a copy, so a changed text shows wherever else
 * that action is used. ReplaceArrangeWithAlign works on a submenu instead, and knows it by its
 * first item.
 */
#include "tools/ContextMenuItems.h"

#include <QAction>
#include <QMenu>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {
constexpr UINT kSendToBack = 34063;
constexpr UINT kAlignTitle = 7135;
} // namespace

namespace ContextMenuItems {

QAction* Find(QMenu& menu, UINT id)
{
    // Separators are passed over because one without data reads as 0 and would match an id of 0.
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && !action->menu() && action->data().toUInt() == id)
            return action;
    return nullptr;
}

void Remove(QMenu& menu, UINT id)
{
    if (QAction* action = Find(menu, id))
        menu.removeAction(action);
}

void RemoveWithSeparator(QMenu& menu, UINT id)
{
    QAction* action = Find(menu, id);
    if (!action)
        return;
    const QList<QAction*> actions = menu.actions();
    const qsizetype at = actions.indexOf(action);
    // With separator, item, separator in a row, the first separator goes with the item. An item at
    // either end of the menu is taken out alone.
    if (at > 0 && at + 1 < actions.size() && actions[at - 1]->isSeparator() && actions[at + 1]->isSeparator())
        menu.removeAction(actions[at - 1]);
    menu.removeAction(action);
}

QAction* CommandItem(UINT id, UINT textId)
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    VUICommandBars* bars = frame ? frame->GetCommandBars() : nullptr;
    if (!bars)
        return nullptr;
    QAction* action = bars->GetAction(id);
    const QStringList parts = LoadResString(textId).ToQString().split(QLatin1Char('\n'));
    // A string such as "Long text\nShort" gives "Short". split returns at least one part, so
    // constLast has something to read; an empty part leaves the action's text alone.
    if (!parts.constLast().isEmpty())
        action->setText(parts.constLast());
    return action;
}

bool Replace(QMenu& menu, UINT id, UINT newId, UINT textId)
{
    QAction* old = Find(menu, id);
    QAction* item = old ? CommandItem(newId, textId) : nullptr;
    if (!item)
        return false;
    menu.insertAction(old, item);
    if (item != old)
        menu.removeAction(old);
    return true;
}

bool InsertBefore(QMenu& menu, UINT beforeId, UINT id, UINT textId)
{
    QAction* before = Find(menu, beforeId);
    QAction* item = before ? CommandItem(id, textId) : nullptr;
    if (!item)
        return false;
    menu.insertAction(before, item);
    return true;
}

void ReplaceArrangeWithAlign(QMenu& menu, DornelView& view)
{
    for (QAction* action : menu.actions())
        if (QMenu* sub = action->menu();
            sub && !sub->actions().isEmpty() && sub->actions().first()->data().toUInt() == kSendToBack) {
            QMenu* align = view.GetDefaultContextMenu(CString(u"GlyphObject"));
            if (!align)
                return;
            align->setTitle(LoadResString(kAlignTitle).ToQString());
            // The one-argument setParent would clear the window flags that make the menu a popup,
            // so they are passed back in.
            align->setParent(&menu, align->windowFlags());
            // A submenu can be opened many times, so closing it must not delete it.
            align->setAttribute(Qt::WA_DeleteOnClose, false);
            menu.insertMenu(action, align);
            menu.removeAction(action);
            return;
        }
}

} // namespace ContextMenuItems
