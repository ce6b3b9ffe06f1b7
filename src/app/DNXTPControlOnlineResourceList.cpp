/*
 * Turns the application's web links into menu items placed at a placeholder. FillMenu finds the
 * placeholder, has BuildEntries number the links, and shows either the links or the disabled
 * placeholder.
 */
#include "app/DNXTPControlOnlineResourceList.h"

#include <QAction>

#include "app/DornelApp.h"
#include "app/MenuPlaceholderItems.h"

namespace {

const QString kItemName = QStringLiteral("online-resource-item");

} // namespace

std::vector<DNXTPControlOnlineResourceList::Entry>
DNXTPControlOnlineResourceList::BuildEntries(const std::vector<WebLink>& links)
{
    std::vector<Entry> entries;
    // Stops at the end of the id range: link index 10 gets 38510, and index 11 would be past it.
    for (std::size_t i = 0; i < links.size() && kFirstId + UINT(i) <= kLastId; ++i)
        entries.push_back({kFirstId + UINT(i), links[i].m_strKeyName.ToQString()});
    return entries;
}

void DNXTPControlOnlineResourceList::FillMenu(QMenu& menu, CMainFrame& frame)
{
    MenuPlaceholderItems items(menu, kItemName, kFirstId);
    QAction* placeholder = items.GetPlaceholder();
    if (!placeholder)
        return;
    const DornelApp* app = DornelApp::Get();
    // Without an application object the list is empty, which is treated like having no links.
    const std::vector<Entry> entries = app ? BuildEntries(app->GetWebLinks()) : std::vector<Entry>();
    // With no links the item shows, disabled.
    placeholder->setVisible(entries.empty());
    placeholder->setEnabled(false);
    std::vector<MenuPlaceholderItems::Item> links;
    for (const Entry& entry : entries)
        links.push_back({entry.id, entry.caption});
    items.Insert(links, QStringLiteral("online:"), frame);
}
