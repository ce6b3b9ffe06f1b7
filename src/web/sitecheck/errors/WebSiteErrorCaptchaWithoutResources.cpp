/*
 * Repairs a form by switching its submit type to WebResources, or lets the user do it in the form
 * property sheet. Retest then applies the form test to the same form.
 */
#include "web/sitecheck/errors/WebSiteErrorCaptchaWithoutResources.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandFormPropertySheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorCaptchaWithoutResources::WebSiteErrorCaptchaWithoutResources(DornelDoc* document, bool active, Spread* spread, WebFormObject* form)
    : WebSiteFormObjectError(document, active, spread, form)
{
}

void WebSiteErrorCaptchaWithoutResources::GetTitle(CString& out) const
{
    out = LoadResString(6138);
}

void WebSiteErrorCaptchaWithoutResources::GetDescription(CString& out) const
{
    out = LoadResString(6063);
}

bool WebSiteErrorCaptchaWithoutResources::PrimaryFix(CmdTransaction& transaction, bool)
{
    // Without a form there is nothing to change, and the problem counts as fixed.
    if (!m_pForm)
        return true;
    // The command is built from the form and given its new submit type before the transaction runs
    // it.
    EditWebFormCmd* command = new EditWebFormCmd(*m_pForm);
    command->SetSubmitType(static_cast<int>(WebFormSubmitType::WebResources));
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
    return true;
}

void WebSiteErrorCaptchaWithoutResources::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandFormPropertySheet(m_pForm));
}

int WebSiteErrorCaptchaWithoutResources::Retest()
{
    // The 31 is this class's own kind, as GetKind returns it, so the two must stay equal.
    return FormFails(31, m_pForm) ? 1 : 0;
}
