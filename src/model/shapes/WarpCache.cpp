/*
 * Bends a picture's bitmap through the warp objects around it and keeps the result for later
 * drawings. GetWarpedBitmap climbs from the innermost warp outwards, feeding each pass the bitmap
 * and box of the pass before, and leaves behind the bent box and outline. DrawWarpedBitmap reads
 * those two, so it must follow the GetWarpedBitmap call whose bitmap it is given.
 * InvalidateWarpCache drops the result, which makes the next request bend anew.
 */
#include "model/shapes/WarpCache.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/shapes/WarpObject.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"

namespace {
// The value the point form of the meshes divides bent edges to.
constexpr double kBendTolerance = 10.0;

WarpObject* AsWarp(Tree* node)
{
    return node && node->IsKindOf(RUNTIME_CLASS(WarpObject)) ? static_cast<WarpObject*>(node) : nullptr;
}
} // namespace

WarpCache::~WarpCache() = default;

// The search starts at the parent, so passing a warp object gives the next one out;
// GetWarpedBitmap climbs through nested warps this way.
WarpObject* WarpCache::FindWarpAncestor(DrawObject* object)
{
    for (Tree* node = object ? object->GetParent() : nullptr; node; node = node->GetParent())
        if (WarpObject* warp = AsWarp(node))
            return warp;
    return nullptr;
}

V2DLtGeneral WarpCache::TransformToWarp(DrawObject* object, const WarpObject* warp)
{
    // Adds up the local transforms from the object upwards, stopping below the warp. With a
    // picture in a group in the warp, the picture's transform is added but the group's is left
    // out, since its parent is a warp.
    V2DLtGeneral transform;
    for (Tree* node = object; node && node != warp; node = node->GetParent()) {
        Tree* parent = node->GetParent();
        if (!parent || !node->IsKindOf(RUNTIME_CLASS(DrawObject)))
            break;
        // The content of a warp object is drawn in the warp's coordinates.
        if (!AsWarp(parent))
            transform += static_cast<DrawObject*>(node)->GetLocalTransform();
    }
    return transform;
}

void WarpCache::Empty()
{
    m_pBitmap = nullptr;
    m_nWidth = m_nHeight = 0;
    m_rcWarpedBBox = CRect();
    m_WarpedOutline.clear();
}

void WarpCache::InvalidateWarpCache()
{
    // The sizes may stay: without a bitmap GetWarpedBitmap does not look at them.
    m_pBitmap = nullptr;
    m_rcWarpedBBox = CRect();
    m_WarpedOutline.clear();
    if (DrawObject* target = GetInvalidationTarget())
        target->InvalidateBounds(DrawObject::InvalidateDelay);
}

const VorelGDI::CLtBitmap* WarpCache::GetWarpedBitmap(const VorelGDI::CLtBitmap* bitmap,
                                                      VorelGDI::CRenderContextStack* context, bool force)
{
    DrawObject* owner = GetCacheOwner();
    WarpObject* nearest = FindWarpAncestor(owner);
    if (!context || !bitmap || !bitmap->IsValid() || !nearest || !nearest->GetMesh() ||
        !nearest->GetMesh()->GetBitmapWarp()) {
        Empty();
        return nullptr;
    }
    const CRect base = owner->GetBaseBBox(true);
    if (base.Width() <= 0 || base.Height() <= 0) {
        Empty();
        return nullptr;
    }
    // The size the drawing needs, never more than the bitmap holds.
    const CRect device = VorelGDI::CWarpMesh::ApplyToMaxRect(context->GetRasterTransform(), base);
    const int needWidth = std::min(device.Width(), bitmap->GetWidth());
    const int needHeight = std::min(device.Height(), bitmap->GetHeight());
    // With a base drawn 800 pixels wide and a bitmap of 600, the need is 600, and a cached 600
    // then serves smaller drawings too. Only the size is compared here, so a changed bitmap, mesh
    // or transform needs force or InvalidateWarpCache.
    if (m_pBitmap && !force && m_nWidth >= needWidth && m_nHeight >= needHeight)
        return m_pBitmap.get();
    m_pBitmap = nullptr;
    m_nWidth = needWidth;
    m_nHeight = needHeight;
    if (needWidth <= 0 || needHeight <= 0)
        return nullptr;

    // Pixels per unit of the owner, the same for each pass: 500 pixels for a base 2000 wide give
    // 0.25.
    const V2DLtGeneral scale =
        V2DLtScale(double(needWidth) / base.Width(), double(needHeight) / base.Height());
    Kernel::CPtr<VorelGDI::CLtBitmap> current;
    CRect from = base;
    for (WarpObject* warp = nearest; warp; warp = FindWarpAncestor(warp)) {
        const VorelGDI::CWarpMesh* mesh = warp->GetMesh();
        if (!mesh || !mesh->GetBitmapWarp())
            continue;
        // Each mesh works in its own warp's coordinates, which its content
        // box was laid over when it was last drawn or read.
        VorelGDI::CWarpMesh fitted(*mesh);
        fitted.SetResampler(mesh->GetResampler());
        fitted.SetSrcBBox(warp->GetContentBox(), true);
        const V2DLtGeneral local = TransformToWarp(owner, warp);
        const V2DLtGeneral back = local.GetInverse();
        // The corners go into the warp's coordinates, are bent there and come back into the
        // owner's. Bending may add points along the edges, so the size is read again afterwards.
        std::vector<CPoint> corners{{from.left, from.top}, {from.right, from.top}, {from.right, from.bottom},
                                    {from.left, from.bottom}};
        local.ApplyTo(corners.data(), static_cast<int>(corners.size()));
        fitted.ApplyTo(corners, nullptr, kBendTolerance);
        back.ApplyTo(corners.data(), static_cast<int>(corners.size()));
        // Starts from a real corner; an empty rectangle would pull the origin into the box.
        CRect bent(corners[0], corners[0]);
        for (const CPoint& p : corners) {
            bent.left = std::min(bent.left, p.x);
            bent.top = std::min(bent.top, p.y);
            bent.right = std::max(bent.right, p.x);
            bent.bottom = std::max(bent.bottom, p.y);
        }
        Kernel::CPtr<VorelGDI::CLtBitmap> warped =
            fitted.ApplyTo(current ? *current : *bitmap, from, bent, scale, local);
        // One failed pass discards everything, because the box and outline may already be those of
        // an inner pass.
        if (!warped) {
            Empty();
            return nullptr;
        }
        current = warped;
        from = bent;
        m_rcWarpedBBox = bent;
        m_WarpedOutline = std::move(corners);
    }
    m_pBitmap = current;
    return m_pBitmap.get();
}

bool WarpCache::DrawWarpedBitmap(VorelGDI::CRenderContextStack& context, const VorelGDI::CLtBitmap* warped) const
{
    if (!warped || m_rcWarpedBBox.IsRectEmpty())
        return false;
    // The bitmap is already bent: no mesh may bend it again.
    context.PushMesh(nullptr);
    // Fewer than three points enclose no area to clip to.
    const bool clipped = m_WarpedOutline.size() >= 3;
    if (clipped)
        context.PushClipArea(m_WarpedOutline.data(), static_cast<int>(m_WarpedOutline.size()));
    context.DrawBitmap(*warped, m_rcWarpedBBox);
    if (clipped)
        context.PopClipArea();
    context.PopMesh();
    return true;
}
