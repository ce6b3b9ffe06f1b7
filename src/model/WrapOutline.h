#pragma once

#include "platform/common/VCObject.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/CRect.h"

// How text flows around a drawable: the wrap style (0 means no wrapping)
// and side, the distances text keeps from the object, and the outline text
// wraps around, in the owner's coordinates. Every drawable owns one.
class WrapOutline : public VCObject
{
    DECLARE_SERIAL(WrapOutline)

public:
    static constexpr LONG DefaultBorder = 5000;

    WrapOutline();
    WrapOutline(const WrapOutline& other);
    WrapOutline& operator=(const WrapOutline& other);
    ~WrapOutline() override;

    // Style 0, side 0, borders of 5000 on every side, no outline.
    void ResetWrapOutline();
    // The outline, the style, the side and the borders.
    void CopyFromWrapOutline(const WrapOutline& other);

    const V2DPolyCurve& GetOutline() const { return m_Outline; }
    V2DPolyCurve& GetOutline() { return m_Outline; }
    void SetOutline(const V2DPolyCurve& outline) { m_Outline = outline; }

    LONG GetWrapStyle() const { return m_nWrapStyle; }
    void SetWrapStyle(LONG style) { m_nWrapStyle = style; }
    LONG GetWrapToSide() const { return m_nWrapToSide; }
    void SetWrapToSide(LONG side) { m_nWrapToSide = side; }
    // Left, top, right and bottom distances in document units.
    const CRect& GetBorders() const { return m_rcBorders; }
    void SetBorders(LONG left, LONG top, LONG right, LONG bottom)
    {
        m_rcBorders.SetRect(left, top, right, bottom);
    }
    void SetBorders(const RECT& borders) { m_rcBorders = borders; }

    // True when the style is 0: text does not wrap around the object.
    bool IsNoWrap() const { return m_nWrapStyle == 0; }

    void Serialize(CArchive& ar) override;
    // Style and side by the text engine's names; a value that cannot be read
    // makes SetProperties answer false and change nothing.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    V2DPolyCurve m_Outline;
    LONG m_nWrapStyle = 0;
    LONG m_nWrapToSide = 0;
    CRect m_rcBorders{DefaultBorder, DefaultBorder, DefaultBorder, DefaultBorder};
};
