/*
 * Reports the transparent PNG script as a validation failure and repairs it by turning the script
 * off in the document's picture options. The fix asks the user first, then runs the change as a
 * document command in the given transaction.
 */
#include "web/sitecheck/errors/WebSiteErrorPNGHackFailsW3C.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebPictureOptionsCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/ISiteCheckHost.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorPNGHackFailsW3C::WebSiteErrorPNGHackFailsW3C(DornelDoc* document, bool active)
    : WebSiteError(document, active)
{
}

void WebSiteErrorPNGHackFailsW3C::GetTitle(CString& out) const
{
    out = LoadResString(6183);
}

void WebSiteErrorPNGHackFailsW3C::GetDescription(CString& out) const
{
    out = LoadResString(6116);
}

bool WebSiteErrorPNGHackFailsW3C::PrimaryFix(CmdTransaction& transaction, bool)
{
    // Any answer but Yes returns false, which tells a refusal apart from a finished fix.
    if (ISiteCheckHost::Question(4603, LoadResString(4603), MB_YESNO | MB_ICONWARNING) != IDYES)
        return false;
    // With no document or no picture options there is nothing to switch off, and that counts as
    // success.
    if (!m_pDocument || !m_pDocument->GetWebPictureOptions())
        return true;
    // Change a copy, so that the document's own options are altered only by the command and the
    // other settings carry over.
    WebPictureOptions options(*m_pDocument->GetWebPictureOptions());
    options.SetUseTransparentPNGHack(false);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new WebPictureOptionsCmd(*m_pDocument, options)));
    return true;
}
