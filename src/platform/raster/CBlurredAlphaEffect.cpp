/*
 * Paints an object's blurred coverage in one colour, strengthened by an intensity. PaintCoverage
 * takes the blurred map from the input, while BlurAndStrengthen does the same work in place on a
 * mask the caller owns. Each of the field methods handles the base class's mode, opacity and
 * colour first and then the radius and intensity.
 */
#include "platform/raster/CBlurredAlphaEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CEffectInput.h"
#include "platform/raster/EffectRows.h"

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

const AttributeTable<CBlurredAlphaEffect>& CBlurredAlphaEffect::GetAttributeTable()
{
    using namespace Attr;
    using Self = CBlurredAlphaEffect;
    using EffectRows::Real;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CBlurredAlphaEffect), &CBlendedEffect::GetAttributeTable(),
        Field(&Self::m_dIntensity, u"Intensity", Real(c_dMinIntensity, c_dMaxIntensity, 1), 1.0, Stored),
        Field(&Self::m_dRadius, u"Radius", Real(0, 1e7, 1.5), 8.0, Stored));
    return table;
}

bool CBlurredAlphaEffect::IsEqual(const CLayerEffect& other) const
{
    return CBlendedEffect::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const CBlurredAlphaEffect&>(other));
}

void CBlurredAlphaEffect::ScaleBy(const V2DLtScale& scale, CLayerEffects* owner)
{
    CBlendedEffect::ScaleBy(scale, owner);
    // The intensity is a plain factor and doesn't scale. If the new radius isn't a valid length,
    // SetRadius keeps the old one.
    SetRadius(m_dRadius * ScaleFactor(scale));
}

void CBlurredAlphaEffect::SerializeFields(CArchive& ar)
{
    // An archive is read in the order it was written, so the base fields must stay ahead of these
    // two.
    CBlendedEffect::SerializeFields(ar);
    EffectRows::Serialize(GetAttributeTable(), ar, *this, GetArchiveSchema());
}

bool CBlurredAlphaEffect::ExchangeFields(PropertyExchange& ex)
{
    return CBlendedEffect::ExchangeFields(ex) && Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool CBlurredAlphaEffect::IsValid() const
{
    return CBlendedEffect::IsValid() && m_dIntensity >= c_dMinIntensity && m_dIntensity <= c_dMaxIntensity &&
           IsLength(m_dRadius);
}

void CBlurredAlphaEffect::BlurAndStrengthen(CAlphaMask& mask, double scale) const
{
    // The order matters: Amplify cuts at 255, so with an intensity above 1 a solid shape would
    // gain nothing if it were strengthened before the blur.
    CAlphaBlur::Blur(mask, ToPixels(m_dRadius, scale));
    mask.Amplify(m_dIntensity);
}

void CBlurredAlphaEffect::PaintCoverage(const CEffectInput& input, int pad, QImage& canvas,
                                        QPoint canvasOrigin, QPoint offset) const
{
    const CAlphaMask& blurred = input.BlurredCoverage(ToPixels(m_dRadius, input.Scale()), pad);
    // Moving the canvas the other way moves the mask without copying it.
    const QPoint at = canvasOrigin - offset;
    // Amplifying by 1 changes nothing, so the input's map can be painted directly, without a copy.
    if (m_dIntensity == 1.0) {
        CEffectBlend::PaintMask(canvas, at, blurred, GetColour(), GetOpacity(), GetBlendMode(), false);
        return;
    }
    // The input's map may serve other effects too, so the intensity is applied to a copy. At
    // intensity 2 a coverage of 100 becomes 200, and everything from 128 up becomes 255.
    CAlphaMask mask = blurred;
    mask.Amplify(m_dIntensity);
    CEffectBlend::PaintMask(canvas, at, mask, GetColour(), GetOpacity(), GetBlendMode(), false);
}
