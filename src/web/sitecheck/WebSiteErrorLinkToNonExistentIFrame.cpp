/*
 * Reports a link whose inline frame target is missing, held either by an object (or one message of
 * a marquee) or by a range of text. The two constructors choose which it is, and the members they
 * set pass unchanged to the fix and the link editor, so both act on the reported link.
 */
#include "web/sitecheck/WebSiteErrorLinkToNonExistentIFrame.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorLinkToNonExistentIFrame::WebSiteErrorLinkToNonExistentIFrame(DornelDoc* document, bool active, Spread* spread, DrawObject* object, int messageIndex)
    : WebSiteDrawObjAndParagraphError(document, active, spread, object), m_nMessageIndex(messageIndex)
{
}

// A text link has no message, so the index keeps its default of -1.
WebSiteErrorLinkToNonExistentIFrame::WebSiteErrorLinkToNonExistentIFrame(DornelDoc* document, bool active, Spread* spread, Story::CParagraph* paragraph, const Story::CLogPos& start, const Story::CLogPos& end)
    : WebSiteDrawObjAndParagraphError(document, active, spread, paragraph, start, end)
{
}

void WebSiteErrorLinkToNonExistentIFrame::GetTitle(CString& out) const
{
    out = LoadResString(6168);
}

void WebSiteErrorLinkToNonExistentIFrame::GetDescription(CString& out) const
{
    out.Format(LoadResString(6095), LinkText());
}

bool WebSiteErrorLinkToNonExistentIFrame::PrimaryFix(CmdTransaction& transaction, bool)
{
    // Clears only the frame target through the transaction; the link itself is not removed here.
    ClearLinkFrameTarget(transaction, m_pObject, m_nMessageIndex, m_Start, m_End);
    return true;
}

void WebSiteErrorLinkToNonExistentIFrame::CreateEditCommand()
{
    SetEditCommand(MakeLinkEditor(m_pDocument, GetSpread(), m_pObject, m_nMessageIndex, m_Start, m_End));
}

CString WebSiteErrorLinkToNonExistentIFrame::LinkText() const
{
    // Without an object the link lies in text, and a fixed resource string names it instead.
    return m_pObject ? m_pObject->GetDescription() : LoadResString(1393);
}
