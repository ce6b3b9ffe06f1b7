/*
 * Reports an object that is styled as a form label and as an image button at once. Both fixes call
 * the same helper with opposite flags, so each settles the conflict in a different way.
 */
#include "web/sitecheck/errors/WebSiteErrorWebFormLabelAndImageButton.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorWebFormLabelAndImageButton::WebSiteErrorWebFormLabelAndImageButton(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object)
{
}

void WebSiteErrorWebFormLabelAndImageButton::GetTitle(CString& out) const
{
    out = LoadResString(6155);
}

void WebSiteErrorWebFormLabelAndImageButton::GetDescription(CString& out) const
{
    out = LoadResString(6084);
}

bool WebSiteErrorWebFormLabelAndImageButton::PrimaryFix(CmdTransaction& transaction, bool)
{
    // The flags are false and true here, true and false in SecondaryFix. They must stay opposite,
    // or the two fixes would no longer be alternatives.
    ChangeFormObjectInfo(transaction, m_pObject, false, true);
    return true;
}

bool WebSiteErrorWebFormLabelAndImageButton::SecondaryFix(CmdTransaction& transaction, bool)
{
    ChangeFormObjectInfo(transaction, m_pObject, true, false);
    return true;
}
