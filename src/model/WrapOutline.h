#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/CRect.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;
class V2DLtBase;
class VCAttributesMgr;

// How text flows around a drawable: the wrap style (0 means no wrapping)
// and side, the distances text keeps from the object, and the outline text
// wraps around, in the owner's coordinates. Every drawable owns one.
class WrapOutline : public VCObject, public PropertyExchangeHandler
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
    // Maps the outline through the transform.
    void TransformOutline(const V2DLtBase& transform);

    // The application's default sets: 0 text, 1 shapes (every drawable),
    // 2 objects floating in text, 3 objects inline in text.
    enum DefaultsIndex
    {
        TextDefaults = 0,
        ShapeDefaults = 1,
        FloatingDefaults = 2,
        InlineDefaults = 3
    };
    // How the owner is anchored in text, as its anchor reports it.
    enum class Anchor
    {
        None,
        Floating,
        Inline
    };
    // Reads the style, side and borders of the set; a missing key (or a set
    // out of range) leaves that value as it is.
    void LoadWrapDefaults(const VCAttributesMgr& attributes, int index);
    // Stores the style of the set (the anchored sets for an anchored owner),
    // the side only with a style, and the borders with a style or for inline
    // objects. The anchor's own placement defaults are its owner's to store.
    void StoreWrapDefaults(VCAttributesMgr& attributes, int index, Anchor anchor) const;

    void Serialize(CArchive& ar) override;
    // Style and side by the text engine's names. A read starts from the
    // defaults; a value that cannot be read refuses it and changes nothing.
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The stored state, for the generic walks.
    static const AttributeTable<WrapOutline>& GetAttributeTable();

private:

    V2DPolyCurve m_Outline;
    LONG m_nWrapStyle = 0;
    LONG m_nWrapToSide = 0;
    CRect m_rcBorders{DefaultBorder, DefaultBorder, DefaultBorder, DefaultBorder};
};
