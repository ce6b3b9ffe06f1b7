// The end of the desktop session, the frame's own context menu and the
// desktop's theme changes (a part of CMainFrame).
#include "app/CMainFrame.h"

#include "document/DornelDoc.h"
#include "platform/mfc/CWinApp.h"
#include "tables/TableRelocator.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolBar>

#include "app/CTessaryStatusBar.h"
#include "app/DornelApp.h"
#include "app/UITabControlBar.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCVersionString.h"
#include "platform/gdi/fonts/VCFontCollections.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "platform/ui/VUITheme.h"
#include "settings/AppAttributesMgr.h"
#include "ui/panels/TZDockTabManager.h"
#include "wizard/StartupWizardWeb.h"

namespace {

constexpr UINT kToolbarList = 59392;

// The start-up wizard when it is the dialog that is up.
StartupWizardWeb* OpenStartupWizard()
{
    return qobject_cast<StartupWizardWeb*>(QApplication::activeModalWidget());
}

} // namespace

bool CMainFrame::OnQueryEndSession(const std::function<bool()>& mayAsk)
{
    // With a dialog up the user is in the middle of something; the
    // start-up wizard, and what it opened, is only a way in and may go.
    const DornelApp* app = DornelApp::Get();
    m_bEndSessionAllowed = !QApplication::activeModalWidget() || OpenStartupWizard() ||
                           (app && app->GetRunningStartupWizard());
    if (!m_bEndSessionAllowed && mayAsk && mayAsk()) {
        const CString product = VCVersionString(CString(u"%=ProductName%")).GetString();
        const CString text(FormatChecked(LoadResStringWithPlaceholders(kCannotEndSession), {product}));
        MessageBoxService::ShowText(kCannotEndSession, text, MB_OK, QApplication::activeModalWidget());
    }
    return m_bEndSessionAllowed;
}

void CMainFrame::OnEndSession(bool ending)
{
    if (!ending || !m_bEndSessionAllowed)
        return;
    DornelApp* app = DornelApp::Get();
    if (app && app->GetRunningStartupWizard())
        app->EndRunningStartupWizard();
    else if (StartupWizardWeb* wizard = OpenStartupWizard())
        wizard->done(StartupWizardWeb::kEndSession);
    if (app)
        app->SaveRestartData();
    SaveWindowState();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget* under = childAt(mapFromGlobal(event->globalPos()));
    const bool overToolbar = under && (qobject_cast<QToolBar*>(under) || qobject_cast<QToolBar*>(under->parentWidget()));
    if (overToolbar || IsInPreviewMode() || !m_pCommandBars) {
        CMDIFrameWnd::contextMenuEvent(event);
        return;
    }
    QMenu* menu =
        VUIMenuMgr::Instance()->GetDefaultMenuWithGarbageCollect(CString(u"MainFrame"), *m_pCommandBars, this);
    if (!menu)
        return;
    // The toolbar list stands where its placeholder is.
    for (QMenu* sub : menu->findChildren<QMenu*>()) {
        for (QAction* action : sub->actions()) {
            if (action->data().toUInt() != kToolbarList)
                continue;
            InsertToolbarList(*sub, action);
            sub->removeAction(action);
            break;
        }
    }
    menu->popup(event->globalPos());
    event->accept();
}

void CMainFrame::InsertToolbarList(QMenu& menu, QAction* before)
{
    for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (!bar->windowTitle().isEmpty())
            menu.insertAction(before, bar->toggleViewAction());
}

QMenu* CMainFrame::createPopupMenu()
{
    auto* menu = new QMenu(this);
    InsertToolbarList(*menu, nullptr);
    if (menu->isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

void CMainFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ThemeChange)
        OnThemeChanged();
    // New regional settings: numbers and dates in table cells follow them.
    if (event->type() == QEvent::LocaleChange)
        if (CWinApp* app = CWinApp::Get())
            for (CDocument* document : app->GetAllDocuments())
                if (auto* site = dynamic_cast<DornelDoc*>(document))
                    TableRelocator::RelocateDocument(site);
    CMDIFrameWnd::changeEvent(event);
}

void CMainFrame::OnThemeChanged()
{
    int theme = VUITheme::kFallback;
    GetAppAttributes()->Get(CString(u"UI Theme"), theme);
    m_nTheme = VUITheme::Apply(theme);
    // The studio's splitters and panels keep colours of their own.
    if (m_pDockTabManager)
        m_pDockTabManager->OnThemeChanged();
    if (m_pTabBar)
        m_pTabBar->update();
    for (QToolBar* bar : findChildren<QToolBar*>())
        bar->update();
    if (m_pStatusBar)
        m_pStatusBar->update();
    update();
}

void CMainFrame::OnFontChange()
{
    VCFontCollections::Instance().OnFontChange();
    // Text already laid out in a face that came or went is drawn anew.
    if (CWinApp* app = CWinApp::Get())
        for (CDocument* document : app->GetAllDocuments())
            if (auto* site = dynamic_cast<DornelDoc*>(document)) {
                site->RelayoutAllStories();
                site->UpdateAllViews(nullptr, 0, nullptr);
            }
}
