#pragma once

#include <deque>
#include <vector>

#include "model/text/HyperLinkVisitor.h"
#include "web/ecommerce/ECommDocElement.h"

class ECommActionInfo;
class HyperLinkAttProxy;
class IDornelDoc;

// Lists every e-commerce item of a site for the Site Manager: linked text
// first, then off-site pages of the site tree, then the objects in document
// order (forms, repeating forms, buttons and linked objects). One walk of
// the document finds both the linked text and the objects.
class ECommDocumentVisitor : public HyperLinkVisitor
{
public:
    explicit ECommDocumentVisitor(IDornelDoc* document) : HyperLinkVisitor(document, 1, false, false) {}

    void Run();
    const std::deque<ECommDocElement>& GetList() const { return m_List; }

    // The element's action settings; null when it has none.
    static const ECommActionInfo* GetActionInfo(const ECommDocElement& element);
    // 1 PayPal, 2 RomanCart, 3 Mal's; 0 without action settings.
    static int GetProvider(const ECommDocElement& element);
    // The program's link on the text of a text element; null otherwise.
    static const HyperLinkAttProxy* GetTextLinkAttribute(const ECommDocElement& element);

    int VisitDrawObject(DrawObject* object) override;
    int VisitECommFormObject(ECommFormObject* form) override;
    int VisitECommMergeForm(ECommMergeForm* form) override;
    // The text objects are searched for links and met as objects too.
    int VisitFrame(Frame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* object) override;
    int VisitPathTextObject(PathTextObject* object) override;

private:
    // What goes before the objects: the linked text, then the site's
    // off-site pages.
    std::vector<ECommDocElement> TextAndSiteLinks();
    // Lists an object whose link is an e-commerce one, as a button or a link.
    void AddLinkedObject(DrawObject* object, Hyperlink* link);

    std::deque<ECommDocElement> m_List;
};
