/*
 * Reports a form that has several confirmation address fields and repairs it by keeping the first
 * one. The base class holds the form, and the fix, the property sheet editor and the retest all
 * work on that one pointer.
 */
#include "web/sitecheck/errors/WebSiteErrorMultipleConfTargetEmails.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandFormPropertySheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorMultipleConfTargetEmails::WebSiteErrorMultipleConfTargetEmails(DornelDoc* document, bool active, Spread* spread, WebFormObject* form)
    : WebSiteFormObjectError(document, active, spread, form)
{
}

void WebSiteErrorMultipleConfTargetEmails::GetTitle(CString& out) const
{
    out = LoadResString(6166);
}

void WebSiteErrorMultipleConfTargetEmails::GetDescription(CString& out) const
{
    out = LoadResString(6093);
}

bool WebSiteErrorMultipleConfTargetEmails::PrimaryFix(CmdTransaction& transaction, bool)
{
    KeepFirstConfirmationTarget(transaction, m_pForm);
    return true;
}

void WebSiteErrorMultipleConfTargetEmails::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandFormPropertySheet(m_pForm));
}

int WebSiteErrorMultipleConfTargetEmails::Retest()
{
    // The number is the same as GetKind() in the header, so the two must change together. The
    // result is 1 while the form still fails the check and 0 once it passes.
    return FormFails(36, m_pForm) ? 1 : 0;
}
