#pragma once

#include "platform/raster/CBlurredAlphaEffect.h"

class CAlphaMask;

// The drop shadow: the object's coverage, optionally scaled and sheared
// about the middle of its bottom edge (a shadow cast on the ground), moved by
// the distance away from the light at the angle, blurred and painted behind
// the object.
class CShadowEffect : public CBlurredAlphaEffect
{
    DECLARE_SERIAL(CShadowEffect)

public:
    static const AttributeTable<CShadowEffect>& GetAttributeTable();

    CShadowEffect();
    CShadowEffect(const CShadowEffect&) = default;
    CShadowEffect& operator=(const CShadowEffect&) = default;

    int GetSlot() const override { return DropShadow; }
    CLayerEffect* Clone() const override { return new CShadowEffect(*this); }
    bool IsEqual(const CLayerEffect& other) const override;
    void ScaleBy(const V2DLtScale& scale, CLayerEffects* owner) override;

    double GetAngle() const { return m_dAngle; }
    double GetDistance() const { return m_dDistance; }
    // The angle is the direction of the light; the shadow falls opposite it.
    void SetAngleAndDistance(double angle, double distance);
    double GetShearX() const { return m_dShearX; }
    double GetShearY() const { return m_dShearY; }
    // Limited to -10 .. 10.
    void SetShearX(double shear);
    void SetShearY(double shear);
    double GetScaleX() const { return m_dScaleX; }
    double GetScaleY() const { return m_dScaleY; }
    // Limited to 0.01 .. 10.
    void SetScaleX(double scale);
    void SetScaleY(double scale);
    // Lock mode of the shadow handles; kept for the tools, not used in drawing.
    int GetLock() const { return m_nLock; }
    void SetLock(int lock) { m_nLock = lock; }

    // The move of the shadow in object pixels (y down), rounded.
    QPoint GetPixelOffset(double scale, double rotation) const;

    QRect GetVisibleArea(const QRect& object, double scale, double rotation) const override;
    void RenderBehind(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const override;

protected:
    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;
    bool IsValid() const override;
    BYTE DefaultOpacity() const override { return 102; }

    bool HasGeometry() const;
    // The coverage of the object after scale and shear (not yet moved).
    CAlphaMask ShapeMask(const CEffectInput& input, int pad) const;

private:
    double m_dAngle;
    double m_dDistance;
    double m_dShearX = 0;
    double m_dShearY = 0;
    double m_dScaleX = 1;
    double m_dScaleY = 1;
    int m_nLock = -1;
};
