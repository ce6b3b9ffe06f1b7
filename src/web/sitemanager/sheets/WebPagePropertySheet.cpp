/*
 * Runs the property sheet that edits a page's settings or inserts a new page. The free functions
 * at the end check their input and build a sheet; Run shows it and, after OK, ApplyPages lets each
 * tab record its changes within one transaction. For a new page the appearance tab first creates
 * the page, and the tabs then apply to it as they would to an existing one. The tab last used is
 * remembered between sheets for editing only.
 */
#include "web/sitemanager/sheets/WebPagePropertySheet.h"

#include <QGuiApplication>

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "platform/common/ResourceStrings.h"
#include "web/sitemanager/sheets/WebPageAppearanceDlg.h"
#include "web/sitemanager/sheets/WebPageBackgroundDlg.h"
#include "web/sitemanager/sheets/WebPageEffectsDlg.h"
#include "web/sitemanager/sheets/WebPageNavigationDlg.h"
#include "web/sitemanager/sheets/WebSearchDlg.h"
#include "web/sitemanager/sheets/WebSearchEngineDlg.h"
#include "web/sitemanager/sheets/WebSecurityDlg.h"
#include "web/sitemanager/sheets/WebSitePropertySheet.h"

namespace {

// The page the edit form was last closed on, for every document while the
// program runs.
VUIPropSheet::ActivePageMemory g_EditMemory;

// Shows the wait cursor for as long as the object lives. Qt keeps override cursors on a stack, so
// each set needs its restore; the destructor provides it on every return path.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

int WebPagePropertySheet::GetRememberedPage()
{
    return g_EditMemory.m_nActivePage;
}

void WebPagePropertySheet::ForgetRememberedPage()
{
    g_EditMemory = VUIPropSheet::ActivePageMemory();
}

// A new page drops the given spread, and the tabs receive null, which tells them there is no page
// to read from yet.
WebPagePropertySheet::WebPagePropertySheet(DornelDoc* document, Spread* spread, bool newPage, WebTree* anchor,
                                           bool useTemplatePage, QWidget* parent)
    : VUIPropSheet(newPage ? IDS_NEW_CAPTION : IDS_CAPTION, parent), m_pDocument(document),
      m_pSpread(newPage ? nullptr : spread), m_bNewPage(newPage)
{
    setObjectName(QStringLiteral("WebPagePropertySheet"));
    SetHelpId(HelpId);
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_pNavigation = std::make_unique<WebPageNavigationDlg>(document, m_pSpread);
    m_pAppearance = std::make_unique<WebPageAppearanceDlg>(document, m_pSpread, newPage, anchor, useTemplatePage);
    m_pBackground = std::make_unique<WebPageBackgroundDlg>(document, m_pSpread, newPage, useTemplatePage);
    m_pSearch = std::make_unique<WebSearchDlg>(document, false, m_pSpread);
    m_pSearchEngine = std::make_unique<WebSearchEngineDlg>(document, false, m_pSpread);
    m_pSecurity = std::make_unique<WebSecurityDlg>(document, m_pSpread);
    m_pEffects = std::make_unique<WebPageEffectsDlg>(document, m_pSpread);
    // The order of these calls fixes the page indexes, so it has to agree with NavigationPage,
    // AppearancePage and the start pages callers pass.
    AddPage(m_pNavigation.get());
    AddPage(m_pAppearance.get());
    AddPage(m_pBackground.get());
    AddPage(m_pSearch.get());
    AddPage(m_pSearchEngine.get());
    AddPage(m_pSecurity.get());
    AddPage(m_pEffects.get());
}

WebPagePropertySheet::~WebPagePropertySheet()
{
    // The pages go before the sheet that shows them.
    for (int i = GetPageCount() - 1; i >= 0; --i)
        RemovePage(i);
}

// Returns true if OK was pressed and the changes were applied. Inserting starts on the appearance
// tab and leaves the remembered tab alone.
bool WebPagePropertySheet::Run(int startPage, IDornelView* view, WebTree** newNode)
{
    if (!m_pDocument || (!m_bNewPage && !m_pSpread))
        return false;
    if (m_bNewPage) {
        SetActivePage(AppearancePage);
    } else {
        // A valid startPage replaces the remembered tab. Otherwise, as with -1, the remembered one
        // is used, or the navigation tab if that is negative too. The memory is handed over by
        // address, which works because it is a global that outlives the sheet.
        if (startPage >= 0 && startPage < GetPageCount())
            g_EditMemory.m_nActivePage = startPage;
        else if (g_EditMemory.m_nActivePage < 0)
            g_EditMemory.m_nActivePage = NavigationPage;
        RememberActivePage(&g_EditMemory);
    }
    if (DoModal() != IDOK)
        return false;
    const bool applied = ApplyPages(view, newNode);
    // The page's own settings first, then the site's search-engine page.
    if (m_pSearchEngine->WantsSiteSettings())
        ShowSiteProperties(m_pDocument, WebSitePropertySheet::SearchEnginePage, parentWidget());
    return applied;
}

// Applies the tabs in turn to one spread. The wait cursor is declared before the transaction and
// so is restored after the transaction has been destroyed.
bool WebPagePropertySheet::ApplyPages(IDornelView* view, WebTree** newNode)
{
    WaitCursor wait;
    CmdTransaction transaction(m_pDocument,
                               LoadResString(m_bNewPage ? IDS_INSERT_BLANK_PAGE : IDS_SET_PROPERTIES));
    Spread* spread = m_pSpread;
    if (m_bNewPage) {
        if (!m_pAppearance->Create(transaction))
            return false;
        auto* page = dynamic_cast<WebSiteDocPage*>(m_pAppearance->GetNewNode());
        spread = page ? m_pDocument->FindSpreadForSitePage(page) : nullptr;
        // Written before the spread is checked, so the caller's pointer can be changed, even to
        // null, although the result is false. If Create fails it is left as it was.
        if (newNode)
            *newNode = page;
        if (!spread)
            return false;
    }
    // The tabs share this command and fill in their parts. It is made after the page exists,
    // because it needs the spread's index.
    Kernel::CPtr<WebPagePropertiesCmd> command(
        new WebPagePropertiesCmd(*m_pDocument, m_pDocument->GetSpreadIndex(spread, false)));
    m_pNavigation->Apply(transaction, spread, *command);
    m_pAppearance->Apply(transaction, spread, *command);
    m_pBackground->Apply(transaction, spread);
    m_pSearch->Apply(spread, *command);
    m_pSearchEngine->Apply(spread, *command);
    m_pSecurity->Apply(spread, *command);
    m_pEffects->Apply(transaction, spread, command.get());
    // An empty mask means no tab set anything in the command, so it is dropped rather than
    // recorded as an empty step.
    if (command->GetChangeMask() != 0)
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    if (m_bNewPage && view)
        view->ShowSpread(spread);
    return true;
}

// Common entry for editing and inserting. Editing needs a spread that is not a master; inserting
// ignores both spread and startPage.
bool RunPagePropertySheet(DornelDoc* document, bool newPage, WebTree* anchor, bool useTemplatePage, WebTree** newNode,
                          Spread* spread, int startPage, QWidget* parent, IDornelView* view)
{
    if (!document || (!newPage && (!spread || spread->IsMasterSpread())))
        return false;
    WebPagePropertySheet sheet(document, newPage ? nullptr : spread, newPage, anchor, useTemplatePage, parent);
    return sheet.Run(newPage ? -1 : startPage, view, newNode);
}

bool EditPageProperties(DornelDoc* document, Spread* spread, int startPage, QWidget* parent, IDornelView* view)
{
    return RunPagePropertySheet(document, false, nullptr, false, nullptr, spread, startPage, parent, view);
}

bool InsertNewPage(DornelDoc* document, bool useTemplatePage, WebTree* anchor, WebTree** newNode, QWidget* parent,
                   IDornelView* view)
{
    return RunPagePropertySheet(document, true, anchor, useTemplatePage, newNode, nullptr, -1, parent, view);
}
