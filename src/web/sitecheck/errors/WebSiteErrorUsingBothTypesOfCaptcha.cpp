/*
 * Reports a form that uses both types of captcha and repairs it by turning the captcha gateway
 * off. The fix is an EditWebFormCmd run in the transaction. The property sheet lets the user
 * settle the matter by hand, and Retest checks the form again.
 */
#include "web/sitecheck/errors/WebSiteErrorUsingBothTypesOfCaptcha.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandFormPropertySheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorUsingBothTypesOfCaptcha::WebSiteErrorUsingBothTypesOfCaptcha(DornelDoc* document, bool active, Spread* spread, WebFormObject* form)
    : WebSiteFormObjectError(document, active, spread, form)
{
}

void WebSiteErrorUsingBothTypesOfCaptcha::GetTitle(CString& out) const
{
    out = LoadResString(6137);
}

void WebSiteErrorUsingBothTypesOfCaptcha::GetDescription(CString& out) const
{
    out = LoadResString(6062);
}

bool WebSiteErrorUsingBothTypesOfCaptcha::PrimaryFix(CmdTransaction& transaction, bool)
{
    // The command below dereferences the form, so a null form must leave here. It counts as done.
    if (!m_pForm)
        return true;
    EditWebFormCmd* command = new EditWebFormCmd(*m_pForm);
    // Set the option before the command is handed to the transaction, which is where it is run.
    command->SetUseCaptchaGateway(false);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
    return true;
}

void WebSiteErrorUsingBothTypesOfCaptcha::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandFormPropertySheet(m_pForm));
}

int WebSiteErrorUsingBothTypesOfCaptcha::Retest()
{
    // Gives 1 while the form still fails check 33, and 0 after that.
    return FormFails(33, m_pForm) ? 1 : 0;
}
