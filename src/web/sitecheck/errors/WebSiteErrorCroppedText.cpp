/*
 * Titles and describes cropped text by its excerpt and carries out its two fixes. The primary one
 * sets a web error action on the object and keeps the crop; the secondary one removes the crop.
 */
#include "web/sitecheck/errors/WebSiteErrorCroppedText.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoCmd.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorCroppedText::WebSiteErrorCroppedText(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteTextObjectError(document, active, spread, object)
{
}

void WebSiteErrorCroppedText::GetTitle(CString& out) const
{
    out.Format(LoadResString(6120), m_strExcerpt);
}

void WebSiteErrorCroppedText::GetDescription(CString& out) const
{
    out.Format(LoadResString(6068), m_strExcerpt);
}

bool WebSiteErrorCroppedText::PrimaryFix(CmdTransaction&, bool)
{
    // Both fixes skip a null object and still return true.
    if (m_pObject)
        SetObjectWebErrorAction(*m_pObject, 4);
    return true;
}

bool WebSiteErrorCroppedText::SecondaryFix(CmdTransaction&, bool)
{
    if (m_pObject)
        RemoveCrop(*m_pObject);
    return true;
}
