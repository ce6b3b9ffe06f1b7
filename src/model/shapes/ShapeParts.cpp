/*
 * Draws, measures and stores what surrounds an object's own geometry, using free functions that
 * keep no state. Render tries the object's effects and falls back on its RenderContent, which can
 * in turn call RenderBehind and RenderInFront around its own drawing. FinishBounds widens boxes
 * the caller has already computed, so it comes last in a bounds calculation. ControlFrame and
 * DefaultsFrame map in opposite directions, which lets a fill stored from one object fit another
 * of a different size.
 */
#include "model/shapes/ShapeParts.h"

#include "model/Border.h"
#include "model/DrawObject.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/COutlineLineVisitor.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/ExtentUnion.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"

#include <cmath>
#include <limits>

namespace ShapeParts {

namespace {
void RenderDecoration(DrawObject* decoration, VorelGDI::CRenderContextStack& context)
{
    if (!decoration)
        return;
    // The decoration draws in its own coordinates, so its transform is pushed on top of the
    // object's and popped again for what follows.
    context.PushWorldTransform(decoration->GetLocalTransform());
    decoration->Render(context);
    context.PopWorldTransform();
}

void RenderBorder(DrawObject& object, VorelGDI::CRenderContextStack& context, bool before)
{
    const Border* border = object.GetBorder();
    // RenderBehind passes true and RenderInFront false, so a border is drawn in just one of the
    // two passes.
    if (border && border->IsDrawnBeforeFill() == before)
        border->Render(context, object.GetPathBBox(true));
}
} // namespace

void Render(DrawObject& object, VorelGDI::CRenderContextStack& context)
{
    // A result of 0 means the effects drew nothing, so the content is still to be drawn. The
    // marker follows in both cases and lies on top.
    if (object.RenderEffects(context) == 0)
        object.RenderContent(context);
    object.RenderFormMarker(context);
}

void RenderBehind(DrawObject& object, VorelGDI::CRenderContextStack& context)
{
    // In this order the back decoration covers the border where they overlap.
    RenderBorder(object, context, true);
    RenderDecoration(object.GetBackDecoration(), context);
}

void RenderInFront(DrawObject& object, VorelGDI::CRenderContextStack& context)
{
    RenderBorder(object, context, false);
    RenderDecoration(object.GetFrontDecoration(), context);
}

void FinishBounds(const DrawObject& object, VCRect& bbox, VCRect& pathBBox)
{
    if (object.HasClipArea()) {
        // The clip box replaces the computed boxes instead of joining them. A clip box from 0 to
        // 100 with a feather of 5 gives -5 to 105.
        pathBBox = VCRect(object.GetClipArea().GetBBox()).Normalized();
        pathBBox.InflateRect(object.GetClipFeather(), object.GetClipFeather());
        bbox = pathBBox;
    }
    // Boxes of lines have no area, which VCRect's union would drop.
    ExtentUnion extent;
    extent.Add(bbox);
    if (const Border* border = object.GetBorder()) {
        // The border works on a copy that is then united with the original, so its result can
        // enlarge the box but not shrink it.
        RECT grown = bbox;
        border->GetBounds(grown, true);
        extent.Add(VCRect(grown).Normalized());
    }
    DrawObject* decoration = object.GetFrontDecoration();
    if (!decoration)
        decoration = object.GetBackDecoration();
    if (decoration) {
        RECT box = decoration->GetBBox(true);
        // Brings the decoration's box into the object's coordinates before the union. The result
        // is normalized because a transform can swap its sides.
        decoration->GetLocalTransform().ApplyTo(box);
        extent.Add(VCRect(box).Normalized());
    }
    // Border and decoration enlarge only this box; pathBBox keeps its value from the clip step or
    // the caller.
    bbox = extent.Get();
}

void StrokePolygon(const VorelGDI::CLineStyle& style, const V2DArrayPoint& points, bool closed, bool filled,
                   V2DPolyPolygon& out)
{
    bool closedAndFilled = closed && filled;
    bool reversed = false;
    // The visitor is told of a filled interior or of a reversed run, never both: closed and filled
    // gives (true, false), the same with direction -1 gives (false, true), and open or unfilled
    // gives (false, false). The closed flag itself still reaches Generate unchanged.
    if (closedAndFilled && V2DGeometry::Direction(points) == -1) {
        closedAndFilled = false;
        reversed = true;
    }
    VorelGDI::COutlineLineVisitor visitor(closedAndFilled, reversed);
    style.Generate(points, closed, visitor, 0);
    out += visitor.GetPolygons();
}

void MoveToOrigin(V2DPolyPolygon& polygons)
{
    if (polygons.IsEmpty())
        return;
    // Taken once before any point moves, so all points shift by the same amount. With the box
    // starting at (20, 10), the point (25, 40) becomes (5, 30).
    const CRect box = polygons.GetBBox();
    CPoint* points = polygons.GetPointData();
    for (int i = 0; i < polygons.GetTotalPointCount(); ++i) {
        points[i].x -= box.left;
        points[i].y -= box.top;
    }
}

bool NearestNode(const V2DPolyCurve& curves, const POINT& point, int tolerance, int& index, CPoint& vertex)
{
    double best = std::numeric_limits<double>::infinity();
    int number = 0;
    bool found = false;
    for (int c = 0; c < curves.GetCount(); ++c) {
        const V2DCurve& curve = curves.GetCurve(c);
        for (int i = 0; i < curve.GetPointCount(); ++i) {
            // Points that are not nodes are skipped without being counted. In a curve of node,
            // control, control, node, the last point has point index 3 but node number 1.
            if (V2DCurve::GetKind(curve.GetType(i)) != V2DCurve::Node)
                continue;
            const CPoint& p = curve.GetPoint(i);
            // Converted to double before subtracting, so distant coordinates cannot overflow an
            // integer.
            const double d = std::hypot(double(p.x) - point.x, double(p.y) - point.y);
            // The tolerance itself still counts as a hit, and of two equally near nodes the first
            // wins. Without a hit, index and vertex keep the caller's values.
            if (d <= tolerance && d < best) {
                best = d;
                index = number;
                vertex = p;
                found = true;
            }
            ++number;
        }
    }
    return found;
}

void StoreWrapDefaults(DrawObject& object, VCAttributesMgr& attributes)
{
    object.GetWrapOutline().StoreWrapDefaults(
        attributes, WrapOutline::ShapeDefaults,
        object.GetInlineAnchor() ? WrapOutline::Anchor::Inline : WrapOutline::Anchor::None);
}

V2DLtGeneral ControlFrame(DrawObject& object)
{
    // The first rectangle is the target and the second the source; DefaultsFrame puts the control
    // rectangle second for the way back.
    return V2DLtGeneral(VorelGDI::CFill::GetDefaultControlRect(), object.GetBBox(true));
}

void StoreFillDefault(DrawObject& object, VCAttributesMgr& attributes, const char16_t* key,
                      const VorelGDI::CFill* fill)
{
    if (!fill)
        return;
    // The mapping is done on a clone, so the object's own fill keeps its geometry.
    std::unique_ptr<VorelGDI::CFill> mapped(fill->Clone());
    mapped->Transform(ControlFrame(object));
    attributes.Set(CString(key), mapped.get());
}

V2DLtGeneral DefaultsFrame(DrawObject& object, const CRect& rect)
{
    // Only a rectangle with four zero coordinates falls back on the object's box. The position is
    // dropped: (100, 50)-(300, 150) gives the target (0, 0)-(200, 100).
    const CRect size = rect.IsRectNull() ? CRect(object.GetBBox(true)) : rect;
    return V2DLtGeneral(CRect(0, 0, size.Width(), size.Height()), VorelGDI::CFill::GetDefaultControlRect());
}

std::unique_ptr<VorelGDI::CFill> DefaultFill(const VCAttributesMgr& attributes, const char16_t* key,
                                             const V2DLtGeneral& frame)
{
    const VorelGDI::CFill* stored = nullptr;
    // An absent key and a stored null both give null, so the caller can keep its present fill.
    if (!attributes.GetConst(key, stored) || !stored)
        return nullptr;
    // The caller owns this clone; the stored default stays in control rectangle coordinates for
    // the next object.
    std::unique_ptr<VorelGDI::CFill> fill(stored->Clone());
    fill->Transform(frame);
    return fill;
}

} // namespace ShapeParts
