/*
 * Holds what the hit tests share: which layers and containers are entered, how a point reaches an
 * object's coordinates and how a hit is stored. The tree walk asks VisitLayer first, and a 1 there
 * keeps the layer's objects from being tested at all. Derived classes supply VisitDrawObject, to
 * which the container visits here hand their object before deciding about its children.
 */
#include "model/visitors/hittest/HitTestVisitor.h"

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/geom/V2DLtGeneral.h"

HitTestVisitor::HitTestVisitor(Selection* hits, bool selectInsideGroups, int tolerance,
                               bool enterThreeDObjects, bool ignoreUnfilledInterior, DrawObject* groupLimit)
    : Hits(hits), SelectInsideGroups(selectInsideGroups), Tolerance(tolerance),
      EnterThreeDObjects(enterThreeDObjects), IgnoreUnfilledInterior(ignoreUnfilledInterior),
      GroupLimit(groupLimit)
{
}

void HitTestVisitor::Collect(DrawObject* object)
{
    if (Hits && object)
        Hits->AddCollectedObjectAtFront(object);
}

const LayerInfo* HitTestVisitor::GetCurrentLayerInfo() const
{
    return ModelServices::GetActiveLayerInfo();
}

int HitTestVisitor::VisitLogoObject(LogoObject* object)
{
    DrawObject* drawable = VisitAsParent<DrawObject>(object);
    // A logo with children is tested as a group, one without as a plain drawable.
    if (drawable->GetFirstChild())
        return VisitGroupObject(VisitAsParent<GroupObject>(object));
    return VisitDrawObject(drawable);
}

int HitTestVisitor::VisitThreeDObject(ThreeDObject* object)
{
    if (VisitDrawObject(VisitAsParent<DrawObject>(object)) == 2)
        return 2;
    // The object itself has been tested by now; its inside is walked only if asked for and if
    // there is a selection to fill.
    return Hits && EnterThreeDObjects ? 0 : 1;
}

int HitTestVisitor::VisitThemeGraphicNavBarObject(ThemeGraphicNavBarObject* object)
{
    // The bar is hit as a whole, its parts never.
    return VisitDrawObject(VisitAsParent<DrawObject>(object)) == 2 ? 2 : 1;
}

int HitTestVisitor::VisitPasteboardSpread(Spread* spread)
{
    return VisitSpread(spread);
}

// Replaces the printing test of the base class: m_SkipNonPrintingLayers is not looked at, so
// objects on non-printing layers can be hit. What counts is the current layer, visibility and
// locking.
int HitTestVisitor::VisitLayer(Layer* layer)
{
    if (!layer)
        return 0;
    // The pasteboard's layers can always be hit.
    IDornelDoc* document = Hits ? Hits->GetDocument() : nullptr;
    if (!document)
        document = layer->GetDocument();
    // The spread is tested for null first, so that a layer without one does not match a missing
    // pasteboard.
    if (document && layer->GetSpread() && layer->GetSpread() == document->GetSpecialSpread(0))
        return 0;

    // Inside a merge area the layer that holds the area counts.
    Layer* counted = layer;
    if (DrawObject* mergeArea = layer->GetMergeArea()) {
        if (auto* outer = dynamic_cast<Layer*>(mergeArea->GetLayer()))
            counted = outer;
    }
    // Stays 0 when there are no attributes, which restricts hits to the current layer if one is
    // known.
    int editAllLayers = 0;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Edit All Layers"), editAllLayers);
    if (editAllLayers == 0) {
        const LayerInfo* current = GetCurrentLayerInfo();
        if (current && counted->GetInfo() != current)
            return 1;
    }
    // Applies with "Edit All Layers" on as well. In a merge area it is the outer layer that must
    // be visible and unlocked.
    const LayerInfo* info = counted->GetInfo();
    if (!info->m_Visible || info->m_Locked)
        return 1;
    return 0;
}

CPoint HitTestVisitor::ToObject(DrawObject* object, const CPoint& point)
{
    // ApplyTo changes its argument in place, so the caller's point is copied first.
    CPoint local = point;
    object->GetWorldTransform().GetInverse().ApplyTo(local);
    return local;
}
