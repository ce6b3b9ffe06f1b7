/*
 * Edits an elliptical fill through three control points, the centre and two axis ends, plus a
 * handle for each middle colour stop. Middle stop i sits at handle i + 2, a numbering that
 * HandlePoints sets and StopOfHandle, Draw and OnKeyDown repeat. BeginDrag selects a handle and
 * records the control points before OnDrag runs. OnDrag then either slides a middle stop along the
 * line from the centre to A or writes three new control points to the fill, and asks for a
 * preview.
 */
#include "tools/fill/FillEditEllipse.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "tools/fill/BaseFillTransEditTool.h"

IMPLEMENT_DYNAMIC(FillEditEllipse, FillEdit)

namespace {

constexpr UINT kDeleteKey = 46;
constexpr double kFifteenDegrees = M_PI / 12;
constexpr int kOutlineSteps = 72;

} // namespace

FillEditEllipse::FillEditEllipse(BaseFillTransEditTool& tool, const VorelGDI::CFill& fill) : FillEdit(tool, fill)
{
}

bool FillEditEllipse::IsKindFor(const VorelGDI::CFill& fill) const
{
    return fill.IsKindOf(RUNTIME_CLASS(VorelGDI::CFillEllipse));
}

std::vector<CPoint> FillEditEllipse::Controls() const
{
    std::vector<CPoint> controls = m_pFill->GetControls();
    // Callers index 0 to 2 without checking, so the list is brought to exactly three points
    // whatever its length.
    controls.resize(3);
    return controls;
}

std::vector<CPoint> FillEditEllipse::HandlePoints() const
{
    const std::vector<CPoint> c = Controls();
    std::vector<CPoint> points = c;
    // The first and last stops are left out because the control handles stand for them. A stop at
    // 2500 between a centre at x = 100 and A at x = 500 lands at x = 200.
    for (int i = 1; i < StopCount() - 1; ++i) {
        const double t = Gradient()->GetColourIntPairs().GetPosition(i) / 10000.0;
        points.emplace_back(LONG(std::lround(c[0].x + t * (double(c[1].x) - c[0].x))),
                            LONG(std::lround(c[0].y + t * (double(c[1].y) - c[0].y))));
    }
    return points;
}

std::vector<CPoint> FillEditEllipse::Outline() const
{
    const std::vector<CPoint> c = Controls();
    std::vector<CPoint> outline;
    for (int i = 0; i < kOutlineSteps; ++i) {
        const double angle = 2 * M_PI * i / kOutlineSteps;
        const double u = std::cos(angle), v = std::sin(angle);
        // Adds cos times the arm to A and sin times the arm to B, so 0 degrees falls on A and 90
        // on B, and arms that are not perpendicular still give an ellipse. The 72 steps are 5
        // degrees each; the first point is not repeated at the end.
        outline.emplace_back(LONG(std::lround(c[0].x + u * (double(c[1].x) - c[0].x) + v * (double(c[2].x) - c[0].x))),
                             LONG(std::lround(c[0].y + u * (double(c[1].y) - c[0].y) + v * (double(c[2].y) - c[0].y))));
    }
    return outline;
}

CRect FillEditEllipse::HandleBounds() const
{
    std::vector<CPoint> points = Outline();
    const std::vector<CPoint> c = Controls();
    points.insert(points.end(), c.begin(), c.end());
    // Starts from a real point, since a box starting at zero would always take in the origin.
    // Outline returns 72 points, so there is a first one.
    CRect box(points[0].x, points[0].y, points[0].x, points[0].y);
    for (const CPoint& p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

int FillEditEllipse::StopOfHandle(int handle) const
{
    if (handle == 0)
        return 0;
    // Both axis ends lie on the outline, where the last stop belongs, so they share it.
    if (handle == 1 || handle == 2)
        return StopCount() - 1;
    return handle >= 3 ? handle - 2 : kNone;
}

int FillEditEllipse::GetSelectedStop() const
{
    // Without a gradient there is no last stop for A or B to name.
    if ((m_nSelected == 1 || m_nSelected == 2) && !Gradient())
        return kNone;
    return m_nSelected == kNone ? kNone : StopOfHandle(m_nSelected);
}

void FillEditEllipse::Draw(QPainter& painter, const V2DLtGeneral& toClient)
{
    const std::vector<CPoint> c = Controls();
    DrawGuide(painter, toClient, c[0], c[1]);
    DrawGuide(painter, toClient, c[0], c[2]);
    DrawPolygon(painter, toClient, Outline());
    const std::vector<CPoint> points = HandlePoints();
    const int last = StopCount() - 1;
    for (size_t i = 0; i < points.size(); ++i) {
        // With four stops, handles 1 and 2 show stop 3, while handles 3 and 4 show stops 1 and 2.
        const int stop = i == 0 ? 0 : i <= 2 ? last : int(i) - 2;
        DrawHandle(painter, toClient, points[i], StopColour(stop), int(i));
    }
}

int FillEditEllipse::StopPositionAt(const CPoint& point) const
{
    const std::vector<CPoint> c = Controls();
    // Stops are measured on the arm to A alone; B plays no part.
    return LinePositionAt(c[0], c[1], point);
}

bool FillEditEllipse::IsOnFillPath(const CPoint& point, double tolerance) const
{
    const std::vector<CPoint> c = Controls();
    return IsNearSegment(c[0], c[1], point, tolerance);
}

void FillEditEllipse::BeginDrag(UINT flags)
{
    FillEdit::BeginDrag(flags);
    const int hit = HitTestHandle(EditTool().PaperToClient(EditTool().GetDragStart()));
    // A press that misses the handles takes A.
    m_nSelected = hit != kNone ? hit : 1;
    RememberSelectedStop(StopOfHandle(m_nSelected));
    const std::vector<CPoint> c = Controls();
    m_p0 = c[0];
    m_p1 = c[1];
    m_p2 = c[2];
    m_axisLength = std::hypot(double(m_p1.x) - m_p0.x, double(m_p1.y) - m_p0.y);
    Invalidate();
}

void FillEditEllipse::OnDrag(UINT flags)
{
    // BeginDrag may have hit a stop's handle even when a new fill is being drawn, so kCreating is
    // ruled out before the selection counts.
    if (EditTool().GetDragState() != kCreating && m_nSelected >= 3) {
        CPoint q = DragPointInObject();
        // Shift constrains the pointer about the recorded centre before its place is turned into a
        // stop position.
        if (IsShiftDown())
            q = ConstrainAngle(m_p0, q, kFifteenDegrees);
        MoveSelectedStop(StopPositionAt(q));
        Preview();
        return;
    }
    CPoint centre, a, b;
    // A false result leaves the fill as it is, with no preview.
    if (!DragThreeHandles(flags, true, centre, a, b))
        return;
    m_pFill->SetControls({centre, a, b});
    Preview();
}

void FillEditEllipse::OnKeyDown(UINT key, UINT, UINT)
{
    if (key != kDeleteKey || m_nSelected <= 2)
        return;
    // Reverses the numbering of HandlePoints: handle 3 is stop 1.
    const int stop = m_nSelected - 2;
    if (stop >= StopCount())
        return;
    DeleteStopInEdit(stop);
    // Two stops leave no middle handles, so the selection falls back to the centre.
    if (StopCount() == 2)
        m_nSelected = 0;
    else if (m_nSelected >= StopCount())
        m_nSelected = StopCount() - 1;
}

bool FillEditEllipse::DropColour(const VorelGDI::CColour& colour, const CPoint& client)
{
    return DropColourOnStops(colour, client);
}

bool FillEditEllipse::SetStopColour(const VorelGDI::CColour& colour)
{
    return SetSelectedStopColour(colour);
}

UINT FillEditEllipse::StatusStringId(int dragState, bool busy) const
{
    if (dragState == 0)
        return 2944;
    if (dragState == kCreating)
        return 2943;
    switch (m_nPressed) {
    case 0:
        return busy ? 2945 : 2949;
    case 1:
        return busy ? 2947 : 2951;
    case 2:
        return busy ? 2948 : 2952;
    default:
        return m_nPressed >= 3 ? (busy ? 2946 : 2950) : 0;
    }
}
