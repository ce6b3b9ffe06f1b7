/*
 * Keeps a curve as two parallel arrays, points and type words, and edits them by node and by cubic
 * segment. A cubic takes four consecutive entries (node, first control, second control, node), so
 * neighbouring nodes three indexes apart bound a cubic; the insert and remove code relies on that
 * spacing. Work that needs the integer curve goes through a temporary V2DCurve with the same
 * indexes.
 */
#include "platform/geom/V2DDblCurve.h"

#include <algorithm>
#include <cstddef>

#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtBase.h"

// Both arrays must grow together, as a point and its type share one index.
void V2DDblCurve::AddPoint(const V2DDblPoint& point, WORD type)
{
    m_points.push_back(point);
    m_types.push_back(type);
}

void V2DDblCurve::RemoveAll()
{
    m_points.clear();
    m_types.clear();
}

V2DCurve V2DDblCurve::ToCurve(const V2DLtBase* transform) const
{
    const V2DLtBase::Matrix m = transform ? transform->GetMatrix() : V2DLtBase::Matrix();
    V2DCurve curve;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        double x = m_points[i].x;
        double y = m_points[i].y;
        m.Map(x, y);
        curve.AddPoint(CPoint(V2DLtBase::Round(x), V2DLtBase::Round(y)), m_types[i]);
    }
    curve.SetIsClosed(m_closed);
    return curve;
}

namespace {

// Smart controls are placed on an integer curve this many units to one.
constexpr double kSmartScale = 1000000.0;

} // namespace

// Only points and types are reset; the closed flag and the smart type keep their values.
void V2DDblCurve::StartCurve(const V2DDblPoint& point, WORD smoothness)
{
    RemoveAll();
    AddPoint(point, WORD(V2DCurve::Node | smoothness));
}

bool V2DDblCurve::AddCubic(const V2DDblPoint& control1, const V2DDblPoint& control2, const V2DDblPoint& end,
                           WORD controlSmoothness, WORD nodeSmoothness)
{
    if (IsEmpty())
        return false;
    AddPoint(control1, WORD(V2DCurve::FirstControl | controlSmoothness));
    AddPoint(control2, WORD(V2DCurve::SecondControl | controlSmoothness));
    AddPoint(end, WORD(V2DCurve::Node | nodeSmoothness));
    return true;
}

// The range check lets the node searches and edits below pass any index.
bool V2DDblCurve::IsOnCurve(int index) const
{
    return index >= 0 && index < GetPointCount() && V2DCurve::GetKind(m_types[std::size_t(index)]) == V2DCurve::Node;
}

int V2DDblCurve::GetNextOnCurvePoint(int index) const
{
    for (int i = index + 1; i < GetPointCount(); ++i)
        if (IsOnCurve(i))
            return i;
    return -1;
}

int V2DDblCurve::GetPrevOnCurvePoint(int index) const
{
    // An index past the end is pulled back, so GetPointCount() starts the search at the last
    // point.
    for (int i = std::min(index, GetPointCount()) - 1; i >= 0; --i)
        if (IsOnCurve(i))
            return i;
    return -1;
}

int V2DDblCurve::InsertCubic(int segment, const V2DDblPoint& control1, const V2DDblPoint& node,
                             const V2DDblPoint& control2, WORD controlSmoothness, WORD nodeSmoothness)
{
    if (!IsOnCurve(segment) || segment + 3 >= GetPointCount() ||
        V2DCurve::GetKind(m_types[std::size_t(segment + 1)]) != V2DCurve::FirstControl)
        return -1;
    // segment, its first control, [second control, node, first control],
    // its old second control, the next node.
    const auto at = std::size_t(segment + 2);
    // For a cubic at 0 to 3, the new entries land at 2, 3 and 4, and the old second control and
    // end node move to 5 and 6. The outer controls keep their coordinates, so a caller that wants
    // the same shape must adjust them itself.
    m_points.insert(m_points.begin() + std::ptrdiff_t(at), {control1, node, control2});
    m_types.insert(m_types.begin() + std::ptrdiff_t(at),
                   {WORD(V2DCurve::SecondControl | controlSmoothness), WORD(V2DCurve::Node | nodeSmoothness),
                    WORD(V2DCurve::FirstControl | controlSmoothness)});
    return segment + 3;
}

bool V2DDblCurve::RemoveOnCurvePoint(int index)
{
    const int previous = GetPrevOnCurvePoint(index);
    const int next = GetNextOnCurvePoint(index);
    if (!IsOnCurve(index) || previous < 0 || next < 0)
        return false;
    const bool cubicBefore = index - previous == 3;
    const bool cubicAfter = next - index == 3;
    int from = index;
    int to = index + 1;
    // With nodes at 0, 3 and 6, removing 3 erases 2 to 4 and leaves one cubic from the old 0, 1, 5
    // and 6.
    if (cubicBefore && cubicAfter) {
        // Keep the first control before and the second after.
        from = index - 1;
        to = index + 2;
    } else if (cubicBefore) {
        // A cubic meeting a line loses both its controls with the node, so the neighbours are
        // joined by a line and no lone control remains.
        from = index - 2;
    } else if (cubicAfter) {
        to = index + 3;
    }
    m_points.erase(m_points.begin() + from, m_points.begin() + to);
    m_types.erase(m_types.begin() + from, m_types.begin() + to);
    return true;
}

void V2DDblCurve::UpdateSmartPoints(bool includeSmartNodes)
{
    // The scaled copy lets the integer placing work in millionths of a unit.
    V2DCurve scaled;
    for (std::size_t i = 0; i < m_points.size(); ++i)
        scaled.AddPoint(CPoint(V2DLtBase::Round(m_points[i].x * kSmartScale),
                               V2DLtBase::Round(m_points[i].y * kSmartScale)),
                        m_types[i]);
    scaled.SetIsClosed(m_closed);
    scaled.UpdateSmartPoints(includeSmartNodes);
    for (int i = 0; i < GetPointCount(); ++i)
        if (!IsOnCurve(i)) {
            // Indexes match because the copy was filled in the same order. A control at 1.2345678
            // is 1234568 in the copy; if that stays, the double keeps its full digits instead of
            // becoming 1.234568.
            const CPoint& point = scaled.GetPoint(i);
            const V2DDblPoint moved{point.x / kSmartScale, point.y / kSmartScale};
            // Only what the smart placing moved changes (no rounding of the rest).
            if (V2DLtBase::Round(m_points[std::size_t(i)].x * kSmartScale) != point.x ||
                V2DLtBase::Round(m_points[std::size_t(i)].y * kSmartScale) != point.y)
                m_points[std::size_t(i)] = moved;
        }
}
