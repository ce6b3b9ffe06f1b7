/*
 * Declares an effect with two values, an opacity and a blur length, that works on the object's own
 * pixels instead of painting a colour. It asks for the object through NeedsObject and does its
 * work in RenderOnObject. The blur is held in unscaled units and turned into pixels only while
 * rendering.
 */
#pragma once

#include "platform/raster/CLayerEffect.h"

// Feathering: the object's edge fades out over the blur radius; the opacity
// (0 to 255) sets how strongly.
class CFeatherEffect : public CLayerEffect
{
    DECLARE_SERIAL(CFeatherEffect)

public:
    static const AttributeTable<CFeatherEffect>& GetAttributeTable();

    CFeatherEffect() = default;
    CFeatherEffect(const CFeatherEffect&) = default;

    int GetSlot() const override { return Feather; }
    CLayerEffect* Clone() const override { return new CFeatherEffect(*this); }
    bool IsEqual(const CLayerEffect& other) const override;
    void ScaleBy(const V2DLtScale& scale, CLayerEffects* owner) override;
    bool NeedsObject() const override { return true; }
    void RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const override;

    BYTE GetOpacity() const { return m_nOpacity; }
    void SetOpacity(BYTE opacity) { m_nOpacity = opacity; }
    double GetBlur() const { return m_dBlur; }
    // A value that fails IsLength is ignored and the previous blur stays.
    void SetBlur(double blur);

protected:
    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;
    // The same test as in SetBlur, so both accept the same blur lengths.
    bool IsValid() const override { return IsLength(m_dBlur); }

private:
    // The initial values here and the defaults in the attribute table must agree.
    BYTE m_nOpacity = 255;
    double m_dBlur = 5.0;
};
