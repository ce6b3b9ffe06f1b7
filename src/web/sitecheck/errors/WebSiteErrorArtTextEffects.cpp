/*
 * Describes artistic text by its excerpt and fixes the problem by setting a web error action on
 * the object, which leaves the text itself alone.
 */
#include "web/sitecheck/errors/WebSiteErrorArtTextEffects.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoCmd.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorArtTextEffects::WebSiteErrorArtTextEffects(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteTextObjectError(document, active, spread, object)
{
}

void WebSiteErrorArtTextEffects::GetTitle(CString& out) const
{
    out.Format(LoadResString(6117), m_strExcerpt);
}

void WebSiteErrorArtTextEffects::GetDescription(CString& out) const
{
    out.Format(LoadResString(6061), m_strExcerpt);
}

bool WebSiteErrorArtTextEffects::PrimaryFix(CmdTransaction&, bool)
{
    // A null object is skipped, yet the problem still counts as fixed, as the return value does
    // not depend on it.
    if (m_pObject)
        SetObjectWebErrorAction(*m_pObject, 8);
    return true;
}
