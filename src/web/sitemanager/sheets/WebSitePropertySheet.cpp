/*
 * Assembles the site's property sheet, runs it modally and turns the accepted edits into one
 * command. The sheet owns its pages and lends them to the base class by plain pointer. Run picks
 * the starting page and, on OK, hands over to ApplyPages, where the pages write into a shared
 * WebSitePropertiesCmd that is executed only if it holds changes. The last active page is kept in
 * a file-wide variable, so it outlives each sheet.
 */
#include "web/sitemanager/sheets/WebSitePropertySheet.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/VUISummaryStatsPg.h"
#include "web/export/visitors/WebAbsoluteLinkVisitor.h"
#include "web/publish/ui/WebSiteBaseUrlDlg.h"
#include "web/sitemanager/sheets/WebSearchDlg.h"
#include "web/sitemanager/sheets/WebSearchEngineDlg.h"
#include "web/sitemanager/sheets/WebSiteFeaturesDlg.h"
#include "web/sitemanager/sheets/WebSiteGraphicsDlg.h"
#include "web/sitemanager/sheets/WebSiteOptionsDlg.h"
#include "web/sitemanager/sheets/WebSiteOutputDlg.h"
#include "web/sitemanager/sheets/WebSitePublishingDlg.h"

namespace {

constexpr LONG kHintSiteSettings = 34;

// The page the sheet was last closed on while the program runs.
VUIPropSheet::ActivePageMemory g_Memory;

} // namespace

int WebSitePropertySheet::GetRememberedPage()
{
    return g_Memory.m_nActivePage;
}

// Puts back a default-constructed memory, dropping the page noted by earlier sheets.
void WebSitePropertySheet::ForgetRememberedPage()
{
    g_Memory = VUIPropSheet::ActivePageMemory();
}

WebSitePropertySheet::WebSitePropertySheet(DornelDoc* document, QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent), m_pDocument(document)
{
    setObjectName(QStringLiteral("WebSitePropertySheet"));
    SetHelpId(HelpId);
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_pOptions = std::make_unique<WebSiteOptionsDlg>(document);
    m_pPublishing = std::make_unique<WebSitePublishingDlg>(document);
    m_pGraphics = std::make_unique<WebSiteGraphicsDlg>(document);
    m_pOutput = std::make_unique<WebSiteOutputDlg>(document);
    m_pFeatures = std::make_unique<WebSiteFeaturesDlg>(document);
    m_pSearch = std::make_unique<WebSearchDlg>(document, true, nullptr);
    m_pSearchEngine = std::make_unique<WebSearchEngineDlg>(document, true, nullptr);
    m_pSummary = std::make_unique<VUISummaryStatsPg>(document ? &document->GetSummary().GetSummaryInfo() : nullptr);
    // The order of these calls sets the page numbers and must match PageIndex in the header.
    // Output is added fourth, for instance, and so is OutputPage, 3.
    AddPage(m_pOptions.get());
    AddPage(m_pPublishing.get());
    AddPage(m_pGraphics.get());
    AddPage(m_pOutput.get());
    AddPage(m_pFeatures.get());
    AddPage(m_pSearch.get());
    AddPage(m_pSearchEngine.get());
    AddPage(m_pSummary.get());
}

// Runs before the unique_ptr members are destroyed, so the base class is left with no pointer to a
// deleted page. Counting down keeps the remaining indexes valid after each removal.
WebSitePropertySheet::~WebSitePropertySheet()
{
    // The pages go before the sheet that shows them.
    for (int i = GetPageCount() - 1; i >= 0; --i)
        RemovePage(i);
}

bool WebSitePropertySheet::Run(int startPage)
{
    if (!m_pDocument)
        return false;
    // A valid request overrides the memory, and anything else leaves it alone unless it is still
    // negative. With page 3 remembered, Run(-1) opens 3 and Run(5) opens 5; with nothing
    // remembered, Run(-1) opens the options page.
    if (startPage >= 0 && startPage < GetPageCount())
        g_Memory.m_nActivePage = startPage;
    else if (g_Memory.m_nActivePage < 0)
        g_Memory.m_nActivePage = OptionsPage;
    RememberActivePage(&g_Memory);
    if (DoModal() != IDOK)
        return false;
    ApplyPages();
    return true;
}

void WebSitePropertySheet::ApplyPages()
{
    // A sitemap holds absolute addresses, so the site's own is asked for
    // first when neither the page nor the document has one.
    if (m_pSearchEngine->IsInitialised() && m_pSearchEngine->WantsSitemapFile() &&
        m_pPublishing->GetTypedUrl().IsEmpty()) {
        // The visitor gets the question as a callback, so the dialog appears only if the visitor
        // calls for it. The callback returns true when the user pressed OK.
        WebAbsoluteLinkVisitor links(m_pDocument);
        links.CheckSiteUrl(true, [this] {
            WebSiteBaseUrlDlg ask(m_pDocument, LoadResString(IDS_SITE_URL_NEEDED), this);
            return DialogService::RunModal(ask) == IDOK;
        });
        // Needed before the publishing page is applied: its URL member is still empty, and an
        // address newly stored in the document would otherwise look like one the user had cleared.
        m_pPublishing->TakeDocumentUrl();
    }
    CmdTransaction transaction(m_pDocument, CString());
    Kernel::CPtr<WebSitePropertiesCmd> command(new WebSitePropertiesCmd(*m_pDocument));
    m_pPublishing->Apply(*command);
    m_pOptions->Apply(transaction, *command);
    m_pOutput->Apply(*command);
    m_pSearch->Apply(*command);
    m_pSearchEngine->Apply(*command);
    m_pGraphics->Apply(transaction, *command);
    m_pFeatures->Apply(transaction, *command);
    // The summary takes no part in the command, so the modified flag and the view update are
    // raised here by hand.
    if (m_pSummary->ApplyChanges()) {
        m_pDocument->SetModifiedFlag(true);
        m_pDocument->UpdateAllViews(nullptr, kHintSiteSettings, nullptr);
    }
    // Without this test, pressing OK on an untouched sheet would run a command with nothing in it.
    if (command->HasChanges())
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
}

bool ShowSiteProperties(DornelDoc* document, int page, QWidget* parent)
{
    if (!document)
        return false;
    WebSitePropertySheet sheet(document, parent);
    return sheet.Run(page);
}
