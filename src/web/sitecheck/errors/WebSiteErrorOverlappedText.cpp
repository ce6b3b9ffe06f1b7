/*
 * Reports text that another object covers and offers two ways out. The primary fix records web
 * error action 16 on the text object and leaves it where it is. The secondary fix brings the
 * object to the front and clears the same action.
 */
#include "web/sitecheck/errors/WebSiteErrorOverlappedText.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoCmd.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorOverlappedText::WebSiteErrorOverlappedText(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object)
{
}

void WebSiteErrorOverlappedText::GetTitle(CString& out) const
{
    out = LoadResString(6133);
}

void WebSiteErrorOverlappedText::GetDescription(CString& out) const
{
    out = LoadResString(6107);
}

bool WebSiteErrorOverlappedText::PrimaryFix(CmdTransaction&, bool)
{
    if (m_pObject)
        SetObjectWebErrorAction(*m_pObject, 16);
    return true;
}

bool WebSiteErrorOverlappedText::SecondaryFix(CmdTransaction&, bool)
{
    if (m_pObject)
    {
        BringToFront(*m_pObject);
        // This undoes an earlier primary fix, which would otherwise leave action 16 set on an
        // object that now stands in front.
        ClearObjectWebErrorAction(*m_pObject, 16);
    }
    return true;
}
