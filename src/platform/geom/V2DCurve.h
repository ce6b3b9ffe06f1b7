#pragma once

#include <cstddef>
#include <vector>

#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CRect.h"

class CArchive;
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
class V2DCurve : public PropertyExchangeHandler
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

    // Building. StartCurve empties the curve and sets its first node; the
    // others append to its end and return false, changing nothing, on an
    // empty curve. The smoothness arguments are Sharp, Smooth, Symmetric or
    // Smart.
    void StartCurve(const POINT& point, WORD smoothness = Sharp);
    bool AddLine(const POINT& end, WORD smoothness = Sharp);
    // A cubic to end: both controls get controlSmoothness, the end node
    // nodeSmoothness.
    bool AddCubic(const POINT& control1, const POINT& control2, const POINT& end, WORD controlSmoothness,
                  WORD nodeSmoothness);
    enum AddMode
    {
        AppendAll = 0,  // every point; a line leads to the other's first node
        JoinShared = 1  // the other's first point is this curve's last one
    };
    // Appends the other curve's points (an empty curve takes a copy); the
    // closed flag stays. False for an unknown mode.
    bool AddCurve(const V2DCurve& other, int mode);
    // Closes the curve, first adding a line back to the first point when the
    // last point lies elsewhere. False on an empty curve.
    bool AddClose();

    // The two controls that make the straight segment start-end the same
    // line as a cubic, at a third and two thirds of its length.
    static void GenControlPoints(const POINT& start, const POINT& end, CPoint& control1, CPoint& control2);

    // Queries. Indexes that are out of range or not nodes give -1.
    // The number of nodes, the repeated first point of a closed curve
    // included.
    int GetOnCurveCount() const;
    // The next node after index, or the previous one before it; -1 at the
    // end (the caller wraps when it wants to).
    int GetNextOnCurvePoint(int index) const;
    int GetPrevOnCurvePoint(int index) const;
    // A node's smoothness (Sharp .. Smart) when a control point is next to
    // it, 0 when both its segments are straight. On a closed curve the first
    // and last points are one node.
    int GetPointMoveType(int index) const;

    // Editing. Inserts a node into the segment that starts at node
    // startNode: a straight segment gets a sharp node at point; a cubic is
    // split at parameter t (clamped to [0, 1]) into two that trace it, the
    // new node smooth. Returns the new node's index, -1 (unchanged) for an
    // index that starts no segment or a parameter that is not finite.
    int AppendNode(int startNode, const POINT& point, double t);
    // Removes count points from index; false, and unchanged, for a range
    // outside the curve or a result that is not whole segments.
    bool DeleteNodes(int index, int count);

    // Places the smart control points of cubic segments along the curve's
    // direction through their node (from its previous node towards its
    // next), a third of the segment's chord from it. Smart are the control
    // points typed Smart and, with includeSmartNodes, those of Smart nodes.
    void UpdateSmartPoints(bool includeSmartNodes);
    // Gives a node the smoothness type (Sharp .. Smart) with control points
    // on both its sides: a straight side first gets the controls that keep
    // it straight. A smooth node turns its incoming control to face the
    // outgoing one, a symmetric one also matches its length; a smart node
    // has the smart points updated. Returns the node's new index, -1
    // (unchanged) for a bad index or type.
    int ChangeOnCurveType(int index, int type);
    // Removes a node with its control points; the segments on either side
    // become one, keeping the outer controls. Returns the node before it
    // (0 when the first node went), -1 for a bad index or when nothing of
    // the curve is left.
    int RemoveOnCurvePoint(int index);
    // The piece of curve from the node before node to the node after it,
    // each where it exists (across the closing point of a closed curve),
    // and for each of its points the index it has in this curve. False,
    // with both emptied, for an index that is not a node.
    bool GetNeighbors(int node, V2DCurve& piece, std::vector<int>& indices) const;

    struct HitInfo
    {
        int point = -1;   // the nearest point within the tolerance
        int segment = -1; // the start node of the nearest segment within it
        double t = 0;     // that segment's parameter at the nearest place
        CPoint location;  // and the place itself
    };
    // True when a point or a segment lies within tolerance of point.
    bool HitTest(const POINT& point, double tolerance, HitInfo& hit) const;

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
    using PropertyExchangeHandler::GetProperties;
    // Storing only reads the fields.
    bool GetProperties(IClassProperty* node) const
    {
        return const_cast<V2DCurve*>(this)->GetProperties(node);
    }
    // Replaces the whole curve; false, and the curve unchanged, for a node
    // whose values are malformed.
    // Both directions of that form in one list, for owners that hold curves
    // too.
    bool ExchangeProperties(PropertyExchange& ex) override;
    const char* GetRuntimeClassName() const override { return "V2DCurve"; }
    const char* GetOutputRuntimeClassName() const override { return nullptr; }

    // True when the types form whole segments: a first node, cubic control
    // pairs and quadratic controls each followed by their end node.
    static bool IsWellFormed(const std::vector<WORD>& types);

private:
    bool IsNodeIndex(int index) const;
    // The first or last point of a closed curve that repeats its first point.
    bool IsSeam(int index) const;
    // Neighbouring nodes, across the seam of a closed curve.
    int PrevNodeAround(int node) const;
    int NextNodeAround(int node) const;

    std::vector<CPoint> m_points;
    std::vector<WORD> m_types;
    bool m_closed = false;
};
