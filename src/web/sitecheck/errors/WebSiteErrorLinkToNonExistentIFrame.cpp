/*
 * Reports a link that names a missing inline frame, and keeps a private copy of that link from the
 * moment it is found. An object's link and a text link are different types, so each has its own
 * copy, and each constructor fills just one. The fix applies a changed copy, while the retest
 * reads the document's present link.
 */
#include "web/sitecheck/errors/WebSiteErrorLinkToNonExistentIFrame.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/export/checks/PublishProblemFixes.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorLinkToNonExistentIFrame::WebSiteErrorLinkToNonExistentIFrame(DornelDoc* document, bool active,
                                                                         Spread* spread, DrawObject* object,
                                                                         const Hyperlink& link, int messageIndex)
    : WebSiteDrawObjAndParagraphError(document, active, spread, object), m_nMessageIndex(messageIndex),
      m_pLink(std::make_unique<Hyperlink>(link))
{
}

WebSiteErrorLinkToNonExistentIFrame::WebSiteErrorLinkToNonExistentIFrame(
    DornelDoc* document, bool active, Spread* spread, Story::CParagraph* paragraph, const Story::CLogPos& start,
    const Story::CLogPos& end, const Story::CHyperLinkAtt& link)
    : WebSiteDrawObjAndParagraphError(document, active, spread, paragraph, start, end),
      m_pTextLink(std::make_unique<HyperLinkAttProxy>(link))
{
}

// Defined here because the header only declares the two link classes, and unique_ptr needs the
// complete types to delete them.
WebSiteErrorLinkToNonExistentIFrame::~WebSiteErrorLinkToNonExistentIFrame() = default;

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
    // The target keeps its type; the frame it named goes.
    if (m_pObject && m_pLink)
    {
        // A new copy is changed so that the kept link stays as it was found.
        auto* link = new Hyperlink(*m_pLink);
        // Building the target from its type alone drops the frame name: a target of type IFrame
        // with a name becomes type IFrame without it.
        link->m_Target = HyperlinkTarget(link->m_Target.GetTargetType());
        ApplyObjectLink(transaction, m_pObject, m_nMessageIndex, link);
    }
    else if (m_pTextLink)
    {
        auto* link = new HyperLinkAttProxy(*m_pTextLink);
        // For text the type is not read from the old target but set to IFrame.
        link->SetTarget(HyperlinkTarget(HyperlinkTarget::IFrame));
        ApplyTextLink(transaction, m_Start, m_End, link);
    }
    return true;
}

void WebSiteErrorLinkToNonExistentIFrame::CreateEditCommand()
{
    SetEditCommand(MakeLinkEditor(m_pDocument, GetSpread(), m_pObject, m_nMessageIndex, m_Start, m_End));
}

int WebSiteErrorLinkToNonExistentIFrame::Retest()
{
    // Stays empty when no link is found, and the check below then gets the empty name.
    CString name;
    if (m_pObject)
    {
        if (const Hyperlink* link = CurrentLink(m_pObject, m_nMessageIndex, m_Start))
            name = IFrameTargetName(*link);
    }
    else if (const Story::CHyperLinkAtt* link = CurrentTextLink(m_Start))
        name = IFrameTargetName(*link);
    return IsIFrameTargetMissing(m_pDocument, name, GetSpread()) ? 1 : 0;
}

CString WebSiteErrorLinkToNonExistentIFrame::LinkText() const
{
    // Text links have no object, so they share one fixed description.
    return m_pObject ? m_pObject->GetDescription() : LoadResString(1393);
}
