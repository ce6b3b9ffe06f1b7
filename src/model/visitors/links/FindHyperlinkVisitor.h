#pragma once

#include "model/visitors/Visitor.h"

class HyperLinkVisitor;
class HyperlinkTree;
class IDornelDoc;
class Page;

// Answers whether anything on a spread links to the sought page: object
// links, the numbered links of marquees, the links in text, the spread's
// own redirect, and the links of a navigation tree. Run VisitSpread on one
// spread, then read Found. Only site-page links (and, in navigation trees,
// anchors) can lead to a page.
class FindHyperlinkVisitor : public Visitor
{
public:
    // A null context spread means each object's own spread.
    FindHyperlinkVisitor(IDornelDoc* document, Page* soughtPage, Spread* contextSpread = nullptr);

    int VisitDrawObject(DrawObject* object) override;
    int VisitFrame(Frame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* object) override;
    int VisitPathTextObject(PathTextObject* object) override;
    int VisitSpread(Spread* spread) override;

    // The recorded text runs; true at the first run that matches.
    bool CheckTextLinks(const HyperLinkVisitor& links);
    // The node, then its children, then its next siblings, depth first;
    // 1 at the first match.
    int CheckLinkTree(const HyperlinkTree* node);

    IDornelDoc* Document;
    Page* SoughtPage;
    Spread* ContextSpread;
    bool Found = false;

protected:
    // 1, with Found set, when the page spread at the index starts with the
    // sought page.
    int PageMatches(int pageIndex);
};
