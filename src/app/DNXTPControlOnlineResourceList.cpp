#include "app/DNXTPControlOnlineResourceList.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "platform/ui/VUICommandBars.h"

namespace {

const QString kItemName = QStringLiteral("online-resource-item");

} // namespace

std::vector<DNXTPControlOnlineResourceList::Entry>
DNXTPControlOnlineResourceList::BuildEntries(const std::vector<WebLink>& links)
{
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < links.size() && kFirstId + UINT(i) <= kLastId; ++i)
        entries.push_back({kFirstId + UINT(i), links[i].m_strKeyName.ToQString()});
    return entries;
}

void DNXTPControlOnlineResourceList::FillMenu(QMenu& menu, CMainFrame& frame)
{
    for (QAction* action : menu.actions())
        if (action->objectName() == kItemName)
            delete action;
    const QList<QAction*> actions = menu.actions();
    const auto placeholder = std::find_if(actions.begin(), actions.end(),
                                          [](const QAction* a) { return a->data().toUInt() == kFirstId; });
    if (placeholder == actions.end())
        return;
    const DornelApp* app = DornelApp::Get();
    const std::vector<Entry> entries = app ? BuildEntries(app->GetWebLinks()) : std::vector<Entry>();
    QAction* placeholderAction = *placeholder;
    if (entries.empty()) {
        placeholderAction->setVisible(true);
        placeholderAction->setEnabled(false);
        return;
    }
    placeholderAction->setVisible(false);
    const int index = static_cast<int>(placeholder - actions.begin());
    QAction* before = index + 1 < actions.size() ? actions[index + 1] : nullptr;
    if (index > 0) {
        auto* separator = new QAction(&menu);
        separator->setSeparator(true);
        separator->setObjectName(kItemName);
        menu.insertAction(before, separator);
    }
    for (const Entry& entry : entries) {
        auto* item = new QAction(entry.caption, &menu);
        item->setObjectName(kItemName);
        item->setData(QStringLiteral("online:%1").arg(entry.id));
        item->setToolTip(entry.caption);
        const UINT id = entry.id;
        QObject::connect(item, &QAction::triggered, &menu, [&frame, id] { VUICommandBars::DispatchCommand(frame, id); });
        menu.insertAction(before, item);
    }
}
