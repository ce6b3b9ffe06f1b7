/*
 * Reports a form that is sent through the web-resources service but has no address. No value for
 * it can be worked out here, so there is no fix: the edit command opens the form's property sheet,
 * and Retest runs the shared form check.
 */
#include "web/sitecheck/errors/WebSiteErrorWebResourcesWithoutEmail.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandFormPropertySheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorWebResourcesWithoutEmail::WebSiteErrorWebResourcesWithoutEmail(DornelDoc* document, bool active, Spread* spread, WebFormObject* form)
    : WebSiteFormObjectError(document, active, spread, form)
{
}

void WebSiteErrorWebResourcesWithoutEmail::GetTitle(CString& out) const
{
    out = LoadResString(6179);
}

void WebSiteErrorWebResourcesWithoutEmail::GetDescription(CString& out) const
{
    out = LoadResString(6108);
}

void WebSiteErrorWebResourcesWithoutEmail::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandFormPropertySheet(m_pForm));
}

int WebSiteErrorWebResourcesWithoutEmail::Retest()
{
    // 32 is also the value of GetKind(), and the two must stay equal. 1 means the form still
    // fails.
    return FormFails(32, m_pForm) ? 1 : 0;
}
