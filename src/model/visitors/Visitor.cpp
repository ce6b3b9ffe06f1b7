/*
 * Carries a visitor down a document: the document walk reaches the spreads, the spread walk gives
 * the visitor to the node tree through WalkVisitor and then goes over the page records, and the
 * tree calls back into the per-class visits. The document walk returns the first non-zero result
 * of a spread and goes no further. Null spreads are passed over. The steps are virtual and call
 * each other through the visitor, so an override of one of them takes effect in the walks above it
 * too.
 */
#include "model/visitors/Visitor.h"

#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LogoSpread.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/Tree.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/visitors/DrawObjectArray.h"

namespace {

// The special spreads, by their index in the document's special list.
constexpr int PasteboardKind = 0;
constexpr int LogoKind = 3;

} // namespace

int Visitor::VisitView(IDornelView*)
{
    return 0;
}

int Visitor::VisitDocument(IDornelDoc* document)
{
    if (!document)
        return 0;
    // The count is asked again each time: a visit may add or remove masters.
    for (int i = 0; i < document->GetMasterSpreadCount(); ++i) {
        if (Spread* master = document->GetMasterSpread(i)) {
            if (const int result = VisitMasterSpread(master))
                return result;
        }
    }
    for (int i = 0; i < document->GetSpreadCount(); ++i) {
        if (Spread* spread = document->GetSpread(i)) {
            if (const int result = VisitDocumentSpread(spread))
                return result;
        }
    }
    // Asking makes the special spreads; the order 0, 2, 1 is the walk's.
    if (Spread* pasteboard = document->GetSpecialSpread(PasteboardKind)) {
        if (const int result = VisitPasteboardSpread(pasteboard))
            return result;
    }
    // These two have no operation of their own, so a visitor can treat them apart only by
    // overriding VisitSpread.
    for (const int kind : {2, 1}) {
        if (Spread* spread = document->GetSpecialSpread(kind)) {
            if (const int result = VisitSpread(spread))
                return result;
        }
    }
    if (Spread* special = document->GetSpecialSpread(LogoKind)) {
        // A special spread of another class ends the walk here with 0, before the theme-graphic
        // store is reached.
        auto* logo = dynamic_cast<LogoSpread*>(special);
        if (!logo)
            return 0;
        if (const int result = VisitLogoSpread(logo))
            return result;
    }
    // Special spread 4 is never walked.
    if (ThemeGraphicMgr* store = document->GetThemeGraphicMgr())
        return VisitThemeGraphicMgr(store);
    return 0;
}

int Visitor::VisitMasterSpread(Spread* spread)
{
    return VisitSpread(spread);
}

int Visitor::VisitPasteboardSpread(Spread* spread)
{
    return VisitSpread(spread);
}

int Visitor::VisitLogoSpread(LogoSpread* spread)
{
    return VisitSpread(spread);
}

int Visitor::VisitDocumentSpread(Spread* spread)
{
    return VisitSpread(spread);
}

int Visitor::VisitSpread(Spread* spread)
{
    if (!spread)
        return 0;
    // Only 2 is handed up: a 1 from the tree walk is about children and must not end the document
    // walk. A 1 from VisitPage below is handed up and does end it.
    if (spread->WalkVisitor(this, false) == 2)
        return 2;
    for (int i = 0; i < spread->GetPageCount(); ++i) {
        if (const int result = VisitPage(spread->GetPage(i)))
            return result;
    }
    return 0;
}

int Visitor::VisitNode(Tree* node)
{
    // A null node means stop here, which is why WalkPreOrder tests for null first: an empty tree
    // has to give 0.
    if (!node)
        return Stop;
    return node->Accept(this);
}

int Visitor::WalkGroup(Tree* node)
{
    return node ? node->WalkVisitor(this, true) : 0;
}

int Visitor::VisitPage(Page*)
{
    return 0;
}

int Visitor::VisitObjectArray(DrawObjectArray* objects)
{
    if (!objects)
        return 0;
    // The size is read each time: a visit may shorten the array.
    for (INT_PTR i = 0; i < objects->GetSize(); ++i) {
        DrawObject* object = objects->GetAt(i);
        if (!object)
            continue;
        if (const int result = object->WalkVisitor(this, true))
            return result;
    }
    return 0;
}

int Visitor::VisitThemeGraphicMgr(ThemeGraphicMgr*)
{
    // VisitDocument returns this as its last result, so by default a complete walk of a document
    // with a store gives 1. A caller who wants to know whether a visit stopped the walk has to
    // compare with 2.
    return 1;
}

int Visitor::WalkSubtree(Tree* node)
{
    return node ? node->WalkVisitor(this, true) : 0;
}

int Visitor::WalkForm(Tree* node)
{
    return node ? node->WalkVisitor(this, true) : 0;
}

int Visitor::VisitSpreadWithMasters(Spread* spread)
{
    if (!spread)
        return 0;
    for (Tree* child = spread->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* layer = dynamic_cast<Layer*>(child);
        // The first child that is not a layer ends the search: with layer, layer, object, layer,
        // the last layer's master is not visited.
        if (!layer)
            break;
        if (Spread* master = layer->GetMasterSpread(0)) {
            if (const int result = VisitMasterSpread(master))
                return result;
        }
    }
    return VisitDocumentSpread(spread);
}

int Visitor::WalkPreOrder(Tree* node)
{
    if (!node)
        return 0;
    // A 1 ends this whole walk. The default VisitLayer answers 1 for a non-printing layer, so the
    // siblings after that layer are not reached either, whereas Walk would leave out only the
    // layer's children.
    if (const int result = VisitNode(node))
        return result;
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (const int result = WalkPreOrder(child))
            return result;
    }
    return 0;
}

int Visitor::Walk(Tree* node)
{
    if (!node)
        return 0;
    return node->WalkVisitor(this, true);
}
