/*
 * Reports rotated text and names it by its excerpt in both title and description. The primary fix
 * leaves the rotation and sets web error action 2 on the object, while the secondary fix rotates
 * the object back.
 */
#include "web/sitecheck/errors/WebSiteErrorRotatedText.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoCmd.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorRotatedText::WebSiteErrorRotatedText(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteTextObjectError(document, active, spread, object)
{
}

void WebSiteErrorRotatedText::GetTitle(CString& out) const
{
    // The excerpt is not set in this class but comes with the text object base class.
    out.Format(LoadResString(6122), m_strExcerpt);
}

void WebSiteErrorRotatedText::GetDescription(CString& out) const
{
    out.Format(LoadResString(6109), m_strExcerpt);
}

bool WebSiteErrorRotatedText::PrimaryFix(CmdTransaction&, bool)
{
    if (m_pObject)
        SetObjectWebErrorAction(*m_pObject, 2);
    return true;
}

bool WebSiteErrorRotatedText::SecondaryFix(CmdTransaction&, bool)
{
    // No error action is set here, unlike in PrimaryFix.
    if (m_pObject)
        RotateBack(*m_pObject);
    return true;
}
