#include "model/DrawEffect.h"

#include "platform/raster/CLayerEffects.h"

DrawEffect::~DrawEffect()
{
    delete m_pEffects;
}

CLayerEffects* DrawEffect::GetEffects(bool create)
{
    if (!m_pEffects && create)
        m_pEffects = new CLayerEffects;
    return m_pEffects;
}

void DrawEffect::CleanEffects(bool force)
{
    if (m_pEffects)
        m_pEffects->Clean();
    InvalidateEffects(force);
}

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
    return m_pEffects && m_pEffects->IsAnyEnabled();
}

void DrawEffect::CopyFrom(const DrawEffect& other)
{
    if (&other == this)
        return;
    m_nResolution = other.m_nResolution;
    m_bBitmapValid = false;
    m_bDrawObjectOver = false;
    InvalidateEffects(true);
    if (other.HasEnabledEffects())
        *GetEffects(true) = *other.m_pEffects;
    else if (HasEnabledEffects())
        m_pEffects->Clear();
}
