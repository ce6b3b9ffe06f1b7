/*
 * Reports an internet link on an object or in text, and treats it in one of two ways depending on
 * whether its address parses. The flag m_bUnreachable picks the texts and decides whether a fix is
 * offered. Retest reads the link afresh and updates both address and flag, so later answers follow
 * what the user has edited.
 */
#include "web/sitecheck/errors/WebSiteErrorInvalidExternalLink.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "platform/common/ResourceStrings.h"
#include "platform/inet/InetUrl.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

namespace {
constexpr UINT IdsUnreachableTitle = 6197;
constexpr UINT IdsUnreachableDescription = 6198;
} // namespace

WebSiteErrorInvalidExternalLink::WebSiteErrorInvalidExternalLink(DornelDoc* document, bool active, Spread* spread, DrawObject* object, const CString& url, int messageIndex)
    : WebSiteDrawObjAndParagraphError(document, active, spread, object), m_strURL(url), m_nMessageIndex(messageIndex),
      m_bUnreachable(InetUrl::IsValidURL(url))
{
}

// For a link in text the message index keeps its default of -1, and the link is found by its
// positions.
WebSiteErrorInvalidExternalLink::WebSiteErrorInvalidExternalLink(DornelDoc* document, bool active, Spread* spread, Story::CParagraph* paragraph, const Story::CLogPos& start, const Story::CLogPos& end, const CString& url)
    : WebSiteDrawObjAndParagraphError(document, active, spread, paragraph, start, end), m_strURL(url),
      m_bUnreachable(InetUrl::IsValidURL(url))
{
}

void WebSiteErrorInvalidExternalLink::GetTitle(CString& out) const
{
    out = LoadResString(m_bUnreachable ? IdsUnreachableTitle : 6158);
}

void WebSiteErrorInvalidExternalLink::GetDescription(CString& out) const
{
    out.Format(LoadResString(m_bUnreachable ? IdsUnreachableDescription : 6087), m_strURL);
}

bool WebSiteErrorInvalidExternalLink::HasPrimaryFix() const
{
    // Withdraws the fix for an address that parses, and otherwise leaves the decision to the base
    // class.
    return !m_bUnreachable && WebSiteDrawObjAndParagraphError::HasPrimaryFix();
}

bool WebSiteErrorInvalidExternalLink::PrimaryFix(CmdTransaction& transaction, bool)
{
    // A link nothing proved wrong stays.
    if (m_bUnreachable)
        return false;
    RemoveLink(transaction, m_pObject, m_nMessageIndex, m_Start, m_End);
    return true;
}

void WebSiteErrorInvalidExternalLink::CreateEditCommand()
{
    SetEditCommand(MakeLinkEditor(m_pDocument, GetSpread(), m_pObject, m_nMessageIndex, m_Start, m_End));
}

int WebSiteErrorInvalidExternalLink::Retest()
{
    // No object means that the link lives in text and is looked up at its start position.
    if (!m_pObject)
    {
        const Story::CHyperLinkAtt* text = CurrentTextLink(m_Start);
        if (!text || text->GetType() != Story::GlyphHyperLink::Url)
            return 0;
        // If a malformed address is edited into one that parses but does not answer, the flag
        // becomes true and the result is 1: the problem stays, now without a fix.
        m_strURL = text->GetString();
        m_bUnreachable = InetUrl::IsValidURL(m_strURL);
        return IsUrlReachable(m_strURL) ? 0 : 1;
    }
    const Hyperlink* link = CurrentLink(m_pObject, m_nMessageIndex, m_Start);
    // A link that is gone or now has another type is no longer this problem.
    if (!link || link->GetType() != Hyperlink::InternetPage)
        return 0;
    m_strURL = link->GetURL();
    m_bUnreachable = InetUrl::IsValidURL(m_strURL);
    return IsUrlReachable(m_strURL) ? 0 : 1;
}
