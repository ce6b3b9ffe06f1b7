#include "web/ecommerce/ECommDocumentVisitor.h"

#include <iterator>
#include <utility>

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeVisitor.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/pathtext/PathTextObject.h"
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
    links.clear();
    if (!document)
        return;
    VisitDocument(document);
    std::deque<ECommDocElement> before = TextAndSiteLinks();
    m_List.insert(m_List.begin(), std::make_move_iterator(before.begin()), std::make_move_iterator(before.end()));
}

std::deque<ECommDocElement> ECommDocumentVisitor::TextAndSiteLinks()
{
    std::deque<ECommDocElement> before;
    for (const TextLink& link : links) {
        if (!link.link || link.link->GetType() != Story::GlyphHyperLink::ECommerce)
            continue;
        ECommDocElement& element = before.emplace_back();
        element.m_nKind = ECommDocElement::TextLink;
        element.m_pTextLink = link.link;
        element.m_Start = link.start;
        element.m_End = link.end;
        element.m_pLayout = link.layout;
        element.m_pColumn = link.column;
        element.m_pObject = GetTextObjectOfColumn(link.GetColumn());
    }
    SiteLinkCollector(document, before).Walk();
    return before;
}

int ECommDocumentVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    if (Hyperlink* link = object->GetHyperlink(); IsECommerce(link)) {
        const WebFormObjectInfo* tag = object->GetWebFormObjectInfo(false);
        ECommDocElement& element = m_List.emplace_back();
        element.m_nKind = tag && tag->GetECommType() == WebFormObjectInfo::ECommStandaloneButton
                              ? ECommDocElement::Button
                              : ECommDocElement::Link;
        element.m_pObject = object;
        element.m_pHyperlink = link;
    }
    return 0;
}

int ECommDocumentVisitor::AddForm(int result, DrawObject* form, int kind)
{
    if (form) {
        ECommDocElement& element = m_List.emplace_back();
        element.m_nKind = kind;
        element.m_pObject = form;
    }
    return result;
}

// The form's own link, when it has one, is listed before the form.
int ECommDocumentVisitor::VisitECommFormObject(ECommFormObject* form)
{
    return AddForm(HyperLinkVisitor::VisitECommFormObject(form), form, ECommDocElement::Form);
}

int ECommDocumentVisitor::VisitECommMergeForm(ECommMergeForm* form)
{
    return AddForm(HyperLinkVisitor::VisitECommMergeForm(form), form, ECommDocElement::RepeatingForm);
}

int ECommDocumentVisitor::VisitFrame(Frame* frame)
{
    HyperLinkVisitor::VisitFrame(frame);
    return VisitDrawObject(frame);
}

int ECommDocumentVisitor::VisitTableObject(TableObject* table)
{
    HyperLinkVisitor::VisitTableObject(table);
    return VisitDrawObject(table);
}

int ECommDocumentVisitor::VisitArtTextObject(ArtTextObject* object)
{
    HyperLinkVisitor::VisitArtTextObject(object);
    return VisitDrawObject(object);
}

int ECommDocumentVisitor::VisitPathTextObject(PathTextObject* object)
{
    HyperLinkVisitor::VisitPathTextObject(object);
    return VisitDrawObject(object);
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
