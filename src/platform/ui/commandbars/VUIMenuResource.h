#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "platform/mfc/Types.h"

class QAction;
class QMenu;
class QMenuBar;

// One menu of the program's menu table (resources/menus.txt): popups,
// command items and separators, each command known by its id.
class VUIMenuResource
{
public:
    struct Item
    {
        enum Kind { Command, Popup, Separator } m_kind = Command;
        UINT m_nID = 0;
        QString m_strText;
        QString m_strShortcut;
        std::vector<Item> m_children;
    };

    // The menu with that resource id; null when the table has none.
    static const VUIMenuResource* Find(UINT menuId);
    // Every menu of the table, in its order.
    static const std::vector<VUIMenuResource>& All();
    // Reads a table, the version placeholders of its texts expanded; false
    // with an error for a malformed one.
    static bool Parse(const QString& text, std::vector<VUIMenuResource>& menus, QString& error);

    UINT GetId() const { return m_nID; }
    const std::vector<Item>& GetItems() const { return m_items; }

    // Makes the action of one command item (shared per id by the caller).
    using ActionMaker = std::function<QAction*(const Item& item)>;
    void Fill(QMenuBar& bar, const ActionMaker& makeAction) const;
    // Sub-menu index of the menu's top level into menu; false when absent.
    bool FillPopup(int index, QMenu& menu, const ActionMaker& makeAction) const;
    static void FillItems(const std::vector<Item>& items, QMenu& menu, const ActionMaker& makeAction);

private:
    UINT m_nID = 0;
    std::vector<Item> m_items;
};
