#pragma once

#include <cstddef>
#include <vector>

#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CRect.h"

class CArchive;
class PropertyExchange;
class V2DArrayPoint;
class V2DLtBase;
class VCAngle;

// One sub-path of integer points, each with a 16-bit type word.
//
// The kind of a point is type & KindMask:
//   Node           an on-curve point. The first node starts the curve (the
//                  move-to); a node after a node ends a straight segment (a
//                  line-to); a node after control points ends a Bezier.
//   FirstControl   first control point of a cubic Bezier (then SecondControl,
//                  then the end node).
//   SecondControl  second control point of a cubic Bezier.
//   SingleControl  the control point of a quadratic Bezier (then its end node).
// The smoothness of a point is type & SmoothMask: Sharp, Smooth, Symmetric or
// Smart (0 for points that carry none). Other bits are kept as they are.
//
// A closed curve is completed back to its first point. The closed curves this
// class builds repeat their first point at the end, so the last segment,
// straight or curved, is explicit.
class V2DCurve : public IPropHandler
{
public:
    enum : WORD
    {
        Node = 0x10,
        FirstControl = 0x20,
        SecondControl = 0x30,
        SingleControl = 0x40,
        KindMask = 0x70,

        Sharp = 1,
        Smooth = 2,
        Symmetric = 3,
        Smart = 4,
        SmoothMask = 0x07
    };
    static WORD GetKind(WORD type) { return type & KindMask; }

    V2DCurve() = default;
    V2DCurve(const V2DCurve& other) = default;
    V2DCurve& operator=(const V2DCurve& other) = default;
    ~V2DCurve() override = default;

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    // Indexes outside [0, GetPointCount()) throw std::out_of_range.
    const CPoint& GetPoint(int index) const { return m_points.at(static_cast<std::size_t>(index)); }
    WORD GetType(int index) const { return m_types.at(static_cast<std::size_t>(index)); }
    void SetPoint(int index, const POINT& point) { m_points.at(static_cast<std::size_t>(index)) = point; }
    // Appends one point. A sequence left incomplete while building (a
    // control point without its end node) is drawn and flattened as
    // straight segments through the points.
    void AddPoint(const POINT& point, WORD type);
    void RemoveAll();

    bool IsClosed() const { return m_closed; }
    void SetIsClosed(bool closed) { m_closed = closed; }

    // Appends the corners (left, top), (right, top), (right, bottom),
    // (left, bottom) and (left, top) again as nodes, and closes the curve.
    void AddRect(const RECT& rect);
    // Appends the points as nodes.
    void AddPolyline(const POINT* points, int count);
    void AddPolyline(const V2DArrayPoint& points);
    // Appends an elliptical arc as cubic Beziers. The point at angle a is
    // (cx + radius1 * cos a, cy + radius2 * sin a), so a positive arc length
    // runs from +x towards +y; a negative one runs the other way. Arc lengths
    // beyond a full turn are taken as a full turn. Segments span at most a
    // quarter turn and are made short enough that the Beziers stay within
    // half a unit of the ellipse. A full turn closes the curve with its first
    // point repeated; a pie starts at the centre, runs to the arc, follows it
    // and returns to the centre, and is closed. Throws CInvalidArgException
    // for an angle that is not finite.
    void AppendEllipse(int radius1, int radius2, const VCAngle& start, const VCAngle& length, int cx, int cy,
                       bool pie);

    // Reverses the direction: the points in reverse order, first and second
    // control points swapping kinds. The closed flag stays.
    void Reverse();

    // Appends the curve flattened to straight segments: the nodes, and on each
    // Bezier enough points that every point of the Bezier lies within the
    // tolerance of the polyline (tolerances below half a unit count as half a
    // unit). Points are mapped through the transform first, when one is given.
    // The implicit closing segment of a closed curve adds no point.
    void ExpandAdaptive(V2DArrayPoint& out, double tolerance, const V2DLtBase* transform = nullptr) const;

    // The tight box (min x, min y, max x, max y) of the curve, Bezier bulges
    // included, mapped through the transform first when one is given;
    // (0, 0, 0, 0) for an empty curve.
    CRect GetBBox(const V2DLtBase* transform = nullptr) const;

    bool operator==(const V2DCurve& other) const;
    bool operator!=(const V2DCurve& other) const { return !(*this == other); }

    // Version word 1, the closed flag, the point count, then per point its x
    // and y (32-bit) and its type word. Reading throws CArchiveException
    // (badSchema for another version, badIndex for a count the archive cannot
    // hold, genericException for a malformed point sequence) and leaves the
    // curve unchanged then.
    void Serialize(CArchive& ar);

    // "IsClosed" (bool), "Points" ("x,y x,y ...") and "Types" ("16 32 ...").
    bool GetProperties(IClassProperty* node) override;
    bool GetProperties(IClassProperty* node) const;
    // Replaces the whole curve; false, and the curve unchanged, for a node
    // whose values are malformed.
    bool SetProperties(IClassProperty* node) override;
    // Both directions of that form in one list, for owners that hold curves.
    bool ExchangeProperties(PropertyExchange& ex);
    const char* GetRuntimeClassName() const override { return "V2DCurve"; }
    const char* GetOutputRuntimeClassName() const override { return nullptr; }

    // True when the types form whole segments: a first node, cubic control
    // pairs and quadratic controls each followed by their end node.
    static bool IsWellFormed(const std::vector<WORD>& types);

private:
    std::vector<CPoint> m_points;
    std::vector<WORD> m_types;
    bool m_closed = false;
};
