/*
 * Reports a page's published size as text. The byte count is formatted once in the constructor and
 * is not kept, so the description goes on showing the size measured when the problem was created.
 */
#include "web/sitecheck/errors/WebSiteErrorLargePageSize.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorLargePageSize::WebSiteErrorLargePageSize(DornelDoc* document, bool active, Spread* spread, WebTree* sitePage, qint64 size)
    : WebSitePageError(document, active, spread, sitePage), m_strSize(FormatKBSize(size))
{
}

void WebSiteErrorLargePageSize::GetTitle(CString& out) const
{
    out = LoadResString(6161);
}

void WebSiteErrorLargePageSize::GetDescription(CString& out) const
{
    out.Format(LoadResString(6089), m_strSize);
}
