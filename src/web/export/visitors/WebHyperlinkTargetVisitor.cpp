/*
 * Walks one spread or the whole site through VisitPageSpread, gathering inline frames and the
 * target names of forms as the visit methods are called. When names are asked for, a second walk
 * by TargetNameCollector goes over the document's links and hands each named target back through
 * AddTargetName. Both walks share the one list of names. Run clears no list, so a second Run keeps
 * what the first one found.
 */
#include "web/export/visitors/WebHyperlinkTargetVisitor.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/Spread.h"
#include "model/visitors/links/CompleteHyperlinkVisitor.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/IFrameObject.h"

namespace {

// Every link of the document, object, text and site-tree links alike.
class TargetNameCollector : public CompleteHyperlinkVisitor
{
public:
    TargetNameCollector(DornelDoc* document, WebHyperlinkTargetVisitor& owner)
        : CompleteHyperlinkVisitor(document, false), m_Owner(owner)
    {
    }
    int VisitLink(Hyperlink& link) override
    {
        const HyperlinkTarget& target = link.GetWindowTarget();
        if (target.GetTargetType() == HyperlinkTarget::Named)
            m_Owner.AddTargetName(target.GetTargetName());
        return 0;
    }
    int VisitTextLink(const Story::CHyperLinkAtt& link) override
    {
        // A text link gives its target as a string, so it is parsed here to get the same Named
        // test as an object's link.
        HyperlinkTarget target;
        target.SetFromTargetString(link.GetTargetString());
        if (target.GetTargetType() == HyperlinkTarget::Named)
            m_Owner.AddTargetName(target.GetTargetName());
        return 0;
    }

private:
    WebHyperlinkTargetVisitor& m_Owner;
};

} // namespace

WebHyperlinkTargetVisitor::WebHyperlinkTargetVisitor(DornelDoc* document, Spread* spread, bool collectNames)
    : m_pDocument(document), m_pSpread(spread), m_bCollectNames(collectNames)
{
}

void WebHyperlinkTargetVisitor::Run()
{
    if (!m_pDocument)
        return;
    if (m_pSpread)
        VisitPageSpread(m_pSpread);
    else
        for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i)
            VisitPageSpread(m_pDocument->GetSpread(i));
    if (m_bCollectNames)
        CollectLinkTargets();
}

void WebHyperlinkTargetVisitor::VisitPageSpread(Spread* spread)
{
    // A spread that is no page of the site is left out.
    if (!spread || spread->IsMasterSpread() || m_pDocument->GetSpreadIndex(spread, false) < 0)
        return;
    VisitSpreadWithMasters(spread);
}

int WebHyperlinkTargetVisitor::VisitDrawObject(DrawObject*)
{
    return 0;
}

int WebHyperlinkTargetVisitor::VisitIFrameObject(IFrameObject* frame)
{
    if (!frame)
        return 0;
    // The walk can change the document here: an id is made only for a frame without one, and
    // existing ids stay.
    if (frame->GetObjectID().IsEmpty() && m_pDocument && m_pDocument->GetHtmlIds())
        frame->SetObjectID(m_pDocument->GetHtmlIds()->MakeId(frame));
    // A frame on a master can come up again with each page that uses it; three such pages still
    // give one entry.
    if (std::find(m_Frames.begin(), m_Frames.end(), frame) == m_Frames.end())
        m_Frames.push_back(frame);
    return 0;
}

int WebHyperlinkTargetVisitor::VisitWebFormObject(WebFormObject* form)
{
    // Form targets are added even when m_bCollectNames is false.
    if (form && form->GetTarget().GetTargetType() == HyperlinkTarget::Named)
        AddTargetName(form->GetTarget().GetTargetName());
    return 0;
}

void WebHyperlinkTargetVisitor::AddTargetName(const CString& name)
{
    if (!name.IsEmpty() && std::find(m_Names.begin(), m_Names.end(), name) == m_Names.end())
        m_Names.push_back(name);
}

void WebHyperlinkTargetVisitor::CollectLinkTargets()
{
    // The collector gets the document and not m_pSpread, so link names are not limited to the
    // spread that Run walked.
    TargetNameCollector collector(m_pDocument, *this);
    collector.Run();
}
