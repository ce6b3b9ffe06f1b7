/*
 * Uses fixed wording for the title and description, with no object details, and fixes the problem
 * by fitting the object into its page within the caller's transaction.
 */
#include "web/sitecheck/errors/WebSiteErrorDrawObjectOverlapsPageBoundary.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorDrawObjectOverlapsPageBoundary::WebSiteErrorDrawObjectOverlapsPageBoundary(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object)
{
}

void WebSiteErrorDrawObjectOverlapsPageBoundary::GetTitle(CString& out) const
{
    out = LoadResString(6174);
}

void WebSiteErrorDrawObjectOverlapsPageBoundary::GetDescription(CString& out) const
{
    out = LoadResString(6102);
}

bool WebSiteErrorDrawObjectOverlapsPageBoundary::PrimaryFix(CmdTransaction& transaction, bool)
{
    // FitIntoPage takes a reference, so a null object must be kept out; the problem then counts as
    // fixed unchanged.
    if (m_pObject)
        FitIntoPage(transaction, *m_pObject);
    return true;
}
