#include "web/sitemanager/WebResourceListItemTextHyperlink.h"

#include "commands/CmdTransaction.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/TextObject.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemTextHyperlink, WebResourceListItem)

WebResourceListItemTextHyperlink::WebResourceListItemTextHyperlink(DornelDoc* document,
                                                                   TextObject* textObject,
                                                                   const Story::CLogPos& start,
                                                                   const Story::CLogPos& end)
    : WebResourceListItem(document), m_pTextObject(textObject), m_Start(start), m_End(end)
{
    auto* action = new WebEditCommandStoryHyperlink(textObject, start, end);
    SetEditAction(action);
}

const HyperLinkAttProxy* WebResourceListItemTextHyperlink::GetLink() const
{
    const Story::CParagraph* paragraph = m_Start.GetParagraph();
    if (!paragraph || m_Start.GetIGlyph() < 0 || m_Start.GetIGlyph() >= paragraph->size())
        return nullptr;
    const Story::CGlyphAtts* atts = (*paragraph)[m_Start.GetIGlyph()].GetAtts();
    return atts ? dynamic_cast<const HyperLinkAttProxy*>(atts->Get(Story::GlyphAtt::HyperLink)) : nullptr;
}

VorelGDI::DocResource* WebResourceListItemTextHyperlink::GetResource() const
{
    const HyperLinkAttProxy* link = GetLink();
    if (!link || link->GetType() != Story::GlyphHyperLink::File)
        return nullptr;
    return link->GetTargetFile().GetResource().get();
}

bool WebResourceListItemTextHyperlink::IsSameAs(const WebResourceListItem* other) const
{
    const auto* text = dynamic_cast<const WebResourceListItemTextHyperlink*>(other);
    return IsSameBase(other) && text && text->m_pTextObject == m_pTextObject && text->m_Start == m_Start &&
           text->m_End == m_End;
}

void WebResourceListItemTextHyperlink::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(IdsUsage), m_pTextObject ? m_pTextObject->GetDescription() : CString());
}

void WebResourceListItemTextHyperlink::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                               WebResourceVisitor& visitor)
{
    const HyperLinkAttProxy* link = GetLink();
    if (link && dynamic_cast<FileResource*>(resource)) {
        Kernel::CPtr<HyperLinkAttProxy> copy(new HyperLinkAttProxy(*link));
        copy->SetTargetFile(ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource>(resource),
                                               &link->GetTargetFile().GetOutputFile()));
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(copy.get()));
        Story::CSelection selection(m_Start, m_End);
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(&delta)), &selection);
        transaction.FullUpdate(false);
    }
    visitor.AddRow(new WebResourceListItemTextHyperlink(GetDocument(), m_pTextObject, m_Start, m_End));
}

bool WebResourceListItemTextHyperlink::IsOnSpread(const Spread* spread) const
{
    return spread && SpreadOf(m_pTextObject) == spread;
}

Spread* WebResourceListItemTextHyperlink::GetSpread() const
{
    return SpreadOf(m_pTextObject);
}

DrawObject* WebResourceListItemTextHyperlink::GetDisplayObject() const
{
    return m_pTextObject;
}
