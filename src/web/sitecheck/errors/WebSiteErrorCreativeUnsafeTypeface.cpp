/*
 * Words the problem by its excerpt and offers two fixes: a web error action on the object, or
 * replacement of the fonts. The bullets flag given at construction picks the description.
 */
#include "web/sitecheck/errors/WebSiteErrorCreativeUnsafeTypeface.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoCmd.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorCreativeUnsafeTypeface::WebSiteErrorCreativeUnsafeTypeface(DornelDoc* document, bool active, Spread* spread, DrawObject* object, const std::vector<CString>& fonts, bool bullets)
    : WebSiteErrorHtmlUnsafeTypeface(document, active, spread, object, fonts), m_bBullets(bullets)
{
}

void WebSiteErrorCreativeUnsafeTypeface::GetTitle(CString& out) const
{
    out.Format(LoadResString(6118), m_strExcerpt);
}

void WebSiteErrorCreativeUnsafeTypeface::GetDescription(CString& out) const
{
    // With bullets the text comes from 6065, without them from 6064; both are formatted with the
    // excerpt.
    out.Format(LoadResString(m_bBullets ? 6065 : 6064), m_strExcerpt);
}

bool WebSiteErrorCreativeUnsafeTypeface::PrimaryFix(CmdTransaction&, bool)
{
    if (m_pObject)
        SetObjectWebErrorAction(*m_pObject, 1);
    return true;
}

bool WebSiteErrorCreativeUnsafeTypeface::SecondaryFix(CmdTransaction& transaction, bool)
{
    // Passes on the result of the replacement, so unlike the primary fix this one can report
    // false.
    return RunFontReplacement(transaction);
}
