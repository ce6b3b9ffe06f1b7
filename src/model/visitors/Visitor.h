#pragma once

#include "model/visitors/VisitorObject.h"

class DrawObjectArray;
class IDornelDoc;
class IDornelView;
class LogoSpread;
class Page;
class Spread;
class ThemeGraphicMgr;
class Tree;

// The walking visitor: the per-class visits of VisitorObject plus the walks
// that decide in which order a document's spreads, layers, pages and
// objects are reached.
//
// Results: 0 go on; 1 skip the children of the node just visited, but from
// a spread-level operation it ends the document walk like 2; 2 stop. Other
// values count as 0 in the tree walk and are handed up unchanged by the
// spread and document walks.
class Visitor : public VisitorObject
{
public:
    enum Result
    {
        Continue = 0,
        SkipChildren = 1,
        Stop = 2
    };

    // 0; a visitor that needs the view's spread overrides it.
    virtual int VisitView(IDornelView* view);
    // Masters, page spreads, the special spreads, then the theme-graphic
    // store (see Visitor.cpp for the exact order).
    virtual int VisitDocument(IDornelDoc* document);
    // The four spread kinds forward to VisitSpread.
    virtual int VisitMasterSpread(Spread* spread);
    virtual int VisitPasteboardSpread(Spread* spread);
    virtual int VisitLogoSpread(LogoSpread* spread);
    virtual int VisitDocumentSpread(Spread* spread);
    // The spread's layers and objects (not the spread itself), then each
    // page record.
    virtual int VisitSpread(Spread* spread);
    // The node's Accept with this visitor; 2 for a null node.
    virtual int VisitNode(Tree* node);
    // The tree walk over the node, the node included.
    virtual int WalkGroup(Tree* node);
    // 0.
    virtual int VisitPage(Page* page);
    // The tree walk over each object in array order, each object included;
    // the first non-zero result is returned at once.
    virtual int VisitObjectArray(DrawObjectArray* objects);
    // 1: the store is walked only by visitors that ask for it.
    virtual int VisitThemeGraphicMgr(ThemeGraphicMgr* store);
    // Same default as WalkGroup: entry points a visitor may treat apart.
    virtual int WalkSubtree(Tree* node);
    virtual int WalkForm(Tree* node);
    // The first master of each leading layer of the page spread (once per
    // layer), then the spread itself through VisitDocumentSpread.
    virtual int VisitSpreadWithMasters(Spread* spread);

    // Pre-order walk that hands up 1 as well as 2: the node's visit, then
    // each child's walk; the first non-zero result is returned. The next
    // sibling is read after the child's walk, so a visit must not unlink
    // the node it is given.
    int WalkPreOrder(Tree* node);

    // Walks the tree from the node (the node itself included); returns 2
    // when the walk was stopped, else 0.
    int Walk(Tree* node);
};
