#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/gdi/fills/FillCss.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class PropertyExchange;
class V2DLtGeneral;

template <typename Owner> class AttributeTable;

namespace VorelGDI {

class CColourVisitor;
struct FillPaint;
struct PaintOpacity;

// How an area is painted: the abstract base of every fill and transparency
// kind. Fills are owned by one holder, cloned when copied and compared by
// kind and parameters. A transparency is a fill whose levels give the
// opacity (255 opaque).
class CFill : public VCObject, public PropertyExchangeHandler
{
    DECLARE_DYNAMIC(CFill)

public:
    static const AttributeTable<CFill>& GetAttributeTable();
    // The kinds, for code that asks which one it holds; painting goes
    // through the kinds' own GetPaint and GetOpacity, and the archive and
    // the property tree store the run-time class name instead.
    enum class Kind
    {
        None,
        Solid,
        TransparencyNone,
        TransparencyFlat,
        Linear,
        TransparencyLinear,
        Bitmap,
        Ellipse,
        Conical,
        TransparencyEllipse,
        TransparencyConical,
        TransparencyBitmap
    };

    // Shades are signed percentages that darken (negative) or lighten
    // (positive) what the fill paints.
    static constexpr int MinShade = -100;
    static constexpr int MaxShade = 100;

    ~CFill() override = default;

    virtual Kind GetKind() const = 0;
    virtual CFill* Clone() const = 0;
    // True for the kinds that paint nothing.
    virtual bool IsNone() const { return false; }
    virtual bool IsTransparency() const { return false; }
    // Maps the fill's geometry (gradient and bitmap controls) through the
    // transform; flat kinds have none and do not change.
    virtual void Transform(const V2DLtGeneral& transform);
    // The points that place the fill's geometry, in the kind's own order
    // (linear start and end; ellipse centre and its two axis points;
    // conical centre and start point; bitmap tile centre and the middles of
    // its right and top edges). None for the flat kinds. SetControls takes
    // as many as GetControls gives and ignores any other count.
    virtual std::vector<CPoint> GetControls() const { return {}; }
    virtual void SetControls(const std::vector<CPoint>& points) { (void)points; }
    // The geometry that fits the fill to the rectangle (nothing for the flat
    // kinds).
    virtual void SetDefaultControls(const CRect& bounds) { (void)bounds; }

    // For the render context, so that a new kind paints without changes
    // there: a fill describes what it paints at the opacity a transparency
    // gives, and a transparency describes that opacity. The kinds that
    // cannot be painted throw CInvalidArgException.
    virtual void GetPaint(FillPaint& paint, const PaintOpacity& opacity) const;
    virtual void GetOpacity(PaintOpacity& opacity) const;
    // For the web exporter: a kind that paints one colour answers it; one
    // that paints nothing answers Nothing; every other kind is drawn as a
    // picture.
    virtual FillCss GetCssDescription() const;

    // Offers the visitor each colour of the fill, in order; kinds without
    // colours offer none.
    virtual void AcceptColours(CColourVisitor& visitor);

    int GetShade() const { return m_nShade; }
    void SetShade(int shade) { m_nShade = shade; }

    // Same kind and equal parameters.
    bool operator==(const CFill& other) const;
    bool operator!=(const CFill& other) const { return !(*this == other); }

    // The shared fill that paints nothing, answered where there is no fill.
    static const CFill& GetNull();
    // The frame in which defaults keep their fills, so that a stored
    // gradient does not depend on the size of the object it came from: one
    // inch square at the origin.
    static CRect GetDefaultControlRect() { return CRect(0, 0, 72000, 72000); }
    // A new fill of the registered class of that name (caller owns it); null
    // when the name is no creatable fill class.
    static CFill* CreateByClassName(const char* className);

    void Serialize(CArchive& ar) override;

protected:
    CFill() = default;
    CFill(const CFill&) = default;
    CFill& operator=(const CFill&) = default;

    // "Shade" in either direction; kinds add their own keys through
    // Props::ExchangeLevel.
    bool ExchangeProperties(PropertyExchange& ex) override;
    // Called only with a fill of the same run-time class; kinds compare
    // their own parameters and call the base.
    virtual bool IsEqual(const CFill& other) const;

private:
    int m_nShade = 0;
};

} // namespace VorelGDI
