#pragma once

#include "model/visitors/Visitor.h"
#include "platform/mfc/CPoint.h"

class DrawObject;
class LayerInfo;
class Selection;

// Finds the objects at a place of a spread: each object hit goes to the
// front of Hits, so after a walk from back to front the frontmost comes
// first. Without SelectInsideGroups an object stands for its outermost group
// below GroupLimit.
class HitTestVisitor : public Visitor
{
public:
    HitTestVisitor(Selection* hits, bool selectInsideGroups, int tolerance, bool enterThreeDObjects,
                   bool ignoreUnfilledInterior, DrawObject* groupLimit);

    int VisitDrawObject(DrawObject* object) override = 0;
    int VisitLogoObject(LogoObject* object) override;
    int VisitThreeDObject(ThreeDObject* object) override;
    int VisitThemeGraphicNavBarObject(ThemeGraphicNavBarObject* object) override;
    int VisitLayer(Layer* layer) override;
    int VisitPasteboardSpread(Spread* spread) override;

    Selection* Hits = nullptr;
    bool SelectInsideGroups = false;
    int Tolerance = 0;
    bool EnterThreeDObjects = false;
    bool IgnoreUnfilledInterior = false;
    DrawObject* GroupLimit = nullptr;

protected:
    // Selection::AddObjectAtFront when there is a selection.
    void Collect(DrawObject* object);
    // The layer settings of the active view's current layer, or null when
    // no view has told the model one; only then does "Edit All Layers" off
    // restrict hits to one layer.
    virtual const LayerInfo* GetCurrentLayerInfo() const;
    // The point in the object's own coordinates.
    static CPoint ToObject(DrawObject* object, const CPoint& point);
};
