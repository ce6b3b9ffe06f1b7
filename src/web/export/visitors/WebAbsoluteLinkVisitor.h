#pragma once

#include <functional>

#include "model/visitors/Visitor.h"

class DornelDoc;

// Finds whether a site needs its address before it is published: links
// written as absolute addresses (the site's setting, or an object's link
// that asks for it) are made from it.
class WebAbsoluteLinkVisitor : public Visitor
{
public:
    explicit WebAbsoluteLinkVisitor(DornelDoc* document) : m_pDocument(document) {}

    int VisitDrawObject(DrawObject* object) override;

    // With the site's address empty and absolute links wanted (or forced),
    // askSiteUrl is asked for it (it sets the address and answers true, or
    // answers false when the user cancels). False when it was cancelled or
    // the address is still empty.
    bool CheckSiteUrl(bool force, const std::function<bool()>& askSiteUrl);

    bool NeedsAbsoluteLinks() const { return m_bFound; }

private:
    DornelDoc* m_pDocument;
    bool m_bFound = false;
};
