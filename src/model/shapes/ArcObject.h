#pragma once

#include "model/shapes/PolyCurveObject.h"

// An elliptical arc, or a pie slice when closed through its centre, kept as
// its parameters and as the one curve made from them. Everything else is
// the curve object's.
class ArcObject : public PolyCurveObject
{
    DECLARE_SERIAL(ArcObject)

public:
    static constexpr double FullTurn = 6.283185307179586;

    static const AttributeTable<ArcObject>& GetAttributeTable();

    // A full pie of no size.
    ArcObject();
    ArcObject(const ArcObject& other);

    // Stores the parameters and rebuilds the curve turned by the rotation
    // (radians) about its box's centre.
    void SetArc(const CPoint& centre, int radius1, int radius2, double startAngle, double arcLength,
                double rotation, bool isPie);
    void RebuildArc(double rotation);
    // The first and last points on the rim, in spread coordinates.
    CPoint GetArcStartPoint() const;
    CPoint GetArcEndPoint() const;
    const V2DCurve& GetArcCurve() const { return GetSubCurve(0); }

    const CPoint& GetCentre() const { return m_ptCentre; }
    int GetRadius1() const { return m_nRadius1; }
    int GetRadius2() const { return m_nRadius2; }
    double GetStartAngle() const { return m_dStartAngle; }
    double GetArcLength() const { return m_dArcLen; }
    bool IsPie() const { return m_bIsPie; }

    // The curve object's form, then (from the class schema 11) the
    // parameters.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;
    void Transform(const V2DLtGeneral& transform) override;
    ObjectPosition* CreatePosition(int mode) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void CopyFrom(const DrawObject* other) override;
    // The box of the whole ellipse, whatever the sweep.
    void RecalcBoundingBoxes() override;

private:
    friend class ArcObjectPosition;

    bool ExchangeArcProperties(PropertyExchange& ex);
    // Brings read or computed parameters into their ranges.
    void Sanitise();
    // The first or last rim point of the curve in its own coordinates.
    CPoint RimPoint(bool first) const;

    CPoint m_ptCentre;
    int m_nRadius1 = 0;
    int m_nRadius2 = 0;
    double m_dStartAngle = 0;
    double m_dArcLen = FullTurn;
    bool m_bIsPie = true;
};
