/*
 * Reports a text link that lies on blank text and repairs it by removing the link. The text range
 * goes to the base class at construction, and the fix reads it back from m_Start and m_End.
 */
#include "web/sitecheck/errors/WebSiteErrorNonPrintingHyperlink.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorNonPrintingHyperlink::WebSiteErrorNonPrintingHyperlink(DornelDoc* document, bool active, Spread* spread, Story::CParagraph* paragraph, const Story::CLogPos& start, const Story::CLogPos& end)
    : WebSiteDrawObjAndParagraphError(document, active, spread, paragraph, start, end)
{
}

void WebSiteErrorNonPrintingHyperlink::GetTitle(CString& out) const
{
    out = LoadResString(6172);
}

void WebSiteErrorNonPrintingHyperlink::GetDescription(CString& out) const
{
    out = LoadResString(6099);
}

// m_pObject tells the two cases apart: null means the link sits on the text range, and only then
// is a link removed. The result is true in both cases.
bool WebSiteErrorNonPrintingHyperlink::PrimaryFix(CmdTransaction& transaction, bool)
{
    // An object link is left alone.
    if (!m_pObject)
        RemoveLink(transaction, nullptr, -1, m_Start, m_End);
    return true;
}
