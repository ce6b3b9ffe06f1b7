/*
 * Carries out the file commands: publishing to a folder or the web, page setup, orientation,
 * colour scheme, saving as a package, revert and closing. The constructor fills the message map,
 * and the handlers look up the document and view afresh at each command, so nothing here holds on
 * to either. A publish first settles the site's address, then asks for pages and a destination,
 * and only then exports; each refusal ends it there. The last publish command picked from the
 * drop-down is kept in a static that the main publish button reads. Page size, orientation and
 * scheme changes run as document commands inside a CmdTransaction.
 */
#include "app/cmdtargets/FileCmdTarget.h"

#include "import/ui/WebImportHtmlDlg.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QFileInfo>
#include <QUrl>

#include "app/CMainFrame.h"
#include "app/cmdtargets/ColourSchemeDesignerCommand.h"
#include "app/DNXTPPageSizeComboBox.h"
#include "app/DornelApp.h"
#include "app/tile/TileEngine.h"
#include "app/tile/TileSettings.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "commands/pages/IPageSetupDlg.h"
#include "commands/web/IWebPageSetupDlg.h"
#include "commands/pages/PageSizeCmd.h"
#include "dialogs/page/GuidesDlg.h"
#include "dialogs/page/PageMargins.h"
#include "commands/styles/SchemeCmd.h"
#include "model/ColourScheme.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/Layout.h"
#include "model/settings/PageSize.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "document/DocumentKeyValues.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/ui/CHostingInfomercial.h"
#include "web/export/HTMLExport.h"
#include "web/export/publish/PublishSiteToWeb.h"
#include "web/export/visitors/WebAbsoluteLinkVisitor.h"
#include "web/publish/ui/HTMLExportFolderDlg.h"
#include "web/publish/ui/HTMLExportWebDlg.h"
#include "web/publish/ui/QuickPublishDlg.h"
#include "web/publish/ui/WebPublishWindows.h"
#include "web/publish/ui/WebSiteBaseUrlDlg.h"
#include "web/publish/ui/WebWarningFolderDlg.h"
#include "model/IDornelView.h"
#include "web/sitemanager/sheets/WebMasterPageMgrDlg.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/sheets/WebSitePropertySheet.h"
#include "web/sitemanager/sheets/WebSiteStructureDlg.h"

IMPLEMENT_DYNCREATE(FileCmdTarget, BaseCmdTarget)

UINT FileCmdTarget::s_nLastPublishCommand = FileCmdTarget::ID_PUBLISH_TO_WEB;

FileCmdTarget::FileCmdTarget()
{
    // The handlers capture this, so none of them may be called once the target is gone.
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_PUBLISH_SITE, [this] { OnPublishSite(); });
    map.OnUpdate(ID_PUBLISH_SITE, [this](CCmdUI* ui) { OnUpdatePublishSite(ui); });
    map.OnCommand(ID_IMPORT_WEB_PAGES, [this] { OnImportWebPages(); });
    map.OnUpdate(ID_IMPORT_WEB_PAGES, [this](CCmdUI* ui) { ui->Enable(GetDornelDoc() != nullptr); });
    map.OnCommand(ID_PUBLISH_TO_FOLDER, [this] { OnPublishToFolder(); });
    map.OnUpdate(ID_PUBLISH_TO_FOLDER, [this](CCmdUI* ui) { OnUpdatePublishToFolder(ui); });
    // The _ITEM commands run the same publish as their plain counterparts but first record it as
    // the last one used, which changes what the main publish button does. The plain ids leave that
    // record alone.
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
    // These two are separate because their ids are declared further down, beside the handlers, and
    // cannot be named here.
    MapDocumentCommands();
    MapSetupCommands();
}

DornelDoc* FileCmdTarget::GetDornelDoc() const
{
    // Null when there is no document and also when the document is of another class, so callers
    // have to test the result.
    return dynamic_cast<DornelDoc*>(GetDocument());
}

DornelView* FileCmdTarget::GetPageView() const
{
    return dynamic_cast<DornelView*>(GetView());
}

// Gives 0 when there is no page view, no current spread, or a master spread is showing. The
// publish dialogs receive that 0 as it is, so it has to stay a value they can take.
int FileCmdTarget::GetCurrentPage() const
{
    const DornelView* view = GetPageView();
    const Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    return spread && !spread->IsMasterSpread() ? spread->GetSpreadNumber() : 0;
}

// Quick publish sends the current page, so it needs an ordinary spread on view and does not look
// at the document's mode. Each other id falls through to the second test, which wants mode 1 and a
// page view but accepts a master spread. With a master spread showing in mode 1, publishing to a
// folder is therefore enabled and quick publish is not.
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

// The result says only whether the dialog was confirmed, not what was entered. A caller that needs
// the address reads it from the document afterwards, as OnViewSiteOnline does.
bool FileCmdTarget::AskSiteUrl(DornelDoc* document, UINT promptId) const
{
    WebSiteBaseUrlDlg dialog(document, LoadResString(promptId), GetMainFrame());
    return dialog.DoModal() == IDOK;
}

void FileCmdTarget::OnPublishSite()
{
    // The record starts as ID_PUBLISH_TO_WEB, so the button publishes to the web until another
    // item is picked. The folder command has no case of its own and is reached through the
    // default. A new publish command needs a case here as well as an _ITEM handler that records
    // it.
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
    // The button is enabled by the rule of the command it would run, so its state can change when
    // another item is recorded even though the document has not.
    ui->Enable(CanRunPublishCommand(s_nLastPublishCommand));
}

void FileCmdTarget::OnUpdatePublishToFolder(CCmdUI* ui)
{
    // Serves the folder and the web commands alike: the id passed only selects the rule for
    // everything but quick publish.
    ui->Enable(CanRunPublishCommand(ID_PUBLISH_TO_FOLDER));
}

void FileCmdTarget::OnPublishToFolderItem()
{
    // Recorded before the publish runs, so the button changes over even if the user then cancels
    // the dialog.
    s_nLastPublishCommand = ID_PUBLISH_TO_FOLDER;
    OnPublishToFolder();
}

void FileCmdTarget::OnImportWebPages()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return;
    WebImportHtmlDlg dialog(document, GetMainFrame());
    dialog.DoModal();
}

void FileCmdTarget::OnPublishToFolder()
{
    DornelDoc* document = GetDornelDoc();
    DornelView* view = GetPageView();
    if (!document || !view)
        return;
    // Absolute links need the site's address; without it the user may stop.
    WebAbsoluteLinkVisitor links(document);
    // The question goes in as a callback, which leaves it to the visitor to put it. A false result
    // stops here, before a folder has been asked for and before anything is written.
    if (!links.CheckSiteUrl(false, [this, document] { return AskSiteUrl(document, IDS_SITE_URL_NEEDED); }))
        return;
    QWidget* owner = GetMainFrame();
    HTMLExportFolderDlg dialog(view, document, GetCurrentPage(), owner);
    if (dialog.DoModal() != IDOK)
        return;
    HTMLExport exporter(document, dialog.GetSelectedPages(), dialog.GetSelectedHtmlPages());
    // Left empty for PublishToDisk to fill in. The warnings take it together with the exporter
    // that has just run, so they can only follow a successful export and the exporter must still
    // be alive then.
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
    // Cancelling the question ends the command. After a confirmed one the address is read from the
    // document again below, so whatever was entered still has to pass the scheme test.
    if (document->GetSiteBaseUrl().IsEmpty() && !AskSiteUrl(document, IDS_ENTER_SITE_URL))
        return;
    // The address comes from the document: only a web address is opened,
    // never a local file or another kind of link the desktop would act on.
    const QUrl address = QUrl::fromUserInput(document->GetSiteBaseUrl().ToQString().trimmed());
    // QUrl::fromUserInput adds http to a bare host name, so an address typed without a scheme
    // passes the test. An absolute local path becomes a file URL instead and is refused with the
    // message.
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != u"http" && scheme != u"https")) {
        MessageBoxService::Show(IDS_CANNOT_LAUNCH_BROWSER, MB_OK | MB_ICONWARNING, GetMainFrame());
        return;
    }
    // Full encoding turns spaces and non-ASCII characters into percent escapes, so the browser is
    // handed plain ASCII text.
    LaunchBrowser(CString(address.toString(QUrl::FullyEncoded)), CString());
}

void FileCmdTarget::OnPublishToWebItem()
{
    s_nLastPublishCommand = ID_PUBLISH_TO_WEB;
    OnPublishToWeb();
}

void FileCmdTarget::OfferHosting()
{
    // One stored account is enough to skip the offer. Only a user with none sees it, and only
    // while it has not been suppressed.
    std::vector<CFTPInfo> accounts;
    FTPAccountManager::Instance()->LoadFTPAccountDetails(&accounts);
    if (!accounts.empty() || IsHostingOfferSuppressed())
        return;
    // "Setup Hosting" leads to the web-service sign-up, which this program
    // does not have: either answer goes on to publish.
    CHostingInfomercial offer(GetMainFrame());
    offer.DoModal();
}

void FileCmdTarget::OnPublishToWeb()
{
    DornelDoc* document = GetDornelDoc();
    // Comes before OfferHosting because that loads the account details from the same manager. It
    // also comes before the null test, so with no active document the manager is given null.
    FTPAccountManager::Instance()->SetFTPInfoContainer(document);
    DornelView* view = GetPageView();
    if (!document || !view)
        return;
    OfferHosting();
    WebAbsoluteLinkVisitor links(document);
    if (!links.CheckSiteUrl(false, [this, document] { return AskSiteUrl(document, IDS_SITE_URL_NEEDED); }))
        return;
    QWidget* owner = GetMainFrame();
    HTMLExportWebDlg dialog(view, document, GetCurrentPage(), owner);
    // A confirmed dialog can still have no account chosen, and the account is dereferenced below,
    // so both have to hold.
    if (dialog.DoModal() != IDOK || !dialog.GetChosenAccount())
        return;
    WebPublishWindows windows(owner);
    // The account and the upload options are passed straight out of the dialog, not copied into
    // locals, so the dialog must stay in scope until the publish returns. The same goes for
    // windows.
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

// Three things must be filled in: the account's friendly name, its password and the document's
// m_strWebSiteBrowser value. An account with a name but an empty password counts as not
// configured, and OnQuickPublish then opens the configuration dialog.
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
    OfferHosting();
    QWidget* owner = GetMainFrame();
    // Confirming the dialog is not enough to leave the loop: if the password is still empty, for
    // example, a new dialog is built from the document and shown again. Cancel is the other way
    // out, and it gives up the publish.
    while (!IsQuickPublishConfigured(document)) {
        QuickPublishDlg configuration(document, owner);
        if (configuration.DoModal() != IDOK)
            return;
    }
    WebAbsoluteLinkVisitor links(document);
    if (!links.CheckSiteUrl(false, [this, document] { return AskSiteUrl(document, IDS_SITE_URL_NEEDED); }))
        return;
    WebPublishWindows windows(owner);
    // The page list has one entry, the spread on view, and the list of HTML pages is empty. The
    // page is looked up only now, after the dialogs have closed.
    QuickPublishSite(document, {GetCurrentPage()}, {}, document->GetFTPInfo(), windows);
}

void FileCmdTarget::OnQuickPublishConfigure()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return;
    QuickPublishDlg configuration(document, GetMainFrame());
    // The result does not matter here: the command only offers the settings and publishes nothing.
    // OnQuickPublish checks for itself whether they are complete.
    configuration.DoModal();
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
    ID_PREPARE_FOR_PRINTING = 34364,
    ID_PUBLISH_PDF = 34362,
    ID_FILE_PROPERTIES = 34361,
    ID_CLOSE_ALL = 34335,
    IDS_ABANDON_CHANGES = 5104,
};

} // namespace

// Save as Package and Close All are mapped without an update handler, so nothing here greys them
// and their handlers do the null tests themselves.
void FileCmdTarget::MapDocumentCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_PUBLISH_PDF_SLIDESHOW, [this] { OnPublishPdfSlideshow(); });
    map.OnUpdate(ID_PUBLISH_PDF_SLIDESHOW, [this](CCmdUI* ui) { ui->Enable(GetDornelDoc() != nullptr); });
    map.OnCommand(ID_PREPARE_FOR_PRINTING, [this] { OnPrepareForPrinting(); });
    map.OnUpdate(ID_PREPARE_FOR_PRINTING, [this](CCmdUI* ui) { ui->Enable(GetDornelDoc() != nullptr); });
    map.OnCommand(ID_SAVE_AS_PACKAGE, [this] { OnSaveAsPackage(); });
    map.OnCommand(ID_EXPORT_AS_PICTURE, [this] { OnExportAsPicture(); });
    map.OnUpdate(ID_EXPORT_AS_PICTURE, [this](CCmdUI* ui) { OnUpdateExportAsPicture(ui); });
    map.OnCommand(ID_EXPORT_LOGO, [this] { OnExportLogo(); });
    map.OnUpdate(ID_EXPORT_LOGO, [this](CCmdUI* ui) { ui->Enable(GetDornelDoc() != nullptr); });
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
    // The flag has to be set before DoSave so that the save is made as a package. If the save
    // fails, the earlier value is put back and not simply false: a document that already was a
    // package stays one.
    document->SetPackage(true);
    if (!document->DoSave(nullptr))
        document->SetPackage(wasPackage);
}

void FileCmdTarget::OnUpdateRevert(CCmdUI* ui)
{
    const DornelDoc* document = GetDornelDoc();
    const CString path = document ? document->GetPathName() : CString();
    // Needs unsaved changes and a file to go back to. A document never saved has an empty path,
    // and one whose file has since been moved or deleted fails isFile; both leave the command
    // grey. The disk is looked at on each update for a modified document with a path.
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
    // Cleared before the reload, which replaces the document's contents, so that the view is not
    // left with a selection of objects from before it.
    view->ClearSelection(false);
    document->ReloadFromFile();
}

void FileCmdTarget::OnCloseAll()
{
    CWinApp* app = CWinApp::Get();
    // As in MFC, SaveAllModified returns false when the user cancels or a save fails, and then no
    // document is closed at all. The false argument says that the session is not ending.
    if (app && app->SaveAllModified())
        app->CloseAllDocuments(false);
}

// ---- Page setup, orientation, the site dialogs and the colour scheme ----

namespace {

enum : UINT
{
    ID_FILE_PAGE_SETUP = 57605,
    ID_PAGE_SETUP_UNMODIFIED = 34359,
    ID_PORTRAIT = 34355,
    ID_LANDSCAPE = 34353,
    ID_PAGE_SIZES = 34360,
    ID_COLOUR_SCHEME = 34356,
    ID_SWITCH_TO_DESKTOP = 34369,
    ID_SWITCH_TO_WEB = 34370,
    IDS_SET_COLOUR_SCHEME = 5439,
    ID_LAYOUT_GUIDES = 34354,
    IDS_LAYOUT_GUIDES = 4354,
    IDS_CHANGE_PAGE_SIZE = 4352,
    IDS_CUSTOM_SIZE = 4387,
};

// The scheme combo's choice.
constexpr int kSchemeChosen = 514;
// These are the names the tile settings are looked up by. With a changed text, values stored under
// the old name would no longer be found.
constexpr const char16_t* kStickyGuidesSetting = u"Sticky Guides";
constexpr const char16_t* kShowBleedSetting = u"Show Bleed";
// The views lay their pages out again.
constexpr LONG kHintArrangement = 1;
// Sizes in the page setup are shown in this unit, unscaled.
constexpr int kPageSetupUnit = 4;
// A page within this of the chosen size keeps its own.
constexpr LONG kSizeTolerance = 1;
// The scheme's name, colours and all.
constexpr UINT kSchemeParts = 3;

constexpr UINT kPageSecurity = 34358;
constexpr UINT kSiteStructure = 34372;
constexpr UINT kSiteProperties = 34373;
constexpr UINT kMasterPageManager = 35305;

// The file menu's "Color Scheme" entries, which open the designer.
constexpr UINT kSchemeDesignerCommands[] = {ID_COLOUR_SCHEME, 34357};

// OnPageSetup makes the same choice with the same two names, so the two must be changed together.
// Otherwise the menu would test for one dialog and the command open another.
const char* PageSetupDialogName(const DornelDoc& document)
{
    return document.GetDocMode() == 0 ? "PageSetupDialog" : "WebPageSetup";
}

// The dialogs are created by class name at run time, so an unregistered class shows up here as
// null. The page setup commands are greyed in that case.
bool HasDialog(const char* className)
{
    return CRuntimeClass::FromName(className) != nullptr;
}

} // namespace

void FileCmdTarget::MapSetupCommands()
{
    CMessageMap& map = GetMessageMap();
    // Page Security: the page sheet on its security page.
    map.OnCommand(kPageSecurity, [this] {
        IDornelView* view = GetDornelView();
        Spread* spread = view ? view->GetCurrentSpread() : nullptr;
        if (spread && !spread->IsMasterSpread())
            EditPageProperties(GetDornelDoc(), spread, WebPagePropertySheet::SecurityPage, GetMainFrame(), view);
    });
    map.OnUpdate(kPageSecurity, [this](CCmdUI* ui) {
        IDornelView* view = GetDornelView();
        Spread* spread = view ? view->GetCurrentSpread() : nullptr;
        ui->Enable(GetDornelDoc() && spread && !spread->IsMasterSpread());
    });
    map.OnCommand(kSiteStructure, [this] {
        WebSiteStructureDlg dialog(GetDornelDoc(), GetView(), GetMainFrame());
        dialog.DoModal();
    });
    // The sheet opens on the page it was last closed on.
    map.OnCommand(kSiteProperties, [this] { ShowSiteProperties(GetDornelDoc(), -1, GetMainFrame()); });
    map.OnCommand(kMasterPageManager, [this] {
        // The master page the view shows is preselected.
        IDornelView* view = GetDornelView();
        Spread* spread = view ? view->GetCurrentSpread() : nullptr;
        DornelDoc* document = GetDornelDoc();
        // An ordinary spread, or none, gives -1: no master page to preselect.
        const int shown = document && spread && spread->IsMasterSpread() ? document->GetMasterIndex(spread) : -1;
        WebMasterPageMgrDlg dialog(document, GetView(), shown, GetMainFrame());
        dialog.DoModal();
    });
    for (UINT id : {kSiteStructure, kMasterPageManager, kSiteProperties})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetDornelDoc() && GetDornelView()); });
    map.OnCommand(ID_LAYOUT_GUIDES, [this] { OnLayoutGuides(); });
    map.OnUpdate(ID_LAYOUT_GUIDES, [this](CCmdUI* ui) { ui->Enable(GetDornelDoc() && GetPageView()); });
    map.OnCommand(ID_FILE_PAGE_SETUP, [this] { OnPageSetup(); });
    map.OnCommand(ID_PAGE_SETUP_UNMODIFIED, [this] {
        OnPageSetup();
        // The document is asked for again once the dialog has closed. The flag is cleared whether
        // the setup was confirmed or cancelled.
        if (DornelDoc* document = GetDornelDoc())
            document->SetModifiedFlag(false);
    });
    for (UINT id : {ID_FILE_PAGE_SETUP, ID_PAGE_SETUP_UNMODIFIED})
        map.OnUpdate(id, [this](CCmdUI* ui) {
            const DornelDoc* document = GetDornelDoc();
            ui->Enable(document && HasDialog(PageSetupDialogName(*document)));
        });
    // Each handler takes its own copy of portrait, so the two commands stay apart after the loop.
    // For a portrait model the first is ticked and the second is not; without a model both are
    // greyed and unticked.
    for (const bool portrait : {true, false}) {
        const UINT id = portrait ? ID_PORTRAIT : ID_LANDSCAPE;
        map.OnCommand(id, [this, portrait] { OnOrientation(portrait); });
        map.OnUpdate(id, [this, portrait](CCmdUI* ui) {
            DornelDoc* document = GetDornelDoc();
            const DocModel* model = document ? document->GetDocModel() : nullptr;
            ui->Enable(model != nullptr);
            ui->SetCheck(model && model->IsPortrait() == portrait ? 1 : 0);
        });
    }
    // The same id does two jobs: a choice in the scheme combo arrives as this notification, while
    // the plain command, mapped in the loop below, opens the designer.
    map.OnNotify(ID_COLOUR_SCHEME, kSchemeChosen, [this](CmdNotifyInfo& info) { OnSchemeChosen(info); });
    for (UINT id : kSchemeDesignerCommands) {
        map.OnCommand(id, [this] {
            if (GetPageView())
                RunColourSchemeDesigner(GetDornelDoc(), false, GetMainFrame());
        });
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetPageView() && GetDornelDoc() && HasColourSchemeDesigner()); });
    }
    // The bar's page-size box shows the site's paper; a choice there is
    // taken and changes nothing.
    map.OnNotify(ID_PAGE_SIZES, DNXTPPageSizeComboBox::kNotifyExecute, [](CmdNotifyInfo&) {});
    map.OnCommand(ID_PAGE_SIZES, [] {});
    map.OnUpdate(ID_PAGE_SIZES, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        // The same update also runs for things other than the bar's box, such as a menu item. Both
        // casts then give null and only the enabling applies.
        auto* control = dynamic_cast<CXTPControlCmdUI*>(ui);
        auto* combo = control ? dynamic_cast<DNXTPPageSizeComboBox*>(control->GetControl()) : nullptr;
        DornelDoc* document = GetDornelDoc();
        const DocModel* model = document ? document->GetDocModel() : nullptr;
        // An open list is left alone, or the update would move the selection while the user is
        // choosing from it.
        if (combo && model && !combo->IsDroppedDown()) {
            const PageSize& paper = model->GetPageSizeObject();
            combo->SelectSize(paper.GetWidth(), paper.GetHeight());
        }
    });
    // The mode switches do nothing themselves; exactly one is offered.
    map.OnCommand(ID_SWITCH_TO_DESKTOP, [] {});
    map.OnCommand(ID_SWITCH_TO_WEB, [] {});
    // The two tests are opposites for a document, mode 1 against any other mode. Without a
    // document both commands are greyed.
    map.OnUpdate(ID_SWITCH_TO_DESKTOP, [this](CCmdUI* ui) {
        const DornelDoc* document = GetDornelDoc();
        ui->Enable(document && document->GetDocMode() == 1);
    });
    map.OnUpdate(ID_SWITCH_TO_WEB, [this](CCmdUI* ui) {
        const DornelDoc* document = GetDornelDoc();
        ui->Enable(document && document->GetDocMode() != 1);
    });
}

void FileCmdTarget::OnPageSetup()
{
    DornelDoc* document = GetDornelDoc();
    DornelView* view = GetPageView();
    DocModel* model = document ? document->GetDocModel() : nullptr;
    if (!model || !view)
        return;
    if (document->GetDocMode() == 0) {
        std::unique_ptr<IPageSetupDlg> dialog(CreateDialogByName<IPageSetupDlg>("PageSetupDialog"));
        if (!dialog)
            return;
        dialog->SetUp(*document);
        if (!dialog->Run(GetMainFrame()))
            return;
        CmdTransaction transaction(document, CString());
        // All the dialog's answers go into one command, so that size, orientation and setup are
        // undone together. After a cancelled dialog no transaction is opened.
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new PageSizeCmd(document, PageSizeCmd::FullSetup, dialog->GetPageSize(), dialog->IsPortrait(),
                            dialog->GetSetup(), dialog->GetModelType(), dialog->GetModelSubtype())));
        return;
    }
    std::unique_ptr<IWebPageSetupDlg> dialog(CreateDialogByName<IWebPageSetupDlg>("WebPageSetup"));
    if (!dialog)
        return;
    // The sizes shown come from the spread the tile engine has current. A spread without pages is
    // treated like no spread, because page 0 could not be read from it.
    const Spread* spread = GetTileEngine() ? GetTileEngine()->GetCurrentSpread() : nullptr;
    const CSize firstPage = spread && spread->GetPageCount() > 0 ? spread->GetPageRect(0).Size() : CSize();
    // The page size is passed by address, or as null when there is none. firstPage is declared at
    // this level so that the pointer also stays valid while the dialog runs.
    dialog->SetUp(document, kPageSetupUnit, 1.0, model->GetPageDimensions(),
                  spread && spread->GetPageCount() > 0 ? &firstPage : nullptr);
    if (dialog->Run(GetMainFrame()))
        ApplyWebPageSetup(*document, *dialog);
}

// One undo step: every spread whose size changes keeps its own size for
// Undo, and the page model's size (for pages still to come) goes with it.
void FileCmdTarget::ApplyWebPageSetup(DornelDoc& document, const IWebPageSetupDlg& dialog)
{
    DocModel* model = document.GetDocModel();
    const CSize size = dialog.GetPageSize();
    const int scope = dialog.GetScope();
    std::vector<Spread*> spreads;
    // A scope of -1 means the whole site, master spreads first and then the ordinary ones. Any
    // other value is an index, and IsMasterPage says into which list: scope 2 is the master spread
    // at index 2 if it is set, otherwise the ordinary spread at index 2.
    if (scope == -1) {
        for (int i = 0; i < document.GetMasterSpreadCount(); ++i)
            spreads.push_back(document.GetMasterSpread(i));
        for (int i = 0; i < document.GetSpreadCount(); ++i)
            spreads.push_back(document.GetSpread(i));
    } else {
        spreads.push_back(dialog.IsMasterPage() ? document.GetMasterSpread(scope) : document.GetSpread(scope));
    }
    // One page outside the tolerance is enough to count the whole spread. For a chosen width of
    // 1000 a page of 1001 is left as it is and one of 1002 is changed. A null spread never
    // differs, which also keeps null out of the commands below.
    const auto differs = [&size](const Spread* spread) {
        for (int i = 0; spread && i < spread->GetPageCount(); ++i) {
            const CRect page = spread->GetPageRect(i);
            if (std::abs(page.Width() - size.cx) > kSizeTolerance || std::abs(page.Height() - size.cy) > kSizeTolerance)
                return true;
        }
        return false;
    };
    // The model is compared exactly, without the tolerance, and a model that is not portrait
    // counts as a change even at an equal size. When neither the model nor any spread differs, the
    // method returns before a transaction is opened, so no empty undo step appears and the
    // document is not marked modified.
    const bool modelChanges = scope == -1 && (model->GetPageDimensions() != size || !model->IsPortrait());
    if (!modelChanges && std::none_of(spreads.begin(), spreads.end(), differs))
        return;
    {
        // The inner block closes the transaction before the views are told to lay out again, so
        // they see the finished change.
        CmdTransaction transaction(&document, LoadResString(IDS_CHANGE_PAGE_SIZE));
        for (Spread* spread : spreads)
            if (differs(spread))
                transaction.DoDocumentCmd(
                    Kernel::CPtr<DocumentCmd>(new ChangePageSizeCmd(&document, spread, size.cx, size.cy)));
        // The model's own size last: its Undo lays every page out at the
        // old size, and the spreads' steps then give each its own back.
        // In wizard mode it asks whether the objects follow.
        if (scope == -1)
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                new PageSizeCmd(&document, PageSize(LoadResString(IDS_CUSTOM_SIZE), size.cx, size.cy), true)));
    }
    document.UpdateAllViews(nullptr, kHintArrangement, nullptr);
    document.SetModifiedFlag(true);
}

// The tab the guides sheet was last closed on. Being static, it lasts for the rest of the run and
// is shared by all instances.
int FileCmdTarget::s_nLayoutGuidesPage = 0;

void FileCmdTarget::OnLayoutGuides()
{
    DornelDoc* document = GetDornelDoc();
    DornelView* view = GetPageView();
    DocModel* model = document ? document->GetDocModel() : nullptr;
    if (!model || !view)
        return;
    // Stays true when there are no tile settings to ask.
    bool sticky = true;
    if (VCAttributesMgr* settings = GetTileSettings())
        settings->Get(CString(kStickyGuidesSetting), sticky);
    // Taken before the sheet runs, because the pages may change the layout. Going from 0 to 5
    // turns the bleed display on; going from 5 to 10, or back to 0, leaves the user's setting
    // alone.
    const int bleedBefore = int(model->GetLayout().m_Bleed);
    PageMargins margins(view, document);
    GuidesDlg guides(view, document, sticky);
    // The sheet is given only the addresses of its pages. They are declared before it and so are
    // destroyed after it; swapping the declarations would leave it with dangling pointers.
    CPropertySheet sheet(IDS_LAYOUT_GUIDES, GetMainFrame(), s_nLayoutGuidesPage);
    sheet.AddPage(&margins);
    sheet.AddPage(&guides);
    const INT_PTR result = sheet.DoModal();
    // Remembered after Cancel too. A negative index, meaning no active page, becomes 0 so that the
    // sheet opens on its first tab next time.
    s_nLayoutGuidesPage = std::max(0, sheet.GetActiveIndex());
    // A bleed that appears is shown.
    if (result == IDOK && bleedBefore == 0 && model->GetLayout().m_Bleed != 0)
        if (VCAttributesMgr* settings = GetTileSettings())
            settings->Set(CString(kShowBleedSetting), 1);
}

void FileCmdTarget::OnOrientation(bool portrait)
{
    DornelDoc* document = GetDornelDoc();
    if (!document || !document->GetDocModel() || !GetPageView())
        return;
    CmdTransaction transaction(document, CString());
    // This form of the command takes nothing but the orientation. The tick in the menu is only a
    // display: choosing the ticked entry runs the command as well.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new PageSizeCmd(document, portrait)));
}

void FileCmdTarget::OnSchemeChosen(CmdNotifyInfo& info)
{
    // Set first, so that the sender gets the same result on each path, including those where no
    // scheme is applied.
    info.m_lResult = 1;
    DornelDoc* document = GetDornelDoc();
    DornelView* view = GetPageView();
    // The static_cast checks nothing, so this handler may only be mapped to notifications whose
    // data is a CXTPControl. The dynamic_cast then gives null for missing data or a control that
    // is not a combo box.
    const auto* combo = dynamic_cast<const CXTPControlComboBox*>(static_cast<CXTPControl*>(info.m_pData));
    if (document && view && combo && combo->GetCurSel() >= 0) {
        // The combo lists the document's schemes by name.
        const CString name(combo->GetLBText(combo->GetCurSel()));
        const int index = document->FindSchemeIndex(name);
        const ColourScheme* current = document->GetColourScheme();
        // A name the document does not know gives a negative index and is ignored. Choosing the
        // scheme already in use does nothing either, which avoids an undo step without effect;
        // with no current scheme any known one is applied.
        if (index >= 0 && (!current || current->GetName() != name)) {
            CmdTransaction transaction(document, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new SchemeCmd(
                *document, *document->GetSchemes()[std::size_t(index)], kSchemeParts, IDS_SET_COLOUR_SCHEME)));
            document->UpdateAllViews(nullptr, 0, nullptr);
        }
    }
    // Done whether or not a scheme was applied, so that the keyboard goes back to the page and
    // does not stay in the combo.
    if (view && view->GetWidget())
        view->GetWidget()->setFocus();
}
