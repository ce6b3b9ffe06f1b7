#include "platform/raster/CBlurredAlphaEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"

IMPLEMENT_DYNAMIC(CBlurredAlphaEffect, CBlendedEffect)

void CBlurredAlphaEffect::SetIntensity(double intensity)
{
    if (std::isfinite(intensity))
        m_dIntensity = std::clamp(intensity, c_dMinIntensity, c_dMaxIntensity);
}

void CBlurredAlphaEffect::SetRadius(double radius)
{
    if (IsLength(radius))
        m_dRadius = radius;
}

bool CBlurredAlphaEffect::IsEqual(const CLayerEffect& other) const
{
    if (!CBlendedEffect::IsEqual(other))
        return false;
    const auto& o = static_cast<const CBlurredAlphaEffect&>(other);
    return m_dIntensity == o.m_dIntensity && m_dRadius == o.m_dRadius;
}

void CBlurredAlphaEffect::ScaleBy(const V2DLtScale& scale, CLayerEffects* owner)
{
    CBlendedEffect::ScaleBy(scale, owner);
    SetRadius(m_dRadius * ScaleFactor(scale));
}

void CBlurredAlphaEffect::SerializeFields(CArchive& ar)
{
    CBlendedEffect::SerializeFields(ar);
    VCFF::Serialize(ar, m_dIntensity);
    VCFF::Serialize(ar, m_dRadius);
}

bool CBlurredAlphaEffect::ExchangeFields(PropertyExchange& ex)
{
    return CBlendedEffect::ExchangeFields(ex) &&
           VorelGDI::Props::Exchange(ex, u"Intensity", m_dIntensity, DefaultIntensity()) &&
           VorelGDI::Props::Exchange(ex, u"Radius", m_dRadius, DefaultRadius());
}

bool CBlurredAlphaEffect::IsValid() const
{
    return CBlendedEffect::IsValid() && m_dIntensity >= c_dMinIntensity && m_dIntensity <= c_dMaxIntensity &&
           IsLength(m_dRadius);
}

void CBlurredAlphaEffect::BlurAndStrengthen(CAlphaMask& mask, double scale) const
{
    CAlphaBlur::Blur(mask, ToPixels(m_dRadius, scale));
    mask.Amplify(m_dIntensity);
}

void CBlurredAlphaEffect::PaintCoverage(const CEffectInput& input, int pad, QImage& canvas,
                                        QPoint canvasOrigin, QPoint offset) const
{
    const CAlphaMask& blurred = input.BlurredCoverage(ToPixels(m_dRadius, input.Scale()), pad);
    // Moving the canvas the other way moves the mask without copying it.
    const QPoint at = canvasOrigin - offset;
    if (m_dIntensity == 1.0) {
        CEffectBlend::PaintMask(canvas, at, blurred, GetColour(), GetOpacity(), GetBlendMode(), false);
        return;
    }
    CAlphaMask mask = blurred;
    mask.Amplify(m_dIntensity);
    CEffectBlend::PaintMask(canvas, at, mask, GetColour(), GetOpacity(), GetBlendMode(), false);
}
