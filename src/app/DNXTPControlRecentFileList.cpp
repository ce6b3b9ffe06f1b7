/*
 * Turns the stored recent files into numbered menu items. FillMenu reads how many to show,
 * BuildEntries makes an id and caption for each, and MenuPlaceholderItems puts them into the menu
 * at its hidden placeholder.
 */
#include "app/DNXTPControlRecentFileList.h"

#include <QAction>
#include <QDir>

#include <algorithm>

#include "app/DNXTPControlWindowList.h"
#include "app/MenuPlaceholderItems.h"
#include "platform/mfc/CRecentFileList.h"
#include "platform/mfc/CWinApp.h"
#include "settings/AppAttributesMgr.h"

namespace {

// Items the list made carry this name, so that the next rebuild finds them.
const QString kItemName = QStringLiteral("recent-file-item");

} // namespace

std::vector<DNXTPControlRecentFileList::Entry> DNXTPControlRecentFileList::BuildEntries(const CRecentFileList& list,
                                                                                       int count)
{
    std::vector<Entry> entries;
    QString folder = QDir::currentPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The smallest limit wins: a setting of 20 with 18 files stored still gives 16 items, one per
    // command id. A count of zero or less gives none.
    const int shown = std::min({count, list.GetCount(), int(kIdCount)});
    for (int i = 0; i < shown; ++i) {
        CString name;
        // Stops instead of skipping, so the ids stay in step with the list: id minus kFirstId is
        // the file's index.
        if (!list.GetDisplayName(name, i, CString(folder), int(folder.size()), true))
            break;
        entries.push_back({kFirstId + UINT(i), DNXTPControlWindowList::ConstructCaption(name.ToQString(), i + 1)});
    }
    return entries;
}

void DNXTPControlRecentFileList::FillMenu(QMenu& menu, CMainFrame& frame)
{
    MenuPlaceholderItems items(menu, kItemName, kFirstId);
    QAction* placeholder = items.GetPlaceholder();
    if (!placeholder)
        return;
    // Hidden before the test for an empty list, so the placeholder does not show in that case
    // either.
    placeholder->setVisible(false);
    const CWinApp* app = CWinApp::Get();
    const CRecentFileList* list = app ? app->GetRecentFileList() : nullptr;
    if (!list || list->GetCount() == 0) {
        placeholder->setEnabled(false);
        return;
    }
    int count = 4;
    GetAppAttributes()->Get(CString(u"Recently Used Files"), count);
    std::vector<MenuPlaceholderItems::Item> entries;
    for (const Entry& entry : BuildEntries(*list, count))
        entries.push_back({entry.id, entry.caption});
    items.Insert(entries, QStringLiteral("recent:"), frame);
}
