/*
 * Gives a selected hot spot the outline and the page position of the object selected with it. Do
 * stores the selection and runs Redo, which saves the polygon and transform, sets new ones and
 * moves the hot spot to the spread's last layer. A TreeConnection remembers its old place in the
 * tree. Undo reverses this from the saved members. Both directions look the pair up again with
 * FindPair, so the selection must still hold the same two objects.
 */
#include "commands/shapes/HotSpotToShapeCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/commands/TreeConnection.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DOutline.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"

IMPLEMENT_DYNAMIC(HotSpotToShapeCmd, SelectionCmd)

namespace {

constexpr UINT IDS_HOTSPOT_TO_SHAPE = 1611;
// Curves become polygons within this many units.
constexpr double kFlattenTolerance = 250;

// The first polygon of the set; empty for none.
V2DArrayPoint FirstPolygon(const V2DPolyPolygon& polygons)
{
    return polygons.GetCount() > 0 ? polygons.GetPolygon(0) : V2DArrayPoint();
}

// When the curves flatten to several polygons, only the first one is kept.
V2DArrayPoint FlattenedFirst(const V2DPolyCurve& curves)
{
    V2DPolyPolygon polygons;
    curves.ExpandAdaptive(polygons, kFlattenTolerance);
    return FirstPolygon(polygons);
}

} // namespace

HotSpotToShapeCmd::HotSpotToShapeCmd() = default;

HotSpotToShapeCmd::~HotSpotToShapeCmd() = default;

CString HotSpotToShapeCmd::GetDescription(int) const
{
    return LoadResString(IDS_HOTSPOT_TO_SHAPE);
}

bool HotSpotToShapeCmd::FindPair(const Selection& selection, HotSpot*& hotSpot, DrawObject*& shape)
{
    hotSpot = nullptr;
    shape = nullptr;
    if (selection.GetCount() != 2)
        return false;
    // If both objects are hot spots, the first in the selection is reshaped and the second serves
    // as the shape.
    if (auto* first = dynamic_cast<HotSpot*>(selection.GetAt(0))) {
        hotSpot = first;
        shape = selection.GetAt(1);
    } else if (auto* second = dynamic_cast<HotSpot*>(selection.GetAt(1))) {
        hotSpot = second;
        shape = selection.GetAt(0);
    }
    return hotSpot && shape;
}

V2DArrayPoint HotSpotToShapeCmd::OutlineOf(DrawObject& shape)
{
    V2DArrayPoint points;
    if (auto* quick = dynamic_cast<QuickShape*>(&shape)) {
        V2DPolyCurve curves;
        quick->GetCurves(curves);
        points = FlattenedFirst(curves);
    } else if (dynamic_cast<PictureObject*>(&shape)) {
        points = FlattenedFirst(shape.GetClipArea());
    } else if (auto* shaped = dynamic_cast<ShapedFrame*>(&shape)) {
        const V2DOutline& outline = shaped->GetShapeOutline();
        if (outline.GetCount() > 0)
            points = FirstPolygon(outline.GetPolygons(0));
    } else if (auto* curved = dynamic_cast<CurveFrame*>(&shape)) {
        points = FlattenedFirst(curved->GetCurve());
    } else if (auto* poly = dynamic_cast<PolyCurveObject*>(&shape)) {
        points = FlattenedFirst(poly->GetPolyCurve());
    } else if (auto* spot = dynamic_cast<HotSpot*>(&shape)) {
        points = spot->GetPolygon();
    }
    // A picture without a crop, a plain frame and every other kind: the
    // bounding rectangle.
    if (points.GetSize() < 3)
        return V2DArrayPoint(shape.GetBBox(true), false);
    // A rectangle given as five points, the last repeating the first, comes back as four. Three
    // points are left alone, since dropping one would leave no polygon.
    if (points.GetSize() > 3 && points.IsClosed())
        points.RemoveAt(points.GetSize() - 1);
    return points;
}

void HotSpotToShapeCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void HotSpotToShapeCmd::Redo()
{
    Selection* selection = GetSelection();
    HotSpot* hotSpot = nullptr;
    DrawObject* shape = nullptr;
    if (!selection || !FindPair(*selection, hotSpot, shape))
        return;
    // The spread and its last layer are found before anything is touched, so a hot spot lacking
    // either is left unchanged.
    auto* spread = dynamic_cast<Spread*>(hotSpot->GetSpread());
    Layer* top = spread ? spread->GetLastLayer() : nullptr;
    if (!top)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Polygon and transform are saved on each Redo, before the setters below replace them.
    m_savedPolygon = hotSpot->GetPolygon();
    m_savedTransform = hotSpot->GetTransform();
    hotSpot->SetPolygon(OutlineOf(*shape));
    // Where the shape stands on the page, whatever holds it.
    V2DLtGeneral placed = shape->GetWorldTransform();
    // The hot spot becomes a child of the top layer, so the layer's own transform is taken out
    // again. With the shape at 300 on the page and the layer shifted by 100, the hot spot gets a
    // shift of 200. A layer that cannot be inverted leaves the world transform as it is.
    if (const V2DLtGeneral layer = top->GetWorldTransform(); layer.IsInvertible())
        placed += layer.GetInverse();
    hotSpot->SetTransform(placed);
    m_connections.Clear(false);
    // Recorded while the hot spot still stands in its old place; after AddObject the connection
    // would describe the new one.
    m_connections.Add(new TreeConnection(hotSpot, true));
    top->AddObject(hotSpot, false);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void HotSpotToShapeCmd::Undo()
{
    Selection* selection = GetSelection();
    HotSpot* hotSpot = nullptr;
    DrawObject* shape = nullptr;
    if (!selection || !FindPair(*selection, hotSpot, shape))
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Reconnecting needs the recorded connection, so the list is cleared only afterwards.
    m_connections.ReconnectAll();
    m_connections.Clear(false);
    hotSpot->SetTransform(m_savedTransform);
    hotSpot->SetPolygon(m_savedPolygon);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}
