/*
 * Parses the menu table from an embedded text resource into trees of items, then fills Qt menus
 * from them. The table is read once, on first use, and Find and All hand out references into it.
 * The Fill methods walk a tree and ask the caller's ActionMaker for the action of a command, so
 * the parser knows nothing of actions.
 */
#include "platform/ui/commandbars/VUIMenuResource.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/CommandIcons.h"

namespace {

// Menu texts name the product through the version placeholders.
QString Expanded(const QString& text)
{
    return ReplaceVersionPlaceholders(CString(text)).ToQString();
}

const std::vector<VUIMenuResource>& Table()
{
    // A table that cannot be opened or parsed is left empty, so Find then gives null for any id.
    // The vector is constant once built, which keeps the pointers Find returns valid.
    static const std::vector<VUIMenuResource> menus = [] {
        std::vector<VUIMenuResource> parsed;
        QFile file(QStringLiteral(":/menus/menus.txt"));
        QString error;
        if (!file.open(QIODevice::ReadOnly) || !VUIMenuResource::Parse(QString::fromUtf8(file.readAll()), parsed, error))
            parsed.clear();
        return parsed;
    }();
    return menus;
}

} // namespace

const std::vector<VUIMenuResource>& VUIMenuResource::All()
{
    return Table();
}

const VUIMenuResource* VUIMenuResource::Find(UINT menuId)
{
    // If two menus share an id, the first in the table is found.
    for (const VUIMenuResource& menu : Table()) {
        if (menu.m_nID == menuId)
            return &menu;
    }
    return nullptr;
}

// Reads line by line and keeps a stack of the lists still open; new items go to the list on top.
// On failure menus is emptied, so a caller never gets half a table; on success error is left
// untouched.
bool VUIMenuResource::Parse(const QString& text, std::vector<VUIMenuResource>& menus, QString& error)
{
    menus.clear();
    // The open levels: the menu's top list, then each open popup's children.
    std::vector<std::vector<Item>*> open;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1).trimmed();
        const auto fail = [&](const char* why) {
            error = QStringLiteral("line %1: %2").arg(n + 1).arg(QLatin1String(why));
            menus.clear();
            return false;
        };
        if (word == QLatin1String("menu")) {
            // Besides enforcing the format, this keeps the stack's pointers valid: menus cannot
            // grow, and so move its elements, while one of them is open.
            if (!open.empty())
                return fail("menu inside a menu");
            bool ok = false;
            VUIMenuResource menu;
            menu.m_nID = rest.toUInt(&ok);
            if (!ok)
                return fail("menu without an id");
            menus.push_back(std::move(menu));
            // The address is taken after the move into menus, as the local object's list is not
            // the one to fill.
            open.push_back(&menus.back().m_items);
        } else if (open.empty()) {
            return fail("item outside a menu");
        } else if (word == QLatin1String("popup")) {
            Item item;
            item.m_kind = Item::Popup;
            item.m_strText = Expanded(rest);
            open.back()->push_back(std::move(item));
            // The pointer to the children stays good because the list holding this popup gets no
            // new items until the popup is closed.
            open.push_back(&open.back()->back().m_children);
        } else if (word == QLatin1String("item")) {
            Item item;
            bool ok = false;
            item.m_nID = rest.section(QLatin1Char(' '), 0, 0).toUInt(&ok);
            // Id 0 is refused, as it is the default of an item that has no command.
            if (!ok || item.m_nID == 0)
                return fail("item without an id");
            const QString label = rest.section(QLatin1Char(' '), 1);
            // The separator is a backslash followed by a t in the text, not a tab character. "item
            // 101 Open\tCtrl+O" gives id 101, text "Open" and shortcut "Ctrl+O"; without the
            // separator the shortcut is empty.
            item.m_strText = Expanded(label.section(QStringLiteral("\\t"), 0, 0));
            item.m_strShortcut = label.section(QStringLiteral("\\t"), 1);
            open.back()->push_back(std::move(item));
        } else if (word == QLatin1String("separator")) {
            Item item;
            item.m_kind = Item::Separator;
            open.back()->push_back(std::move(item));
        } else if (word == QLatin1String("end")) {
            // The same word closes a popup or a menu, whichever is on top. The stack cannot be
            // empty here, since the earlier branch has already failed such a line.
            open.pop_back();
        } else {
            return fail("unknown line");
        }
    }
    if (!open.empty()) {
        error = QStringLiteral("a menu or popup is not closed");
        menus.clear();
        return false;
    }
    return true;
}

void VUIMenuResource::FillItems(const std::vector<Item>& items, QMenu& menu, const ActionMaker& makeAction)
{
    for (const Item& item : items) {
        switch (item.m_kind) {
        case Item::Separator:
            menu.addSeparator();
            break;
        case Item::Popup:
            // Recurses into the new submenu, so nesting may go as deep as the table does.
            FillItems(item.m_children, *menu.addMenu(item.m_strText), makeAction);
            break;
        case Item::Command:
            // A null action means the caller does not offer the command, and the item is left out.
            if (QAction* action = makeAction(item)) {
                // Menus made by hand show the command's icon like the bars'.
                if (action->icon().isNull())
                    action->setIcon(CommandIcons::Icon(item.m_nID));
                // Adding does not pass ownership to the menu, which is what lets one action appear
                // in several menus.
                menu.addAction(action);
            }
            break;
        }
    }
}

void VUIMenuResource::Fill(QMenuBar& bar, const ActionMaker& makeAction) const
{
    for (const Item& item : m_items) {
        // Separators at the top level are skipped, and commands placed straight on the bar get no
        // icon from here.
        if (item.m_kind == Item::Popup)
            FillItems(item.m_children, *bar.addMenu(item.m_strText), makeAction);
        else if (item.m_kind == Item::Command)
            if (QAction* action = makeAction(item))
                bar.addAction(action);
    }
}

bool VUIMenuResource::FillPopup(int index, QMenu& menu, const ActionMaker& makeAction) const
{
    int popup = 0;
    for (const Item& item : m_items) {
        if (item.m_kind != Item::Popup)
            continue;
        // Only popups are counted. In a menu of command, popup A, separator, popup B, index 1 is
        // B. A negative or too large index matches nothing and leaves the menu untouched.
        if (popup++ == index) {
            menu.setTitle(item.m_strText);
            FillItems(item.m_children, menu, makeAction);
            return true;
        }
    }
    return false;
}
