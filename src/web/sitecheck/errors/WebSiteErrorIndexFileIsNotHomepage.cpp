/*
 * Reports a page that takes the index file name and repairs the site's naming as a whole: the fix
 * works on the document, not just on the page reported.
 */
#include "web/sitecheck/errors/WebSiteErrorIndexFileIsNotHomepage.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"
#include "web/sitecheck/visitors/WebSiteErrorFixVisitor.h"

WebSiteErrorIndexFileIsNotHomepage::WebSiteErrorIndexFileIsNotHomepage(DornelDoc* document, bool active, Spread* spread, WebTree* sitePage)
    : WebSitePageError(document, active, spread, sitePage)
{
}

void WebSiteErrorIndexFileIsNotHomepage::GetTitle(CString& out) const
{
    out.Format(LoadResString(6157), IndexFileName(m_pDocument));
}

void WebSiteErrorIndexFileIsNotHomepage::GetDescription(CString& out) const
{
    const CString name = IndexFileName(m_pDocument);
    // The name is passed twice because the text takes it in two places, before the page name.
    out.Format(LoadResString(6086), name, name, GetPageName());
}

bool WebSiteErrorIndexFileIsNotHomepage::PrimaryFix(CmdTransaction& transaction, bool)
{
    // The index pages are renamed first, so that the name is given up before the home page
    // receives it.
    WebSiteErrorFixVisitor(m_pDocument, transaction).RenameIndexPages();
    GiveHomePageIndexFileName(transaction, m_pDocument);
    return true;
}
