/*
 * Edits a straight gradient by its start, its end and its colour stops. A handle's number is its
 * stop's number here, so drawing, dragging and deleting use one index for both. BeginDrag picks
 * the stop and records both ends in m_p0 and m_p1; OnDrag needs that record to move one end while
 * the other stays put, and otherwise slides a middle stop along the line.
 */
#include "tools/fill/FillEditLinear.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "tools/fill/BaseFillTransEditTool.h"

IMPLEMENT_DYNAMIC(FillEditLinear, FillEdit)

namespace {
constexpr UINT kDeleteKey = 46;
constexpr double kFifteenDegrees = M_PI / 12;
} // namespace

FillEditLinear::FillEditLinear(BaseFillTransEditTool& tool, const VorelGDI::CFill& fill) : FillEdit(tool, fill)
{
}

CPoint FillEditLinear::Start() const
{
    return Gradient() ? Gradient()->GetStart() : CPoint();
}

CPoint FillEditLinear::End() const
{
    return Gradient() ? Gradient()->GetEnd() : CPoint();
}

void FillEditLinear::SetFill(const VorelGDI::CFill& fill)
{
    // An equal fill is dropped here, so setting the same fill again causes no repaint.
    if (*m_pFill == fill)
        return;
    FillEdit::SetFill(fill);
    Invalidate();
}

bool FillEditLinear::IsKindFor(const VorelGDI::CFill& fill) const
{
    return fill.IsKindOf(RUNTIME_CLASS(VorelGDI::CFillLinear));
}

std::vector<CPoint> FillEditLinear::HandlePoints() const
{
    std::vector<CPoint> points;
    const CPoint start = Start(), end = End();
    for (int i = 0; i < StopCount(); ++i) {
        // A position of 2500 on a line from x = 0 to x = 400 gives x = 100.
        const double t = Gradient()->GetColourIntPairs().GetPosition(i) / 10000.0;
        points.emplace_back(LONG(std::lround(start.x + t * (double(end.x) - start.x))),
                            LONG(std::lround(start.y + t * (double(end.y) - start.y))));
    }
    return points;
}

CRect FillEditLinear::HandleBounds() const
{
    CRect box(Start().x, Start().y, End().x, End().y);
    // The end may lie left of or above the start: (500, 100) to (100, 300) would leave the left
    // side greater than the right.
    box.NormalizeRect();
    return box;
}

void FillEditLinear::Draw(QPainter& painter, const V2DLtGeneral& toClient)
{
    DrawGuide(painter, toClient, Start(), End());
    const std::vector<CPoint> points = HandlePoints();
    for (size_t i = 0; i < points.size(); ++i)
        DrawHandle(painter, toClient, points[i], StopColour(int(i)), int(i));
}

int FillEditLinear::StopPositionAt(const CPoint& point) const
{
    return LinePositionAt(Start(), End(), point);
}

bool FillEditLinear::IsOnFillPath(const CPoint& point, double tolerance) const
{
    return IsNearSegment(Start(), End(), point, tolerance);
}

void FillEditLinear::BeginDrag(UINT flags)
{
    FillEdit::BeginDrag(flags);
    const int hit = HitTestHandle(EditTool().PaperToClient(EditTool().GetDragStart()));
    // A press that misses the handles takes the last stop, so the drag moves the end point.
    m_nSelected = hit != kNone ? hit : StopCount() - 1;
    if (m_nSelected < 0 || m_nSelected >= StopCount())
        m_nSelected = StopCount() - 1;
    RememberSelectedStop(m_nSelected);
    m_p0 = Start();
    m_p1 = End();
    m_axisLength = std::hypot(double(m_p1.x) - m_p0.x, double(m_p1.y) - m_p0.y);
    Invalidate();
}

void FillEditLinear::OnDrag(UINT flags)
{
    VorelGDI::CFillGradient* gradient = Gradient();
    if (!gradient)
        return;
    CPoint s = DragStartInObject();
    CPoint q = DragPointInObject();
    const bool shift = IsShiftDown();
    const int last = StopCount() - 1;
    if (EditTool().GetDragState() == kCreating) {
        if (flags & kCtrlFlag) {
            // Ctrl starts the line at the middle of the left edge of the object's box; with no
            // object the press point stays.
            if (DrawObject* object = GetObject()) {
                const CRect box(object->GetBBox(true));
                s = CPoint(box.left, (box.top + box.bottom) / 2);
            }
        }
        // Comes after Ctrl has moved s, so the angle is taken from the start that is really used.
        if (shift)
            q = ConstrainAngle(s, q, kFifteenDegrees);
        gradient->SetControlPoints(s, q);
    } else if (m_nSelected == 0 || m_nSelected == last) {
        const bool first = m_nSelected == 0;
        // Without Shift the end moves by the pointer's travel and does not jump to it: an end at
        // (100, 0), pressed at (103, 2) and dragged to (153, 2), goes to (150, 0).
        CPoint from = s;
        if (shift) {
            // With Shift the travel is measured from the end's recorded place, so adding d to that
            // place gives exactly the constrained point q, which is worked out about the opposite
            // end.
            from = first ? m_p0 : m_p1;
            q = ConstrainAngle(first ? m_p1 : m_p0, q, kFifteenDegrees);
        }
        const CPoint d(q.x - from.x, q.y - from.y);
        if (first)
            gradient->SetControlPoints(CPoint(m_p0.x + d.x, m_p0.y + d.y), m_p1);
        else
            gradient->SetControlPoints(m_p0, CPoint(m_p1.x + d.x, m_p1.y + d.y));
    } else {
        MoveSelectedStop(StopPositionAt(q));
    }
    Preview();
}

void FillEditLinear::OnKeyDown(UINT key, UINT, UINT)
{
    // The two ends stay: with four stops only 1 and 2 can go, and with two stops none can.
    if (key != kDeleteKey || m_nSelected <= 0 || m_nSelected >= StopCount() - 1)
        return;
    DeleteStopInEdit(m_nSelected);
}

bool FillEditLinear::DropColour(const VorelGDI::CColour& colour, const CPoint& client)
{
    // While the tool is busy the colour is not applied, yet true is returned, as in SetStopColour.
    if (EditTool().IsBusy())
        return true;
    return DropColourOnStops(colour, client);
}

bool FillEditLinear::SetStopColour(const VorelGDI::CColour& colour)
{
    if (EditTool().IsBusy())
        return true;
    if (m_nSelected == kNone || StopCount() == 0)
        return false;
    // A selection past the end falls back to the last stop: 3 with three stops becomes 2.
    const int stop = std::min(m_nSelected, StopCount() - 1);
    SetStopColourInEdit(stop, colour);
    EditTool().RebuildContextToolbar();
    return true;
}

UINT FillEditLinear::StatusStringId(int dragState, bool busy) const
{
    if (dragState == 0)
        return 2954;
    if (dragState == kCreating)
        return 2953;
    // The count can change, so the pressed handle is checked against the current one; out of range
    // gives 0.
    if (m_nPressed < 0 || m_nPressed >= StopCount())
        return 0;
    const bool end = m_nPressed == 0 || m_nPressed == StopCount() - 1;
    if (end)
        return busy ? 2955 : 2957;
    return busy ? 2956 : 2958;
}
