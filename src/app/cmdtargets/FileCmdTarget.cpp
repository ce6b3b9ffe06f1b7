#include "app/cmdtargets/FileCmdTarget.h"

#include <QUrl>

#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/MessageBoxService.h"
#include "document/DocumentKeyValues.h"
#include "platform/inet/FTPAccountManager.h"
#include "web/export/HTMLExport.h"
#include "web/export/PublishSiteToWeb.h"
#include "web/export/WebAbsoluteLinkVisitor.h"
#include "web/publish/ui/HTMLExportFolderDlg.h"
#include "web/publish/ui/HTMLExportWebDlg.h"
#include "web/publish/ui/QuickPublishDlg.h"
#include "web/publish/ui/WebPublishWindows.h"
#include "web/publish/ui/WebSiteBaseUrlDlg.h"
#include "web/publish/ui/WebWarningFolderDlg.h"

IMPLEMENT_DYNCREATE(FileCmdTarget, BaseCmdTarget)

UINT FileCmdTarget::s_nLastPublishCommand = FileCmdTarget::ID_PUBLISH_TO_WEB;

FileCmdTarget::FileCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_PUBLISH_SITE, [this] { OnPublishSite(); });
    map.OnUpdate(ID_PUBLISH_SITE, [this](CCmdUI* ui) { OnUpdatePublishSite(ui); });
    map.OnCommand(ID_PUBLISH_TO_FOLDER, [this] { OnPublishToFolder(); });
    map.OnUpdate(ID_PUBLISH_TO_FOLDER, [this](CCmdUI* ui) { OnUpdatePublishToFolder(ui); });
    map.OnCommand(ID_PUBLISH_TO_FOLDER_ITEM, [this] { OnPublishToFolderItem(); });
    map.OnUpdate(ID_PUBLISH_TO_FOLDER_ITEM, [this](CCmdUI* ui) { OnUpdatePublishToFolder(ui); });
    map.OnCommand(ID_VIEW_SITE_ONLINE, [this] { OnViewSiteOnline(); });
    map.OnCommand(ID_PUBLISH_TO_WEB, [this] { OnPublishToWeb(); });
    map.OnUpdate(ID_PUBLISH_TO_WEB, [this](CCmdUI* ui) { OnUpdatePublishToFolder(ui); });
    map.OnCommand(ID_PUBLISH_TO_WEB_ITEM, [this] { OnPublishToWebItem(); });
    map.OnUpdate(ID_PUBLISH_TO_WEB_ITEM, [this](CCmdUI* ui) { OnUpdatePublishToFolder(ui); });
    map.OnCommand(ID_QUICK_PUBLISH, [this] { OnQuickPublish(); });
    map.OnUpdate(ID_QUICK_PUBLISH, [this](CCmdUI* ui) { OnUpdateQuickPublish(ui); });
    // The menu's quick publish has no update of its own: always enabled.
    map.OnCommand(ID_QUICK_PUBLISH_MENU, [this] { OnQuickPublish(); });
    map.OnCommand(ID_QUICK_PUBLISH_ITEM, [this] { OnQuickPublishItem(); });
    map.OnUpdate(ID_QUICK_PUBLISH_ITEM, [this](CCmdUI* ui) { OnUpdateQuickPublish(ui); });
    map.OnCommand(ID_QUICK_PUBLISH_CONFIGURE, [this] { OnQuickPublishConfigure(); });
}

DornelDoc* FileCmdTarget::GetDornelDoc() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

DornelView* FileCmdTarget::GetPageView() const
{
    return dynamic_cast<DornelView*>(GetView());
}

int FileCmdTarget::GetCurrentPage() const
{
    const DornelView* view = GetPageView();
    const Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    return spread && !spread->IsMasterSpread() ? spread->GetSpreadNumber() : 0;
}

bool FileCmdTarget::CanRunPublishCommand(UINT id) const
{
    if (id == ID_QUICK_PUBLISH || id == ID_QUICK_PUBLISH_ITEM) {
        const DornelView* view = GetPageView();
        const Spread* spread = view ? view->GetCurrentSpread() : nullptr;
        return spread && !spread->IsMasterSpread();
    }
    const DornelDoc* document = GetDornelDoc();
    return document && document->GetDocMode() == 1 && GetPageView();
}

bool FileCmdTarget::AskSiteUrl(DornelDoc* document, UINT promptId) const
{
    WebSiteBaseUrlDlg dialog(document, LoadResString(promptId), GetMainFrame());
    return dialog.DoModal() == IDOK;
}

void FileCmdTarget::OnPublishSite()
{
    switch (s_nLastPublishCommand) {
    case ID_QUICK_PUBLISH:
        OnQuickPublish();
        return;
    case ID_PUBLISH_TO_WEB:
        OnPublishToWeb();
        return;
    default:
        OnPublishToFolder();
    }
}

void FileCmdTarget::OnUpdatePublishSite(CCmdUI* ui)
{
    // The drop-down's face stands for the last publish command from now on;
    // a menu item only takes its state.
    SetDropDownExecuteID(ui, s_nLastPublishCommand);
    ui->Enable(CanRunPublishCommand(s_nLastPublishCommand));
}

void FileCmdTarget::OnUpdatePublishToFolder(CCmdUI* ui)
{
    ui->Enable(CanRunPublishCommand(ID_PUBLISH_TO_FOLDER));
}

void FileCmdTarget::OnPublishToFolderItem()
{
    s_nLastPublishCommand = ID_PUBLISH_TO_FOLDER;
    OnPublishToFolder();
}

void FileCmdTarget::OnPublishToFolder()
{
    DornelDoc* document = GetDornelDoc();
    DornelView* view = GetPageView();
    if (!document || !view)
        return;
    // Absolute links need the site's address; without it the user may stop.
    WebAbsoluteLinkVisitor links(document);
    if (!links.CheckSiteUrl(false, [this, document] { return AskSiteUrl(document, IDS_SITE_URL_NEEDED); }))
        return;
    QWidget* owner = GetMainFrame();
    HTMLExportFolderDlg dialog(view, document, GetCurrentPage(), owner);
    if (dialog.DoModal() != IDOK)
        return;
    HTMLExport exporter(document, dialog.GetSelectedPages(), dialog.GetSelectedHtmlPages());
    CString homePage;
    // A failed publish has shown its own message.
    if (!exporter.PublishToDisk(dialog.GetOutputFolder(), homePage))
        return;
    ShowFolderWarnings(&exporter, homePage, owner);
}

void FileCmdTarget::OnViewSiteOnline()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return;
    if (document->GetSiteBaseUrl().IsEmpty() && !AskSiteUrl(document, IDS_ENTER_SITE_URL))
        return;
    // The address comes from the document: only a web address is opened,
    // never a local file or another kind of link the desktop would act on.
    const QUrl address = QUrl::fromUserInput(document->GetSiteBaseUrl().ToQString().trimmed());
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != u"http" && scheme != u"https")) {
        MessageBoxService::Show(IDS_CANNOT_LAUNCH_BROWSER, MB_OK | MB_ICONWARNING, GetMainFrame());
        return;
    }
    LaunchBrowser(CString(address.toString(QUrl::FullyEncoded)), CString());
}

void FileCmdTarget::OnPublishToWebItem()
{
    s_nLastPublishCommand = ID_PUBLISH_TO_WEB;
    OnPublishToWeb();
}

void FileCmdTarget::OnPublishToWeb()
{
    DornelDoc* document = GetDornelDoc();
    FTPAccountManager::Instance()->SetFTPInfoContainer(document);
    DornelView* view = GetPageView();
    if (!document || !view)
        return;
    WebAbsoluteLinkVisitor links(document);
    if (!links.CheckSiteUrl(false, [this, document] { return AskSiteUrl(document, IDS_SITE_URL_NEEDED); }))
        return;
    QWidget* owner = GetMainFrame();
    HTMLExportWebDlg dialog(view, document, GetCurrentPage(), owner);
    if (dialog.DoModal() != IDOK || !dialog.GetChosenAccount())
        return;
    WebPublishWindows windows(owner);
    PublishSiteToWeb(document, dialog.GetSelectedPages(), dialog.GetSelectedHtmlPages(), *dialog.GetChosenAccount(),
                     dialog.GetBackupDocument(), &dialog.GetUploadOptions(), windows);
}

void FileCmdTarget::OnQuickPublishItem()
{
    s_nLastPublishCommand = ID_QUICK_PUBLISH;
    OnQuickPublish();
}

void FileCmdTarget::OnUpdateQuickPublish(CCmdUI* ui)
{
    ui->Enable(CanRunPublishCommand(ID_QUICK_PUBLISH));
}

bool FileCmdTarget::IsQuickPublishConfigured(DornelDoc* document)
{
    const CFTPInfo& account = document->GetFTPInfo();
    return !account.GetFriendlyName().IsEmpty() && !account.GetPassword().IsEmpty() &&
           !document->GetKeyValues().m_strWebSiteBrowser.IsEmpty();
}

void FileCmdTarget::OnQuickPublish()
{
    DornelDoc* document = GetDornelDoc();
    FTPAccountManager::Instance()->SetFTPInfoContainer(document);
    if (!document)
        return;
    QWidget* owner = GetMainFrame();
    while (!IsQuickPublishConfigured(document)) {
        QuickPublishDlg configuration(document, owner);
        if (configuration.DoModal() != IDOK)
            return;
    }
    WebAbsoluteLinkVisitor links(document);
    if (!links.CheckSiteUrl(false, [this, document] { return AskSiteUrl(document, IDS_SITE_URL_NEEDED); }))
        return;
    WebPublishWindows windows(owner);
    QuickPublishSite(document, {GetCurrentPage()}, {}, document->GetFTPInfo(), windows);
}

void FileCmdTarget::OnQuickPublishConfigure()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return;
    QuickPublishDlg configuration(document, GetMainFrame());
    configuration.DoModal();
}
