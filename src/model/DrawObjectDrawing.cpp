// Transforms, hit tests, snapping, preview updating and the drawing of the
// base and its overlays.

#include "model/DrawObject.h"

#include <QGuiApplication>
#include <QPalette>

#include <cmath>
#include <vector>

#include "model/Border.h"
#include "model/DrawObjectInternal.h"
#include "model/ModelClock.h"
#include "model/ModelServices.h"
#include "model/forms/WebFormObjectInfo.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CRenderSplit.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/CheckedNumbers.h"
#include "platform/mfc/StringFormat.h"

using DrawObjectInternal::ForEachChildDrawObject;

namespace {

// Below this an axis counts as collapsed. In practice that means a length of zero, whose inverse
// ApplyTransform could not use.
constexpr double kCollapsedScale = 1e-308;

// Snap candidate kinds.
constexpr int kSnapSideMiddle = 3;
constexpr int kSnapCorner = 4;
constexpr int kSnapCentre = 5;

// Outline sides.
constexpr int kSideLeft = 1;
constexpr int kSideTop = 2;
constexpr int kSideRight = 4;
constexpr int kSideBottom = 8;
// The sum of the four side bits, 1 + 2 + 4 + 8; also the mask that drops other bits.
constexpr int kAllSides = 15;
constexpr int kEditorMarkerIcon = 15472;
constexpr int kEditorMarkerPixels = 32;

constexpr DWORD kFrameGuideColour = 0xC0C0C0;
constexpr DWORD kHighlightColour = 0xE0E0E0;
constexpr BYTE kHighlightTransparency = 75;
// A negative lfHeight asks for the character height rather than the cell height.
constexpr LONG kMarkerFontHeight = -12000;
constexpr LONG kMarkerInset = 250;
constexpr int kMarkerPenWidth = 500;

// Rounds halves upwards, also below zero: 2.5 gives 3 and -2.5 gives -2.
LONG RoundUnit(double value)
{
    // A near-singular transform can scale past the range, or to NaN.
    return Kernel::ClampToInt(std::floor(value + 0.5));
}

double CalcDist(const POINT& a, const POINT& b)
{
    // The subtraction is done in double, so points far apart cannot overflow an integer.
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

// The two column lengths of the linear part: what the transform scales
// each axis by.
void ColumnScale(const V2DLtGeneral& transform, double& sx, double& sy)
{
    // A column length has no sign. A mirror or a rotation by 90 degrees therefore yields a scale
    // of 1, and ApplyTransform leaves that part in the stored transform.
    sx = std::sqrt(transform.GetM11() * transform.GetM11() + transform.GetM21() * transform.GetM21());
    sy = std::sqrt(transform.GetM12() * transform.GetM12() + transform.GetM22() * transform.GetM22());
}

// The caption colours of the desktop, as colour words (red in the low byte).
DWORD ToColourWord(const QColor& colour)
{
    return static_cast<DWORD>(colour.red()) | (static_cast<DWORD>(colour.green()) << 8) |
           (static_cast<DWORD>(colour.blue()) << 16);
}

DWORD ActiveCaptionColour()
{
    // The palette belongs to the GUI application object; without one a fixed colour stands in.
    if (qGuiApp)
        return ToColourWord(QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight));
    return 0xD1B499;
}

DWORD CaptionTextColour()
{
    if (qGuiApp)
        return ToColourWord(QGuiApplication::palette().color(QPalette::Active, QPalette::HighlightedText));
    return 0x000000;
}

} // namespace

// ---------------------------------------------------------------- previews

DrawObject* DrawObject::UpdatePreview(int resolution, bool force)
{
    // Returns the object whose preview was redrawn, or null. A start time of 0 means no wait, and
    // force skips the wait altogether.
    if (!force && m_nPreviewNotBefore != 0 && ModelClock::Now() < m_nPreviewNotBefore)
        return nullptr;
    if (m_bPreviewUpToDate)
        return nullptr;
    for (Tree* node = GetFirstChild(); node; node = node->GetNextSibling()) {
        if (!node->IsKindOf(RUNTIME_CLASS(DrawObject)))
            continue;
        DrawObject* child = static_cast<DrawObject*>(node);
        if (child->IsPreviewUpToDate())
            continue;
        // Without force the call ends here, whatever the child returned. This object stays stale
        // and is finished only in a later call that finds all its child drawables up to date.
        DrawObject* updated = child->UpdatePreview(resolution, force);
        // One stale child per idle call keeps idle processing short.
        if (!force)
            return updated;
    }
    // Both updates are run before their results are combined, so the first one reporting a change
    // does not keep the second from running.
    const bool decorations = UpdateDecorationPreviews(resolution, force);
    const bool effects = UpdateEffectsPreview(resolution);
    // Set even when nothing was redrawn, or the object would be visited again on every idle call.
    m_bPreviewUpToDate = true;
    return effects || decorations ? this : nullptr;
}

bool DrawObject::UpdateDecorationPreviews(int resolution, bool force)
{
    bool updated = false;
    // Two separate tests rather than one joined condition, so that both decorations are updated in
    // the same call.
    if (m_Attributes.m_pBackDecoration && m_Attributes.m_pBackDecoration->UpdatePreview(resolution, force))
        updated = true;
    if (m_Attributes.m_pFrontDecoration && m_Attributes.m_pFrontDecoration->UpdatePreview(resolution, force))
        updated = true;
    return updated;
}

// ---------------------------------------------------------------- transforms

void DrawObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    // Splits the new transform into a scale, which goes into the content, and a rest, which is
    // stored. If the local transform is the identity and the new one scales by 2 and 3, the
    // content is scaled by 2 and 3 and the stored transform stays the identity. Rotation,
    // mirroring and movement stay in the stored transform.
    if (transform.IsIdentity())
        return;
    V2DLtGeneral g = GetLocalTransform();
    g += transform;
    double sx = 0;
    double sy = 0;
    ColumnScale(g, sx, sy);
    // A collapsed axis has no usable inverse scale. Leaving here, before anything is changed,
    // keeps the object as it was.
    if (sx < kCollapsedScale || sy < kCollapsedScale)
        return;
    const V2DLtScale scale(sx, sy);
    if (!scale.IsIdentity())
        Transform(V2DLtGeneral(scale));
    // The inverse scale comes first and cancels the scale already put into the content; without it
    // the object would be scaled twice.
    V2DLtGeneral stored(scale.GetInverse());
    stored += g;
    // The local transform carries the bottom offset on top of the stored
    // one; take it out again so that it is not applied twice.
    const V2DLtGeneral local = GetLocalTransform();
    // The two differ only while GetLocalTransform adds the bottom offset. With an offset of 500, g
    // contains the 500, it is taken off here, and the next GetLocalTransform adds it back.
    if (local != m_Transform)
        stored += V2DLtTranslate(0, -m_nBottomOffset);
    SetTransform(stored);
    TransformPorts(transform);
    // The centre is kept in the object's own coordinates, so it needs only the scale; the stored
    // transform brings the rest.
    TransformRotationCentre(V2DLtGeneral(scale));
    // A pure move leaves this object's own boxes valid, but changes the place they take in the
    // parent's.
    if (DrawObject* parent = GetParentDrawObject())
        parent->InvalidateBounds(InvalidateDelay);
    // Children get only the scale. Rotation and movement already reach them through this object's
    // transform when they are drawn.
    if (ScalesChildren() && !scale.IsIdentity()) {
        const V2DLtGeneral childScale(scale);
        ForEachChildDrawObject(this, [&](DrawObject* child) { child->ApplyTransform(childScale, flags); });
    }
}

// Changes the content itself: attributes, effects, clip area, feather and wrap outline.
// m_Transform is not touched; ApplyTransform makes up for the scale there.
void DrawObject::Transform(const V2DLtGeneral& transform)
{
    InvalidateBounds(InvalidateDelay);
    TransformAttributes(transform);
    double sx = 0;
    double sy = 0;
    ColumnScale(transform, sx, sy);
    ScaleEffects(V2DLtScale(sx, sy));
    m_ClipArea.Transform(transform);
    // The feather is mapped as a horizontal vector, and only its x part is kept. A feather of 10
    // under scales of 2 and 3 becomes 20; the vertical scale plays no part.
    double featherX = m_nClipFeather;
    double featherY = 0;
    transform.GetMatrix().MapVector(featherX, featherY);
    m_nClipFeather = RoundUnit(featherX);
    m_WrapOutline.TransformOutline(transform);
}

void DrawObject::TransformAttributes(const V2DLtGeneral& transform)
{
    m_Attributes.Transform(transform);
}

void DrawObject::OffsetContent(LONG x, LONG y)
{
    // A zero offset returns early, so the bounds stay valid and no preview is redrawn.
    if (x == 0 && y == 0)
        return;
    TransformContent(V2DLtGeneral(V2DLtTranslate(x, y)));
}

// Moves the content while the clip area, wrap outline, rotation centre and decorations stay where
// they are. The move goes into m_Transform and its inverse into those parts. After a move by 100
// to the right, a clip point at 300 is stored as 200 and still appears at 300.
void DrawObject::TransformContent(const V2DLtGeneral& move)
{
    // The parts that stay in place need the inverse, so a move without one is ignored before
    // anything changes.
    if (move.IsIdentity() || !move.IsInvertible())
        return;
    // The move is composed in front of m_Transform, so it acts in the object's own coordinates.
    // The stored transform is used rather than the local one, which would bring in the bottom
    // offset.
    V2DLtGeneral moved(move);
    moved += m_Transform;
    SetTransform(moved);
    const V2DLtGeneral back = move.GetInverse();
    m_ClipArea.Transform(back);
    m_WrapOutline.TransformOutline(back);
    if (m_bHasRotationCentre) {
        CPoint centre = m_ptRotationCentre;
        back.ApplyTo(centre);
        SetRotationCentre(centre);
    }
    if (m_Attributes.m_pBackDecoration)
        m_Attributes.m_pBackDecoration->ApplyTransform(back, 0);
    if (m_Attributes.m_pFrontDecoration)
        m_Attributes.m_pFrontDecoration->ApplyTransform(back, 0);
    // Comes last, once all parts have their new place.
    InvalidateBounds(InvalidateDelay);
}

void DrawObject::TransformRotationCentre(const V2DLtGeneral& transform)
{
    if (!m_bHasRotationCentre)
        return;
    const VCRect box = GetBBox(true);
    // Only the distance from the box's top-left corner is mapped, as a vector, so a translation in
    // the transform has no effect. With the box at 100 and the centre at 150, a scale of 2 turns
    // the distance 50 into 100 and the centre into 200.
    double dx = m_ptRotationCentre.x - box.left;
    double dy = m_ptRotationCentre.y - box.top;
    transform.GetMatrix().MapVector(dx, dy);
    m_ptRotationCentre = CPoint(box.left + RoundUnit(dx), box.top + RoundUnit(dy));
}

void DrawObject::ResetScale()
{
    m_Scale = V2DLtScale();
}

// Adds to m_Scale, which is kept apart from m_Transform; RenderOutline applies it to the object's
// size.
void DrawObject::ApplyScale(const V2DLtScale& scale)
{
    m_Scale += scale;
    InvalidateBounds(InvalidateDelay);
}

// Moves each side by the full line width, not half of it. A width of 500 turns 0 to 1000 into -500
// to 1500, and shrinking with the same width undoes it. Without a line nothing changes.
void DrawObject::InflateForPen(RECT& rect, bool grow) const
{
    const LONG width =
        static_cast<LONG>(GetEffectiveLineStyle().IsNone() ? 0 : GetEffectiveLineStyle().GetWidth());
    const LONG by = grow ? width : -width;
    rect.left -= by;
    rect.top -= by;
    rect.right += by;
    rect.bottom += by;
}

// ---------------------------------------------------------------- hit tests and snapping

bool DrawObject::HitTest(const CPoint& point, int tolerance, int)
{
    // The point is expected in the object's own coordinates. PtInRect leaves out the right and
    // bottom edges, so those count as hit only through the tolerance.
    VCRect box = GetBBox(true);
    box.InflateRect(tolerance, tolerance);
    return ::PtInRect(box, point);
}

bool DrawObject::HitTestVertex(const CPoint&, int, int&, CPoint&)
{
    return false;
}

bool DrawObject::HitTestRect(const CRect& rect, int, int, int* result)
{
    const VCRect box = GetBBox(true);
    // Without a result pointer the question is whether the box lies wholly inside the rectangle.
    // As PtInRect excludes the right and bottom edges, a box that reaches either of them does not
    // count.
    if (!result)
        return ::PtInRect(rect, box.TopLeft()) && ::PtInRect(rect, box.BottomRight());
    CRect overlap;
    if (!::IntersectRect(overlap, box, rect)) {
        *result = 0;
        return false;
    }
    // Result codes: 0 for no overlap, 4 when the rectangle lies inside the box, 2 when the box
    // lies inside the rectangle, 1 for a partial overlap. Equal rectangles give 4, as this is
    // tested first. Only 4 returns true, so callers have to read the code to tell the others
    // apart.
    if (overlap == rect) {
        *result = 4;
        return true;
    }
    *result = overlap == CRect(box) ? 2 : 1;
    return false;
}

// Picks the nearest of nine points: the centre, four corners and four side middles. If none is
// near enough, kind and snapped are left untouched.
bool DrawObject::FindSnapPoint(const CPoint& point, int limit, int& kind, CPoint& snapped)
{
    const VCRect box = GetBBox(true);
    V2DCurve curve;
    curve.AddRect(box);
    struct Candidate
    {
        int kind;
        CPoint point;
    };
    std::vector<Candidate> candidates;
    candidates.push_back({kSnapCentre, box.CenterPoint()});
    // The rectangle curve repeats its first corner to close.
    const int corners = 4;
    for (int i = 0; i < corners; ++i)
        candidates.push_back({kSnapCorner, curve.GetPoint(i)});
    for (int i = 0; i < corners; ++i) {
        const CPoint& a = curve.GetPoint(i);
        // For the last side this reads the fifth point, the repeated first corner.
        const CPoint& b = curve.GetPoint(i + 1);
        // The mean is taken in double, as the sum of two large coordinates could overflow.
        candidates.push_back({kSnapSideMiddle, CPoint(RoundUnit((a.x + static_cast<double>(b.x)) / 2),
                                                      RoundUnit((a.y + static_cast<double>(b.y)) / 2))});
    }
    double best = limit;
    const Candidate* found = nullptr;
    for (const Candidate& candidate : candidates) {
        const double distance = CalcDist(point, candidate.point);
        // The strict comparison means that a point exactly at the limit does not snap, and that in
        // a tie the earlier candidate wins: centre, then corners, then side middles.
        if (distance < best) {
            best = distance;
            // Points into the vector, which must therefore not grow any more from here on.
            found = &candidate;
        }
    }
    if (!found)
        return false;
    kind = found->kind;
    snapped = found->point;
    return true;
}

// ---------------------------------------------------------------- drawing

bool DrawObject::NeedsRender(VorelGDI::CRenderContextStack& context)
{
    if (context.AbortDraw())
        return false;
    // A split can decide for this object by itself: Skip and Enter both bypass the visibility test
    // below.
    if (VorelGDI::CRenderSplit* split = VorelGDI::CRenderSplit::On(context)) {
        switch (split->At(this)) {
        case VorelGDI::CRenderSplit::Verdict::Skip:
            return false;
        case VorelGDI::CRenderSplit::Verdict::Enter:
            return true;
        case VorelGDI::CRenderSplit::Verdict::AsUsual:
            break;
        }
    }
    // The box is in the object's own coordinates, so its transform must already be on the context.
    // Render pushes it before it asks a child.
    return context.RectVisible(GetVisibleBBox(true));
}

namespace {

// The child its parent has just tested with NeedsRender and is rendering:
// its own Render need not ask again. Per thread, as drawing runs on
// several.
thread_local const DrawObject* t_pTestedChild = nullptr;

// Drawables lie apart in memory and drawing one hardly touches the next, so
// the next one is fetched while a child draws.
void FetchAhead(const Tree* node)
{
    // A prefetch is only a hint and does not fault, so the sibling may be smaller than a
    // DrawObject or not be one at all.
    if (const Tree* next = node->GetNextSibling())
        for (size_t at = 0; at < sizeof(DrawObject); at += 64)
            __builtin_prefetch(reinterpret_cast<const char*>(next) + at);
}

} // namespace

// Draws the children in sibling order, so later ones lie on top. Returns 1 if drawing was aborted,
// and 0 otherwise, also when the object was not drawn at all.
int DrawObject::Render(VorelGDI::CRenderContextStack& context)
{
    // The mark counts for one call only. It is cleared before any child is drawn, so a later
    // Render of this object tests again.
    if (t_pTestedChild == this)
        t_pTestedChild = nullptr;
    else if (!NeedsRender(context))
        return 0;
    bool aborted = false;
    const VorelGDI::CRenderSplit* split = VorelGDI::CRenderSplit::On(context);
    for (Tree* node = GetFirstChild(); node; node = node->GetNextSibling()) {
        FetchAhead(node);
        if (node->IsKindOf(RUNTIME_CLASS(DrawObject)) &&
            !(split && split->Skips(static_cast<const DrawObject*>(node)))) {
            DrawObject* child = static_cast<DrawObject*>(node);
            // Pushed before the test, because NeedsRender compares the child's box in the child's
            // own coordinates. The pop below runs whether or not the child was drawn.
            context.PushWorldTransform(child->GetLocalTransform());
            if (child->NeedsRender(context)) {
                {
                    // Cleared on the way out, also when the child's render throws.
                    struct TestedChild
                    {
                        explicit TestedChild(const DrawObject* c) { t_pTestedChild = c; }
                        // The base Render clears the mark itself; this also covers a Render that
                        // returns without touching it.
                        ~TestedChild() { t_pTestedChild = nullptr; }
                    } tested(child);
                    child->Render(context);
                }
                // Drawn after the child and still under its transform, so the highlight lies over
                // it and matches its box.
                if ((child->GetMergeArea() && !child->IsGroup()) || child->IsDropHighlight())
                    child->RenderHighlight(context);
            }
            context.PopWorldTransform();
        }
        // Asked after each child, so an abort leaves the remaining siblings undrawn.
        aborted = context.AbortDraw();
        if (aborted)
            break;
    }
    return aborted ? 1 : 0;
}

void DrawObject::PushAttributes(VorelGDI::CRenderContextStack& context) const
{
    static const VorelGDI::CTransparencyNone noTransparency;
    const VorelGDI::CFill* brush = m_Attributes.m_pBrushFill.get();
    const VorelGDI::CFill* brushTransparency = m_Attributes.m_pBrushTransparency.get();
    const VorelGDI::CFill* penTransparency = m_Attributes.m_pPenTransparency.get();
    // A missing brush becomes the null fill and a missing transparency counts as none, so there is
    // always exactly one brush and one pen for PopAttributes to remove.
    context.PushBrush(brush ? *brush : VorelGDI::CFill::GetNull(),
                      brushTransparency ? *brushTransparency : noTransparency);
    context.PushPen(GetEffectiveLineFill(), penTransparency ? *penTransparency : noTransparency,
                    GetEffectiveLineStyle());
}

void DrawObject::PopAttributes(VorelGDI::CRenderContextStack& context) const
{
    // Reverse order of PushAttributes.
    context.PopPen();
    context.PopBrush();
}

int DrawObject::RenderAttributedContent(VorelGDI::CRenderContextStack& context)
{
    PushAttributes(context);
    // The result is kept until the attributes are popped, so the context's stack is balanced
    // whatever RenderContent returns.
    const int result = RenderContent(context);
    PopAttributes(context);
    return result;
}

void DrawObject::RenderHighlight(VorelGDI::CRenderContextStack& context)
{
    // The highlight is an editing aid, so it is left out in every draw mode but the screen's.
    if (context.GetDrawMode() != VorelGDI::CRenderContext::DrawModeScreen)
        return;
    context.PushBrush(VorelGDI::CFillSolid(kHighlightColour, CString(), 255),
                      VorelGDI::CTransparencyFlat(kHighlightTransparency));
    context.Rectangle(GetBBox(true));
    context.PopBrush();
}

void DrawObject::RenderEditorMarker(VorelGDI::CRenderContextStack& context)
{
    if (!m_bInPhotoEditor || context.GetDrawMode() != VorelGDI::CRenderContext::DrawModeScreen)
        return;
    // Drawn first so that the icon lies on top of it.
    RenderHighlight(context);
    // The program's own marker icon, 32 by 32 pixels at the box's top-left.
    static const Kernel::CPtr<VorelGDI::BitmapResource> icon = [] {
        // Runs once, at the first marker drawn; later calls share the loaded icon.
        Kernel::CPtr<VorelGDI::BitmapResource> loaded(new VorelGDI::BitmapResource());
        loaded->Load(kEditorMarkerIcon, CString(u"png"), CString());
        return loaded;
    }();
    const CRect box = GetBBox(true);
    // Converting pixels to logical units keeps the icon at the same size on screen at any zoom.
    const CSize size = context.DPtoLP(CSize(kEditorMarkerPixels, kEditorMarkerPixels));
    const Kernel::CPtr<VorelGDI::CBitmap> bitmap = icon->GetDisplayBitmap();
    if (!bitmap)
        return;
    // The icon can be larger than a small or zoomed-out object; the clip keeps it inside the box.
    context.PushClipArea(box);
    context.DrawBitmap(*bitmap, CRect(box.left, box.top, box.left + size.cx, box.top + size.cy));
    context.PopClipArea();
}

void DrawObject::RenderFrameGuide(VorelGDI::CRenderContextStack& context)
{
    // Only frames on screen need the setting, so other objects skip the lookup.
    if (!IsFrameObject() || context.GetDrawMode() != VorelGDI::CRenderContext::DrawModeScreen)
        return;
    static const CString framesVisibleName(u"Frames Visible");
    // Starts as true, so the guides show when there is no attributes manager to ask.
    bool framesVisible = true;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(framesVisibleName, framesVisible);
    if (!framesVisible)
        return;
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Dash, 1, kFrameGuideColour));
    context.PushBrush(VorelGDI::CSurfaceBrush());
    if (HasClipArea()) {
        // A visible line of the object's own already shows the shape.
        if (GetEffectiveLineStyle().IsNone())
            context.DrawPolyCurve(m_ClipArea);
    } else {
        context.Rectangle(GetBBox(true));
    }
    context.PopBrush();
    context.PopPen();
}

void DrawObject::RenderOutline(VorelGDI::CRenderContextStack& context)
{
    // The outline comes from the object's size and scale, not from its bounding box.
    RECT outline{0, 0, m_Size.cx, m_Size.cy};
    m_Scale.ApplyTo(outline);
    // A clip area replaces the rectangle completely, and the choice of sides is then ignored.
    if (HasClipArea()) {
        context.DrawPolyCurve(m_ClipArea);
        return;
    }
    const int sides = m_nOutlineApply & kAllSides;
    if (sides == kAllSides) {
        context.Rectangle(outline);
        return;
    }
    // Going round: left (bottom-left to top-left), top, right, bottom; side i
    // runs from corner i to corner i + 1.
    const POINT corners[5] = {{outline.left, outline.bottom},
                              {outline.left, outline.top},
                              {outline.right, outline.top},
                              {outline.right, outline.bottom},
                              {outline.left, outline.bottom}};
    const int bits[4] = {kSideLeft, kSideTop, kSideRight, kSideBottom};
    // Adding 4 before the remainder lets side -1 stand for side 3, so the side before the left one
    // is the bottom.
    auto isSet = [&](int i) { return (sides & bits[(i + 4) % 4]) != 0; };
    // Each run of sides that meet is one polyline; a run starts after a
    // side that is not drawn (there is one, as not all are).
    for (int start = 0; start < 4; ++start) {
        // Only the first side of a run starts a line. For left and top (bits 3), start 0 draws
        // three points through the top-left corner, and start 1 is skipped because left is set.
        // Drawing them as one polyline gives a proper join at the corner.
        if (!isSet(start) || isSet(start - 1))
            continue;
        std::vector<POINT> points{corners[start]};
        // i may pass 3, so a run can go on round the bottom-left corner. For left and bottom (bits
        // 9) the run starts at 3 and goes bottom-right, bottom-left, top-left.
        for (int i = start; isSet(i) && static_cast<int>(points.size()) <= 4; ++i)
            points.push_back(corners[(i % 4) + 1]);
        context.Polyline(points.data(), static_cast<int>(points.size()));
    }
}

void DrawObject::MeasureFormMarker(VorelGDI::CRenderContextStack& context)
{
    LOGFONT font = GetDefaultGuiFont();
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfHeight = kMarkerFontHeight;
    context.PushFont(font);
    // Sized for three wide letters rather than for the actual number, so the marker does not
    // change with the number.
    const CSize extent = context.GetTextExtent(CString(u"XXX"));
    context.PopFont();
    CRect marker(0, 0, extent.cx, extent.cy);
    // Takes 250 off each side: an extent of 20000 by 14000 gives a box from (250, 250) to (19750,
    // 13750).
    marker.DeflateRect(kMarkerInset, kMarkerInset);
    m_rcFormMarker = marker;
}

void DrawObject::RenderFormMarker(VorelGDI::CRenderContextStack& context)
{
    if (context.GetDrawMode() != VorelGDI::CRenderContext::DrawModeScreen || m_nFormNumber < 1)
        return;
    // Measured once and then kept; GetVisibleBBox adds the same box to the visible bounds.
    if (::IsRectEmpty(m_rcFormMarker))
        MeasureFormMarker(context);
    const WebFormObjectInfo* info = GetWebFormObjectInfo(false);
    // An object counts as a label only if it can be one and its form info names a next item.
    const bool label = CanBeFormLabel() && info && info->GetLabelNextWebFormItem();
    // Labels swap the two colours and use bold type, which sets them apart from the form items
    // themselves.
    const DWORD outlineColour = label ? ActiveCaptionColour() : CaptionTextColour();
    const DWORD boxColour = label ? CaptionTextColour() : ActiveCaptionColour();
    LOGFONT font = GetDefaultGuiFont();
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfHeight = kMarkerFontHeight;
    font.lfWeight = label ? FW_BOLD : FW_NORMAL;

    const VorelGDI::CTransparencyNone opaque;
    // This brush stays under the box brush and is in force again for the number once that one is
    // popped. The pops have to mirror the pushes for this to work.
    context.PushBrush(VorelGDI::CFillSolid(outlineColour), opaque);
    context.PushFont(font);
    context.PushPen(VorelGDI::CFillSolid(outlineColour), opaque, VorelGDI::CLineStyleSolid(kMarkerPenWidth));
    context.PushBrush(VorelGDI::CFillSolid(boxColour), opaque);
    context.Rectangle(m_rcFormMarker);
    context.PopBrush();
    context.PopPen();
    const CRect marker(m_rcFormMarker);
    CString number;
    number.Format(u"%d", m_nFormNumber);
    // Centred both ways on the marker's middle, so numbers of different length stay in the box's
    // centre.
    context.TextOutW(marker.CenterPoint(), number,
                     VorelGDI::CRenderContextStack::AlignCentre | VorelGDI::CRenderContextStack::AlignMiddle);
    context.PopFont();
    context.PopBrush();
}

bool DrawObject::DrawFeedbackOutline(VorelGDI::CRenderContextStack& context)
{
    // Passes the call down to the child drawables and ignores their results; the base itself draws
    // nothing and returns false.
    ForEachChildDrawObject(this, [&context](DrawObject* child) { child->DrawFeedbackOutline(context); });
    return false;
}

// The base has no content of its own; 0 matches what Render returns when nothing was aborted.
int DrawObject::RenderContent(VorelGDI::CRenderContextStack&)
{
    return 0;
}
