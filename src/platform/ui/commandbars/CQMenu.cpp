/*
 * Presents a QMenu through the CMenu interface, reading the menu's live action list on each call.
 * Items are found by the command id held as their action's data, and a chosen item that was
 * inserted here goes to the dispatch function.
 */
#include "platform/ui/commandbars/CQMenu.h"

#include <QAction>
#include <QMenu>

CQMenu::CQMenu(QMenu& menu, Dispatch dispatch, void* context) : m_menu(menu), m_dispatch(dispatch), m_context(context)
{
}

int CQMenu::GetMenuItemCount() const
{
    return static_cast<int>(m_menu.actions().size());
}

UINT CQMenu::GetMenuItemID(int position) const
{
    const QList<QAction*> actions = m_menu.actions();
    if (position < 0 || position >= actions.size())
        return 0;
    const QAction* action = actions[position];
    // Separators and submenus give 0, as a position out of range does.
    return action->isSeparator() || action->menu() ? 0 : action->data().toUInt();
}

bool CQMenu::InsertMenu(int position, UINT id, const CString& text)
{
    const QList<QAction*> actions = m_menu.actions();
    // A null action makes insertAction append, so -1, or 5 in a menu of three, adds at the end.
    QAction* before = position >= 0 && position < actions.size() ? actions[position] : nullptr;
    auto* action = new QAction(text.ToQString(), &m_menu);
    action->setData(id);
    if (m_dispatch) {
        // Copied so that the lambda does not hold this object, which may be gone before the menu;
        // the context must still outlive the action.
        const Dispatch dispatch = m_dispatch;
        void* context = m_context;
        QObject::connect(action, &QAction::triggered, &m_menu, [dispatch, context, id] { dispatch(context, id); });
    }
    m_menu.insertAction(before, action);
    return true;
}

QAction* CQMenu::Find(UINT id) const
{
    // The first match wins when ids repeat, and submenus are not searched.
    for (QAction* action : m_menu.actions())
        if (!action->isSeparator() && !action->menu() && action->data().toUInt() == id)
            return action;
    return nullptr;
}

bool CQMenu::DeleteMenu(UINT id)
{
    QAction* action = Find(id);
    if (!action)
        return false;
    m_menu.removeAction(action);
    // An action owned elsewhere only leaves this menu, as its owner may still use it.
    if (action->parent() == &m_menu)
        delete action;
    return true;
}

CString CQMenu::GetMenuString(UINT id) const
{
    const QAction* action = Find(id);
    return action ? CString(action->text()) : CString();
}

bool CQMenu::SetMenuString(UINT id, const CString& text)
{
    QAction* action = Find(id);
    if (!action)
        return false;
    action->setText(text.ToQString());
    return true;
}

void CQMenu::EnableMenuItem(UINT id, bool enable)
{
    if (QAction* action = Find(id))
        action->setEnabled(enable);
}
