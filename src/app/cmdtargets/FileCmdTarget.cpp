#include "app/cmdtargets/FileCmdTarget.h"

#include <QFileInfo>
#include <QUrl>

#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/MessageBoxService.h"
#include "web/export/HTMLExport.h"
#include "web/export/WebAbsoluteLinkVisitor.h"
#include "web/publish/ui/HTMLExportFolderDlg.h"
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
    MapDocumentCommands();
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
    if (id != ID_PUBLISH_TO_FOLDER && id != ID_PUBLISH_TO_FOLDER_ITEM)
        return false;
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
    case ID_PUBLISH_TO_WEB:
        // Publishing to the web does not exist here; its commands stay
        // disabled.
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

// ---- Export, package, revert and closing ----

namespace {

enum : UINT
{
    ID_EXPORT_AS_PICTURE = 34341,
    ID_EXPORT_LOGO = 34340,
    ID_SAVE_AS_PACKAGE = 34338,
    ID_REVERT = 34365,
    ID_PUBLISH_PDF_SLIDESHOW = 34363,
    ID_PUBLISH_PDF = 34362,
    ID_FILE_PROPERTIES = 34361,
    ID_CLOSE_ALL = 34335,
    IDS_ABANDON_CHANGES = 5104,
};

// Commands whose dialog or object kind is not built yet.
constexpr UINT kWaitingDocumentCommands[] = {
    ID_EXPORT_AS_PICTURE,     // the picture export file dialog
    ID_EXPORT_LOGO,           // the logo objects it writes
    ID_PUBLISH_PDF_SLIDESHOW, // PDF publishing
};

} // namespace

void FileCmdTarget::MapDocumentCommands()
{
    CMessageMap& map = GetMessageMap();
    for (UINT id : kWaitingDocumentCommands)
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
    map.OnCommand(ID_SAVE_AS_PACKAGE, [this] { OnSaveAsPackage(); });
    map.OnCommand(ID_REVERT, [this] { OnRevert(); });
    map.OnUpdate(ID_REVERT, [this](CCmdUI* ui) { OnUpdateRevert(ui); });
    // Placeholders of the bars that do nothing themselves.
    for (UINT id : {ID_PUBLISH_PDF, ID_FILE_PROPERTIES})
        map.OnCommand(id, [] {});
    map.OnCommand(ID_CLOSE_ALL, [this] { OnCloseAll(); });
}

void FileCmdTarget::OnSaveAsPackage()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return;
    // A cancelled or failed save leaves the document as it was; a saved one
    // goes on offering the package's options.
    const bool wasPackage = document->IsPackage();
    document->SetPackage(true);
    if (!document->DoSave(nullptr))
        document->SetPackage(wasPackage);
}

void FileCmdTarget::OnUpdateRevert(CCmdUI* ui)
{
    const DornelDoc* document = GetDornelDoc();
    const CString path = document ? document->GetPathName() : CString();
    ui->Enable(document && document->IsModified() && !path.IsEmpty() && QFileInfo(path.ToQString()).isFile());
}

void FileCmdTarget::OnRevert()
{
    DornelDoc* document = GetDornelDoc();
    DornelView* view = GetPageView();
    if (!document || !view)
        return;
    if (MessageBoxService::Show(IDS_ABANDON_CHANGES, MB_YESNO | MB_ICONQUESTION, GetMainFrame()) != IDYES)
        return;
    view->ClearSelection(false);
    document->ReloadFromFile();
}

void FileCmdTarget::OnCloseAll()
{
    CWinApp* app = CWinApp::Get();
    if (app && app->SaveAllModified())
        app->CloseAllDocuments(false);
}
