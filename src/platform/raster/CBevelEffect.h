#pragma once

#include "platform/raster/CLayerEffect.h"

class CAlphaMask;

// Bevel and emboss: the object's blurred coverage read as a height field
// (blur = the bevel's size, depth = its height) and lit from the angle at the
// elevation; slopes facing the light get the highlight, the others the shadow.
class CBevelEffect : public CLayerEffect
{
    DECLARE_SERIAL(CBevelEffect)

public:
    enum Style
    {
        InnerBevel = 0,  // on the object
        OuterBevel = 1,  // around the object
        Emboss = 2,      // both
        PillowEmboss = 3 // both, the outside lit the other way
    };

    static const AttributeTable<CBevelEffect>& GetAttributeTable();

    CBevelEffect();
    CBevelEffect(const CBevelEffect&) = default;

    int GetSlot() const override { return Bevel; }
    CLayerEffect* Clone() const override { return new CBevelEffect(*this); }
    bool IsEqual(const CLayerEffect& other) const override;
    void ScaleBy(const V2DLtScale& scale, CLayerEffects* owner) override;
    QRect GetVisibleArea(const QRect& object, double scale, double rotation) const override;
    bool NeedsObject() const override { return true; }
    void RenderOnObject(const CEffectInput& input, QImage& layer, QPoint layerOrigin) const override;
    void RenderFront(const CEffectInput& input, QImage& canvas, QPoint canvasOrigin) const override;

    int GetHighlightBlend() const { return m_nHighlightBlend; }
    void SetHighlightBlend(int mode);
    DWORD GetHighlightColour() const { return m_dwHighlightColour; }
    void SetHighlightColour(DWORD rgb) { m_dwHighlightColour = rgb & 0xFFFFFF; }
    BYTE GetHighlightOpacity() const { return m_nHighlightOpacity; }
    void SetHighlightOpacity(BYTE opacity) { m_nHighlightOpacity = opacity; }
    int GetShadowBlend() const { return m_nShadowBlend; }
    void SetShadowBlend(int mode);
    DWORD GetShadowColour() const { return m_dwShadowColour; }
    void SetShadowColour(DWORD rgb) { m_dwShadowColour = rgb & 0xFFFFFF; }
    BYTE GetShadowOpacity() const { return m_nShadowOpacity; }
    void SetShadowOpacity(BYTE opacity) { m_nShadowOpacity = opacity; }
    double GetBlur() const { return m_dBlur; }
    void SetBlur(double blur);
    double GetDepth() const { return m_dDepth; }
    void SetDepth(double depth);
    // 0 .. 1: how much the shading is smoothed.
    double GetSoften() const { return m_dSoften; }
    void SetSoften(double soften);
    double GetAngle() const { return m_dAngle; }
    void SetAngle(double angle);
    // 0 .. pi/2 above the object's plane.
    double GetElevation() const { return m_dElevation; }
    void SetElevation(double elevation);
    int GetStyle() const { return m_nStyle; }
    void SetStyle(int style);
    // The style's name, as shown in lists.
    CString GetStyleName() const;

protected:
    void SerializeFields(CArchive& ar) override;
    bool ExchangeFields(PropertyExchange& ex) override;
    bool IsValid() const override;

private:
    // Highlight and shadow coverage over the object padded by the bevel's reach.
    void Shade(const CEffectInput& input, CAlphaMask& highlight, CAlphaMask& shadow) const;
    int Pad(double scale) const;

    int m_nHighlightBlend;
    DWORD m_dwHighlightColour = 0xFFFFFF;
    BYTE m_nHighlightOpacity = 191;
    int m_nShadowBlend;
    DWORD m_dwShadowColour = 0;
    BYTE m_nShadowOpacity = 191;
    double m_dBlur = 5.0;
    double m_dDepth = 5.0;
    double m_dSoften = 0;
    double m_dAngle;
    double m_dElevation;
    int m_nStyle = InnerBevel;
};
