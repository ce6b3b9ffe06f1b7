// The drawable's boxes and their invalidation, its transforms up the tree,
// its clip area and wrap outline, and its default ports.

#include "model/DrawObject.h"

#include <algorithm>

#include "model/DrawObjectInternal.h"
#include "model/IDornelView.h"
#include "model/ModelClock.h"
#include "model/connect/Port.h"
#include "model/TreeChanges.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurveD.h"

using DrawObjectInternal::AsDrawObject;
using DrawObjectInternal::ForEachChildDrawObject;

namespace {

V2DCurve RectCurve(const RECT& rect)
{
    V2DCurve curve;
    curve.AddRect(rect);
    return curve;
}

} // namespace

// ---------------------------------------------------------------- boxes

CRect DrawObject::GetWorldBBox()
{
    // The object's own box goes through its local transform and those of all its ancestors. A
    // mirroring transform can leave left greater than right, hence the Normalized at the end.
    RECT box = GetBBox(true);
    GetWorldTransform().ApplyTo(box);
    return VCRect(box).Normalized();
}

// Only the object's own local transform is applied here, not those of its ancestors. Without a
// view the result stays in the units the transform gives.
CRect DrawObject::GetViewBBox(const IDornelView* view)
{
    RECT box = GetBBox(true);
    GetLocalTransform().ApplyTo(box);
    return view ? view->DocToView(CRect(box)) : CRect(box);
}

// Works the boxes out on demand: invalidation only clears m_bBoundsValid, and the first getter
// called afterwards pays for the recalculation. The other box getters call this one while they
// hold m_Lock, so the lock has to be re-entrant.
VCRect DrawObject::GetBBox(bool normalise)
{
    // Read under the lock too: another thread may be working the boxes out
    // again after an invalidation, and rewrites them from zero as it does.
    VCCriticalSectionLocker lock(m_Lock);
    if (!m_bBoundsValid) {
        RecalcBoundingBoxes();
        // Ports are rebuilt at once only on the user interface thread. Any other thread just marks
        // them stale.
        if (IsUserInterfaceThread())
            RebuildPorts();
        else
            MarkPortsStale();
        // An empty path or base box falls back to the bounding box. Both must be settled before
        // the visible box, which is built from the base box.
        if (m_rcPathBBox.Normalized().IsRectEmpty())
            m_rcPathBBox = m_rcBBox;
        if (m_rcBaseBBox.Normalized().IsRectEmpty())
            m_rcBaseBBox = m_rcBBox;
        // Effects of an object without pixels add nothing; asking them would
        // ask for these bounds again while they are still not valid.
        const bool hasPixels = !m_rcBaseBBox.Normalized().IsRectEmpty();
        // An empty visible box is derived from the base box and its effects. One that is already
        // filled only grows, and only if effects are enabled.
        if (m_rcVisibleBBox.Normalized().IsRectEmpty())
            m_rcVisibleBBox = hasPixels ? GetEffectBounds(m_rcBaseBBox) : m_rcBaseBBox;
        else if (hasPixels && HasEnabledEffects())
            m_rcVisibleBBox.Union(GetEffectBounds(m_rcBaseBBox));
    }
    return normalise ? m_rcBBox.Normalized() : m_rcBBox;
}

VCRect DrawObject::GetPathBBox(bool normalise)
{
    VCCriticalSectionLocker lock(m_Lock);
    // GetBBox is called for its side effect of filling all four boxes. The lock stays held until
    // the field has been read, so no other thread using it can reset the box in between.
    if (!m_bBoundsValid)
        GetBBox(false);
    return normalise ? m_rcPathBBox.Normalized() : m_rcPathBBox;
}

VCRect DrawObject::GetBaseBBox(bool normalise)
{
    VCCriticalSectionLocker lock(m_Lock);
    if (!m_bBoundsValid)
        GetBBox(false);
    return normalise ? m_rcBaseBBox.Normalized() : m_rcBaseBBox;
}

VCRect DrawObject::GetVisibleBBox(bool normalise)
{
    VCCriticalSectionLocker lock(m_Lock);
    if (!m_bBoundsValid)
        GetBBox(false);
    // A numbered form object also shows a marker, which has to count as visible or repaints would
    // miss it. The marker box is filled in when the marker is first drawn.
    if (m_nFormNumber >= 1) {
        VCRect box = m_rcVisibleBBox;
        box.Union(m_rcFormMarker);
        return box;
    }
    return normalise ? m_rcVisibleBBox.Normalized() : m_rcVisibleBBox;
}

// Grows the visible box until it overhangs the bounding box equally on opposite sides, so both
// share a centre. With a bounding box from 0 to 100 and a visible one from -10 to 130, the
// overhangs are 10 and 30; left becomes -30 and both centres lie at 50.
VCRect DrawObject::GetSymmetricVisibleBBox()
{
    const VCRect b = GetBBox(true);
    const VCRect v = GetVisibleBBox(true);
    const LONG left = b.left - v.left;
    const LONG right = v.right - b.right;
    const LONG top = b.top - v.top;
    const LONG bottom = v.bottom - b.bottom;
    VCRect result = v;
    if (left > right)
        result.right = b.right + left;
    else if (left < right)
        result.left = b.left - right;
    if (top > bottom)
        result.bottom = b.bottom + top;
    else if (top < bottom)
        result.top = b.top - bottom;
    return result;
}

// Joins the children's boxes, mapped into this object's coordinates. Asking a child for its box
// brings that child's subtree up to date first. Without child drawables all four boxes stay zero.
void DrawObject::RecalcBoundingBoxes()
{
    m_rcBBox = m_rcPathBBox = m_rcVisibleBBox = m_rcBaseBBox = VCRect(0, 0, 0, 0);
    ForEachChildDrawObject(this, [this](DrawObject* child) {
        const V2DLtGeneral transform = child->GetLocalTransform();
        // The box comes in by value, so the transform changes only this copy. Normalizing keeps a
        // mirrored child from handing a reversed rectangle to Union.
        auto mapped = [&transform](RECT box) {
            transform.ApplyTo(box);
            return VCRect(box).Normalized();
        };
        m_rcBBox.Union(mapped(child->GetBBox(true)));
        m_rcPathBBox.Union(mapped(child->GetPathBBox(true)));
        m_rcVisibleBBox.Union(mapped(child->GetVisibleBBox(true)));
        m_rcBaseBBox.Union(mapped(child->GetBaseBBox(true)));
        child->RecalcPortBounds();
    });
    m_bBoundsValid = true;
}

// Takes ready-made boxes and marks them valid, so the next getter runs no recalculation and no
// port rebuild. The path box is not among those set.
void DrawObject::SetBounds(const VCRect& bounding, const VCRect& base, const VCRect& visible)
{
    m_rcBBox = bounding;
    m_rcBaseBBox = base;
    m_rcVisibleBBox = visible;
    m_bBoundsValid = true;
}

// Clears the flag on this object and each ancestor drawable. Children keep theirs, because their
// boxes are in their own coordinates and do not depend on the parent.
void DrawObject::InvalidateBounds(int delay)
{
    TreeChanges::Note();
    // The containers' bounds hold this object's; the preview walk climbs
    // to the spread by itself, so it runs once rather than once per level.
    for (DrawObject* object = this; object; object = object->GetParentDrawObject())
        object->m_bBoundsValid = false;
    InvalidatePreview(delay);
}

// The narrower variant: ancestors keep their valid flags and no preview is marked stale. Only the
// effects of this object and of its direct parent are invalidated.
void DrawObject::InvalidateOwnBounds()
{
    TreeChanges::Note();
    m_bBoundsValid = false;
    InvalidateEffects(false);
    if (DrawObject* parent = GetParentDrawObject())
        parent->InvalidateEffects(false);
}

void DrawObject::InvalidatePreview(int delay)
{
    m_bPreviewUpToDate = false;
    // The preview may not be redrawn before this time unless forced. At clock 5000 with a delay of
    // 200, UpdatePreview waits until 5200; a further call sets the time anew. Negative delays
    // count as 0.
    m_nPreviewNotBefore = ModelClock::Now() + static_cast<std::uint64_t>(std::max(delay, 0));
    InvalidateEffects(false);
    if (m_Attributes.m_pBackDecoration)
        m_Attributes.m_pBackDecoration->InvalidatePreview(delay);
    if (m_Attributes.m_pFrontDecoration)
        m_Attributes.m_pFrontDecoration->InvalidatePreview(delay);
    // Climbs to the root, which UpdatePreview relies on: it starts at the top and goes down only
    // through objects that are marked stale.
    if (DrawObject* parent = GetParentDrawObject())
        parent->InvalidatePreview(delay);
}

DrawObject* DrawObject::UpdatePreviewIfDue()
{
    return UpdatePreview(GetResolution(), false);
}

V2DLtGeneral DrawObject::GetLocalTransform() const
{
    V2DLtGeneral transform = m_Transform;
    // The bottom offset is not part of m_Transform but added on each call, and only directly under
    // a Layer without an inner spread. ApplyTransform has to take it out again before it stores a
    // result.
    if (m_bAttachedToBottom && m_nBottomOffset != 0) {
        const DrawObject* parent = GetParentDrawObject();
        if (parent && IsKindOfNamed(parent, "Layer") && !parent->GetInnerSpread())
            transform += V2DLtTranslate(0, m_nBottomOffset);
    }
    return transform;
}

// Composes from the inside out: first the object's own transform, then each ancestor's. The order
// matters, since transforms do not commute in general.
V2DLtGeneral DrawObject::GetWorldTransform() const
{
    V2DLtGeneral transform = GetLocalTransform();
    // Layers and spreads seldom move what they hold: composing with their
    // identity would change nothing.
    for (const Tree* node = GetParent(); node; node = node->GetParent()) {
        if (const DrawObject* ancestor = AsDrawObject(node))
            if (const V2DLtGeneral local = ancestor->GetLocalTransform(); !local.IsIdentity())
                transform += local;
    }
    return transform;
}

void DrawObject::SetClipArea(const V2DPolyCurve& curve, bool fromWrap)
{
    m_ClipArea = curve;
    m_bClipFromWrap = fromWrap;
}

void DrawObject::SetClipAreaFromDoubleCurve(const V2DPolyCurveD& curve, bool fromWrap)
{
    SetClipArea(curve.ToPolyCurve(&m_Scale), fromWrap);
}

void DrawObject::SetClipFeather(int feather)
{
    m_nClipFeather = feather;
}

bool DrawObject::IsClipFromWrap() const
{
    return m_bClipFromWrap;
}

bool DrawObject::HasClipArea() const
{
    return m_ClipArea.HasPoints();
}

// ---------------------------------------------------------------- wrap and clip

void DrawObject::RecalcWrapOutline()
{
    // A custom outline is kept as it is; only an automatic one is worked out again.
    if (m_bCustomWrapOutline)
        return;
    V2DPolyCurve& outline = m_WrapOutline.GetOutline();
    outline.DeleteAll();
    if (m_WrapOutline.IsNoWrap())
        return;
    // With decorations the text wraps around the whole bounding box rather than the object's own
    // curves.
    if (m_Attributes.m_pFrontDecoration || m_Attributes.m_pBackDecoration) {
        outline.AddCurve(RectCurve(GetBBox(true)));
        return;
    }
    V2DPolyCurve curves;
    GetOutlineCurves(curves);
    if (curves.GetCount() == 0)
        outline.AddCurve(RectCurve(GetBBox(true)));
    else
        outline = curves;
}

void DrawObject::SetCustomWrapOutline(const WrapOutline& outline)
{
    SetWrapOutline(outline, true);
}

void DrawObject::SetWrapOutline(const WrapOutline& outline, bool custom)
{
    m_WrapOutline = outline;
    m_bCustomWrapOutline = custom;
}

// Unlike the overload with two arguments, this leaves the custom flag as it was.
void DrawObject::SetWrapOutline(const WrapOutline& outline)
{
    m_WrapOutline = outline;
}

void DrawObject::SetCropToWrap(bool on)
{
    m_bCropToWrap = on;
    // Switching on takes the wrap outline as clip area. Switching off only clears the flag and
    // leaves the clip area in place.
    if (on && !m_WrapOutline.IsNoWrap()) {
        m_ClipArea = m_WrapOutline.GetOutline();
        m_bClipFromWrap = true;
        InvalidateBounds(InvalidateDelay);
    }
}

void DrawObject::SetWrapOutlineRect(const CRect& rect, LONG wrapStyle, LONG wrapToSide)
{
    m_WrapOutline.SetBorders(rect);
    m_WrapOutline.SetWrapStyle(wrapStyle);
    m_WrapOutline.SetWrapToSide(wrapToSide);
    // Style 0 gives up a custom outline, so the recalculation below may replace it. The style has
    // to be set first, because that recalculation asks the outline whether it wraps at all.
    if (wrapStyle == 0)
        m_bCustomWrapOutline = false;
    RecalcWrapOutline();
}

void DrawObject::GetOutlineCurves(V2DPolyCurve& curves)
{
    curves.AddCurve(RectCurve(GetBBox(true)));
}

// Clears the list first and uses the base box, whereas GetOutlineCurves appends the bounding box
// to what is there.
void DrawObject::GetCurves(V2DPolyCurve& curves)
{
    curves.DeleteAll();
    curves.AddCurve(RectCurve(GetBaseBBox(true)));
}

// ---------------------------------------------------------------- ports

void DrawObject::TransformPorts(const V2DLtGeneral& transform)
{
    Connectable::TransformPorts(transform);
    ForEachChildDrawObject(this, [&transform](DrawObject* child) { child->TransformPorts(transform); });
}

void DrawObject::RebuildPorts()
{
    // GetBBox calls this with the same lock already held.
    VCCriticalSectionLocker lock(m_Lock);
    PortArray ports;
    CreatePorts(ports);
    ReplaceDefaultPorts(ports);
}

// Puts one port at the middle of each side, in the order top, bottom, left, right. A path box from
// (0, 0) to (200, 100) gives (100, 0), (100, 100), (0, 50) and (200, 50).
void DrawObject::AddDefaultPorts(PortArray& ports)
{
    const VCRect box = GetPathBBox(true);
    const CPoint centre = box.CenterPoint();
    ports.append(new Port(this, CPoint(centre.x, box.top)));
    ports.append(new Port(this, CPoint(centre.x, box.bottom)));
    ports.append(new Port(this, CPoint(box.left, centre.y)));
    ports.append(new Port(this, CPoint(box.right, centre.y)));
}
