#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;
class V2DArrayPoint;
class V2DOutline;
class V2DPolyCurve;
class VCUnit;

// A parametric shape of the quick-shape catalogue (V2DQuickShapesLibrary):
// its kind, at most four parameters and whether its corner radii are locked
// to a length. Its geometry is generated for any rectangle on request.
//
// Parameters measured along the box are in thousandths (of the shorter side
// for radii, else of the side their handle tracks along); counts and angles
// are whole numbers. While the radii are locked, each radius keeps the
// length it had in the rectangle given when locking.
class V2DQuickShape : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(V2DQuickShape)

public:
    static constexpr int MaxParams = 4;
    // The unit-edit codes GetUnitType answers.
    enum UnitCode
    {
        UnitNumber = 1,
        UnitDegrees = 6,
        UnitPercent = 9
    };

    // The rectangle (index 0).
    V2DQuickShape();
    // A shape of that catalogue index (the rectangle outside it), with the
    // parameters at their defaults.
    explicit V2DQuickShape(int type);
    V2DQuickShape(const V2DQuickShape& other) = default;
    V2DQuickShape& operator=(const V2DQuickShape& other) = default;
    ~V2DQuickShape() override = default;

    virtual V2DQuickShape* Clone() const;

    int GetType() const { return m_nType; }
    CString GetName() const;
    int GetParamCount() const { return static_cast<int>(m_params.size()); }
    // Indexes outside [0, GetParamCount()) throw std::out_of_range.
    const V2DQuickShapeParam& GetParam(int index) const;
    // Takes the value only, clamped to this shape's range for the index;
    // the range and side stay the catalogue's.
    void SetParam(int index, const V2DQuickShapeParam& param);
    void ResetParameters();

    // Texts of a parameter; empty for an index outside the shape.
    bool GetHint(int index, CString& text) const;
    bool GetShortDesc(int index, CString& text) const;
    // One of the UnitCode values; UnitNumber outside the shape.
    int GetUnitType(int index) const;
    // The range and default as shown to the user (plain numbers in the
    // unit of GetUnitType); false outside the shape.
    bool GetUnitRange(int index, VCUnit& minimum, VCUnit& maximum, VCUnit& initial) const;
    bool GetUnitValue(int index, VCUnit& unit) const;
    // Rounded to the nearest step and clamped; false outside the shape or
    // for a value that is not finite.
    bool SetUnitValue(int index, const VCUnit& unit);

    bool CanLockRadii() const;
    bool GetLockRadii() const { return m_bLockRadii; }
    // Locking remembers each radius as a length of the rectangle's shorter
    // side; unlocking turns those lengths back into parameters of the
    // rectangle.
    void SetLockRadii(bool lock, const RECT& rect);
    bool IsParamRadius(int index) const;
    // True for a radius while the radii are locked.
    bool IsParamLocked(int index) const { return m_bLockRadii && IsParamRadius(index); }

    // The closed outline polygons for the rectangle (normalised); a
    // rectangle without area gives nothing. Holes run the other way.
    void GetOutline(V2DOutline& outline, const RECT& rect) const;
    // The same as closed curves, appended.
    void GetOutline(V2DPolyCurve& curves, const RECT& rect) const;
    // Connection points on the outline: its topmost, rightmost, bottommost
    // and leftmost points, in that order (empty without area).
    virtual void GetConnectionPoints(V2DArrayPoint& points, const RECT& rect) const;

    bool operator==(const V2DQuickShape& other) const;
    bool operator!=(const V2DQuickShape& other) const { return !(*this == other); }

    // See docs/formats.md "Quick shapes".
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Takes a type and stored values: an unknown type gives the rectangle,
    // values beyond the shape's count are dropped, missing ones default,
    // each is clamped.
    void Assign(int type, const std::vector<int>& values, bool lock, const std::vector<int>& lockedLengths);
    // The values the geometry uses for the rectangle (locked radii turned
    // back into thousandths of its shorter side).
    std::vector<int> GetEffectiveValues(const CRect& rect) const;

    int m_nType = 0;
    std::vector<V2DQuickShapeParam> m_params;
    bool m_bLockRadii = false;
    // Per parameter: the locked length of a radius (0 for others).
    std::vector<int> m_lockedLengths;
};
