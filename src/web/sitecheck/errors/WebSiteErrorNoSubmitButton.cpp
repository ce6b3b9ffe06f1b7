/*
 * Reports a form that nothing can submit. There is no automatic fix, so the user edits the form
 * with the wizard command of the base class, and Retest runs the shared form check again.
 */
#include "web/sitecheck/errors/WebSiteErrorNoSubmitButton.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandFormPropertySheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorNoSubmitButton::WebSiteErrorNoSubmitButton(DornelDoc* document, bool active, Spread* spread, WebFormObject* form)
    : WebSiteFormObjectError(document, active, spread, form)
{
}

void WebSiteErrorNoSubmitButton::GetTitle(CString& out) const
{
    out = LoadResString(6132);
}

void WebSiteErrorNoSubmitButton::GetDescription(CString& out) const
{
    out = LoadResString(6101);
}

int WebSiteErrorNoSubmitButton::Retest()
{
    // 28 is also the value of GetKind(), so change both together. 1 means the form still fails.
    return FormFails(28, m_pForm) ? 1 : 0;
}
