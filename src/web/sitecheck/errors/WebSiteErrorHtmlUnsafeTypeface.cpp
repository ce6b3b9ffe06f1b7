/*
 * Reports text that uses unsafe fonts and replaces them. PrimaryFix passes control to
 * RunFontReplacement, which asks for a replacement map for the stored fonts and hands it to
 * ReplaceFonts; a refusal comes back as false.
 */
#include "web/sitecheck/errors/WebSiteErrorHtmlUnsafeTypeface.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoCmd.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandFormatText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/FontReplacements.h"
#include "web/sitecheck/ISiteCheckHost.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorHtmlUnsafeTypeface::WebSiteErrorHtmlUnsafeTypeface(DornelDoc* document, bool active, Spread* spread, DrawObject* object, const std::vector<CString>& fonts)
    : WebSiteTextObjectError(document, active, spread, object), m_UnsafeFonts(fonts)
{
}

void WebSiteErrorHtmlUnsafeTypeface::GetTitle(CString& out) const
{
    out.Format(LoadResString(6121), m_strExcerpt);
}

void WebSiteErrorHtmlUnsafeTypeface::GetDescription(CString& out) const
{
    out.Format(LoadResString(6085), m_strExcerpt);
}

bool WebSiteErrorHtmlUnsafeTypeface::PrimaryFix(CmdTransaction& transaction, bool)
{
    return RunFontReplacement(transaction);
}

void WebSiteErrorHtmlUnsafeTypeface::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandFormatText(m_pObject, 20147, m_pDocument));
}

void WebSiteErrorHtmlUnsafeTypeface::ReplaceFonts(CmdTransaction& transaction, const std::map<CString, CString>& replacements)
{
    if (m_pObject)
        ReplaceFontsInObject(transaction, *m_pObject, replacements);
}

bool WebSiteErrorHtmlUnsafeTypeface::RunFontReplacement(CmdTransaction& transaction)
{
    std::map<CString, CString> replacements;
    // The map is used only when this returns true, so a cancelled dialog changes no text.
    const bool ok = AskFontReplacements(m_UnsafeFonts, replacements);
    if (ok)
        ReplaceFonts(transaction, replacements);
    // Runs after a cancel as well as after OK; only the font change depends on the answer.
    if (m_pObject)
        ClearObjectWebErrorAction(*m_pObject, 1);
    return ok;
}

int WebSiteErrorHtmlUnsafeTypeface::Retest()
{
    // GetKind is virtual: the comparison is true for this class, whose kind is 17, and false for a
    // derived class that returns another kind.
    return HasUnsafeFonts(m_pObject, GetKind() == 17) ? 1 : 0;
}
