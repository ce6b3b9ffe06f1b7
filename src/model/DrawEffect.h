#pragma once

#include <memory>

#include "platform/common/threads/VCCriticalSection.h"
#include "platform/common/VCRect.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/CPtr.h"

class CArchive;
class CLayerEffects;
class DrawObject;
class IClassProperty;
class V2DLtScale;

namespace VorelGDI {
class CLtBitmap;
class CRenderContextStack;
} // namespace VorelGDI

// The layer-effects part of every drawable: the set of effects (shadows,
// glows, bevels ...) the object carries, the resolution they are computed
// at and the cached bitmap of the effects. It has its own virtual table so
// that other owners (the effects dialog's preview) can stand in for a
// drawable.
//
// Effect sizes are pixels at 96 pixels per inch; a set computed at another
// resolution is scaled by resolution / 96.
class DrawEffect
{
public:
    DrawEffect();
    DrawEffect(const DrawEffect&) = delete;
    DrawEffect& operator=(const DrawEffect&) = delete;
    virtual ~DrawEffect();

    // The effects set; with create an empty one is made when there is none.
    CLayerEffects* GetEffects(bool create);
    const CLayerEffects* GetEffects() const { return m_pEffects.get(); }
    // Deletes the effects set, so the part holds none again, and drops the
    // cached rendering.
    void ReleaseEffects();

    // Draws the owner with its effects and answers 2; answers 0 and draws
    // nothing when no effect is enabled. Holds the part's lock.
    virtual int RenderEffects(VorelGDI::CRenderContextStack& context);
    // The drawable whose effects these are.
    virtual const DrawObject* GetOwner() const = 0;
    virtual DrawObject* GetOwner() = 0;
    // Brings the effects' scale to GetResolution() / 96.
    virtual void SyncEffectScale();
    // Pixels per inch at which the effects are computed (96 by default).
    virtual int GetResolution() const;
    // The rectangle (document units, owner's coordinates) grown by what the
    // enabled effects paint outside it; the rectangle itself when none is.
    virtual VCRect GetEffectBounds(const RECT& rect);
    // Drops the set's prepared input unless it is kept (force overrides).
    virtual void CleanEffects(bool force);
    virtual void SetResolution(int resolution);
    // When not 0, replaces the resolution at the next build (printing and
    // export set it).
    virtual void SetPendingResolution(int resolution);
    // Drops the effect bitmap, and the prepared input unless it is kept.
    virtual void InvalidateEffects(bool force);
    // Scales the effects' lengths with their object.
    virtual void ScaleEffects(const V2DLtScale& scale);
    // Where the effect bitmap is drawn: the owner's normalised visible box.
    virtual VCRect GetOwnerVisibleBBox();
    // The owner's content alone in a new 32-bit bitmap the size of its base
    // box at GetResolution(); null for an empty box.
    virtual Kernel::CPtr<VorelGDI::CLtBitmap> RenderObjectBitmap();

    // Whether the part already holds an effects set.
    bool HasEffectsObject() const { return m_pEffects != nullptr; }
    // An effects set exists and at least one of its effects is on.
    bool HasEnabledEffects() const;
    // An effects set exists and one of its enabled effects paints on the object.
    bool HasInnerEffects() const;
    // While set, the prepared input survives builds and invalidations;
    // clearing it cleans the input at once.
    void SetKeepInput(bool keep);
    // Idle rebuild at the resolution: true when there were effects to build.
    bool UpdateEffectsPreview(int resolution);
    // The map of the owner's normalised base box onto its pixel rectangle
    // (0, 0, w, h) at GetResolution(); the identity for an empty box.
    V2DLtGeneral GetEffectTransform();
    // Rebuilds the effect bitmap from the owner's rendering (taking over a
    // pending resolution first); on failure the bitmap stays invalid.
    void BuildEffectBitmap();

    // Archive form, written inside the drawable's: schema 1, a bool "has
    // enabled effects", the set when true, the resolution as a word.
    void SerializeEffects(CArchive& ar);
    // Named properties "DPI" and "Effects" (the latter only with enabled
    // effects). Reading without "Effects" clears enabled effects.
    bool GetEffectProperties(IClassProperty* node);
    bool SetEffectProperties(IClassProperty* node);

    int GetPendingResolution() const { return m_nPendingResolution; }
    bool IsEffectBitmapValid() const { return m_bBitmapValid; }
    bool IsDrawObjectOver() const { return m_bDrawObjectOver; }
    bool IsKeepInput() const { return m_bKeepInput; }
    // The result of the last successful build, in pixels of the effects'
    // visible area; null while invalid.
    Kernel::CPtr<VorelGDI::CLtBitmap> GetEffectBitmap() const;

    // Copies the resolution (not the pending one, not keep-input) and the
    // other's effects when it has any enabled (else clears this part's), and
    // drops this part's cached rendering.
    void CopyFrom(const DrawEffect& other);

    // The pixel extent of a document extent at a resolution: round-to-even
    // of resolution * extent / 72000 + 0.5.
    static int PixelExtent(int extent, int resolution);

private:
    // The owner's normalised base box and its pixel extents at
    // GetResolution(); false when it has no pixels.
    bool GetEffectBox(VCRect& box, int& width, int& height);

    int m_nResolution = 96;
    int m_nPendingResolution = 0;
    // Owned.
    std::unique_ptr<CLayerEffects> m_pEffects;
    bool m_bBitmapValid = false;
    bool m_bDrawObjectOver = false;
    bool m_bKeepInput = false;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pEffectBitmap;
    // Held while the effect bitmap is built or drawn.
    VCCriticalSection m_EffectLock;
};
