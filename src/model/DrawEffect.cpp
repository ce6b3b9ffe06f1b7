#include "model/DrawEffect.h"

DrawEffect::~DrawEffect() = default;

int DrawEffect::GetResolution() const
{
    return m_nResolution;
}

void DrawEffect::SetResolution(int resolution)
{
    m_nResolution = resolution;
}

void DrawEffect::SetPendingResolution(int resolution)
{
    m_nPendingResolution = resolution;
}

void DrawEffect::InvalidateEffects(bool /*force*/)
{
    // The input of an effects set is dropped here once sets exist.
    m_bBitmapValid = false;
}

bool DrawEffect::HasEnabledEffects() const
{
    // Without a set nothing is enabled. No set can exist before the raster
    // engine does; asking the set is added with it.
    return false;
}

void DrawEffect::CopyFrom(const DrawEffect& other)
{
    if (&other == this)
        return;
    m_nResolution = other.m_nResolution;
    m_bBitmapValid = false;
    m_bDrawObjectOver = false;
    InvalidateEffects(true);
}
