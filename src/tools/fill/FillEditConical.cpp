/*
 * Puts draggable handles on a gradient that sweeps round a centre, held as two control points: the
 * centre and A on the circle. HandlePoints fixes the handle order, and StopOfHandle, Draw, OnDrag
 * and OnKeyDown rely on it, so they have to change together. BeginDrag picks a handle and records
 * both control points, and must run before OnDrag, which works from that record. PointOfPosition
 * and StopPositionAt convert between points on the page and stop positions, 0 to 10000 over half a
 * turn.
 */
#include "tools/fill/FillEditConical.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "platform/gdi/fills/CFillConical.h"
#include "tools/fill/BaseFillTransEditTool.h"

IMPLEMENT_DYNAMIC(FillEditConical, FillEdit)

namespace {

constexpr UINT kDeleteKey = 46;
constexpr double kFifteenDegrees = M_PI / 12;
constexpr int kArcSteps = 36;

} // namespace

FillEditConical::FillEditConical(BaseFillTransEditTool& tool, const VorelGDI::CFill& fill) : FillEdit(tool, fill)
{
}

bool FillEditConical::IsKindFor(const VorelGDI::CFill& fill) const
{
    return fill.IsKindOf(RUNTIME_CLASS(VorelGDI::CFillConical));
}

CPoint FillEditConical::Centre() const
{
    return Gradient() ? Gradient()->GetStart() : CPoint();
}

CPoint FillEditConical::StartPoint() const
{
    return Gradient() ? Gradient()->GetEnd() : CPoint();
}

// Position 0 gives A itself, 5000 a quarter turn and 10000 the point opposite A.
CPoint FillEditConical::PointOfPosition(int position) const
{
    // Positions run anticlockwise on the page (y downwards here).
    const V2DLtGeneral turn = RotationAbout(-M_PI * position / 10000.0, Centre());
    double x = StartPoint().x, y = StartPoint().y;
    turn.ApplyTo(x, y);
    return CPoint(LONG(std::lround(x)), LONG(std::lround(y)));
}

std::vector<CPoint> FillEditConical::HandlePoints() const
{
    // A already shows stop 0, so the loop starts at 1 and stop i becomes handle i + 1; three stops
    // give handles 0 to 3.
    std::vector<CPoint> points{Centre(), StartPoint()};
    for (int i = 1; i < StopCount(); ++i)
        points.push_back(PointOfPosition(Gradient()->GetColourIntPairs().GetPosition(i)));
    return points;
}

CRect FillEditConical::HandleBounds() const
{
    const CPoint c = Centre(), a = StartPoint();
    // Rounded up so that the box does not cut into the circle.
    const LONG radius = LONG(std::ceil(std::hypot(double(a.x) - c.x, double(a.y) - c.y)));
    return CRect(c.x - radius, c.y - radius, c.x + radius, c.y + radius);
}

int FillEditConical::StopOfHandle(int handle) const
{
    if (handle == 0 || handle == 1)
        return 0;
    return handle >= 2 ? handle - 1 : kNone;
}

int FillEditConical::GetSelectedStop() const
{
    return m_nSelected == kNone ? kNone : StopOfHandle(m_nSelected);
}

void FillEditConical::Draw(QPainter& painter, const V2DLtGeneral& toClient)
{
    DrawGuide(painter, toClient, Centre(), StartPoint());
    std::vector<CPoint> arc;
    // Only the half circle that holds stops is drawn: 37 points joined by 36 chords of 5 degrees
    // each.
    for (int i = 0; i <= kArcSteps; ++i)
        arc.push_back(PointOfPosition(10000 * i / kArcSteps));
    for (size_t i = 1; i < arc.size(); ++i)
        DrawGuide(painter, toClient, arc[i - 1], arc[i]);
    const std::vector<CPoint> points = HandlePoints();
    for (size_t i = 0; i < points.size(); ++i)
        DrawHandle(painter, toClient, points[i], StopColour(i < 2 ? 0 : int(i) - 1), int(i));
}

// Measures the angle from A to the point in hundredths of a degree and scales 18000 of them to
// 10000. A quarter turn gives 9000 * 100 / 180 = 5000.
int FillEditConical::StopPositionAt(const CPoint& point) const
{
    const CPoint c = Centre(), a = StartPoint();
    // No direction to measure from: the middle.
    if (c == a || c == point)
        return 5000;
    double angle = std::atan2(double(point.y) - c.y, double(point.x) - c.x) -
                   std::atan2(double(a.y) - c.y, double(a.x) - c.x);
    int hundredths = int(std::lround(angle * 18000 / M_PI)) % 36000;
    // The difference of two angles can be negative and % keeps the sign, so a full turn is added.
    if (hundredths < 0)
        hundredths += 36000;
    // The half without stops mirrors onto the other: 270 degrees becomes 90 and also gives 5000.
    if (hundredths > 18000)
        hundredths = 36000 - hundredths;
    const int position = hundredths * 100 / 180;
    // Keeps the result off 0 and 10000, the places of A and the point opposite it.
    return std::clamp(position, 1, 9999);
}

bool FillEditConical::IsOnFillPath(const CPoint& point, double tolerance) const
{
    const CPoint c = Centre(), a = StartPoint();
    const long radius = std::lround(std::hypot(double(a.x) - c.x, double(a.y) - c.y));
    const long distance = std::lround(std::hypot(double(point.x) - c.x, double(point.y) - c.y));
    // Only the distance from the centre counts, so the whole circle matches, even the half that
    // Draw leaves out.
    return std::abs(radius - distance) < tolerance;
}

void FillEditConical::BeginDrag(UINT flags)
{
    FillEdit::BeginDrag(flags);
    const int hit = HitTestHandle(EditTool().PaperToClient(EditTool().GetDragStart()));
    // A press that misses the handles takes A, so the drag turns and sizes the fill.
    m_nSelected = hit != kNone ? hit : 1;
    RememberSelectedStop(StopOfHandle(m_nSelected));
    m_p0 = Centre();
    m_p1 = StartPoint();
    m_axisLength = 2 * std::hypot(double(m_p1.x) - m_p0.x, double(m_p1.y) - m_p0.y);
    Invalidate();
}

void FillEditConical::OnDrag(UINT flags)
{
    VorelGDI::CFillGradient* gradient = Gradient();
    if (!gradient)
        return;
    CPoint s = DragStartInObject();
    const CPoint q = DragPointInObject();
    const bool shift = IsShiftDown();
    const CPoint d(q.x - s.x, q.y - s.y);
    if (EditTool().GetDragState() == kCreating) {
        if (flags & kCtrlFlag)
            s = BoxCentreOr(s);
        gradient->SetControlPoints(s, q);
    } else if (m_nSelected == 0) {
        // Both points move by the whole travel since the press, added to the recorded points, so
        // repeated calls do not add up and the radius stays.
        gradient->SetControlPoints(CPoint(m_p0.x + d.x, m_p0.y + d.y), CPoint(m_p1.x + d.x, m_p1.y + d.y));
    } else if (m_nSelected == 1 || m_nSelected == StopCount()) {
        // The last stop sits opposite A: it moves A the other way.
        const int sign = m_nSelected == 1 ? 1 : -1;
        // With the centre at (0, 0) and A at (100, 0), the last stop is at (-100, 0). Dragging it
        // by (-20, 0) puts A at (120, 0), and the stop follows to (-120, 0).
        CPoint a(m_p1.x + sign * d.x, m_p1.y + sign * d.y);
        if (shift)
            a = ConstrainAngle(m_p0, a, kFifteenDegrees);
        gradient->SetControlPoints(m_p0, a);
    } else {
        MoveSelectedStop(StopPositionAt(q));
    }
    Preview();
}

void FillEditConical::OnKeyDown(UINT key, UINT, UINT)
{
    // Handles 0 and 1 both stand for the first stop, which cannot be deleted here.
    if (key != kDeleteKey || m_nSelected < 2)
        return;
    const int stop = m_nSelected - 1;
    // The last stop stays: its handle also turns the fill.
    if (stop >= StopCount() - 1)
        return;
    DeleteStopInEdit(stop);
}

bool FillEditConical::DropColour(const VorelGDI::CColour& colour, const CPoint& client)
{
    return DropColourOnStops(colour, client);
}

bool FillEditConical::SetStopColour(const VorelGDI::CColour& colour)
{
    return SetSelectedStopColour(colour);
}

UINT FillEditConical::StatusStringId(int dragState, bool busy) const
{
    if (dragState == 0)
        return 2936;
    if (dragState == kCreating)
        return 2935;
    switch (m_nPressed) {
    case 0:
        return busy ? 2937 : 2940;
    case 1:
        return busy ? 2939 : 2942;
    default:
        // Handles from 2 on share one pair of strings; a negative handle gives 0.
        return m_nPressed >= 2 ? (busy ? 2938 : 2941) : 0;
    }
}
