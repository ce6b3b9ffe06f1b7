/*
 * Reports that the e-commerce settings still use the PayPal Sandbox. The primary fix switches them
 * to live through the transaction, while the edit command leads the user to the same settings to
 * change them by hand.
 */
#include "web/sitecheck/errors/WebSiteErrorUsingPaypalSandBox.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandECommConfig.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorUsingPaypalSandBox::WebSiteErrorUsingPaypalSandBox(DornelDoc* document, bool active)
    : WebSiteError(document, active)
{
}

void WebSiteErrorUsingPaypalSandBox::GetTitle(CString& out) const
{
    out = LoadResString(6135);
}

void WebSiteErrorUsingPaypalSandBox::GetDescription(CString& out) const
{
    out = LoadResString(6110);
}

bool WebSiteErrorUsingPaypalSandBox::PrimaryFix(CmdTransaction& transaction, bool)
{
    SwitchPayPalToLive(transaction, m_pDocument);
    return true;
}

void WebSiteErrorUsingPaypalSandBox::CreateEditCommand()
{
    // No object is passed, unlike in the form problems, whose editors need the form they work on.
    SetEditCommand(new WebEditCommandECommConfig);
}
