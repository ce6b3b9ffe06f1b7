#include "web/ecommerce/ECommDocumentVisitor.h"

#include <utility>

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeVisitor.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/HyperLinkVisitor.h"
#include "model/text/TextObject.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"

namespace {

bool IsECommerce(const Hyperlink* link)
{
    return link && link->GetType() == Hyperlink::ECommerce;
}

// The off-site pages of the site tree whose link is an e-commerce one.
class SiteLinkCollector : public WebTreeVisitor
{
public:
    SiteLinkCollector(IDornelDoc* document, std::deque<ECommDocElement>& list)
        : WebTreeVisitor(document), m_List(list)
    {
    }

    int VisitExternalLink(WebTreeExternalLink* node) override
    {
        if (IsECommerce(node->GetHyperlink())) {
            ECommDocElement element;
            element.m_nKind = ECommDocElement::OffsitePage;
            element.m_pHyperlink = node->GetHyperlink();
            element.m_pSiteLink = node;
            m_List.push_back(std::move(element));
        }
        return 0;
    }

private:
    std::deque<ECommDocElement>& m_List;
};

} // namespace

void ECommDocumentVisitor::Run()
{
    m_List.clear();
    if (!m_pDocument)
        return;
    AddTextLinks();
    AddSiteLinks();
    VisitDocument(m_pDocument);
}

void ECommDocumentVisitor::AddTextLinks()
{
    HyperLinkVisitor links(m_pDocument, 1, false, false);
    links.Run(m_pDocument);
    for (const TextLink& link : links.links) {
        if (!link.link || link.link->GetType() != Story::GlyphHyperLink::ECommerce)
            continue;
        ECommDocElement element;
        element.m_nKind = ECommDocElement::TextLink;
        element.m_pTextLink = link.link;
        element.m_Start = link.start;
        element.m_End = link.end;
        element.m_pLayout = link.layout;
        element.m_pColumn = link.column;
        element.m_pObject = GetTextObjectOfColumn(link.GetColumn());
        m_List.push_back(std::move(element));
    }
}

void ECommDocumentVisitor::AddSiteLinks()
{
    SiteLinkCollector(m_pDocument, m_List).Walk();
}

int ECommDocumentVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    if (Hyperlink* link = object->GetHyperlink(); IsECommerce(link)) {
        const WebFormObjectInfo* tag = object->GetWebFormObjectInfo(false);
        ECommDocElement element;
        element.m_nKind = tag && tag->GetECommType() == WebFormObjectInfo::ECommStandaloneButton
                              ? ECommDocElement::Button
                              : ECommDocElement::Link;
        element.m_pObject = object;
        element.m_pHyperlink = link;
        m_List.push_back(std::move(element));
    }
    const bool form = dynamic_cast<ECommFormObject*>(object) != nullptr;
    if (form || dynamic_cast<ECommMergeForm*>(object)) {
        ECommDocElement element;
        element.m_nKind = form ? ECommDocElement::Form : ECommDocElement::RepeatingForm;
        element.m_pObject = object;
        m_List.push_back(std::move(element));
    }
    return 0;
}

const ECommActionInfo* ECommDocumentVisitor::GetActionInfo(const ECommDocElement& element)
{
    switch (element.m_nKind) {
    case ECommDocElement::Form:
    case ECommDocElement::RepeatingForm:
        if (const auto* area = dynamic_cast<const ECommArea*>(element.m_pObject))
            return &area->GetECommActionInfo();
        return nullptr;
    case ECommDocElement::TextLink:
        if (const HyperLinkAttProxy* text = GetTextLinkAttribute(element))
            return text->GetECommActionInfo();
        return nullptr;
    default:
        return element.m_pHyperlink ? element.m_pHyperlink->GetECommActionInfo() : nullptr;
    }
}

int ECommDocumentVisitor::GetProvider(const ECommDocElement& element)
{
    const ECommActionInfo* action = GetActionInfo(element);
    return action ? action->m_nProvider : 0;
}

const HyperLinkAttProxy* ECommDocumentVisitor::GetTextLinkAttribute(const ECommDocElement& element)
{
    if (element.m_nKind != ECommDocElement::TextLink)
        return nullptr;
    return dynamic_cast<const HyperLinkAttProxy*>(element.m_pTextLink.get());
}
