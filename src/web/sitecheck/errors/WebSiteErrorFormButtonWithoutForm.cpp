/*
 * Supplies the wording of a site-check problem that is only reported. Both texts are fixed
 * resource strings, so the button object is not read to build them and two such problems read
 * alike.
 */
#include "web/sitecheck/errors/WebSiteErrorFormButtonWithoutForm.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorFormButtonWithoutForm::WebSiteErrorFormButtonWithoutForm(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object)
{
}

void WebSiteErrorFormButtonWithoutForm::GetTitle(CString& out) const
{
    out = LoadResString(6129);
}

void WebSiteErrorFormButtonWithoutForm::GetDescription(CString& out) const
{
    out = LoadResString(3181);
}
