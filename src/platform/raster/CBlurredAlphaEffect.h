#pragma once

#include "platform/raster/CBlendedEffect.h"

class CAlphaMask;

// An effect painted through a blurred copy of the object's coverage
// (shadows and glows). Intensity 1 to 10 strengthens the blurred coverage.
class CBlurredAlphaEffect : public CBlendedEffect
{
    DECLARE_DYNAMIC(CBlurredAlphaEffect)

public:
    static const AttributeTable<CBlurredAlphaEffect>& GetAttributeTable();

    double GetIntensity() const { return m_dIntensity; }
    // Limited to 1 .. 10.
    void SetIntensity(double intensity);
    double GetRadius() const { return m_dRadius; }
    // Negative or non-finite radii are refused.
    void SetRadius(double radius);

    bool IsEqual(const CLayerEffect& other) const override;
    void ScaleBy(const V2DLtScale& scale, CLayerEffects* owner) override;

    static constexpr double c_dMinIntensity = 1.0;
    static constexpr double c_dMaxIntensity = 10.0;

protected:
    CBlurredAlphaEffect(int mode, BYTE opacity, DWORD rgb, double intensity, double radius)
        : CBlendedEffect(mode, opacity, rgb), m_dIntensity(intensity), m_dRadius(radius)
    {
    }
    CBlurredAlphaEffect(const CBlurredAlphaEffect&) = default;
    CBlurredAlphaEffect& operator=(const CBlurredAlphaEffect&) = default;

    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;
    bool IsValid() const override;

    // Blurs the mask by the radius at the scale, then applies the intensity.
    void BlurAndStrengthen(CAlphaMask& mask, double scale) const;
    // Paints the object's coverage padded by pad, blurred by the radius at
    // the input's scale (a blur shared with the other effects of the build
    // that blur the same coverage alike) and strengthened, moved by offset.
    void PaintCoverage(const CEffectInput& input, int pad, QImage& canvas, QPoint canvasOrigin,
                       QPoint offset) const;

private:
    double m_dIntensity;
    double m_dRadius;
};
