#pragma once

class CLayerEffects;
class DrawObject;

// The layer-effects part of every drawable: the set of effects (shadows,
// glows, bevels ...) the object carries, the resolution they are computed
// at and the state of their cached rendering. It has its own virtual table
// so that other owners (the effects dialog's preview) can stand in for a
// drawable.
//
// The effects set itself comes from the raster engine; until an owner has
// been given one it holds none, and nothing counts as enabled.
class DrawEffect
{
public:
    DrawEffect() = default;
    DrawEffect(const DrawEffect&) = delete;
    DrawEffect& operator=(const DrawEffect&) = delete;
    virtual ~DrawEffect();

    // The drawable whose effects these are.
    virtual const DrawObject* GetOwner() const = 0;
    virtual DrawObject* GetOwner() = 0;
    // Pixels per inch at which the effects are computed (96 by default).
    virtual int GetResolution() const;
    virtual void SetResolution(int resolution);
    // When not 0, replaces the resolution at the next build (printing and
    // export set it).
    virtual void SetPendingResolution(int resolution);
    // Drops the cached effect rendering.
    virtual void InvalidateEffects(bool force);

    // Whether the part already holds an effects set.
    bool HasEffectsObject() const { return m_pEffects != nullptr; }
    // An effects set exists and at least one of its effects is on.
    bool HasEnabledEffects() const;

    int GetPendingResolution() const { return m_nPendingResolution; }
    bool IsEffectBitmapValid() const { return m_bBitmapValid; }
    bool IsKeepInput() const { return m_bKeepInput; }

    // Copies the resolution (not the pending one, not keep-input) and drops
    // this part's cached rendering.
    void CopyFrom(const DrawEffect& other);

private:
    int m_nResolution = 96;
    int m_nPendingResolution = 0;
    // Not owned yet: nothing can put a set here before the raster engine
    // exists, and that engine brings its creation and deletion.
    CLayerEffects* m_pEffects = nullptr;
    bool m_bBitmapValid = false;
    bool m_bDrawObjectOver = false;
    bool m_bKeepInput = false;
};
