#pragma once

#include <QString>

#include <vector>

#include "platform/mfc/Types.h"

class CMainFrame;
class QAction;
class QMenu;

// A run of items that a list control puts in its menu in place of its
// placeholder each time the menu opens (recent files, web links). The
// items carry a name of their own so that the next opening finds them.
class MenuPlaceholderItems
{
public:
    struct Item
    {
        UINT id = 0;
        QString caption;
    };

    MenuPlaceholderItems(QMenu& menu, const QString& itemName, UINT placeholderId);

    // The placeholder item, null when the menu has none.
    QAction* GetPlaceholder() const { return m_pPlaceholder; }
    // The items after the placeholder, each sending its command to the
    // frame; a separator first unless the placeholder opens the menu.
    void Insert(const std::vector<Item>& items, const QString& dataPrefix, CMainFrame& frame);

private:
    QMenu& m_menu;
    QString m_strItemName;
    QAction* m_pPlaceholder = nullptr;
    int m_nIndex = -1;
};
