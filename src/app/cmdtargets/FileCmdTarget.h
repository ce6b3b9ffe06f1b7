#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class DornelDoc;
class IWebPageSetupDlg;
struct CmdNotifyInfo;
class DornelView;

// The file commands: publishing and viewing the site online. The last
// publish command is one value for the whole run: the items of the Publish
// drop-down set it, and the drop-down repeats it.
class FileCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(FileCmdTarget)

public:
    enum : UINT
    {
        ID_PUBLISH_SITE = 35462,
        ID_PUBLISH_TO_FOLDER = 34377,
        ID_PUBLISH_TO_FOLDER_ITEM = 35463,
        ID_PUBLISH_TO_WEB = 34378,
        ID_PUBLISH_TO_WEB_ITEM = 35464,
        ID_QUICK_PUBLISH = 34375,
        ID_QUICK_PUBLISH_MENU = 34583,
        ID_QUICK_PUBLISH_ITEM = 35465,
        ID_QUICK_PUBLISH_CONFIGURE = 34376,
        ID_VIEW_SITE_ONLINE = 34374,
        ID_IMPORT_WEB_PAGES = 34901,
        IDS_SITE_URL_NEEDED = 6012,
        IDS_ENTER_SITE_URL = 6013,
        IDS_CANNOT_LAUNCH_BROWSER = 1437,
    };

    FileCmdTarget();

    static UINT GetLastPublishCommand() { return s_nLastPublishCommand; }
    // For tests: the value the run starts with.
    static void ResetLastPublishCommand() { s_nLastPublishCommand = ID_PUBLISH_TO_WEB; }

protected:
    void Init() override {}

private:
    DornelDoc* GetDornelDoc() const;
    // The view as the page view; null for another kind (the logo designer).
    DornelView* GetPageView() const;
    // The spread number of the current spread; 0 without one or on a master.
    int GetCurrentPage() const;
    // Whether the publish command would be enabled.
    bool CanRunPublishCommand(UINT id) const;
    // Shows the site address dialog under the prompt; true after OK, which
    // has set the address.
    bool AskSiteUrl(DornelDoc* document, UINT promptId) const;

    void OnPublishSite();
    void OnUpdatePublishSite(CCmdUI* ui);
    void OnPublishToFolder();
    void OnPublishToFolderItem();
    void OnUpdatePublishToFolder(CCmdUI* ui);
    void OnViewSiteOnline();
    void OnImportWebPages();
    void OnPublishToWeb();
    void OnPublishToWebItem();
    void OnQuickPublish();
    void OnQuickPublishItem();
    void OnUpdateQuickPublish(CCmdUI* ui);
    void OnQuickPublishConfigure();
    // Whether quick publish has what it needs: an account with a name and
    // a password, and a browser.
    static bool IsQuickPublishConfigured(DornelDoc* document);
    // Before publishing with no account stored: the hosting offer, unless
    // the user asked never to see it again. Publishing goes on either way.
    void OfferHosting();

    static UINT s_nLastPublishCommand;

    // Export, package, revert and closing.
    void MapDocumentCommands();
    void OnSaveAsPackage();
    // The selected logo into a logo file of the user's choice.
    void OnExportLogo();
    // The pages as a PDF slide show: the slide show sheet, the file, the
    // run with its status window, then its warnings.
    void OnPublishPdfSlideshow();
    // The print service wizard over the document.
    void OnPrepareForPrinting();
    // The current page or the selection as a picture file.
    void OnExportAsPicture();
    void OnUpdateExportAsPicture(CCmdUI* ui);
    void OnUpdateRevert(CCmdUI* ui);
    void OnRevert();
    void OnCloseAll();

    // Page setup, orientation, the site dialogs and the colour scheme.
    void MapSetupCommands();
    void OnPageSetup();
    // The site's page setup after OK: the new sizes as one undo step.
    void ApplyWebPageSetup(DornelDoc& document, const IWebPageSetupDlg& dialog);
    void OnOrientation(bool portrait);
    // The margins and ruler guides sheet, opened on the page last left.
    void OnLayoutGuides();
    static int s_nLayoutGuidesPage;
    void OnSchemeChosen(CmdNotifyInfo& info);
};
