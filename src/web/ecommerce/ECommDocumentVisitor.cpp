/*
 * Collects the e-commerce items of a document into one list in a fixed order and reads the
 * settings behind each. Run walks the document once; the overrides add forms and linked objects to
 * m_List while the walk gathers text links in the inherited links. TextAndSiteLinks then turns the
 * e-commerce ones among those into elements and walks the site tree for off-site pages, and Run
 * puts both in front. The static getters work on an element alone and need no visitor.
 */
#include "web/ecommerce/ECommDocumentVisitor.h"

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeVisitor.h"
#include "model/tables/TableObject.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/TextObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/pathtext/PathTextObject.h"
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
    SiteLinkCollector(IDornelDoc* document, std::vector<ECommDocElement>& list)
        : WebTreeVisitor(document), m_List(list)
    {
    }

    int VisitExternalLink(WebTreeExternalLink* node) override
    {
        if (Hyperlink* link = node->GetHyperlink(); IsECommerce(link))
            m_List.emplace_back(ECommDocElement::OffsitePage, nullptr, link, node);
        return 0;
    }

private:
    std::vector<ECommDocElement>& m_List;
};

} // namespace

void ECommDocumentVisitor::Run()
{
    // Both lists are emptied before the null test, so a second Run does not add to the first one's
    // result and a null document gives an empty list.
    m_List.clear();
    links.clear();
    if (!document)
        return;
    VisitDocument(document);
    std::vector<ECommDocElement> before = TextAndSiteLinks();
    // The text links are complete only after the walk, hence the insert at the front; a deque
    // takes it without shifting the objects already listed.
    m_List.insert(m_List.begin(), std::make_move_iterator(before.begin()),
                  std::make_move_iterator(before.end()));
}

std::vector<ECommDocElement> ECommDocumentVisitor::TextAndSiteLinks()
{
    std::vector<ECommDocElement> before;
    for (const TextLink& link : links) {
        if (!link.link || link.link->GetType() != Story::GlyphHyperLink::ECommerce)
            continue;
        // The element gets its own shared copy of the link, since the next Run empties links.
        before.emplace_back(ECommDocElement::TextLink, GetTextObjectOfColumn(link.GetColumn()), nullptr,
                            nullptr, std::make_shared<const TextLink>(link));
    }
    // The collector appends to the same vector, which puts the pages after the text.
    SiteLinkCollector(document, before).Walk();
    return before;
}

// Most objects of a site carry no link: for them the walk only looks at it.
int ECommDocumentVisitor::VisitDrawObject(DrawObject* object)
{
    if (object) {
        if (Hyperlink* link = object->GetHyperlink(); IsECommerce(link))
            AddLinkedObject(object, link);
    }
    return 0;
}

void ECommDocumentVisitor::AddLinkedObject(DrawObject* object, Hyperlink* link)
{
    // Asked with false, an object may have no tag; it is then listed as a plain link.
    const WebFormObjectInfo* tag = object->GetWebFormObjectInfo(false);
    m_List.emplace_back(tag && tag->GetECommType() == WebFormObjectInfo::ECommStandaloneButton
                            ? ECommDocElement::Button
                            : ECommDocElement::Link,
                        object, link);
}

// The form's own link, when it has one, is listed before the form.
int ECommDocumentVisitor::VisitECommFormObject(ECommFormObject* form)
{
    const int result = HyperLinkVisitor::VisitECommFormObject(form);
    if (form)
        m_List.emplace_back(ECommDocElement::Form, form);
    return result;
}

int ECommDocumentVisitor::VisitECommMergeForm(ECommMergeForm* form)
{
    const int result = HyperLinkVisitor::VisitECommMergeForm(form);
    if (form)
        m_List.emplace_back(ECommDocElement::RepeatingForm, form);
    return result;
}

int ECommDocumentVisitor::VisitFrame(Frame* frame)
{
    // The base visit does the search for text links and its result is dropped; the frame is then
    // handled like an ordinary object, which lists it if it carries an e-commerce link itself. The
    // three overrides below work the same way.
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
        // Forms are listed without a hyperlink, so their settings come from the object itself. The
        // cast across to ECommArea gives null for a null object or one of another class. The
        // pointer handed back leads into the form's data, so it is for use while the form exists.
        if (const auto* area = dynamic_cast<const ECommArea*>(element.m_pObject))
            return &area->GetECommActionInfo();
        return nullptr;
    case ECommDocElement::TextLink:
        if (const HyperLinkAttProxy* text = GetTextLinkAttribute(element))
            return text->GetECommActionInfo();
        return nullptr;
    default:
        // Buttons, links and off-site pages were listed with their hyperlink, so it answers for
        // them.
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
    if (element.m_nKind != ECommDocElement::TextLink || !element.m_pText)
        return nullptr;
    // The cast also gives null when the run's link is of another class, and GetActionInfo then
    // reports no settings.
    return dynamic_cast<const HyperLinkAttProxy*>(element.m_pText->link.get());
}
