/*
 * Reports an image button that has a link as well. The fix removes the link and leaves the button,
 * the edit command opens the link editor on the object, and the retest checks the object for the
 * same combination.
 */
#include "web/sitecheck/errors/WebSiteErrorImageButtonWithHyperlink.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorImageButtonWithHyperlink::WebSiteErrorImageButtonWithHyperlink(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object)
{
}

void WebSiteErrorImageButtonWithHyperlink::GetTitle(CString& out) const
{
    out = LoadResString(6151);
}

void WebSiteErrorImageButtonWithHyperlink::GetDescription(CString& out) const
{
    out = LoadResString(6081);
}

bool WebSiteErrorImageButtonWithHyperlink::PrimaryFix(CmdTransaction& transaction, bool)
{
    // The link belongs to the object, not to a stretch of text, so the message index is -1 and
    // both text positions are default-built.
    RemoveLink(transaction, m_pObject, -1, Story::CLogPos(), Story::CLogPos());
    return true;
}

void WebSiteErrorImageButtonWithHyperlink::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandHyperlink(m_pObject));
}

int WebSiteErrorImageButtonWithHyperlink::Retest()
{
    return IsImageButtonWithLink(m_pObject) ? 1 : 0;
}
