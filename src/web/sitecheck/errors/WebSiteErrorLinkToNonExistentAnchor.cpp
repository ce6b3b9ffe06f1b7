/*
 * Reports a link to a missing anchor, on an object or in text, with two fixes: the primary removes
 * the link, the secondary points it at the anchor's page instead. Fixes and editor receive the
 * object, message index and text positions together, so one call serves both sorts of link.
 */
#include "web/sitecheck/errors/WebSiteErrorLinkToNonExistentAnchor.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorLinkToNonExistentAnchor::WebSiteErrorLinkToNonExistentAnchor(DornelDoc* document, bool active, Spread* spread, DrawObject* object, int messageIndex)
    : WebSiteDrawObjAndParagraphError(document, active, spread, object), m_nMessageIndex(messageIndex)
{
}

// No message index is passed for text, so it stays at -1.
WebSiteErrorLinkToNonExistentAnchor::WebSiteErrorLinkToNonExistentAnchor(DornelDoc* document, bool active, Spread* spread, Story::CParagraph* paragraph, const Story::CLogPos& start, const Story::CLogPos& end)
    : WebSiteDrawObjAndParagraphError(document, active, spread, paragraph, start, end)
{
}

void WebSiteErrorLinkToNonExistentAnchor::GetTitle(CString& out) const
{
    out = LoadResString(6167);
}

void WebSiteErrorLinkToNonExistentAnchor::GetDescription(CString& out) const
{
    out.Format(LoadResString(6094), LinkText());
}

bool WebSiteErrorLinkToNonExistentAnchor::PrimaryFix(CmdTransaction& transaction, bool)
{
    RemoveLink(transaction, m_pObject, m_nMessageIndex, m_Start, m_End);
    return true;
}

bool WebSiteErrorLinkToNonExistentAnchor::SecondaryFix(CmdTransaction& transaction, bool)
{
    PointLinkAtAnchorPage(transaction, m_pObject, m_nMessageIndex, m_Start, m_End);
    return true;
}

void WebSiteErrorLinkToNonExistentAnchor::CreateEditCommand()
{
    SetEditCommand(MakeLinkEditor(m_pDocument, GetSpread(), m_pObject, m_nMessageIndex, m_Start, m_End));
}

int WebSiteErrorLinkToNonExistentAnchor::Retest()
{
    // Without an object the link is in text, and is read again from its start position.
    if (!m_pObject)
    {
        const Story::CHyperLinkAtt* text = CurrentTextLink(m_Start);
        // A link that was removed or turned into another type counts as solved.
        if (!text || text->GetType() != Story::GlyphHyperLink::Anchor)
            return 0;
        return IsAnchorMissing(m_pDocument, text->GetString()) ? 1 : 0;
    }
    const Hyperlink* link = CurrentLink(m_pObject, m_nMessageIndex, m_Start);
    if (!link || link->GetType() != Hyperlink::Anchor)
        return 0;
    // An object's link gives its anchor through GetText, a text link through GetString.
    return IsAnchorMissing(m_pDocument, link->GetText()) ? 1 : 0;
}

CString WebSiteErrorLinkToNonExistentAnchor::LinkText() const
{
    // A text link has no object to describe, so a fixed resource string takes its place.
    return m_pObject ? m_pObject->GetDescription() : LoadResString(1393);
}
