/*
 * Reports a site where the index file name is still free, and repairs it by giving that name to
 * the home page. The texts, the fix, the editor and the retest all work from the document alone.
 */
#include "web/sitecheck/errors/WebSiteErrorNoIndexFileInRoot.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorNoIndexFileInRoot::WebSiteErrorNoIndexFileInRoot(DornelDoc* document, bool active)
    : WebSiteError(document, active)
{
}

void WebSiteErrorNoIndexFileInRoot::GetTitle(CString& out) const
{
    out.Format(LoadResString(6171), IndexFileName(m_pDocument));
}

void WebSiteErrorNoIndexFileInRoot::GetDescription(CString& out) const
{
    const CString name = IndexFileName(m_pDocument);
    // The name is passed twice, so string 6098 must keep two string placeholders.
    out.Format(LoadResString(6098), name, name);
}

bool WebSiteErrorNoIndexFileInRoot::PrimaryFix(CmdTransaction& transaction, bool)
{
    GiveHomePageIndexFileName(transaction, m_pDocument);
    return true;
}

void WebSiteErrorNoIndexFileInRoot::CreateEditCommand()
{
    SetEditCommand(MakeHomePageEditor(m_pDocument));
}

int WebSiteErrorNoIndexFileInRoot::Retest()
{
    // A free name is the failure here: 1 while no page has taken it, 0 once it is in use.
    return IsIndexFileNameFree(m_pDocument) ? 1 : 0;
}
