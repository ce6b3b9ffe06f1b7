#pragma once

#include "platform/raster/CBlendedEffect.h"
#include "platform/raster/CEffectGradient.h"

// A stroke of the given width along the object's edge, outside, centred on
// it or inside, painted over the object in one colour.
class COutlineEffect : public CBlendedEffect
{
    DECLARE_SERIAL(COutlineEffect)

public:
    enum Alignment
    {
        Outer = 0,
        Center = 1,
        Inner = 2
    };

    static const AttributeTable<COutlineEffect>& GetAttributeTable();

    COutlineEffect() : CBlendedEffect(0, 255, 0) {}
    COutlineEffect(const COutlineEffect&) = default;

    int GetSlot() const override { return Outline; }
    CLayerEffect* Clone() const override { return new COutlineEffect(*this); }
    bool IsEqual(const CLayerEffect& other) const override;
    void ScaleBy(const V2DLtScale& scale, CLayerEffects* owner) override;
    QRect GetVisibleArea(const QRect& object, double scale, double rotation) const override;
    bool NeedsObject() const override { return true; }
    void RenderFront(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const override;

    double GetWidth() const { return m_dWidth; }
    void SetWidth(double width);
    int GetAlignment() const { return m_nAlignment; }
    void SetAlignment(int alignment);
    // The gradient painted instead of the colour, across the object's box;
    // null for none.
    const Kernel::CGradient* GetGradient() const { return m_Gradient.Get(); }
    void SetGradient(const Kernel::CGradient* gradient) { m_Gradient.Set(gradient); }

protected:
    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;
    bool IsValid() const override;
    int GetStoredSchema() const override { return m_Gradient.IsSet() ? 2 : 1; }
    int GetNewestSchema() const override { return 2; }

private:
    double m_dWidth = 3.0;
    int m_nAlignment = Outer;
    CEffectGradient m_Gradient;
};
