/*
 * Gives a text frame an outline generated from a quick shape of the library, or none. The shape
 * and the frame's size yield m_Outline, and from that come the wrap shape that bounds the text,
 * the wrap shapes of the columns and the drawing. The steps depend on one another in that order,
 * so a change of shape or size has to regenerate the outline before the wrap shapes. Work that
 * needs nothing of the shape itself is left to helpers of CurveFrame. Both storage forms keep the
 * shape and its type number, and reading rebuilds the outline from them.
 */
#include "model/text/frames/ShapedFrame.h"

#include "model/PropertyFunctions.h"
#include "model/connect/Port.h"
#include "model/kinds/KindCapabilities.h"
#include "model/shapes/ToolClasses.h"
#include "model/text/CStoryProxy.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/geom/V2DQuickShapesLibrary.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/layout/CWrapShape.h"

IMPLEMENT_SERIAL(ShapedFrame, Frame, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(ShapedFrame, .CanHaveBorder = No);
TESSARY_VISIT_ACCEPT(ShapedFrame)

namespace {

constexpr UINT kChainDescription = 1978;
constexpr UINT kDescription = 1979;
// The first parameter of a new rectangle: its corners shaped.
constexpr int kRectangleCornerParam = 50;

V2DQuickShapesLibrary& Library()
{
    return *V2DQuickShapesLibrary::Instance();
}

} // namespace

ShapedFrame::ShapedFrame() = default;

ShapedFrame::~ShapedFrame()
{
    m_pShape.reset();
    m_Outline.DeleteAll();
}

// The box starts at 0,0 and not at the frame's position, so the outline is in the frame's own
// coordinates and depends only on its size.
RECT ShapedFrame::ShapeBox() const
{
    return RECT{0, 0, GetSize().cx, GetSize().cy};
}

// Without a shape the old outline stays, so code that may end up with no shape has to empty
// m_Outline itself.
void ShapedFrame::RegenerateOutline()
{
    if (m_pShape)
        m_pShape->GetOutline(m_Outline, ShapeBox());
}

// Takes ownership of a given shape and records the type as passed. Without one, a valid type is
// created from the library; an invalid type leaves the frame with no shape and an empty outline.
// The old shape is deleted first, so the argument must not be the shape the frame already holds.
void ShapedFrame::SetShape(int type, V2DQuickShape* shape)
{
    m_pShape.reset();
    m_nShapeType = kNoShape;
    if (!shape && V2DQuickShapesLibrary::IsValidIndex(type)) {
        shape = Library().CreateQuickShape(type);
        // Only a rectangle made here gets the corner value of 50; a shape handed in keeps its
        // parameters. A new rectangle is therefore not a plain one until the value is set to 0.
        if (type == 0 && shape->GetParamCount() > 0) {
            V2DQuickShapeParam corner = shape->GetParam(0);
            corner.SetValue(kRectangleCornerParam);
            shape->SetParam(0, corner);
        }
    }
    if (shape) {
        m_nShapeType = type;
        m_pShape.reset(shape);
        RegenerateOutline();
    } else {
        m_Outline.DeleteAll();
    }
    // The wrap shape is built from m_Outline and so must follow the branch above; with no shape
    // this call takes the old one away.
    AddOutlineWrapShape();
    UpdateColumnWrapShapes();
    // Text laid out for the old outline is set again for the new one.
    Uncompose();
    RebuildPorts();
}

int ShapedFrame::GetShapeParamCount() const
{
    return m_pShape ? m_pShape->GetParamCount() : 0;
}

const V2DQuickShapeParam& ShapedFrame::GetShapeParam(int index) const
{
    // Throws where SetShapeParam quietly does nothing; a loop up to GetShapeParamCount never gets
    // here, as the count is 0 without a shape.
    if (!m_pShape)
        throw std::out_of_range("the frame has no shape");
    return m_pShape->GetParam(index);
}

void ShapedFrame::SetShapeParam(int index, const V2DQuickShapeParam& param)
{
    if (!m_pShape)
        return;
    m_pShape->SetParam(index, param);
    // The outline is computed from the parameters, so the new value has to be in the shape first.
    RegenerateOutline();
    ResetWrapShapes(false);
    Uncompose();
    RecalcWrapOutline();
}

void ShapedFrame::AddOutlineWrapShape()
{
    Kernel::CPtr<Story::CWrapShape> shape;
    if (m_pShape) {
        shape = CurveFrame::MakeOutlineWrapShape(m_Outline);
        if (shape) {
            const CRect& padding = GetPadding();
            // The padding is carried as the borders of the wrap shape, side by side, so the
            // outline itself stays unpadded.
            shape->SetBorders(padding.left, padding.top, padding.right, padding.bottom);
        }
    }
    // A null shape is passed on when the frame has no shape or no wrap shape could be made of the
    // outline.
    ReplaceOutlineWrapShape(shape.get());
}

void ShapedFrame::CopyFrameData(const ShapedFrame& source)
{
    CurveFrame::CopyFrameCloneFields(*this, source);
    m_Outline = source.m_Outline;
    // The copy owns a clone, so changing the parameters of one frame leaves the other alone. The
    // outline is copied and not regenerated, which makes it independent of the size this frame has
    // now.
    m_pShape.reset(source.m_pShape ? source.m_pShape->Clone() : nullptr);
    m_nShapeType = source.m_nShapeType;
    if (m_pShape)
        for (int i = 0; i < m_pShape->GetParamCount() && i < source.m_pShape->GetParamCount(); ++i)
            m_pShape->SetParam(i, source.m_pShape->GetParam(i));
}

void ShapedFrame::GetShapeCurve(V2DPolyCurve& curves) const
{
    // Only the first polygon is given; GetOutline hands out all of them.
    if (!m_Outline.IsEmpty())
        curves.AddCurves(m_Outline.GetPolygons(0), m_Outline.IsClosed(0));
}

bool ShapedFrame::IsPlainRectangle() const
{
    // Type 0 alone is not enough: the first parameter must exist and be 0, so a rectangle with the
    // value 50 is not plain.
    return m_nShapeType == 0 && m_pShape && m_pShape->GetParamCount() > 0 && m_pShape->GetParam(0).GetValue() == 0;
}

// ---------------------------------------------------------------- the drawable

void ShapedFrame::FitToRect(const CRect& rect, bool applyDefaults)
{
    // The frame's own form takes the size inside the line.
    Frame::FitToRect(rect, applyDefaults);
    // Frame has to set the size first, since ShapeBox reads it; the wrap shapes then follow the
    // new outline.
    RegenerateOutline();
    AddOutlineWrapShape();
    UpdateColumnWrapShapes();
}

CString ShapedFrame::GetDescription() const
{
    const FrameLayout* layout = GetFrameLayout();
    // A chain of two or more frames is described through CurveFrame; a single frame by the name of
    // its story, which stays empty when there is no layout or story.
    if (layout && layout->GetFrameCount() >= 2)
        return CurveFrame::DescribeInChain(*this, kChainDescription);
    CString name;
    if (layout)
        if (Story::CStory* story = GetStory(0))
            name = GetStoryDisplayName(story, 26);
    CString text;
    text.Format(LoadResString(kDescription), name);
    return text;
}

void ShapedFrame::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    // Calls TextObject directly, past Frame, and leaves the frame's own attributes to CurveFrame
    // with the table below.
    TextObject::StoreDefaultAttributes(attributes);
    CurveFrame::StoreOutlineFrameDefaults(GetAttributeTable(), *this, *attributes);
}

void ShapedFrame::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    TextObject::ApplyDefaultAttributes(attributes, rect);
    CurveFrame::ApplyOutlineFrameDefaults(GetAttributeTable(), *this, *attributes, rect);
}

const AttributeTable<Frame>& ShapedFrame::GetAttributeTable()
{
    // Built on the first call and then shared by all frames of this class.
    static const AttributeTable<Frame> table = CurveFrame::MakeOutlineFrameTable(RUNTIME_CLASS(ShapedFrame));
    return table;
}

void ShapedFrame::GetOutline(V2DPolyPolyCurve& outline)
{
    for (int i = 0; i < m_Outline.GetCount(); ++i)
        outline.AddCurves(m_Outline.GetPolygons(i), m_Outline.IsClosed(i));
}

void ShapedFrame::CopyFrom(const DrawObject* other)
{
    // The drawable's state first: undo puts an edited frame back through here.
    const auto* source = dynamic_cast<const ShapedFrame*>(other);
    // Tested before anything is copied, so a null or another kind of object leaves this frame
    // untouched.
    if (!source)
        return;
    Frame::CopyFrom(other);
    CopyFrameData(*source);
}

void ShapedFrame::Transform(const V2DLtGeneral& transform)
{
    Frame::Transform(transform);
    // The transform may have changed the size the outline is generated for.
    RegenerateOutline();
}

int ShapedFrame::Render(VorelGDI::CRenderContextStack& context)
{
    // A result of 2 from RenderEffects is the one case in which the content is not drawn here; the
    // form marker is drawn either way.
    if (RenderEffects(context) != 2)
        RenderContent(context);
    RenderFormMarker(context);
    return 0;
}

int ShapedFrame::RenderContent(VorelGDI::CRenderContextStack& context)
{
    CurveFrame::RenderOutlineFrameContent(*this, context, false);
    return 0;
}

void ShapedFrame::RenderBackground(VorelGDI::CRenderContextStack& context)
{
    // The curve is taken afresh from the shape, not from m_Outline, and stays empty without a
    // shape.
    V2DPolyCurve curve;
    if (m_pShape)
        m_pShape->GetOutline(curve, ShapeBox());
    CurveFrame::RenderOutlineBackground(*this, context, curve);
}

const CRuntimeClass* ShapedFrame::GetEditToolClass() const
{
    return ToolClasses::Find("QSTextTool");
}

DrawObject* ShapedFrame::Clone() const
{
    auto* copy = new ShapedFrame;
    copy->CopyFrameData(*this);
    return copy;
}

void ShapedFrame::CreatePorts(PortArray& ports)
{
    if (!m_pShape)
        return;
    V2DArrayPoint points;
    m_pShape->GetConnectionPoints(points, ShapeBox());
    // The points come in the coordinates of ShapeBox, that is, relative to the frame.
    for (int i = 0; i < points.GetSize(); ++i)
        ports.append(new Port(this, points[i]));
}

// ---------------------------------------------------------------- persistence

void ShapedFrame::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    Frame::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pShape.get());
        ar << LONG(m_nShapeType);
        return;
    }
    // The old shape goes before the read, so a read that throws leaves none behind.
    m_pShape.reset();
    m_pShape.reset(static_cast<V2DQuickShape*>(ar.ReadNewObject(RUNTIME_CLASS(V2DQuickShape))));
    LONG type = kNoShape;
    ar >> type;
    // A type the library does not know follows the shape, or names none.
    if (!V2DQuickShapesLibrary::IsValidIndex(type))
        type = m_pShape ? Library().GetIndex(m_pShape.get()) : kNoShape;
    m_nShapeType = int(type);
    // Needed for an archive without a shape, where RegenerateOutline does nothing and the old
    // outline would remain.
    m_Outline.DeleteAll();
    RegenerateOutline();
}

bool ShapedFrame::ExchangeProperties(PropertyExchange& ex)
{
    if (!Frame::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        WriteObjectProperty(node, u"QShapeWrap", m_pShape.get());
        int type = m_nShapeType;
        ExchangeAlways(ex, u"Type", type, 0);
        return true;
    }
    V2DQuickShape* shape = m_pShape.release();
    delete shape;
    // Stays null if the property brings no shape, and the frame then has none.
    shape = nullptr;
    ReadObjectProperty(node, u"QShapeWrap", shape);
    m_pShape.reset(shape);
    int type = 0;
    ExchangeAlways(ex, u"Type", type, 0);
    // A type the library does not know becomes 0 here, without asking the library about the shape
    // as Serialize does; kNoShape is kept.
    m_nShapeType = V2DQuickShapesLibrary::IsValidIndex(type) || type == kNoShape ? type : 0;
    m_Outline.DeleteAll();
    RegenerateOutline();
    // The stored wrap shapes may not have come back: the text's outline is
    // the shape's.
    AddOutlineWrapShape();
    UpdateColumnWrapShapes();
    // The ports come from the shape's connection points, so they wait until the new shape is in
    // place.
    RebuildPorts();
    return true;
}
