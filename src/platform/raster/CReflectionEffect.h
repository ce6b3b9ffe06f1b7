#pragma once

#include "platform/raster/CLayerEffect.h"

// A mirror image of the object, flipped top to bottom, moved by the distance
// towards the angle (a distance of minus the object's height at angle 3/2 pi
// puts it right below the object) plus the offset, fading from the opacity
// at the object's edge to nothing over the height (a fraction of the
// object's height), optionally blurred. Painted behind the object.
class CReflectionEffect : public CLayerEffect
{
    DECLARE_SERIAL(CReflectionEffect)

public:
    static const AttributeTable<CReflectionEffect>& GetAttributeTable();

    CReflectionEffect();
    CReflectionEffect(const CReflectionEffect&) = default;

    int GetSlot() const override { return Reflection; }
    CLayerEffect* Clone() const override { return new CReflectionEffect(*this); }
    bool IsEqual(const CLayerEffect& other) const override;
    void ScaleBy(const V2DLtScale& scale, CLayerEffects* owner) override;
    QRect GetVisibleArea(const QRect& object, double scale, double rotation) const override;
    void RenderBehind(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const override;

    double GetAngle() const { return m_dAngle; }
    void SetAngle(double angle);
    double GetDistance() const { return m_dDistance; }
    void SetDistance(double distance);
    // 0 .. 1 of the object's height.
    double GetHeight() const { return m_dHeight; }
    void SetHeight(double height);
    // 0 .. 1.
    double GetOpacity() const { return m_dOpacity; }
    void SetOpacity(double opacity);
    double GetOffset() const { return m_dOffset; }
    void SetOffset(double offset);
    double GetBlur() const { return m_dBlur; }
    void SetBlur(double blur);

protected:
    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;
    bool IsValid() const override;

private:
    // Where the mirrored object's top-left lands, and how many of its rows show.
    QPoint PixelShift(double scale, double rotation) const;
    int ShownRows(int objectHeight) const;

    double m_dAngle;
    double m_dDistance = 0;
    double m_dHeight = 0.8;
    double m_dOpacity = 0.5;
    double m_dOffset = 0;
    double m_dBlur = 0;
};
