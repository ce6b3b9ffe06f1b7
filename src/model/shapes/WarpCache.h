#pragma once

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"

#include <vector>

class DrawObject;
class V2DLtGeneral;
class WarpObject;

namespace VorelGDI {
class CRenderContextStack;
}

// What a picture inside warp objects keeps: its bitmap bent through the
// meshes of every enclosing warp object whose mesh bends bitmaps, innermost
// first, at the size the current drawing needs. Pictures cannot be bent
// point by point; they draw the bent bitmap over the bent box instead.
class WarpCache
{
public:
    WarpCache() = default;
    WarpCache(const WarpCache&) = delete;
    WarpCache& operator=(const WarpCache&) = delete;
    virtual ~WarpCache();

    // The picture holding the cache.
    virtual DrawObject* GetCacheOwner() = 0;
    // The object whose bounds are marked stale when the cache drops.
    virtual DrawObject* GetInvalidationTarget() { return GetCacheOwner(); }
    // The bitmap bent for drawing in the context, made again when forced or
    // when the cached one is smaller than the drawing needs; null (and the
    // cache emptied) without a context or bitmap, or when no enclosing warp
    // object bends bitmaps.
    virtual const VorelGDI::CLtBitmap* GetWarpedBitmap(const VorelGDI::CLtBitmap* bitmap,
                                                       VorelGDI::CRenderContextStack* context, bool force);

    // Draws a bent bitmap over the bent box, clipped to the bent outline;
    // false when there is none to draw.
    bool DrawWarpedBitmap(VorelGDI::CRenderContextStack& context, const VorelGDI::CLtBitmap* warped) const;

    // Drops the bent bitmap and marks the target's bounds stale.
    void InvalidateWarpCache();

    // The bent box in the owner's coordinates (empty when there is none).
    const CRect& GetWarpedBBox() const { return m_rcWarpedBBox; }
    // The picture's outline as the last mesh bent it, in the owner's
    // coordinates: what the bent bitmap is clipped to.
    const std::vector<CPoint>& GetWarpedOutline() const { return m_WarpedOutline; }
    int GetWarpedWidth() const { return m_nWidth; }
    int GetWarpedHeight() const { return m_nHeight; }

    // The nearest warp object above the object, or null.
    static WarpObject* FindWarpAncestor(DrawObject* object);
    // The map of the object's coordinates into the warp object's, as they
    // are drawn: a warp object draws its content without the content's own
    // transform.
    static V2DLtGeneral TransformToWarp(DrawObject* object, const WarpObject* warp);

private:
    void Empty();

    Kernel::CPtr<VorelGDI::CLtBitmap> m_pBitmap;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CRect m_rcWarpedBBox;
    std::vector<CPoint> m_WarpedOutline;
};
