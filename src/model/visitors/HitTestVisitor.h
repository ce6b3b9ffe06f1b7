#pragma once

#include "model/visitors/Visitor.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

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
    // Selection::InsertFirst when there is a selection.
    void Collect(DrawObject* object);
    // The layer settings of the active view's current layer, or null when
    // no view has told the model one; only then does "Edit All Layers" off
    // restrict hits to one layer.
    virtual const LayerInfo* GetCurrentLayerInfo() const;
};

// A click: objects whose shape lies under Point.
class HitTestPointVisitor : public HitTestVisitor
{
public:
    HitTestPointVisitor(Selection* hits, int x, int y, bool selectInsideGroups, int tolerance,
                        bool enterThreeDObjects, bool ignoreUnfilledInterior, DrawObject* groupLimit);

    int VisitDrawObject(DrawObject* object) override;
    int VisitGroupObject(GroupObject* object) override;
    void SetPoint(int x, int y) { Point = CPoint(x, y); }

    CPoint Point;

private:
    // The point in the object's coordinates within its grown box.
    bool InGrownBox(DrawObject* object, CPoint& local) const;
    void CollectWithGroup(DrawObject* object);
};

// A connector end: objects, or their connection ports, under Point.
class ConnectorHitTestPointVisitor : public HitTestVisitor
{
public:
    ConnectorHitTestPointVisitor(Selection* hits, int x, int y, bool selectInsideGroups, int tolerance,
                                 bool enterThreeDObjects, bool ignoreUnfilledInterior,
                                 DrawObject* groupLimit);

    int VisitDrawObject(DrawObject* object) override;
    void SetPoint(int x, int y) { Point = CPoint(x, y); }

    CPoint Point;
};

// A marquee: Mode 1 takes objects enclosed by Rect, any other value objects
// touching it. Groups are taken only when wholly enclosed.
class HitTestRectVisitor : public HitTestVisitor
{
public:
    HitTestRectVisitor(Selection* hits, int left, int top, int right, int bottom, bool selectInsideGroups,
                       int tolerance, int mode, DrawObject* groupLimit);

    int VisitDrawObject(DrawObject* object) override;
    void SetRect(int left, int top, int right, int bottom) { Rect = CRect(left, top, right, bottom); }

    CRect Rect;
    int Mode = 0;
};

// How an object's box lies against a rectangle in spread coordinates. With
// a code: 0 apart, 1 overlapping, 2 the box inside the rectangle, 4 the
// rectangle inside the box; true only for 4. Without: true when the box is
// enclosed. Groups never match.
bool HitTestObjectRect(DrawObject* object, const CRect& rect, int tolerance, int* code);
