#pragma once

#include <deque>

#include "model/visitors/Visitor.h"
#include "web/ecommerce/ECommDocElement.h"

class ECommActionInfo;
class HyperLinkAttProxy;
class IDornelDoc;

// Lists every e-commerce item of a site for the Site Manager: linked text
// first, then off-site pages of the site tree, then the objects in document
// order (forms, repeating forms, buttons and linked objects).
class ECommDocumentVisitor : public Visitor
{
public:
    explicit ECommDocumentVisitor(IDornelDoc* document) : m_pDocument(document) {}

    void Run();
    const std::deque<ECommDocElement>& GetList() const { return m_List; }

    // The element's action settings; null when it has none.
    static const ECommActionInfo* GetActionInfo(const ECommDocElement& element);
    // 1 PayPal, 2 RomanCart, 3 Mal's; 0 without action settings.
    static int GetProvider(const ECommDocElement& element);
    // The program's link on the text of a text element; null otherwise.
    static const HyperLinkAttProxy* GetTextLinkAttribute(const ECommDocElement& element);

    int VisitDrawObject(DrawObject* object) override;

private:
    void AddTextLinks();
    void AddSiteLinks();

    IDornelDoc* m_pDocument;
    std::deque<ECommDocElement> m_List;
};
