/*
 * Reports a document-wide problem and fixes it by switching one site property off. The fix builds
 * a site properties command, clears its WBR setting and runs it through the transaction.
 */
#include "web/sitecheck/errors/WebSiteErrorHyphenHackFailsW3C.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorHyphenHackFailsW3C::WebSiteErrorHyphenHackFailsW3C(DornelDoc* document, bool active)
    : WebSiteError(document, active)
{
}

void WebSiteErrorHyphenHackFailsW3C::GetTitle(CString& out) const
{
    out = LoadResString(6181);
}

void WebSiteErrorHyphenHackFailsW3C::GetDescription(CString& out) const
{
    out = LoadResString(6114);
}

bool WebSiteErrorHyphenHackFailsW3C::PrimaryFix(CmdTransaction& transaction, bool)
{
    // Without a document or a home page (an index below 0) no command is run, yet the result is
    // still true.
    if (!m_pDocument || m_pDocument->GetHomePageIndex() < 0)
        return true;
    Kernel::CPtr<WebSitePropertiesCmd> command(new WebSitePropertiesCmd(*m_pDocument));
    command->SetWriteWbrTag(false);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    return true;
}
