// Placing, resizing, bounding and drawing text frames.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Border.h"
#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "model/ModelServices.h"
#include "model/shapes/ShapeParts.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/frames/FrameObjectPosition.h"
#include "model/text/TextRenderer.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/ExtentUnion.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

// All three bytes are equal, so the grey is the same whichever end of the value holds red.
constexpr DWORD kGuideGrey = 0xC0C0C0;
// Bits of the mask that names the sides an HTML frame's outline is drawn on: 2 | 4 = 6 is top and
// right, and 15 is all four.
constexpr int kSideLeft = 1;
constexpr int kSideTop = 2;
constexpr int kSideRight = 4;
constexpr int kSideBottom = 8;
constexpr int kAllSides = 15;
// The context flag that leaves the text out.
constexpr DWORD kNoTextFlag = 8;
// A mirrored HTML frame is squeezed instead.
constexpr double kHtmlMirrorScale = 0.01;

// Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

// ---------------------------------------------------------------- placing

void Frame::FitToRect(const CRect& rect, bool applyDefaults)
{
    // Defaults come before anything is measured: they can replace the margins, column count and
    // gap, and the margin setters leave it to the caller to lay the columns out again, as happens
    // below.
    if (applyDefaults)
        if (IDornelDoc* document = GetDocument())
            ApplyDefaultAttributes(document->GetAttributesMgr(), rect);
    CRect box = rect;
    box.NormalizeRect();
    RECT inner = box;
    InflateForPen(inner, false);
    // The pen adjustment works on a plain RECT, so its result is put in order once more; the size
    // taken from it must not be negative.
    box = NormalRect(inner);
    SetSize(CSize(box.Width(), box.Height()));
    if (!m_columns.empty())
        LayoutColumns();
    // Columns are laid out from the frame's own origin, so the position goes into the transform
    // alone. Leaving the pen aside, a rectangle from (100, 200) to (400, 600) gives a size of 300
    // by 400 and a move by (100, 200).
    SetTransform(V2DLtGeneral(V2DLtTranslate(box.left, box.top)));
}

void Frame::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    if (!m_bHtmlFrame) {
        DrawObject::ApplyTransform(transform, flags);
        return;
    }
    // Only the two diagonal terms are tested and replaced: a horizontal flip with m11 = -1 goes on
    // with 0.01, while the shear and the offset pass unchanged.
    V2DLtGeneral::Matrix m = transform.GetMatrix();
    if (m.m11 < 0)
        m.m11 = kHtmlMirrorScale;
    if (m.m22 < 0)
        m.m22 = kHtmlMirrorScale;
    DrawObject::ApplyTransform(V2DLtGeneral(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy), flags);
}

// Resizes the frame by giving it a new size and new column boxes. Column widths follow the change
// in text width, while margins, gaps and the insets above and below the columns keep their
// measure.
void Frame::Transform(const V2DLtGeneral& transform)
{
    const CSize oldSize = GetSize();
    // Read before SetSize, since the ratio compares the text width before and after. A width of
    // zero is replaced by one unit for each column, and at least one, which keeps the division
    // defined.
    int oldTextWidth = GetTextWidth();
    if (oldTextWidth == 0)
        oldTextWidth = std::max(int(m_columns.size()), 1);
    CSize size;
    ClampSize(transform, size);
    SetSize(size);
    const double ratio = double(GetTextWidth()) / double(oldTextWidth);
    // A negative width means the frame extends to the left of its origin, so its left edge is at
    // size.cx: with a width of -5000 and a margin of 200 the first column starts at -4800.
    int left = m_nLeftMargin + (size.cx < 0 ? size.cx : 0);
    for (const auto& column : m_columns) {
        const CRect old = column->GetFlowBox();
        const int width = std::max(old.Width(), 1);
        // A column never gets narrower than one unit, so one that was squeezed flat can still
        // widen at a later resize.
        const int scaled = std::max(RoundHalfEven(width * ratio), 1);
        // The insets against the old height stay the same.
        const int topInset = oldSize.cy < 0 ? old.top - oldSize.cy : old.top;
        // With an old height of -1000 the frame runs from -1000 to 0, so a column from -900 to -50
        // has insets of 100 and 50. At a new height of 2000 it runs from 100 to 1950.
        const int bottomInset = oldSize.cy < 0 ? -old.bottom : oldSize.cy - old.bottom;
        CRect box(left, 0, left + scaled, 0);
        if (size.cy < 0) {
            box.top = size.cy + topInset;
            box.bottom = -bottomInset;
        } else {
            box.top = topInset;
            box.bottom = size.cy - bottomInset;
        }
        column->SetFlowBox(box);
        // Each column starts where the one before it ended after rounding, so rounding cannot
        // change the gap between them.
        left = box.right + m_nColumnGap;
    }
    // An axis never sized keeps its scale.
    const double sx = oldSize.cx != 0 ? double(size.cx) / double(oldSize.cx) : 1.0;
    const double sy = oldSize.cy != 0 ? double(size.cy) / double(oldSize.cy) : 1.0;
    // The base gets the scale between the two sizes and not the transform passed in, because
    // ClampSize may have settled on another size. A width going from 4000 to 6000 passes on 1.5.
    DrawObject::Transform(V2DLtGeneral(V2DLtScale(sx, sy)));
    // Must follow the loop above: the wrap shapes belong to the columns, whose flow boxes have
    // just moved.
    if (m_pLayout)
        UpdateColumnWrapShapes();
}

ObjectPosition* Frame::CreatePosition(int mode)
{
    return new FrameObjectPosition(this, mode != 0);
}

// ---------------------------------------------------------------- bounds

int Frame::HtmlOutlineInflation() const
{
    const double pixel = VCUnit(1, VCUnit::Pixels).GetValue(VCUnit::DocumentUnits);
    // Half the stroke width plus one pixel, with the fraction cut off: a width of 300 and a pixel
    // of 26.5 document units give 176.
    return int(GetEffectiveLineStyle().GetWidth() / 2.0 + pixel);
}

// RecalcBoundingBoxes grows its box by the same amount. Change both together, or the outline drawn
// may reach past the bounds.
CRect Frame::HtmlOutlineBox() const
{
    CRect box = NormalRect(CRect(0, 0, GetSize().cx, GetSize().cy));
    const int grow = HtmlOutlineInflation();
    box.InflateRect(grow, grow);
    return box;
}

void Frame::RecalcBoundingBoxes()
{
    // Bounds are asked on every redraw: compose only text that changed.
    if (!m_columns.empty() && m_pLayout && !m_pLayout->IsComposed())
        Compose();
    // Runs first because the boxes worked out below replace whatever the base leaves in the same
    // members.
    DrawObject::RecalcBoundingBoxes();
    const CRect frameBox = NormalRect(CRect(0, 0, GetSize().cx, GetSize().cy));
    VCRect bbox(frameBox);
    VCRect pathBBox(frameBox);
    // A clip area takes the place of the frame's rectangle and line style in the bounds, widened
    // by its feather. Without one, the line style widens only the bounding box, and the path box
    // stays at the bare frame.
    if (HasClipArea()) {
        pathBBox = VCRect(GetClipArea().GetBBox()).Normalized();
        pathBBox.InflateRect(GetClipFeather(), GetClipFeather());
        bbox = pathBBox;
    } else if (!GetEffectiveLineStyle().IsNone()) {
        bbox = VCRect(GetEffectiveLineStyle().GetBBox(RECT(frameBox))).Normalized();
        if (m_bHtmlFrame) {
            const int grow = HtmlOutlineInflation();
            bbox.InflateRect(grow, grow);
        }
    }
    ExtentUnion extent;
    extent.Add(bbox);
    if (const Border* border = GetBorder()) {
        RECT grown = bbox;
        border->GetBounds(grown, true);
        extent.Add(VCRect(grown).Normalized());
    }
    if (!m_bHtmlFrame) {
        DrawObject* decoration = GetFrontDecoration() ? GetFrontDecoration() : GetBackDecoration();
        if (decoration) {
            // The decoration is fitted to the extent with the border already in it, so the border
            // has to be added first. Asking for bounds therefore resizes the decoration. Its box
            // then goes through its local transform into the frame's coordinates.
            decoration->FitToRect(CRect(extent.Get()), true);
            RECT box = decoration->GetBBox(true);
            decoration->GetLocalTransform().ApplyTo(box);
            extent.Add(VCRect(box).Normalized());
        }
    }
    m_rcBBox = extent.Get();
    m_rcPathBBox = pathBBox;
    // Reads m_rcBBox, so it has to come after the assignments above.
    FinishTextBounds();
}

void Frame::FinishTextBounds()
{
    ExtentUnion base;
    base.Add(m_rcBBox);
    // Text can run past the frame: in a frame 1000 high, a note column reaching down to 1200 takes
    // the base box to 1200. A clip area cuts the text off, so the columns then add nothing.
    if (!HasClipArea()) {
        for (const auto& column : m_columns)
            base.Add(VCRect(column->GetBBox()).Normalized());
        for (const auto& column : m_noteColumns)
            base.Add(VCRect(column->GetBBox()).Normalized());
    }
    m_rcBaseBBox = base.Get();
    ExtentUnion visible;
    visible.Add(m_rcBaseBBox);
    // The effects are measured from the base box, and the union keeps that box whole even where
    // the effects cover less.
    visible.Add(GetEffectBounds(m_rcBaseBBox));
    m_rcVisibleBBox = visible.Get();
    m_bBoundsValid = true;
}

// ---------------------------------------------------------------- drawing

int Frame::Render(VorelGDI::CRenderContextStack& context)
{
    const int mode = RenderEffects(context);
    // For a result of 2 just the text is drawn here, without fill, guides, border or decorations.
    // The form marker follows either way.
    if (mode == 2)
        RenderText(context);
    else
        RenderContent(context);
    RenderFormMarker(context);
    return 0;
}

// Paints from back to front, so the order of the calls is the stacking order. The clip is popped
// before a border drawn after the fill and before the front decoration, so neither is cut by it.
int Frame::RenderContent(VorelGDI::CRenderContextStack& context)
{
    const bool clipped = HasClipArea();
    if (clipped)
        context.PushClipCurveAreaFeather(GetClipArea(), GetClipFeather());
    if (const Border* border = GetBorder(); border && border->IsDrawnBeforeFill())
        border->Render(context, GetBBox(true));
    if (!m_bHtmlFrame && GetBackDecoration()) {
        // A decoration draws in its own coordinates; the push and pop keep its transform from
        // reaching what is drawn next.
        context.PushWorldTransform(GetBackDecoration()->GetLocalTransform());
        GetBackDecoration()->Render(context);
        context.PopWorldTransform();
    }
    RenderBackground(context);
    if (context.GetDrawMode() == VorelGDI::CRenderContext::DrawModeScreen) {
        // Guides appear on screen only, and they are shown when there are no application
        // attributes to ask.
        bool framesVisible = true;
        if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
            attributes->Get(CString(u"Frames Visible"), framesVisible);
        if (framesVisible) {
            RenderFrameGuide(context);
            RenderColumnGuides(context);
        }
    }
    if (!context.GetRCFlag(kNoTextFlag))
        RenderTextPasses(context);
    DrawObject::Render(context);
    if (clipped)
        context.PopClipArea();
    if (const Border* border = GetBorder(); border && !border->IsDrawnBeforeFill())
        border->Render(context, GetBBox(true));
    if (!m_bHtmlFrame && GetFrontDecoration()) {
        context.PushWorldTransform(GetFrontDecoration()->GetLocalTransform());
        GetFrontDecoration()->Render(context);
        context.PopWorldTransform();
    }
    return 0;
}

void Frame::RenderBackground(VorelGDI::CRenderContextStack& context)
{
    const VorelGDI::CFill& none = VorelGDI::CFill::GetNull();
    const VorelGDI::CFill& brush = GetBrushFill() ? *GetBrushFill() : none;
    const VorelGDI::CFill& brushTransparency = GetBrushTransparency() ? *GetBrushTransparency() : none;
    const VorelGDI::CFill& penTransparency = GetPenTransparency() ? *GetPenTransparency() : none;
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    const VorelGDI::CFill& lineFill = GetEffectiveLineFill();
    const RECT box{0, 0, GetSize().cx, GetSize().cy};
    // The graphics layer has no line-behind-fill switch on its line styles
    // yet, so the outline always goes over the fill. The fill's own pen is
    // fully transparent: the outline follows with the sides it applies to.
    context.PushBrush(brush, brushTransparency);
    context.PushPen(lineFill, VorelGDI::CTransparencyFlat(0), line);
    context.Rectangle(box);
    context.PopPen();
    context.PopBrush();
    if (line.IsNone())
        return;
    context.PushPen(lineFill, penTransparency, line);
    context.PushBrush(VorelGDI::CSurfaceBrush());
    RenderOutline(context);
    context.PopBrush();
    context.PopPen();
}

void Frame::RenderOutline(VorelGDI::CRenderContextStack& context)
{
    if (!m_bHtmlFrame) {
        DrawObject::RenderOutline(context);
        return;
    }
    if (HasClipArea()) {
        context.DrawPolyCurve(GetClipArea());
        return;
    }
    RECT box = HtmlOutlineBox();
    GetScale().ApplyTo(box);
    // Ordered after scaling, because a negative scale swaps the edges and the corners below would
    // then carry the wrong names.
    const CRect r = NormalRect(box);
    const POINT lt{r.left, r.top}, rt{r.right, r.top}, rb{r.right, r.bottom}, lb{r.left, r.bottom};
    const int sides = GetOutlineApply() & kAllSides;
    auto line = [&](std::initializer_list<POINT> points) {
        context.Polyline(points.begin(), int(points.size()));
    };
    // Sides that meet are drawn as one polyline, so their shared corners are joined: 2 | 4 | 8 =
    // 14 runs through four points from left top to left bottom.
    switch (sides) {
    case kAllSides:
        context.Rectangle(r);
        return;
    case kSideTop | kSideRight | kSideBottom:
        line({lt, rt, rb, lb});
        return;
    case kSideRight | kSideBottom | kSideLeft:
        line({rt, rb, lb, lt});
        return;
    case kSideBottom | kSideLeft | kSideTop:
        line({rb, lb, lt, rt});
        return;
    case kSideLeft | kSideTop | kSideRight:
        line({lb, lt, rt, rb});
        return;
    case kSideTop | kSideRight:
        line({lt, rt, rb});
        return;
    case kSideRight | kSideBottom:
        line({rt, rb, lb});
        return;
    case kSideBottom | kSideLeft:
        line({rb, lb, lt});
        return;
    case kSideLeft | kSideTop:
        line({lb, lt, rt});
        return;
    default:
        break;
    }
    // What remains is a single side, two opposite sides or none. Top and bottom (2 | 8 = 10) share
    // no corner, so they are two separate lines, and a mask of 0 draws nothing.
    if (sides & kSideTop)
        line({lt, rt});
    if (sides & kSideRight)
        line({rt, rb});
    if (sides & kSideBottom)
        line({rb, lb});
    if (sides & kSideLeft)
        line({lb, lt});
}

void Frame::RenderFrameGuide(VorelGDI::CRenderContextStack& context)
{
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Dash, 1, kGuideGrey));
    context.PushBrush(VorelGDI::CSurfaceBrush());
    context.Rectangle(NormalRect(CRect(0, 0, GetSize().cx, GetSize().cy)));
    context.PopBrush();
    context.PopPen();
}

void Frame::RenderColumnGuides(VorelGDI::CRenderContextStack& context)
{
    const CRect box = NormalRect(CRect(0, 0, GetSize().cx, GetSize().cy));
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Dot, 0, kGuideGrey));
    auto line = [&](POINT a, POINT b) {
        const POINT points[2] = {a, b};
        context.Polyline(points, 2);
    };
    for (const auto& column : m_columns) {
        CRect flow = column->GetFlowBox();
        // Each edge is held only against the opposite side of the frame: in a frame 1000 wide, a
        // column starting at 1200 has its left guide at 1000.
        flow.left = std::min<LONG>(flow.left, box.right);
        flow.right = std::max<LONG>(flow.right, box.left);
        flow.top = std::min<LONG>(flow.top, box.bottom);
        flow.bottom = std::max<LONG>(flow.bottom, box.top);
        // An edge that lies on the frame's own edge is skipped, as RenderFrameGuide has a line
        // there. Side guides run the full height of the frame, top and bottom guides just the
        // width of the column.
        if (flow.left != box.left)
            line({flow.left, box.top}, {flow.left, box.bottom});
        if (flow.right != box.right)
            line({flow.right, box.top}, {flow.right, box.bottom});
        if (flow.top != box.top)
            line({flow.left, flow.top}, {flow.right, flow.top});
        if (flow.bottom != box.bottom)
            line({flow.left, flow.bottom}, {flow.right, flow.bottom});
    }
    context.PopPen();
}

void Frame::RenderTextPasses(VorelGDI::CRenderContextStack& context)
{
    // Two passes over all the columns, so that the highlight of one column cannot cover the text
    // of another.
    DrawColumnsText(context, true, false);
    DrawColumnsText(context, false, false);
}

void Frame::RenderText(VorelGDI::CRenderContextStack& context)
{
    if (context.GetRCFlag(kNoTextFlag))
        return;
    // Render can come here without going through RenderContent, so the clip area has to be set up
    // here as well.
    const bool clipped = HasClipArea();
    if (clipped)
        context.PushClipCurveAreaFeather(GetClipArea(), GetClipFeather());
    DrawColumnsText(context, true, true);
    if (clipped)
        context.PopClipArea();
}

void Frame::DrawColumnsText(VorelGDI::CRenderContextStack& context, bool firstPass, bool alternative)
{
    IDornelDoc* document = GetDocument();
    const Kernel::CPtr<ColourScheme> scheme(document ? document->GetColourScheme() : nullptr);
    // A new renderer for each call, so the switches set for one pass do not carry over into the
    // next. When alternative is set, firstPass has no effect.
    TextRenderer renderer(&context, scheme);
    if (alternative) {
        // Layer effects take the text alone, with its highlights.
        renderer.drawHighlights = true;
    } else if (firstPass) {
        // Highlights go under every frame's text.
        renderer.drawText = false;
        renderer.drawHighlights = true;
    }
    // HTML frames are published as live text, which has no gradients.
    renderer.SetAllowGradientText(!IsHtmlFrame());
    renderer.RenderFrame(*this);
}
