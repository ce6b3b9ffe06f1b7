/*
 * Holds one or more curves and derives the boxes, ports, stroke area and drawing from them.
 * m_PolyCurve is the source; m_FlattenedOutline is a cache that RecalcBoundingBoxes and the
 * archive reads rebuild and HitTest uses. m_bFillOpenCurve says whether open curves are filled:
 * SetBrushFill takes it from the brush, the readers take it from the stored data, and
 * RenderContent hands it to the context. After new curves the bounds must be invalidated and the
 * wrap outline recalculated, as SetCurve and FinishPropertyRead do. Curves and flag are copied and
 * stored by hand, while the attribute table serves the defaults of new objects.
 */
#include "model/shapes/PolyCurveObject.h"

#include "model/AttributeRows.h"
#include "model/DrawingDefaultAttribute.h"
#include "model/PropertyFunctions.h"
#include "model/connect/Port.h"
#include "model/kinds/KindCapabilities.h"
#include "model/shapes/PolyCurveObjectPosition.h"
#include "model/shapes/ShapeParts.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(PolyCurveObject, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 2;
// Numbers the body written by SerializeSingleCurve, which counts apart from kSchema: the fill flag
// is stored from 3 on there, but from 2 on in Serialize.
constexpr int kSingleCurveSchema = 3;
constexpr UINT kLineDescription = 1942;
constexpr UINT kClosedShapeDescription = 1943;
constexpr UINT kExportPrefixId = 3281;
// Points of this type become connection ports.
constexpr WORD kPortPointType = 16;

// A null fill counts as not shown, so callers can pass the getters' results unchecked.
bool IsShown(const VorelGDI::CFill* fill)
{
    return fill && !fill->IsNone();
}

bool IsShown(const VorelGDI::CLineStyle* style)
{
    return style && !style->IsNone();
}
} // namespace

TESSARY_KIND_CAPABILITIES(PolyCurveObject, .CanCrop = Yes, .CanHaveBorder = No,
                          .ExportPrefixId = kExportPrefixId);

TESSARY_VISIT_ACCEPT(PolyCurveObject)

PolyCurveObject::PolyCurveObject() = default;

PolyCurveObject::PolyCurveObject(const PolyCurveObject& other) : DrawObject()
{
    CopyFromPolyCurve(other);
}

PolyCurveObject::~PolyCurveObject() = default;

void PolyCurveObject::CopyFromPolyCurve(const PolyCurveObject& other)
{
    if (&other == this)
        return;
    // The base goes first, so the flag assigned last is the other object's even if the brush is
    // set on the way. Fields are listed by hand here; a new one needs its own line. The outline is
    // copied with the curves, so the two still match.
    DrawObject::CopyFrom(&other);
    m_PolyCurve = other.m_PolyCurve;
    m_FlattenedOutline = other.m_FlattenedOutline;
    m_bFillOpenCurve = other.m_bFillOpenCurve;
}

void PolyCurveObject::CopyFrom(const DrawObject* other)
{
    if (const auto* curve = dynamic_cast<const PolyCurveObject*>(other))
        CopyFromPolyCurve(*curve);
    else
        DrawObject::CopyFrom(other);
}

DrawObject* PolyCurveObject::Clone() const
{
    return new PolyCurveObject(*this);
}

void PolyCurveObject::SetCurve(const V2DPolyCurve& curves)
{
    m_PolyCurve = curves;
    InvalidateBounds(InvalidateDelay);
    RecalcWrapOutline();
}

// Boxes, flattened outline and wrap outline remain those of the former curves until the caller
// refreshes them.
void PolyCurveObject::SetSingleCurve(const V2DCurve& curve)
{
    m_PolyCurve.DeleteAll();
    m_PolyCurve.AddCurve(curve);
}

// The index must lie between 0 and GetSubCurveCount() - 1; it is not checked here.
void PolyCurveObject::ReplaceSubCurve(int index, const V2DCurve& curve)
{
    m_PolyCurve.GetCurve(index) = curve;
}

// One closed sub-curve is enough: an open and a closed one together give true, and no curves at
// all give false. The description and the hyperlink rules hang on this answer.
bool PolyCurveObject::HasClosedCurve() const
{
    for (int i = 0; i < m_PolyCurve.GetCount(); ++i) {
        if (m_PolyCurve.GetCurve(i).IsClosed())
            return true;
    }
    return false;
}

void PolyCurveObject::RebuildFlattenedOutline()
{
    // Emptied first, so that the outline holds polygons of the present curves only.
    m_FlattenedOutline.DeleteAll();
    m_PolyCurve.ExpandAdaptive(m_FlattenedOutline, FlattenTolerance);
}

void PolyCurveObject::GetStrokeOutline(V2DPolyPolygon& out, bool moveToOrigin)
{
    const VorelGDI::CLineStyle& style = GetEffectiveLineStyle();
    if (!style.IsNone()) {
        RebuildFlattenedOutline();
        const bool closed = m_PolyCurve.IsClosed();
        // Each sub-curve is stroked on its own; stroking all points as one
        // polyline would join the ends of separate curves.
        V2DPolyPolygon stroked;
        for (int i = 0; i < m_FlattenedOutline.GetCount(); ++i) {
            ShapeParts::StrokePolygon(style, m_FlattenedOutline.GetPolygon(i), closed,
                                      IsShown(GetBrushFill()), stroked);
        }
        // The stroked area takes the place of the plain outline in the cache and stays there until
        // RebuildFlattenedOutline runs again.
        m_FlattenedOutline = stroked;
        if (moveToOrigin)
            ShapeParts::MoveToOrigin(m_FlattenedOutline);
    }
    out = m_FlattenedOutline;
}

// ---------------------------------------------------------------- storing

void PolyCurveObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        m_PolyCurve.Serialize(ar);
        VCFF::Serialize(ar, m_bFillOpenCurve);
        return;
    }
    V2DPolyCurve curves;
    curves.Serialize(ar);
    // Schema 0 has no flag and reads as false, schema 1 has none and reads as true, and from
    // schema 2 on the stored value replaces this start value.
    bool fillOpenCurve = schema == 1;
    if (schema >= 2)
        VCFF::Serialize(ar, fillOpenCurve);
    m_PolyCurve = curves;
    m_bFillOpenCurve = fillOpenCurve;
    // The stored boxes stay; the hit-test outline is not stored.
    RebuildFlattenedOutline();
    RecalcWrapOutline();
    // Has to follow the assignment of m_PolyCurve, which HasClosedCurve looks at. Only schema 0 is
    // concerned: in schema 1 open curves count as filled, so their brush stays.
    if (schema == 0 && !HasClosedCurve())
        DropBrushOfOpenCurves();
}

void PolyCurveObject::DropBrushOfOpenCurves()
{
    // SetBrushFill also clears m_bFillOpenCurve and recalculates the wrap outline, so nothing more
    // is needed here.
    if (IsShown(GetBrushFill())) {
        const VorelGDI::CFillNone none;
        SetBrushFill(&none);
    }
}

void PolyCurveObject::SerializeSingleCurve(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSingleCurveSchema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        // This form has room for one curve: the first sub-curve is written, or an empty curve if
        // there is none.
        V2DCurve first;
        if (m_PolyCurve.GetCount() > 0)
            first = m_PolyCurve.GetCurve(0);
        first.Serialize(ar);
        VCFF::Serialize(ar, m_bFillOpenCurve);
        return;
    }
    V2DCurve curve;
    curve.Serialize(ar);
    // Schemas 0 and 1 read as false, 2 reads as true, and from 3 on the flag is stored.
    bool fillOpenCurve = schema == 2;
    if (schema >= 3)
        VCFF::Serialize(ar, fillOpenCurve);
    // Adds to the curves already there, so the object read into is expected to have none.
    m_PolyCurve.AddCurve(curve);
    m_bFillOpenCurve = fillOpenCurve;
    RebuildFlattenedOutline();
    // Unlike Serialize, which keeps the stored boxes, this read has them worked out anew.
    InvalidateBounds(InvalidateDelay);
    RecalcWrapOutline();
    if (schema <= 1 && !curve.IsClosed())
        DropBrushOfOpenCurves();
}

bool PolyCurveObject::ExchangeCurveProperties(PropertyExchange& ex)
{
    // Absent, the flag reads as true whether or not the pass fills defaults.
    if (ex.IsLoading())
        m_bFillOpenCurve = true;
    ExchangeEmbedded(ex, u"PolyCurve", &m_PolyCurve);
    Exchange(ex, u"FillOpenCurve", m_bFillOpenCurve, true);
    return true;
}

bool PolyCurveObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    // Storing changes nothing in the object, so only a read goes on to the refresh.
    if (ex.IsStoring())
        return ExchangeCurveProperties(ex);
    ExchangeCurveProperties(ex);
    FinishPropertyRead();
    return true;
}

bool PolyCurveObject::SetPropertiesCompat(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return ExchangeCompatProperties(ex);
}

bool PolyCurveObject::ExchangeCompatProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    // Storing uses the poly-curve form whatever was read before. The class name in the call
    // bypasses virtual dispatch, so an override of ExchangeProperties that calls this method is
    // not entered again.
    if (ex.IsStoring() || node->FindChild(u"PolyCurve"))
        return PolyCurveObject::ExchangeProperties(ex);
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    V2DCurve curve;
    if (ReadEmbeddedProperties(node, &curve, u"curve"))
        m_PolyCurve.AddCurve(curve);
    // Set before the exchange, so a missing key leaves true, as in ExchangeCurveProperties.
    m_bFillOpenCurve = true;
    Exchange(ex, u"FillOpenCurve", m_bFillOpenCurve, true);
    FinishPropertyRead();
    return true;
}

// Call it only once curves and flag are in place, because the results are worked out from them.
void PolyCurveObject::FinishPropertyRead()
{
    InvalidateBounds(InvalidateDelay);
    RecalcWrapOutline();
    RebuildPorts();
}

// ---------------------------------------------------------------- kind

bool PolyCurveObject::IsClosedShape(bool) const
{
    return HasClosedCurve();
}

CString PolyCurveObject::GetDescription() const
{
    return LoadResString(HasClosedCurve() ? kClosedShapeDescription : kLineDescription);
}

bool PolyCurveObject::CanHaveHyperlink() const
{
    return HasClosedCurve();
}

bool PolyCurveObject::ExportsHyperlink() const
{
    return HasClosedCurve();
}

const CRuntimeClass* PolyCurveObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::PolyCurveEditTool);
}

ObjectPosition* PolyCurveObject::CreatePosition(int mode)
{
    return new PolyCurveObjectPosition(this, mode != 0);
}

// ---------------------------------------------------------------- attributes

void PolyCurveObject::SetPenFill(const VorelGDI::CFill* fill)
{
    // Noted before the base call, which changes what GetPenFill returns. The wrap outline is
    // recalculated only when the line appears or disappears; going from one visible fill to
    // another leaves it alone.
    const bool wasShown = IsShown(GetPenFill());
    DrawObject::SetPenFill(fill);
    if (wasShown != IsShown(GetPenFill()))
        RecalcWrapOutline();
}

void PolyCurveObject::SetBrushFill(const VorelGDI::CFill* fill)
{
    const bool wasShown = IsShown(GetBrushFill());
    // The flag follows the brush: a visible fill makes open curves filled, while none or null
    // makes them unfilled. Code that must keep the flag has to save it around this call, as
    // GetAttributeTable does.
    m_bFillOpenCurve = IsShown(fill);
    DrawObject::SetBrushFill(fill);
    if (wasShown != IsShown(GetBrushFill()))
        RecalcWrapOutline();
}

void PolyCurveObject::SetLineStyle(const VorelGDI::CLineStyle* lineStyle)
{
    const VorelGDI::CLineStyle* old = GetLineStyle();
    const bool wasShown = IsShown(old);
    // Visibility and width are read before the base call, since the old style may not outlive it.
    // A missing style counts as width 0. Going from 500 to 700 recalculates the wrap outline; a
    // new visible style that is also 500 wide does not.
    const int oldWidth = old ? old->GetWidth() : 0;
    DrawObject::SetLineStyle(lineStyle);
    const VorelGDI::CLineStyle* now = GetLineStyle();
    if (wasShown != IsShown(now) || oldWidth != (now ? now->GetWidth() : 0))
        RecalcWrapOutline();
}

void PolyCurveObject::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    ShapeParts::StoreWrapDefaults(*this, *attributes);
    Attributes::StoreNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::ControlFrame(*this));
}

void PolyCurveObject::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    m_WrapOutline.LoadWrapDefaults(*attributes, WrapOutline::ShapeDefaults);
    Attributes::LoadNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::DefaultsFrame(*this, rect));
}

const AttributeTable<PolyCurveObject>& PolyCurveObject::GetAttributeTable()
{
    using namespace Attr;
    using namespace DrawingDefaults;
    using Self = PolyCurveObject;
    // The brush setter follows the fill; the flag read from the defaults holds.
    static constexpr void (*keepingFlag)(Self&, const VorelGDI::CFill*) = [](Self& curve,
                                                                             const VorelGDI::CFill* fill) {
        // SetBrushFill overwrites the flag, so it is saved and put back. With a stored true and a
        // brush of none, the flag would otherwise end up false.
        const bool fillOpenCurve = curve.m_bFillOpenCurve;
        curve.SetBrushFill(fill);
        curve.m_bFillOpenCurve = fillOpenCurve;
    };
    // The flag's row stands before the brush row, whose condition reads m_bFillOpenCurve; keep
    // that order. The flag's row has neither Stored nor Transformed set, as Serialize and
    // ExchangeCurveProperties handle the flag themselves.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(PolyCurveObject), &DrawObject::GetAttributeTable(),
        Field(&Self::m_bFillOpenCurve, u"FillOpenCurve", Bool{}, false, 0, u"DefaultFillOpenCurve"),
        // An open curve takes the brush only where open curves are filled;
        // with no brush in the defaults the curve has none.
        BrushFill<Self>(
            kShapeKeys.brushFill,
            [](const Self& curve, const VorelGDI::CFill&) {
                return curve.m_PolyCurve.IsClosed() || curve.m_bFillOpenCurve;
            },
            keepingFlag,
            [](Self& curve) {
                const VorelGDI::CFillNone none;
                keepingFlag(curve, &none);
            }),
        BrushTransparency<Self>(kShapeKeys.brushTransparency), PenFill<Self>(kShapeKeys.penFill),
        PenTransparency<Self>(kShapeKeys.penTransparency),
        LineStyle<Self>(kShapeKeys.lineStyle, [](const Self&, const VorelGDI::CLineStyle& line) { return !line.IsNone(); }));
    return table;
}

// ---------------------------------------------------------------- geometry

void PolyCurveObject::Transform(const V2DLtGeneral& transform)
{
    m_PolyCurve.Transform(transform);
    DrawObject::Transform(transform);
}

bool PolyCurveObject::HitTest(const CPoint& point, int tolerance, int flags)
{
    // Called for its effect, not its result: invalid bounds are recalculated, and
    // RecalcBoundingBoxes rebuilds the outline tested below.
    GetBBox();
    // With flags 0 the inside counts as a hit even without a brush; with other flags an unfilled
    // shape is hit on its line only.
    const bool lineOnly = flags != 0 && !IsShown(GetBrushFill());
    if (!lineOnly && V2DGeometry::IsPointInRegion(point, m_FlattenedOutline))
        return true;
    const VorelGDI::CLineStyle& style = GetEffectiveLineStyle();
    // The outline runs along the middle of the line, so half the width is added to the reach:
    // width 1000 and tolerance 200 accept points up to 700 away.
    const int halfWidth = style.IsNone() ? 0 : style.GetWidth() / 2;
    return V2DGeometry::IsPointNearRegion(point, m_FlattenedOutline, tolerance + halfWidth);
}

bool PolyCurveObject::HitTestVertex(const CPoint& point, int tolerance, int& index, CPoint& vertex)
{
    return ShapeParts::NearestNode(m_PolyCurve, point, tolerance, index, vertex);
}

void PolyCurveObject::GetOutlineCurves(V2DPolyCurve& curves)
{
    const VorelGDI::CLineStyle& style = GetEffectiveLineStyle();
    const bool lineVisible = !style.IsNone() && !GetEffectiveLineFill().IsNone();
    const bool filled = IsShown(GetBrushFill());
    // Results are added to whatever curves already holds. A sub-curve with a brush but no visible
    // line gives its flattened area; the others give the area their stroke covers.
    for (int i = 0; i < m_PolyCurve.GetCount(); ++i) {
        const V2DCurve& curve = m_PolyCurve.GetCurve(i);
        V2DArrayPoint points;
        curve.ExpandAdaptive(points, FlattenTolerance);
        if (!lineVisible && filled) {
            V2DCurve flat;
            flat.AddPolyline(points);
            flat.SetIsClosed(true);
            curves.AddCurve(flat);
            continue;
        }
        // A filled open curve is stroked as a closed one, so the area includes the edge from its
        // last point back to the first.
        const bool closed = curve.IsClosed() || filled;
        V2DPolyPolygon area;
        ShapeParts::StrokePolygon(style, points, closed, closed, area);
        curves.AddCurves(area, true);
    }
}

void PolyCurveObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    // Must come before the boxes, which are taken from the fresh outline. With a line, the outer
    // box comes from the style and so allows for the stroke; the path box leaves the stroke out.
    RebuildFlattenedOutline();
    const VorelGDI::CLineStyle& style = GetEffectiveLineStyle();
    SetCurveBounds(style.IsNone() ? m_FlattenedOutline.GetBBox() : style.GetBBox(m_PolyCurve),
                   m_FlattenedOutline.GetBBox());
}

void PolyCurveObject::SetCurveBounds(RECT box, RECT path)
{
    GetScale().ApplyTo(path);
    GetScale().ApplyTo(box);
    // A negative scale can swap edges: 100 and 300 times -2 give -200 and -600, and Normalized
    // makes that -600 to -200. FinishBounds then gets ordered boxes.
    VCRect bbox = VCRect(box).Normalized();
    VCRect pathBBox = VCRect(path).Normalized();
    ShapeParts::FinishBounds(*this, bbox, pathBBox);
    m_rcBBox = bbox;
    m_rcPathBBox = pathBBox;
    m_bBoundsValid = true;
}

void PolyCurveObject::CreatePorts(PortArray& ports)
{
    for (int c = 0; c < m_PolyCurve.GetCount(); ++c) {
        const V2DCurve& curve = m_PolyCurve.GetCurve(c);
        for (int i = 0; i < curve.GetPointCount(); ++i) {
            // The ports sit at the curve's own, unscaled points. Curves without a point of this
            // type add no port.
            if (curve.GetType(i) == kPortPointType)
                ports.append(new Port(this, curve.GetPoint(i)));
        }
    }
}

// ---------------------------------------------------------------- drawing

int PolyCurveObject::Render(VorelGDI::CRenderContextStack& context)
{
    ShapeParts::Render(*this, context);
    return 0;
}

int PolyCurveObject::RenderContent(VorelGDI::CRenderContextStack& context)
{
    // Border, decorations and clip area are in the scaled coordinates, so
    // they come before the scale is pushed.
    ShapeParts::RenderBehind(*this, context);
    // Kept in a variable so that the pop below matches the push.
    const bool clipped = HasClipArea();
    if (clipped)
        context.PushClipCurveAreaFeather(GetClipArea(), GetClipFeather());
    context.PushWorldTransform(GetScale());
    PushAttributes(context);
    // The context is shared with other drawing, so its former setting is saved here and put back
    // once the curves are drawn.
    const bool fillUnclosed = context.GetFillUnclosedCurves();
    context.SetFillUnclosedCurves(m_bFillOpenCurve);
    context.DrawPolyCurve(m_PolyCurve);
    context.SetFillUnclosedCurves(fillUnclosed);
    PopAttributes(context);
    context.PopWorldTransform();
    if (clipped)
        context.PopClipArea();
    // Drawn after scale and clip are popped, so neither affects it.
    ShapeParts::RenderInFront(*this, context);
    return 0;
}

bool PolyCurveObject::DrawFeedbackOutline(VorelGDI::CRenderContextStack& context)
{
    // Uses the whole local transform where RenderContent pushes the scale alone. No pen or brush
    // is pushed, so the outline takes those the caller has set.
    context.PushWorldTransform(GetLocalTransform());
    context.DrawPolyCurve(m_PolyCurve);
    context.PopWorldTransform();
    return true;
}
