/*
 * Lists the open document windows in a menu and routes each item to its window. BuildEntries walks
 * the site documents and, for each, the frame's windows that show it, recording each listed view
 * in the frame's window list under the item's command id. FillMenu turns the entries into actions
 * that dispatch those ids, so the recorded list and the menu have to come from the same
 * BuildEntries call.
 */
#include "app/DNXTPControlWindowList.h"

#include <QAction>
#include <QMenu>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "document/MultiDocTemplate.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CView.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

// Items the list made carry this name, so that the next rebuild finds them.
const QString kItemName = QStringLiteral("window-list-item");
constexpr UINT kMorePublicationsText = 3828;

} // namespace

CView* DNXTPControlWindowList::ViewOfWindow(CMDIChildWnd* window)
{
    if (CView* view = window->GetActiveView())
        return view;
    // With no active view reported, the first view found among the window's child widgets stands
    // in for it.
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        if (auto* view = dynamic_cast<CView*>(widget))
            return view;
    return nullptr;
}

QString DNXTPControlWindowList::ConstructCaption(const QString& text, int number)
{
    QString escaped = text;
    // Qt takes a single ampersand in a menu text as a mnemonic mark, so a title such as "A & B"
    // has to be doubled to show.
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (number <= 0)
        return escaped;
    // The digit is the mnemonic: 3 gives "&3 Title", 10 gives "1&0 Title" with 0 as the key, and
    // 11 gives "11 Title" without one.
    if (number < 10)
        return QStringLiteral("&%1 %2").arg(number).arg(escaped);
    if (number == 10)
        return QStringLiteral("1&0 %1").arg(escaped);
    return QStringLiteral("%1 %2").arg(number).arg(escaped);
}

std::vector<DNXTPControlWindowList::Entry> DNXTPControlWindowList::BuildEntries(CMainFrame& frame)
{
    std::vector<Entry> entries;
    // Emptied before the early return, so the frame keeps no entries from an earlier build when
    // there is no template.
    frame.ClearWindowList();
    const DornelApp* app = DornelApp::Get();
    const MultiDocTemplate* docTemplate = app ? app->GetDocTemplate() : nullptr;
    if (!docTemplate)
        return entries;
    CMDIChildWnd* active = frame.MDIGetActive();
    const std::vector<CMDIChildWnd*> windows = frame.GetChildFrames();
    bool activeListed = false;
    bool needsMore = false;
    int n = 0;
    for (CDocument* document : docTemplate->GetDocuments()) {
        for (CMDIChildWnd* window : windows) {
            CView* view = ViewOfWindow(window);
            if (!view || view->GetDocument() != document)
                continue;
            const bool isActive = window == active;
            // One of the nine places is held back until the active window is listed. With 12
            // windows and the last one active, eight are listed, three are passed over and the
            // active one becomes number 9.
            const int limit = kItemCount - (activeListed ? 0 : 1);
            if (n >= limit && !isActive) {
                needsMore = true;
                // Goes on instead of breaking off, because the active window may still come later.
                continue;
            }
            if (kFirstId + UINT(n) > kLastId)
                break;
            Entry entry;
            entry.id = kFirstId + UINT(n);
            entry.caption = ConstructCaption(window->windowTitle(), n + 1);
            entry.checked = isActive;
            entry.beginGroup = n == 0;
            entry.view = view;
            frame.SetWindowListEntry(entry.id, view);
            entries.push_back(entry);
            activeListed = activeListed || isActive;
            ++n;
        }
    }
    if (needsMore) {
        Entry more;
        more.id = kMorePublications;
        more.caption = LoadResString(kMorePublicationsText).ToQString();
        entries.push_back(more);
    }
    return entries;
}

void DNXTPControlWindowList::FillMenu(QMenu& menu, CMainFrame& frame)
{
    // QWidget::actions returns the list by value, so deleting an action does not disturb the loop.
    for (QAction* action : menu.actions())
        if (action->objectName() == kItemName)
            delete action;
    for (const Entry& entry : BuildEntries(frame)) {
        if (entry.beginGroup) {
            QAction* separator = menu.addSeparator();
            separator->setObjectName(kItemName);
        }
        auto* item = new QAction(entry.caption, &menu);
        item->setObjectName(kItemName);
        // Named, not numbered: the windows give the texts.
        item->setData(QStringLiteral("window:%1").arg(entry.id));
        item->setToolTip(entry.caption);
        item->setCheckable(entry.id != kMorePublications);
        item->setChecked(entry.checked);
        const UINT id = entry.id;
        // The id is captured by value, as the entry is gone when the item is chosen. The menu is
        // the context object, so the connection ends with it.
        QObject::connect(item, &QAction::triggered, &menu, [&frame, id] { VUICommandBars::DispatchCommand(frame, id); });
        menu.addAction(item);
    }
}
