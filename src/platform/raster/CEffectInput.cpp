/*
 * Caches blurred coverage masks by radius and pad. A match needs exactly equal values, so radii
 * that differ only by rounding get separate masks.
 */
#include "platform/raster/CEffectInput.h"

#include "platform/raster/CAlphaBlur.h"

const CAlphaMask& CEffectInput::BlurredCoverage(double radius, int pad) const
{
    for (const Blurred& b : m_blurred)
        if (b.m_radius == radius && b.m_pad == pad)
            return b.m_mask;
    CAlphaMask mask = CAlphaMask::FromImage(m_object, m_origin, pad, false);
    CAlphaBlur::Blur(mask, radius);
    m_blurred.push_back(Blurred{radius, pad, std::move(mask)});
    return m_blurred.back().m_mask;
}
