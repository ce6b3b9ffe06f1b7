/*
 * Reports a story with more text than its frames can hold. Both texts are plain resource strings
 * without a name in them, and the base class keeps the object that the problem is about.
 */
#include "web/sitecheck/errors/WebSiteErrorUnusedText.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorUnusedText::WebSiteErrorUnusedText(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object)
{
}

void WebSiteErrorUnusedText::GetTitle(CString& out) const
{
    out = LoadResString(6136);
}

void WebSiteErrorUnusedText::GetDescription(CString& out) const
{
    out = LoadResString(6113);
}
