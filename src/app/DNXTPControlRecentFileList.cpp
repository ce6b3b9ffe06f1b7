#include "app/DNXTPControlRecentFileList.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include <algorithm>

#include "app/CMainFrame.h"
#include "app/DNXTPControlWindowList.h"
#include "platform/mfc/CRecentFileList.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/VUICommandBars.h"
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
    const int shown = std::min({count, list.GetCount(), int(kIdCount)});
    for (int i = 0; i < shown; ++i) {
        CString name;
        if (!list.GetDisplayName(name, i, CString(folder), int(folder.size()), true))
            break;
        entries.push_back({kFirstId + UINT(i), DNXTPControlWindowList::ConstructCaption(name.ToQString(), i + 1)});
    }
    return entries;
}

void DNXTPControlRecentFileList::FillMenu(QMenu& menu, CMainFrame& frame)
{
    for (QAction* action : menu.actions())
        if (action->objectName() == kItemName)
            delete action;
    const QList<QAction*> actions = menu.actions();
    const auto placeholder = std::find_if(actions.begin(), actions.end(),
                                          [](const QAction* a) { return a->data().toUInt() == kFirstId; });
    if (placeholder == actions.end())
        return;
    QAction* placeholderAction = *placeholder;
    placeholderAction->setVisible(false);
    const CWinApp* app = CWinApp::Get();
    const CRecentFileList* list = app ? app->GetRecentFileList() : nullptr;
    if (!list || list->GetCount() == 0) {
        placeholderAction->setEnabled(false);
        return;
    }
    int count = 4;
    GetAppAttributes()->Get(CString(u"Recently Used Files"), count);
    const int index = static_cast<int>(placeholder - actions.begin());
    QAction* before = index + 1 < actions.size() ? actions[index + 1] : nullptr;
    bool first = true;
    for (const Entry& entry : BuildEntries(*list, count)) {
        // The run begins a group unless it opens the menu.
        if (first && index > 0) {
            QAction* separator = new QAction(&menu);
            separator->setSeparator(true);
            separator->setObjectName(kItemName);
            menu.insertAction(before, separator);
        }
        first = false;
        auto* item = new QAction(entry.caption, &menu);
        item->setObjectName(kItemName);
        // Named, not numbered: the files give the texts.
        item->setData(QStringLiteral("recent:%1").arg(entry.id));
        item->setToolTip(entry.caption);
        const UINT id = entry.id;
        QObject::connect(item, &QAction::triggered, &menu, [&frame, id] { VUICommandBars::DispatchCommand(frame, id); });
        menu.insertAction(before, item);
    }
}
