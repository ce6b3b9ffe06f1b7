/*
 * Turns a catalogue shape, its parameters and the object's size into geometry that can be drawn,
 * hit, measured and stored. UpdateShape is the hub: changes of type, parameter or size run through
 * it to refill m_Outline, which HitTest, RecalcBoundingBoxes and GetOutline then read. Drawing and
 * vertex tests ask the shape afresh through GetCurves instead. All of this geometry is local,
 * starting at (0, 0), while the object's transform places it. After loading, the shape, the type
 * index and the outline have to be brought back into step, in that order.
 */
#include "model/shapes/QuickShape.h"

#include <cstdlib>

#include "model/DrawingDefaultAttribute.h"
#include "model/FillBitmap.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/connect/Port.h"
#include "model/kinds/KindCapabilities.h"
#include "model/shapes/ShapeParts.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/ExtentUnion.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/geom/V2DQuickShapesLibrary.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(QuickShape, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {
// The schema number written on storing and the highest one that Serialize accepts on loading.
constexpr int kSchema = 0;
constexpr UINT kDescriptionFormat = 1973;
constexpr UINT kExportPrefixId = 3286;

V2DQuickShapesLibrary& Library()
{
    return *V2DQuickShapesLibrary::Instance();
}

// A missing fill and a none fill both count as not shown, so callers need no null test of their
// own.
bool IsShown(const VorelGDI::CFill* fill)
{
    return fill && !fill->IsNone();
}
} // namespace

TESSARY_KIND_CAPABILITIES(QuickShape, .CanCrop = Yes, .IsClosedShape = Yes, .CanHaveHyperlink = Yes,
                          .CanStoreDefaults = Yes, .CanHaveBorder = No, .ExportPrefixId = kExportPrefixId);

TESSARY_VISIT_ACCEPT(QuickShape)

QuickShape::QuickShape() : m_pShape(Library().CreateQuickShape(0))
{
    // The shape made for index 0 matches the initial m_nShapeType. No outline is made here:
    // m_Outline stays empty until the first UpdateShape, and drawing and bounds test for that.
    const VorelGDI::CFillNone none;
    const VorelGDI::CTransparencyNone noTransparency;
    DrawObject::SetBrushFill(&none);
    DrawObject::SetBrushTransparency(&noTransparency);
}

QuickShape::QuickShape(const QuickShape& other) : DrawObject(), BitmapPolyFilter()
{
    // The bases start out default constructed and m_pShape null; CopyFromQuickShape then fills in
    // everything, the DrawObject part included.
    CopyFromQuickShape(other);
}

QuickShape::~QuickShape() = default;

DrawObject* QuickShape::Clone() const
{
    return new QuickShape(*this);
}

void QuickShape::CopyFromQuickShape(const QuickShape& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    m_nShapeType = other.m_nShapeType;
    // The clone keeps the two objects from sharing parameters. A source without a shape yields a
    // fresh one of the same type, so m_pShape is set afterwards, as the parameter methods need.
    m_pShape.reset(other.m_pShape ? other.m_pShape->Clone() : Library().CreateQuickShape(m_nShapeType));
    // The outline is copied as it stands rather than made again.
    m_Outline = other.m_Outline;
}

void QuickShape::CopyFrom(const DrawObject* other)
{
    // Only a quick shape carries what this copies.
    if (const auto* shape = dynamic_cast<const QuickShape*>(other))
        CopyFromQuickShape(*shape);
    else
        DrawObject::CopyFrom(other);
}

// ---------------------------------------------------------------- shape

int QuickShape::GetParamCount() const
{
    return m_pShape->GetParamCount();
}

const V2DQuickShapeParam& QuickShape::GetParam(int index) const
{
    return m_pShape->GetParam(index);
}

bool QuickShape::IsParamLocked(int index) const
{
    return m_pShape->IsParamLocked(index);
}

CRect QuickShape::GetShapeRect() const
{
    // Only the size counts here; the position is left to the transform, so moving an object does
    // not call for a new outline.
    return CRect(0, 0, GetSize().cx, GetSize().cy);
}

void QuickShape::UpdateShape()
{
    // Has to follow every change that should show in m_Outline, since its readers do not check
    // whether it is current.
    m_pShape->GetOutline(m_Outline, GetShapeRect());
    RecalcWrapOutline();
}

bool QuickShape::IsPlainRectangle() const
{
    // The count is tested first, so parameter 0 is read only when the shape has one.
    return m_nShapeType == 0 && (m_pShape->GetParamCount() == 0 || m_pShape->GetParam(0).GetValue() == 0);
}

void QuickShape::SetShapeType(int type)
{
    // An index the library rejects becomes 0. The shape is then made from the corrected index, so
    // type and shape agree; parameters set on the former shape are lost.
    m_nShapeType = V2DQuickShapesLibrary::IsValidIndex(type) ? type : 0;
    m_pShape.reset(Library().CreateQuickShape(m_nShapeType));
    UpdateShape();
}

void QuickShape::SetQuickShape(V2DQuickShape* shape, int type)
{
    // Resetting a unique_ptr to the pointer it already holds would delete the shape and leave it
    // dangling. With this test a caller may pass back the shape from GetQuickShape after editing
    // it, just to renew type and outline.
    if (shape && shape != m_pShape.get())
        m_pShape.reset(shape);
    // The lookup uses the shape held now, so it must come after the replacement above.
    m_nShapeType = V2DQuickShapesLibrary::IsValidIndex(type) ? type : Library().GetIndex(m_pShape.get());
    UpdateShape();
}

void QuickShape::SetParam(int index, const V2DQuickShapeParam& param)
{
    m_pShape->SetParam(index, param);
    UpdateShape();
}

void QuickShape::SetShapeUnitValue(int index, const VCUnit& unit)
{
    // m_Outline keeps its former state until a later UpdateShape, and the same goes for
    // SetShapeLockGeometry.
    m_pShape->SetUnitValue(index, unit);
}

void QuickShape::SetShapeLockGeometry(bool lock, const RECT& rect)
{
    m_pShape->SetLockRadii(lock, rect);
}

void QuickShape::GetShapeStrokeOutline(V2DPolyPolygon& out, bool moveToOrigin)
{
    // Picks up values set through SetShapeUnitValue or SetShapeLockGeometry, which do not renew
    // the outline themselves.
    UpdateShape();
    // Cleared before the emptiness test, so a shape without an outline gives an empty result and
    // not the caller's old polygons.
    out.DeleteAll();
    if (m_Outline.IsEmpty() || m_Outline.GetPolygons(0).IsEmpty())
        return;
    const V2DArrayPoint first = m_Outline.GetPolygons(0).GetPolygon(0);
    const VorelGDI::CLineStyle& style = GetEffectiveLineStyle();
    if (style.IsNone()) {
        out += first;
        return;
    }
    // Either the polygon or its outline entry may mark it as closed. The brush fill decides
    // whether the interior belongs to the stroked area.
    ShapeParts::StrokePolygon(style, first, first.IsClosed() || m_Outline.IsClosed(0), IsShown(GetBrushFill()),
                              out);
    if (moveToOrigin)
        ShapeParts::MoveToOrigin(out);
}

// ---------------------------------------------------------------- storing

void QuickShape::Serialize(CArchive& ar)
{
    // The schema comes before the base data, then the shape, then the type. Storing and loading
    // must keep this same order. With kSchema at 0, a loaded schema of 1 or of -1 throws.
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pShape.get());
        ar << static_cast<LONG>(m_nShapeType);
        return;
    }
    // Held locally until the type is read too: an exception in between frees the new shape and
    // leaves m_pShape and m_nShapeType as they were.
    std::unique_ptr<V2DQuickShape> shape(
        static_cast<V2DQuickShape*>(ar.ReadNewObject(RUNTIME_CLASS(V2DQuickShape))));
    LONG type = 0;
    ar >> type;
    // A missing shape keeps the current one; the type follows the shape
    // when it names none of the catalogue.
    if (shape)
        m_pShape = std::move(shape);
    m_nShapeType = V2DQuickShapesLibrary::IsValidIndex(type) ? static_cast<int>(type)
                                                              : Library().GetIndex(m_pShape.get());
    UpdateShape();
}

bool QuickShape::ExchangeProperties(PropertyExchange& ex)
{
    // The base goes first, and its failure ends the exchange before the shape is touched.
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // Only the shape is written; its type is not, and loading finds it again from the shape.
        WriteObjectProperty(node, u"Qs", m_pShape.get());
        return true;
    }
    ReadHeldObjectProperty(node, u"Qs", m_pShape);
    // The lines below use the shape without a test, so an absent one is replaced by the shape of
    // index 0.
    if (!m_pShape)
        m_pShape.reset(Library().CreateQuickShape(0));
    m_nShapeType = Library().GetIndex(m_pShape.get());
    UpdateShape();
    // Connection points depend on shape and size, so the ports wait until both are loaded.
    RebuildPorts();
    if (auto* fill = dynamic_cast<FillBitmap*>(WriteBrushFill()); fill && fill->GetResource())
        fill->GetResource()->SetSubSamplingIndex(0, true, false, false);
    return true;
}

void QuickShape::GetAnnotationOwnerDescription(CString& text) const
{
    text = GetDescription();
    text += u' ';
    text += GetObjectID();
}

// ---------------------------------------------------------------- kind

void QuickShape::FitToRect(const CRect& rect, bool applyDefaults)
{
    CRect box = rect;
    // Defaults come before the line style is read, because they can change the line and with it
    // the outset below.
    if (applyDefaults) {
        if (IDornelDoc* document = GetDocument())
            ApplyDefaultAttributes(document->GetAttributesMgr(), box);
    }
    const VorelGDI::CLineStyle& style = GetEffectiveLineStyle();
    // A centred line reaches half its width beyond the outline.
    const int outset = style.IsNone() ? 0 : style.GetWidth() / 2;
    // Normalized first, since deflating a rectangle with swapped sides would grow it. For (100,
    // 50)-(300, 150) and a line width of 10, the outset is 5, the box becomes (105, 55)-(295,
    // 145), the size 190 by 90 and the translation (105, 55).
    box.NormalizeRect();
    box.DeflateRect(outset, outset);
    // A box narrower than the line turns inside out: 100 to 106 with an outset of 5 gives 105 to
    // 101. It then collapses to its centre, with both width and height zero.
    if (box.Width() < 0 || box.Height() < 0)
        box = CRect(box.CenterPoint(), box.CenterPoint());
    SetSize(CSize(box.Width(), box.Height()));
    // A plain translation replaces the whole transform, so an earlier rotation or scaling does not
    // survive the fit.
    SetTransform(V2DLtGeneral(V2DLtTranslate(box.left, box.top)));
    UpdateShape();
    InvalidateBounds(InvalidateDelay);
}

CString QuickShape::GetDescription() const
{
    CString text;
    text.Format(LoadResString(kDescriptionFormat), m_pShape->GetName());
    return text;
}

CString QuickShape::GetClassLabel() const
{
    return CString(u"Quickshape");
}

const CRuntimeClass* QuickShape::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::QShapeEditTool);
}

void QuickShape::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    ShapeParts::StoreWrapDefaults(*this, *attributes);
    // Fills are stored relative to the control rectangle, not to this object's box, so that
    // ApplyDefaultAttributes can fit them to an object of another size.
    Attributes::StoreNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::ControlFrame(*this));
}

void QuickShape::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    m_WrapOutline.LoadWrapDefaults(*attributes, WrapOutline::ShapeDefaults);
    // FitToRect passes its box here before shrinking it by the line, so default fills are fitted
    // to the outer box.
    Attributes::LoadNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::DefaultsFrame(*this, rect));
}

const AttributeTable<QuickShape>& QuickShape::GetAttributeTable()
{
    using namespace DrawingDefaults;
    // Built once, on the first call, and shared by all quick shapes. It chains to the DrawObject
    // table.
    static const AttributeTable<QuickShape> table(
        RUNTIME_CLASS(QuickShape), &DrawObject::GetAttributeTable(), BrushFill<QuickShape>(kShapeKeys.brushFill),
        BrushTransparency<QuickShape>(kShapeKeys.brushTransparency), PenFill<QuickShape>(kShapeKeys.penFill),
        PenTransparency<QuickShape>(kShapeKeys.penTransparency), LineStyle<QuickShape>(kShapeKeys.lineStyle));
    return table;
}

// ---------------------------------------------------------------- geometry

void QuickShape::SetSize(const CSize& size)
{
    // The base stores the size first, because UpdateShape reads it back through GetSize.
    DrawObject::SetSize(size);
    UpdateShape();
}

void QuickShape::Transform(const V2DLtGeneral& transform)
{
    DrawObject::Transform(transform);
    SIZE size = GetSize();
    transform.ApplyTo(size);
    // A mirroring transform can make an extent negative, and a size must not be: -400 by 200
    // becomes 400 by 200.
    SetSize(CSize(std::abs(size.cx), std::abs(size.cy)));
}

bool QuickShape::HitTest(const CPoint& point, int tolerance, int flags)
{
    const VorelGDI::CLineStyle& style = GetEffectiveLineStyle();
    // The whole line width is added to the tolerance: 3 with a line of width 10 reaches 13 from
    // the outline. The point is expected in local coordinates, like m_Outline.
    const int reach = tolerance + (style.IsNone() ? 0 : style.GetWidth());
    for (int i = 0; i < m_Outline.GetCount(); ++i) {
        if (V2DGeometry::IsPointNearRegion(point, m_Outline.GetPolygons(i), reach))
            return true;
    }
    // With nonzero flags, the interior of an unfilled shape is no hit. With zero flags the
    // interior counts whatever the fill.
    if (flags != 0 && !IsShown(GetBrushFill()))
        return false;
    for (int i = 0; i < m_Outline.GetCount(); ++i) {
        if (V2DGeometry::IsPointInRegion(point, m_Outline.GetPolygons(i)))
            return true;
    }
    return false;
}

bool QuickShape::HitTestVertex(const CPoint& point, int tolerance, int& index, CPoint& vertex)
{
    V2DPolyCurve curves;
    GetCurves(curves);
    return ShapeParts::NearestNode(curves, point, tolerance, index, vertex);
}

void QuickShape::GetCurves(V2DPolyCurve& curves)
{
    // Replaces what the caller's curves held, whereas GetOutline appends to its argument.
    curves.DeleteAll();
    m_pShape->GetOutline(curves, GetShapeRect());
}

void QuickShape::GetOutlineCurves(V2DPolyCurve& curves)
{
    GetCurves(curves);
}

void QuickShape::GetOutline(V2DPolyPolyCurve& outline)
{
    for (int i = 0; i < m_Outline.GetCount(); ++i)
        outline.AddCurves(m_Outline.GetPolygons(i), m_Outline.IsClosed(i));
}

void QuickShape::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    // Without an outline, the boxes and the valid flag stay as the base left them.
    if (m_Outline.IsEmpty())
        return;
    ExtentUnion extent;
    extent.Add(VCRect(GetShapeRect()).Normalized());
    extent.Add(m_Outline.GetBBox());
    // Taken before the line is added. If frame and outline span 200 by 100 and the line reaches 5
    // beyond each side, the path box stays 200 by 100 and the bounding box becomes 210 by 110.
    VCRect pathBBox = extent.Get();
    const VorelGDI::CLineStyle& style = GetEffectiveLineStyle();
    if (!style.IsNone()) {
        V2DPolyCurve curves;
        GetCurves(curves);
        extent.Add(style.GetBBox(curves));
    }
    VCRect bbox = extent.Get();
    ShapeParts::FinishBounds(*this, bbox, pathBBox);
    m_rcBBox = bbox;
    m_rcPathBBox = pathBBox;
    m_bBoundsValid = true;
}

void QuickShape::CreatePorts(PortArray& ports)
{
    V2DArrayPoint points;
    // The points are local, like the outline. Each one adds a port in the shape's own order, and a
    // shape without points adds none.
    m_pShape->GetConnectionPoints(points, GetShapeRect());
    for (int i = 0; i < points.GetSize(); ++i)
        ports.append(new Port(this, points[i]));
}

// ---------------------------------------------------------------- drawing

int QuickShape::Render(VorelGDI::CRenderContextStack& context)
{
    // Calls back into RenderContent unless the object's effects have already done the drawing.
    ShapeParts::Render(*this, context);
    return 0;
}

int QuickShape::RenderContent(VorelGDI::CRenderContextStack& context)
{
    // Leaves before anything is pushed, so border and decorations are not drawn either.
    if (m_Outline.IsEmpty())
        return 0;
    ShapeParts::RenderBehind(*this, context);
    PushAttributes(context);
    // Asked once, so that the pop below matches the push. The clip lies inside the attributes and
    // is popped before them; border and decorations are drawn outside both.
    const bool clipped = HasClipArea();
    if (clipped)
        context.PushClipCurveAreaFeather(GetClipArea(), GetClipFeather());
    V2DPolyCurve curves;
    GetCurves(curves);
    // Closed curves fill as one area; open ones are only stroked.
    const bool fillUnclosed = context.GetFillUnclosedCurves();
    // The context is shared with whatever is drawn next, so its setting is put back after the
    // curves.
    context.SetFillUnclosedCurves(false);
    context.DrawPolyCurve(curves);
    context.SetFillUnclosedCurves(fillUnclosed);
    if (clipped)
        context.PopClipArea();
    PopAttributes(context);
    ShapeParts::RenderInFront(*this, context);
    return m_Outline.GetCount();
}

bool QuickShape::DrawFeedbackOutline(VorelGDI::CRenderContextStack& context)
{
    // The curves are local, so the object's transform is pushed here. No object attributes are
    // pushed: the outline takes the pen and fill the caller has set in the context.
    context.PushWorldTransform(GetLocalTransform());
    V2DPolyCurve curves;
    GetCurves(curves);
    context.DrawPolyCurve(curves);
    context.PopWorldTransform();
    return true;
}
