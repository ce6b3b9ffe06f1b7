/*
 * Implements a text frame whose shape is a curve. The curve is the source for everything else:
 * RebuildOutline flattens it to polygons, AddOutlineWrapShape turns these into the shape the text
 * is set in, and UpdateColumnWrapShapes follows for the columns. Code that changes the curve has
 * to renew these in that order. Several functions take a plain Frame and, where needed, a curve or
 * attribute table, so they do not depend on this class's own curve. Drawing, bounds, defaults and
 * storage build on the base classes and add the curve.
 */
#include "model/text/frames/CurveFrame.h"

#include <algorithm>

#include "model/Border.h"
#include "model/ModelServices.h"
#include "model/PropertyFunctions.h"
#include "model/shapes/ShapeParts.h"
#include "model/shapes/ShapedFrameDefaultRows.h"
#include "model/shapes/ToolClasses.h"
#include "model/text/CStoryProxy.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/CurveFramePosition.h"
#include "model/text/frames/FrameDefaultRows.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/StoryDefaults.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/ExtentUnion.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_SERIAL(CurveFrame, Frame, VERSIONABLE_SCHEMA | 10)
TESSARY_VISIT_ACCEPT(CurveFrame)

namespace {

constexpr UINT kDescription = 1944;
constexpr UINT kTypeName = 3855;
// The factor the curve is flattened with for its outline.
constexpr double kOutlineFlattening = 1;
// The context flag that leaves the text out: a plain-rectangle shaped frame
// is exported as a picture with its text written over it as HTML.
constexpr DWORD kNoTextFlag = 8;

} // namespace

CurveFrame::CurveFrame() = default;

CurveFrame::~CurveFrame()
{
    m_Outline.DeleteAll();
    m_Curve.DeleteAll();
}

// ---------------------------------------------------------------- the curve

void CurveFrame::SetCurve(const V2DPolyCurve* curve, bool keepPlacement)
{
    m_Curve.DeleteAll();
    if (curve)
        m_Curve = *curve;
    InvalidateBounds(InvalidateDelay);
    // Moves the curve's corner to the frame's origin without shifting it on the page. A box from
    // (10, 20) to (110, 70) moves the frame by (10, 20) along its own axes, shifts the curve by
    // (-10, -20) and sets the size to 100 by 50.
    if (!keepPlacement) {
        const CRect box = m_Curve.GetBBox();
        if (box.left != 0 || box.top != 0) {
            // The corner is in frame coordinates: a turned frame moves along
            // its own axes.
            const V2DLtGeneral local = GetLocalTransform();
            double x = box.left, y = box.top, ox = 0, oy = 0;
            local.ApplyTo(x, y);
            local.ApplyTo(ox, oy);
            // Subtracting the mapped origin leaves only the offset: under a transform that merely
            // moves by (100, 50), the corner (10, 20) maps to (110, 70) and the shift is (10, 20)
            // again.
            ApplyTransform(V2DLtGeneral(V2DLtTranslate(x - ox, y - oy)), 0);
            V2DLtTranslate(-double(box.left), -double(box.top)).ApplyTo(m_Curve);
        }
        SetSize(CSize(box.Width(), box.Height()));
        LayoutColumns();
    }
    // These three steps depend on each other: the wrap shape is made from the outline, and the
    // outline from the curve as it now stands.
    RebuildOutline();
    AddOutlineWrapShape();
    UpdateColumnWrapShapes();
    // Text laid out for the old outline is set again for the new one.
    Uncompose();
}

// Derives the outline anew from the curve. The old one is emptied first, so that index 0, which
// MakeOutlineWrapShape reads, is the current polygon set.
void CurveFrame::RebuildOutline()
{
    m_Outline.DeleteAll();
    V2DPolyPolygon polygons;
    m_Curve.ExpandAdaptive(polygons, kOutlineFlattening);
    m_Outline.Add(polygons, m_Curve.IsClosed());
}

void CurveFrame::AddOutlineWrapShape()
{
    // An outline that yields no shape passes null here.
    ReplaceOutlineWrapShape(MakeOutlineWrapShape(m_Outline).get());
}

Kernel::CPtr<Story::CWrapShape> CurveFrame::MakeOutlineWrapShape(const V2DOutline& outline)
{
    // Guards the read of polygon set 0 below.
    if (outline.IsEmpty())
        return {};
    const V2DPolyPolygon& polygons = outline.GetPolygons(0);
    Kernel::CPtr<Story::CWrapShapeCopy> shape(new Story::CWrapShapeCopy);
    shape->SetWrapStyle(Story::WrapStyle::Type(4));
    shape->SetWrapToSide(Story::WrapToSide::Type(0));
    shape->SetIsColumn(true);
    // A curve without area holds no text: the frame keeps no shape for it.
    if (!shape->SetPolyPolygon(polygons.GetPoints(), polygons.GetCounts()) || shape->GetPoints().empty())
        return {};
    return Kernel::CPtr<Story::CWrapShape>(shape.get());
}

// The outline is copied along with the curve it was made from, so it needs no rebuilding here.
void CurveFrame::CopyFrameData(const CurveFrame& source)
{
    CopyFrameCloneFields(*this, source);
    m_Outline = source.m_Outline;
    m_Curve = source.m_Curve;
}

// ---------------------------------------------------------------- the drawable

void CurveFrame::FitToRect(const CRect& rect, bool applyDefaults)
{
    // The base class fits the frame first; the outline and wrap shapes are then renewed from the
    // curve as that leaves it.
    Frame::FitToRect(rect, applyDefaults);
    RebuildOutline();
    AddOutlineWrapShape();
    UpdateColumnWrapShapes();
}

void CurveFrame::CopyFrameCloneFields(Frame& copy, const Frame& source)
{
    copy.SetSize(source.GetSize());
    copy.SetColumnGap(source.GetColumnGap());
    copy.SetVAlignment(source.GetVAlignment());
    copy.SetTextAutoFit(source.GetTextAutoFit());
    copy.SetStoryProxyFlag(source.IsHtmlFrame());
    copy.SetHtmlTextOverflowOption(source.GetHtmlTextOverflowOption());
}

CString CurveFrame::DescribeInChain(const Frame& frame, UINT format)
{
    // A frame without a layout counts as 1 of 1. The second frame of three has index 1 and reads
    // as 2 of 3; a frame the layout does not find is given position 1.
    int position = 1;
    int total = 1;
    if (FrameLayout* layout = frame.GetFrameLayout()) {
        position = std::max(layout->IndexOfFrame(&frame), 0) + 1;
        total = std::max(layout->GetFrameCount(), 1);
    }
    CString name;
    if (Story::CStory* story = frame.GetStory(0))
        name = GetStoryDisplayName(story, 26);
    CString text;
    text.Format(LoadResString(format), position, total, name);
    return text;
}

CString CurveFrame::GetDescription() const
{
    return DescribeInChain(*this, kDescription);
}

CString CurveFrame::GetTypeName() const
{
    return LoadResString(kTypeName);
}

void CurveFrame::CopyFrom(const DrawObject* other)
{
    // The drawable's state first: undo puts an edited frame back through here.
    const auto* source = dynamic_cast<const CurveFrame*>(other);
    // An object of another type, or null, leaves this frame unchanged.
    if (!source)
        return;
    Frame::CopyFrom(other);
    CopyFrameData(*source);
}

void CurveFrame::Transform(const V2DLtGeneral& transform)
{
    // The curve is transformed apart from the base class's data, and the outline is rebuilt
    // because it does not follow the curve by itself.
    transform.ApplyTo(m_Curve);
    Frame::Transform(transform);
    RebuildOutline();
}

int CurveFrame::Render(VorelGDI::CRenderContextStack& context)
{
    // A result of 2 means the content is not drawn again here. The form marker is drawn in both
    // cases.
    if (RenderEffects(context) != 2)
        RenderContent(context);
    RenderFormMarker(context);
    return 0;
}

int CurveFrame::RenderContent(VorelGDI::CRenderContextStack& context)
{
    RenderOutlineFrameContent(*this, context, true);
    return 0;
}

// Draws from back to front: early border, back decoration, background, text and screen guides
// within the clip area, then the base drawing, late border and front decoration outside it. Moving
// a step across the PopClipArea call changes whether it is clipped.
void CurveFrame::RenderOutlineFrameContent(Frame& frame, VorelGDI::CRenderContextStack& context, bool feather)
{
    // Asked once, so that the push and the pop always match.
    const bool clipped = frame.HasClipArea();
    if (clipped) {
        if (feather)
            context.PushClipCurveAreaFeather(frame.GetClipArea(), frame.GetClipFeather());
        else
            context.PushClipArea(frame.GetClipArea());
    }
    if (const Border* border = frame.GetBorder(); border && border->IsDrawnBeforeFill())
        border->Render(context, frame.GetBBox(true));
    if (DrawObject* back = frame.GetBackDecoration()) {
        context.PushWorldTransform(back->GetLocalTransform());
        back->Render(context);
        context.PopWorldTransform();
    }
    frame.RenderBackground(context);
    if (!context.GetRCFlag(kNoTextFlag))
        frame.RenderTextPasses(context);
    if (context.GetDrawMode() == VorelGDI::CRenderContext::DrawModeScreen) {
        // Without an attributes manager the guides are shown.
        bool framesVisible = true;
        if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
            attributes->Get(CString(u"Frames Visible"), framesVisible);
        if (framesVisible) {
            frame.RenderColumnGuides(context);
            frame.RenderFrameGuide(context);
        }
    }
    if (clipped)
        context.PopClipArea();
    // The qualified call goes straight to the base class. A virtual call would reach
    // CurveFrame::Render for such a frame and come back here without end.
    frame.DrawObject::Render(context);
    if (const Border* border = frame.GetBorder(); border && !border->IsDrawnBeforeFill())
        border->Render(context, frame.GetBBox(true));
    if (DrawObject* front = frame.GetFrontDecoration()) {
        context.PushWorldTransform(front->GetLocalTransform());
        front->Render(context);
        context.PopWorldTransform();
    }
}

void CurveFrame::RenderBackground(VorelGDI::CRenderContextStack& context)
{
    RenderOutlineBackground(*this, context, m_Curve);
}

void CurveFrame::RenderOutlineBackground(Frame& frame, VorelGDI::CRenderContextStack& context,
                                         const V2DPolyCurve& curve)
{
    const VorelGDI::CFill& none = VorelGDI::CFill::GetNull();
    // A missing fill or transparency is replaced by the null fill, as the context takes references
    // and not pointers.
    context.PushBrush(frame.GetBrushFill() ? *frame.GetBrushFill() : none,
                      frame.GetBrushTransparency() ? *frame.GetBrushTransparency() : none);
    context.PushPen(frame.GetEffectiveLineFill(), frame.GetPenTransparency() ? *frame.GetPenTransparency() : none,
                    frame.GetEffectiveLineStyle());
    // A frame whose curve has no points is drawn as a rectangle of its size, normalized in case a
    // side is negative.
    if (curve.HasPoints())
        context.DrawPolyCurve(curve);
    else
        context.Rectangle(NormalRect(CRect(0, 0, frame.GetSize().cx, frame.GetSize().cy)));
    context.PopPen();
    context.PopBrush();
}

ObjectPosition* CurveFrame::CreatePosition(int mode)
{
    return new CurveFramePosition(this, mode != 0);
}

const CRuntimeClass* CurveFrame::GetEditToolClass() const
{
    return ToolClasses::Find("CurveFrameTool");
}

DrawObject* CurveFrame::Clone() const
{
    // Takes over only the fields in CopyFrameData. Unlike CopyFrom it does not call
    // Frame::CopyFrom, so a new member that clones need must be added there.
    auto* copy = new CurveFrame;
    copy->CopyFrameData(*this);
    return copy;
}

void CurveFrame::RecalcBoundingBoxes()
{
    // Bounds are asked before every draw: compose only text that changed.
    if (!GetTextColumns().empty() && GetFrameLayout() && !GetFrameLayout()->IsComposed())
        Compose();
    DrawObject::RecalcBoundingBoxes();
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    // The full box includes the line's extent when there is a line; the path box below is the bare
    // curve.
    RECT box = line.IsNone() ? RECT(m_Curve.GetBBox()) : RECT(line.GetBBox(m_Curve));
    RECT path = m_Curve.GetBBox();
    GetScale().ApplyTo(box);
    GetScale().ApplyTo(path);
    VCRect bbox = VCRect(box).Normalized();
    VCRect pathBBox = VCRect(path).Normalized();
    if (HasClipArea()) {
        // A clip area replaces both boxes, widened by the feather: an edge from 10 to 110 with a
        // feather of 3 becomes 7 to 113.
        pathBBox = VCRect(GetClipArea().GetBBox()).Normalized();
        pathBBox.InflateRect(GetClipFeather(), GetClipFeather());
        bbox = pathBBox;
    }
    // Boxes of lines have no area, which VCRect's union would drop.
    ExtentUnion extent;
    extent.Add(bbox);
    // The front decoration is taken if there is one, otherwise the back one. It is fitted to the
    // box here, so computing bounds also changes the decoration.
    DrawObject* decoration = GetFrontDecoration() ? GetFrontDecoration() : GetBackDecoration();
    if (decoration) {
        decoration->FitToRect(CRect(bbox), true);
        RECT placed = decoration->GetBBox(true);
        // The decoration's box is in its own coordinates and must be brought into the frame's
        // before the two are joined. Only the full box grows by it, not the path box.
        decoration->GetLocalTransform().ApplyTo(placed);
        extent.Add(VCRect(placed).Normalized());
    }
    m_rcBBox = extent.Get();
    m_rcPathBBox = pathBBox;
    FinishTextBounds();
}

// ---------------------------------------------------------------- defaults

namespace {
constexpr const char16_t* kShapedFrameTextAtts = u"DefaultShapedFrameTextAtts";
} // namespace

AttributeTable<Frame> CurveFrame::MakeOutlineFrameTable(const CRuntimeClass* cls)
{
    using Number = NumberDefaultAttribute<Frame>;
    return DrawingDefaults::ShapedFrameTable<Frame>(
        cls, &DrawObject::GetAttributeTable(), FrameDefaults::Columns(), FrameDefaults::Gap(),
        FrameDefaults::LeftMargin(), FrameDefaults::RightMargin(),
        Number(
            u"AutoFit", u"DefaultShapedFrameAutoFit", [](const Frame& f) { return f.GetTextAutoFit(); },
            [](Frame& f, int fit) { f.SetTextAutoFit(fit); }, 0, 0, 2),
        Number(
            u"VAlignType", u"DefaultShapedFrameVerticalAlign", [](const Frame& f) { return f.GetVAlignment(); },
            [](Frame& f, int align) { f.SetVAlignment(align); }, 0, 0, 3));
}

const AttributeTable<Frame>& CurveFrame::GetAttributeTable()
{
    // Built on the first call and shared by all curve frames from then on.
    static const AttributeTable<Frame> table = MakeOutlineFrameTable(RUNTIME_CLASS(CurveFrame));
    return table;
}

void CurveFrame::StoreOutlineFrameDefaults(const AttributeTable<Frame>& table, Frame& frame,
                                           VCAttributesMgr& attributes)
{
    Attributes::StoreNewObjectDefaults(table, frame, attributes, ShapeParts::ControlFrame(frame));
    // Text defaults go under a key of their own and are taken from the place where this frame's
    // text starts.
    StoryDefaults::StoreFromPosition(attributes, CString(kShapedFrameTextAtts), frame.GetTextStart().GetLogPos());
}

void CurveFrame::ApplyOutlineFrameDefaults(const AttributeTable<Frame>& table, Frame& frame,
                                           VCAttributesMgr& attributes, const CRect& rect)
{
    Attributes::LoadNewObjectDefaults(table, frame, attributes, ShapeParts::DefaultsFrame(frame, rect));
    // The story's base deltas are set once, by the first frame of the chain.
    FrameLayout* layout = frame.GetFrameLayout();
    // A later frame of the chain skips this, so adding one does not reset the text it shares with
    // the others.
    if (layout && layout->GetFrameCount() > 0 && layout->GetFrame(0) == &frame)
        if (Story::CStory* story = layout->GetStory())
            StoryDefaults::ApplyTo(attributes, CString(kShapedFrameTextAtts), *story);
}

void CurveFrame::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    // Calls TextObject's version and not Frame's; the frame's own values are stored through the
    // attribute table in the next step. ApplyDefaultAttributes follows the same pattern.
    TextObject::StoreDefaultAttributes(attributes);
    StoreOutlineFrameDefaults(GetAttributeTable(), *this, *attributes);
}

void CurveFrame::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    TextObject::ApplyDefaultAttributes(attributes, rect);
    ApplyOutlineFrameDefaults(GetAttributeTable(), *this, *attributes, rect);
}

// ---------------------------------------------------------------- persistence

void CurveFrame::Serialize(CArchive& ar)
{
    // Schema, frame data and curve have to stay in this order for both reading and writing.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    Frame::Serialize(ar);
    if (ar.IsStoring()) {
        m_Curve.Serialize(ar);
        return;
    }
    m_Curve.Serialize(ar);
    // The outline is not written to the archive, so it is made from the curve just read.
    RebuildOutline();
}

bool CurveFrame::ExchangeProperties(PropertyExchange& ex)
{
    // If the base class fails, the curve is neither written nor replaced.
    if (!Frame::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring()) {
        ExchangeEmbedded(ex, u"PolyCurve", &m_Curve);
        return true;
    }
    // Emptied first so that no points of the former curve can remain beside or instead of the
    // stored ones.
    m_Curve.DeleteAll();
    ExchangeEmbedded(ex, u"PolyCurve", &m_Curve);
    RebuildOutline();
    // The stored wrap shapes may not have come back: the text's outline is
    // the curve's.
    AddOutlineWrapShape();
    UpdateColumnWrapShapes();
    return true;
}
