/*
 * Reports a form that fails one numbered form check. It offers no fix, so the way to resolve it is
 * the form's property sheet, opened by the edit command, after which the retest runs the check
 * again.
 */
#include "web/sitecheck/errors/WebSiteErrorFormWithNoAction.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandFormPropertySheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorFormWithNoAction::WebSiteErrorFormWithNoAction(DornelDoc* document, bool active, Spread* spread, WebFormObject* form)
    : WebSiteFormObjectError(document, active, spread, form)
{
}

void WebSiteErrorFormWithNoAction::GetTitle(CString& out) const
{
    out = LoadResString(6147);
}

void WebSiteErrorFormWithNoAction::GetDescription(CString& out) const
{
    out = LoadResString(6077);
}

void WebSiteErrorFormWithNoAction::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandFormPropertySheet(m_pForm));
}

int WebSiteErrorFormWithNoAction::Retest()
{
    // 26 is also what GetKind returns; the two numbers must be changed together.
    return FormFails(26, m_pForm) ? 1 : 0;
}
