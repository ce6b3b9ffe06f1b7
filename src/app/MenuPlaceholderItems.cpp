/*
 * Puts a run of items after a placeholder in a menu: construction clears the previous run and
 * finds the placeholder, and Insert then adds the new one.
 */
#include "app/MenuPlaceholderItems.h"

#include <QAction>
#include <QMenu>

#include "app/CMainFrame.h"
#include "platform/ui/commandbars/VUICommandBars.h"

MenuPlaceholderItems::MenuPlaceholderItems(QMenu& menu, const QString& itemName, UINT placeholderId)
    : m_menu(menu), m_strItemName(itemName)
{
    // What the last opening put in goes first.
    for (QAction* action : menu.actions())
        if (action->objectName() == itemName)
            delete action;
    // Read again after the deletions, so that the index found here fits the menu as Insert will
    // see it.
    const QList<QAction*> actions = menu.actions();
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions[i]->data().toUInt() == placeholderId) {
            m_pPlaceholder = actions[i];
            m_nIndex = static_cast<int>(i);
            break;
        }
}

void MenuPlaceholderItems::Insert(const std::vector<Item>& items, const QString& dataPrefix, CMainFrame& frame)
{
    if (!m_pPlaceholder || items.empty())
        return;
    const QList<QAction*> actions = m_menu.actions();
    // Null when the placeholder is last, and insertAction then appends. Inserting each item before
    // this same action keeps them in list order.
    QAction* before = m_nIndex + 1 < actions.size() ? actions[m_nIndex + 1] : nullptr;
    if (m_nIndex > 0) {
        auto* separator = new QAction(&m_menu);
        separator->setSeparator(true);
        separator->setObjectName(m_strItemName);
        m_menu.insertAction(before, separator);
    }
    for (const Item& entry : items) {
        auto* item = new QAction(entry.caption, &m_menu);
        item->setObjectName(m_strItemName);
        // Named, not numbered: the list gives the texts.
        item->setData(dataPrefix + QString::number(entry.id));
        item->setToolTip(entry.caption);
        // The id is copied into the handler but the frame is held by reference, so it must outlive
        // the menu's items.
        const UINT id = entry.id;
        QObject::connect(item, &QAction::triggered, &m_menu, [&frame, id] { VUICommandBars::DispatchCommand(frame, id); });
        m_menu.insertAction(before, item);
    }
}
