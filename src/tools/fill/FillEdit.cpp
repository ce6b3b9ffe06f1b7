/*
 * Lets a fill be edited through handles laid over the first selected object, working on a private
 * clone that reaches the selection through the tool. A drag runs BeginEdit, which opens a
 * transaction, then changes to the clone shown by Preview, then EndEdit, which applies the clone
 * again and closes the transaction; Cancel or destruction abandons it. Derived kinds supply the
 * handle points and the fill path, while the hit testing, stop handling, drawing and axis geometry
 * here are shared. Geometry is kept in the object's coordinates, and m_nSelected ties hovering,
 * dragging and stop colours to one handle.
 */
#include "tools/fill/FillEdit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/XorFromCoverage.h"
#include "tools/fill/BaseFillTransEditTool.h"

IMPLEMENT_DYNAMIC(FillEdit, CObject)

namespace {

constexpr LONG kHintObjectChanged = 8;
constexpr LONG kHintSpreadRect = 10;
constexpr int kTransparencyStrings = 114;

} // namespace

// The tool is held by reference and must outlive this object. Its view is read once here, so a
// later change of the tool's view is not followed.
FillEdit::FillEdit(BaseFillTransEditTool& tool, const VorelGDI::CFill& fill)
    : DragGesture(static_cast<SelectTool&>(tool)), m_pView(tool.GetEditView()), m_pFill(fill.Clone()), m_tool(tool)
{
}

FillEdit::~FillEdit()
{
    if (m_pTransaction) {
        // Dropped mid-edit: the step goes, and with it every change.
        m_pTransaction->Abandon();
        try {
            m_pTransaction.reset();
        } catch (...) {
        }
    }
}

void FillEdit::SetFill(const VorelGDI::CFill& fill)
{
    // The argument is cloned before reset deletes the old copy, so a reference to the current copy
    // may be passed too.
    m_pFill.reset(fill.Clone());
}

int FillEdit::PressAt(const CPoint& client)
{
    // A miss is stored as well, as kNone, so a handle pressed earlier does not linger.
    m_nPressed = HitTestHandle(client);
    return m_nPressed != kNone ? kHandleDrag : 0;
}

void FillEdit::Draw(QPainter&, const V2DLtGeneral&)
{
}

VorelGDI::CFillGradient* FillEdit::Gradient() const
{
    return dynamic_cast<VorelGDI::CFillGradient*>(m_pFill.get());
}

int FillEdit::StopCount() const
{
    const VorelGDI::CFillGradient* gradient = Gradient();
    // Counting 0 for a fill that is not a gradient lets a caller's test of stop against
    // StopCount() also guard its use of Gradient(), which is null then.
    return gradient ? gradient->GetColourIntPairs().GetCount() : 0;
}

bool FillEdit::IsTransparencyCopy() const
{
    return m_pFill->IsTransparency();
}

DornelDoc* FillEdit::GetDocument() const
{
    return m_pView ? m_pView->GetDornelDoc() : nullptr;
}

Selection* FillEdit::GetSelection() const
{
    return m_pView ? m_pView->GetSelection() : nullptr;
}

DrawObject* FillEdit::GetObject() const
{
    Selection* selection = GetSelection();
    // With several objects selected, the first one supplies the coordinate system and the box.
    return selection && selection->GetCount() > 0 ? selection->GetAt(0) : nullptr;
}

double FillEdit::GetAspectRatio() const
{
    DrawObject* object = GetObject();
    if (!object)
        return 1.0;
    const CRect box(object->GetBBox(true));
    // The cast keeps the fraction: a box 200 wide and 100 high gives 0.5. A box without width
    // gives 1 instead of dividing by zero.
    return box.Width() > 0 ? double(box.Height()) / box.Width() : 1.0;
}

CPoint FillEdit::ToObject(const CPoint& paper) const
{
    DrawObject* object = GetObject();
    TileEngine* engine = m_pView ? m_pView->GetTileEngine() : nullptr;
    double x = paper.x, y = paper.y;
    // The transform leads from the object to the paper, so its inverse brings a pointer position
    // back. Without an object or engine the paper point is returned as it is.
    if (object && engine)
        engine->GetObjectTransform(object, false).GetInverse().ApplyTo(x, y);
    return CPoint(LONG(std::lround(x)), LONG(std::lround(y)));
}

CPoint FillEdit::DragStartInObject() const
{
    return ToObject(m_tool.GetDragStart());
}

CPoint FillEdit::DragPointInObject() const
{
    return ToObject(m_tool.GetDragPoint());
}

V2DLtGeneral FillEdit::ObjectToClient() const
{
    DrawObject* object = GetObject();
    return object ? m_tool.ObjectToClientOf(object) : V2DLtGeneral();
}

CRect FillEdit::HandleBounds() const
{
    const std::vector<CPoint> points = HandlePoints();
    if (points.empty())
        return CRect();
    // Starts from the first point, not from an empty rectangle, which would pull the origin into
    // the box. Points (50, 20) and (10, 80) give 10, 20, 50, 80.
    CRect box(points[0].x, points[0].y, points[0].x, points[0].y);
    for (const CPoint& p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

void FillEdit::Invalidate()
{
    DrawObject* object = GetObject();
    DornelDoc* document = GetDocument();
    TileEngine* engine = m_pView ? m_pView->GetTileEngine() : nullptr;
    if (!object || !document || !engine)
        return;
    RECT box = HandleBounds();
    engine->GetObjectTransform(object, false).ApplyTo(box);
    CRect area(box);
    // A turned or mirrored object can swap the edges, and inflating or testing for emptiness needs
    // them in order.
    area.NormalizeRect();
    // The bounds hold the centres of the handles, so they grow by half a handle, 6 pixels,
    // converted to paper units at the present view.
    const CSize reach = m_tool.PixelsToPaperOf(kHandlePixels / 2);
    area.InflateRect(reach.cx, reach.cy);
    // The area of the previous call comes first, so that handles which have moved away are wiped
    // from their old place. It is empty on the first call and is skipped then.
    for (const CRect& dirty : {m_lastArea, area}) {
        if (dirty.IsRectEmpty())
            continue;
        ViewAreaHint hint(nullptr, dirty);
        document->UpdateAllViews(nullptr, kHintSpreadRect, &hint);
    }
    document->UpdateAllViews(nullptr, kHintObjectChanged, object);
    m_lastArea = area;
}

void FillEdit::OnKeyDown(UINT, UINT, UINT)
{
}

void FillEdit::BeginDrag(UINT)
{
    BeginEdit();
}

void FillEdit::OnDrag(UINT)
{
}

void FillEdit::EndDrag()
{
    EndEdit();
}

void FillEdit::Cancel()
{
    if (!m_pTransaction)
        return;
    m_pTransaction->Abandon();
    m_pTransaction.reset();
    m_pSelectedColour.reset();
    // Read after the transaction has gone, so that the copy follows the object's restored fill and
    // not the abandoned one. If the tool has no current fill, the copy stays as the drag left it.
    if (const VorelGDI::CFill* now = m_tool.GetCurrentFill())
        m_pFill.reset(now->Clone());
    Invalidate();
}

UINT FillEdit::GetCursorAt(const CPoint& client)
{
    const int handle = HitTestHandle(client);
    if (handle != kNone) {
        // Hovering alone changes the selection, and with it the stop that a later colour or tint
        // goes to. The test for a change saves a redraw at each mouse move over the same handle.
        if (handle != m_nSelected) {
            m_nSelected = handle;
            Invalidate();
        }
        return 17026;
    }
    // Handles are tried first, in client pixels; the path is tested in the object's coordinates,
    // hence the two conversions.
    if (IsOnFillPath(ToObject(m_tool.ClientToPaper(client)), kPathTolerance))
        return 17025;
    return 0;
}

bool FillEdit::DropColour(const VorelGDI::CColour&, const CPoint&)
{
    return false;
}

bool FillEdit::SetStopColour(const VorelGDI::CColour&)
{
    return false;
}

bool FillEdit::SetStopTint(int tint)
{
    const int stop = GetSelectedStop();
    if (stop < 0 || stop >= StopCount())
        return false;
    // A clone takes the tint, so the stop itself stays unchanged until the edit step has been
    // opened.
    std::unique_ptr<VorelGDI::CColour> colour(Gradient()->GetColourIntPairs().GetColour(stop).Clone());
    // Clamped while still an int: cast to short first, 70000 would wrap to 4464 and pass for a
    // small tint.
    colour->SetTint(short(std::clamp(tint, int(VorelGDI::CColour::MinTint), int(VorelGDI::CColour::MaxTint))));
    SetStopColourInEdit(stop, *colour);
    return true;
}

const VorelGDI::CColour* FillEdit::GetStopColour() const
{
    const int stop = GetSelectedStop();
    if (stop < 0 || stop >= StopCount())
        return nullptr;
    return &Gradient()->GetColourIntPairs().GetColour(stop);
}

bool FillEdit::GetStatusText(CString& text)
{
    const int state = m_tool.GetDragState();
    const UINT id = StatusStringId(state == kCreating || state == kHandleDrag ? state : 0, m_tool.IsBusy());
    // Must come before the offset is added, or a transparency would turn "no text" into string
    // 114. Otherwise an id such as 2932 becomes 3046 for a transparency.
    if (id == 0)
        return false;
    const UINT shown = IsTransparencyCopy() ? id + kTransparencyStrings : id;
    text = m_tool.GetSelectionPrefixText() + LoadResString(shown);
    return true;
}

void FillEdit::BeginEdit()
{
    DornelDoc* document = GetDocument();
    // An open transaction makes a second call do nothing, so one edit stays one undo step. Without
    // a document or selection no step opens, and EndEdit then returns at once.
    if (!document || !GetSelection() || m_pTransaction)
        return;
    m_pTransaction = std::make_unique<CmdTransaction>(document, LoadResString(IsTransparencyCopy() ? 1733 : 1591));
    m_tool.ApplyFillWithin(*m_pFill, *m_pTransaction);
}

void FillEdit::EndEdit()
{
    if (!m_pTransaction)
        return;
    // If the selection has gone meanwhile, nothing is applied, but the step is still closed below.
    if (GetSelection())
        m_tool.ApplyFillWithin(*m_pFill, *m_pTransaction);
    // Released without Abandon, which is what sets a finished edit apart from Cancel.
    m_pTransaction.reset();
    m_pSelectedColour.reset();
    Invalidate();
}

void FillEdit::Preview()
{
    // Meant for the steps between BeginEdit and EndEdit; the final state of the copy is handed to
    // the transaction by EndEdit.
    m_tool.PreviewFill(*m_pFill);
    Invalidate();
}

int FillEdit::HitTestHandle(const CPoint& client) const
{
    // Tested in client space, so a handle is equally easy to hit at any zoom.
    const V2DLtGeneral toClient = ObjectToClient();
    const std::vector<CPoint> points = HandlePoints();
    for (size_t i = 0; i < points.size(); ++i) {
        double x = points[i].x, y = points[i].y;
        toClient.ApplyTo(x, y);
        // The edge counts: a handle at x 100 is hit from 94 to 106. Where handles overlap, the
        // lowest index wins.
        if (std::abs(client.x - x) <= kHandlePixels / 2.0 && std::abs(client.y - y) <= kHandlePixels / 2.0)
            return int(i);
    }
    return kNone;
}

double FillEdit::AxisPercentage(double dx, double dy) const
{
    // A vector (30, 40) on an axis of length 200 gives 25. An axis length of 0 gives 0.
    return m_axisLength > 0 ? std::hypot(dx, dy) * 100 / m_axisLength : 0;
}

V2DLtGeneral FillEdit::RotationAbout(double angle, const CPoint& centre) const
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double cx = centre.x, cy = centre.y;
    // The last two terms move the centre back to where it was, so it is the fixed point. A quarter
    // turn about (10, 0) takes (20, 0) to (10, 10).
    return V2DLtGeneral(c, -s, s, c, cx - c * cx + s * cy, cy - s * cx - c * cy);
}

int FillEdit::StopPositionAt(const CPoint&) const
{
    return 0;
}

bool FillEdit::IsOnFillPath(const CPoint&, double) const
{
    return false;
}

CPoint FillEdit::CompanionAxisPoint(const CPoint& p, const CPoint& q) const
{
    // O, A and B as copied at drag begin.
    const CPoint o = m_p0, a = m_p1, b = m_p2;
    const double oa = std::hypot(double(a.x) - o.x, double(a.y) - o.y);
    const double ob = std::hypot(double(b.x) - o.x, double(b.y) - o.y);
    double factor = 1;
    // While creating, the second axis gets its length from the aspect ratio. Otherwise the factor
    // is the other axis's length over the held one's: with OA 200 and OB 100, a move of A counts
    // half for B. An axis of no length gives 1, avoiding a division by zero.
    if (m_tool.GetDragState() == kCreating)
        factor = GetAspectRatio();
    else if (m_nSelected == 1)
        factor = oa > 0 ? ob / oa : 1;
    else if (m_nSelected == 2)
        factor = ob > 0 ? oa / ob : 1;
    const double angleA = std::atan2(double(a.y) - o.y, double(a.x) - o.x);
    const double angleB = std::atan2(double(b.y) - o.y, double(b.x) - o.x);
    // A right angle turns the first axis onto the second as the default
    // controls have them: right, then up.
    double turn = -M_PI / 2;
    if (m_nSelected == 1 && oa > 0 && ob > 0)
        turn = angleB - angleA;
    else if (m_nSelected == 2 && oa > 0 && ob > 0)
        turn = angleA - angleB;
    // Scales and turns the vector from p to q, then sets it off from p again. With the default
    // turn and a factor of 0.5, p (0, 0) and q (100, 0) give (0, -50), which is up because y grows
    // downwards.
    const double dx = factor * (double(q.x) - p.x), dy = factor * (double(q.y) - p.y);
    const double c = std::cos(turn), s = std::sin(turn);
    return CPoint(LONG(std::lround(p.x + c * dx - s * dy)), LONG(std::lround(p.y + s * dx + c * dy)));
}

void FillEdit::RememberSelectedStop(int stop)
{
    const int count = StopCount();
    if (count == 0) {
        m_pSelectedColour.reset();
        return;
    }
    // An index out of range falls back to the last stop.
    if (stop < 0 || stop >= count)
        stop = count - 1;
    const VorelGDI::ColourIntPairs& pairs = Gradient()->GetColourIntPairs();
    // Position and colour identify the stop instead of its index, because sorting during the drag
    // can renumber the stops.
    m_nSelectedPosition = pairs.GetPosition(stop);
    m_pSelectedColour.reset(pairs.GetColour(stop).Clone());
}

void FillEdit::MoveSelectedStop(int position)
{
    VorelGDI::CFillGradient* gradient = Gradient();
    if (!gradient || !m_pSelectedColour)
        return;
    VorelGDI::ColourIntPairs& pairs = gradient->GetColourIntPairs();
    // Two stops alike in both position and colour cannot be told apart, and the first one found
    // serves as well as the other.
    const auto find = [&] {
        for (int i = 0; i < pairs.GetCount(); ++i)
            if (pairs.GetPosition(i) == m_nSelectedPosition && pairs.GetColour(i) == *m_pSelectedColour)
                return i;
        return int(kNone);
    };
    const int stop = find();
    if (stop == kNone)
        return;
    pairs.SetPosition(stop, position);
    // Has to be stored before the second find, which looks for the stop at its new position. If a
    // stop is dragged from 3000 past one at 5000, its index changes in the sort and m_nSelected
    // must follow it.
    m_nSelectedPosition = position;
    gradient->Sort();
    m_nSelected = HandleOfStop(find());
}

void FillEdit::SetStopColourInEdit(int stop, const VorelGDI::CColour& colour)
{
    // The caller has checked the index against StopCount(). The change lies between the two calls
    // so that EndEdit applies it. Use this outside a drag, since EndEdit would close the drag's
    // open step as well.
    BeginEdit();
    Gradient()->GetColourIntPairs().SetColour(stop, colour);
    EndEdit();
}

void FillEdit::DeleteStopInEdit(int stop)
{
    // Needs a gradient and a valid index, as neither is tested here.
    BeginEdit();
    Gradient()->Delete(stop);
    Gradient()->Sort();
    EndEdit();
}

bool FillEdit::IsShiftDown()
{
    // The high bit of the result means held down and makes the value negative; the low bit is
    // merely the toggle state.
    return GetKeyState(VK_SHIFT) < 0;
}

CPoint FillEdit::ConstrainAngle(const CPoint& anchor, const CPoint& point, double step)
{
    // The y difference is negated so that angles grow anticlockwise on screen; the result below
    // subtracts the sine to undo this.
    const double dx = double(point.x) - anchor.x, dy = -(double(point.y) - anchor.y);
    const double distance = std::hypot(dx, dy);
    // A point on the anchor has no direction to round.
    if (distance == 0)
        return point;
    const double angle = std::atan2(dy, dx);
    const double rounded = std::round(angle / step) * step;
    // Projects the point onto the rounded direction instead of keeping its full distance. From (0,
    // 0) with a step of 15 degrees, (100, -10) lies at about 5.7 degrees, rounds to 0 and becomes
    // (100, 0).
    const double along = distance * std::cos(angle - rounded);
    return CPoint(LONG(std::lround(anchor.x + along * std::cos(rounded))),
                  LONG(std::lround(anchor.y - along * std::sin(rounded))));
}

int FillEdit::LinePositionAt(const CPoint& a, const CPoint& b, const CPoint& point)
{
    // Worked in doubles, because squaring a length of 50000 would already overflow 32 bits.
    const double ax = double(b.x) - a.x, ay = double(b.y) - a.y;
    const double squared = ax * ax + ay * ay;
    // An axis of no length has no direction: the middle.
    if (squared == 0)
        return 5000;
    // Signed, so that a point before the start is before it.
    const double along = ((double(point.x) - a.x) * ax + (double(point.y) - a.y) * ay) / squared;
    // For a line from (0, 0) to (200, 0), the point (50, 30) projects to a quarter of the way and
    // gives 2500. Results are held to 1 to 9999, so neither end position itself is returned.
    const double position = std::trunc(along * 10000);
    if (position <= 0)
        return 1;
    if (position >= 10000)
        return 9999;
    return int(position);
}

bool FillEdit::IsNearSegment(const CPoint& a, const CPoint& b, const CPoint& point, double tolerance)
{
    const double ax = double(b.x) - a.x, ay = double(b.y) - a.y;
    const double squared = ax * ax + ay * ay;
    double t = squared > 0 ? ((double(point.x) - a.x) * ax + (double(point.y) - a.y) * ay) / squared : 0;
    // Beyond an end the distance is measured to that end: for (0, 0) to (100, 0), the point (130,
    // 40) is 50 away. A segment of no length is treated as the point a.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(point.x - (a.x + t * ax), point.y - (a.y + t * ay)) <= tolerance;
}

QColor FillEdit::HandleColour(const VorelGDI::CColour& colour) const
{
    const DWORD word = colour.GetTintedRGB();
    QColor shown(VorelGDI::GetRedOf(word), VorelGDI::GetGreenOf(word), VorelGDI::GetBlueOf(word));
    // A transparency's handles show inverted, so that opaque reads dark.
    if (IsTransparencyCopy())
        shown = QColor(255 - shown.red(), 255 - shown.green(), 255 - shown.blue());
    return shown;
}

QColor FillEdit::StopColour(int stop) const
{
    const int count = StopCount();
    if (count == 0)
        return Qt::white;
    // Clamped, so a handle index outside the stops takes the colour of the nearest end stop.
    return HandleColour(Gradient()->GetColourIntPairs().GetColour(std::clamp(stop, 0, count - 1)));
}

namespace {

QPointF ClientOf(const V2DLtGeneral& toClient, const CPoint& point)
{
    double x = point.x, y = point.y;
    toClient.ApplyTo(x, y);
    // Rounded here so that the int conversion in DrawHandle cannot cut 99.7 down to 99, and guides
    // and squares meet on the same pixel.
    return QPointF(std::round(x), std::round(y));
}

} // namespace

void FillEdit::DrawHandle(QPainter& painter, const V2DLtGeneral& toClient, const CPoint& at, const QColor& colour,
                          int index, bool canBeSelected) const
{
    const QPointF centre = ClientOf(toClient, at);
    const int half = kHandlePixels / 2;
    QRect outline(int(centre.x()) - half, int(centre.y()) - half, kHandlePixels, kHandlePixels);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // In this mode black inverts the pixels beneath, which lets the outline show on light and dark
    // backgrounds alike.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline);
    if (canBeSelected && index == m_nSelected) {
        // The later colour fill uses this larger rectangle and covers the first outline, so a
        // selected handle appears as one bigger square.
        outline.adjust(-2, -2, 2, 2);
        painter.drawRect(outline);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // A rectangle drawn with a pen reaches one pixel further right and down than a filled one.
    // Moving just the left and top edges in makes the colour fit exactly inside the outline.
    painter.drawRect(outline.adjusted(1, 1, 0, 0));
    painter.restore();
}

void FillEdit::DrawGuide(QPainter& painter, const V2DLtGeneral& toClient, const CPoint& from, const CPoint& to) const
{
    const QPointF a = ClientOf(toClient, from);
    const QPointF b = ClientOf(toClient, to);
    const auto line = [&](QPainter& on) {
        on.setRenderHint(QPainter::Antialiasing, false);
        on.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
        on.drawLine(a, b);
    };
    // A level or upright guide gives a box without height or width, so it is widened by 2 pixels
    // on each side.
    const QRect box = QRectF(a, b).normalized().toAlignedRect().adjusted(-2, -2, 2, 2);
    if (XorFromCoverage::Paint(painter, box, qRgb(0, 0, 255), line))
        return;
    painter.save();
    // Used when XorFromCoverage::Paint returns false. The blue pen comes out blue on white and
    // yellow on black.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    line(painter);
    painter.restore();
}

void FillEdit::DrawPolygon(QPainter& painter, const V2DLtGeneral& toClient, const std::vector<CPoint>& points) const
{
    QPolygonF polygon;
    for (const CPoint& point : points)
        polygon << ClientOf(toClient, point);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Joins the last point to the first, so the points must run round the outline without
    // repeating the start.
    painter.drawPolygon(polygon);
    painter.restore();
}

bool FillEdit::DropColourOnStops(const VorelGDI::CColour& colour, const CPoint& client)
{
    const int handle = HitTestHandle(client);
    if (handle != kNone) {
        // The handle becomes selected even if it has no stop and the drop is refused.
        m_nSelected = handle;
        const int stop = StopOfHandle(handle);
        if (stop < 0 || stop >= StopCount())
            return false;
        SetStopColourInEdit(stop, colour);
        return true;
    }
    const CPoint point = ToObject(m_tool.ClientToPaper(client));
    // The gradient test comes first because Gradient() is used unchecked below, and the path test
    // because StopPositionAt is meaningful for points on the path.
    if (!Gradient() || !IsOnFillPath(point, kPathTolerance))
        return false;
    BeginEdit();
    Gradient()->Add(StopPositionAt(point), colour);
    Gradient()->Sort();
    EndEdit();
    return true;
}

bool FillEdit::SetSelectedStopColour(const VorelGDI::CColour& colour)
{
    if (m_nSelected == kNone)
        return false;
    const int stop = StopOfHandle(m_nSelected);
    if (stop < 0 || stop >= StopCount()) {
        m_nSelected = kNone;
        return false;
    }
    SetStopColourInEdit(stop, colour);
    return true;
}

double FillEdit::AngleAt(const CPoint& centre, const CPoint& point)
{
    // Here y is not negated, unlike in ConstrainAngle: differences of these angles go to
    // RotationAbout, which turns in the coordinates' own sense.
    return std::atan2(double(point.y) - centre.y, double(point.x) - centre.x);
}

CPoint FillEdit::Turned(const V2DLtGeneral& turn, const CPoint& point)
{
    double x = point.x, y = point.y;
    turn.ApplyTo(x, y);
    return CPoint(LONG(std::lround(x)), LONG(std::lround(y)));
}

CPoint FillEdit::BoxCentreOr(const CPoint& point) const
{
    DrawObject* object = GetObject();
    if (!object)
        return point;
    const CRect box(object->GetBBox(true));
    return CPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

// Works each step out afresh from the points copied at drag begin and the pointer, so rounding
// does not build up and pressing or releasing Shift or Ctrl midway takes effect at the next step.
bool FillEdit::DragThreeHandles(UINT flags, bool secondTurnsFirst, CPoint& origin, CPoint& a, CPoint& b)
{
    constexpr double kFifteenDegrees = M_PI / 12;
    constexpr double kQuarterTurn = M_PI / 2;
    CPoint s = DragStartInObject();
    CPoint q = DragPointInObject();
    const bool shift = IsShiftDown();
    const bool ctrl = (flags & kCtrlFlag) != 0;
    origin = m_p0;
    a = m_p1;
    b = m_p2;
    if (m_tool.GetDragState() == kCreating) {
        // The start is moved before the angle is constrained, so that Shift measures from the box
        // centre.
        if (ctrl)
            s = BoxCentreOr(s);
        if (shift)
            q = ConstrainAngle(s, q, kFifteenDegrees);
        origin = s;
        a = q;
        b = CompanionAxisPoint(s, q);
        return true;
    }
    if (m_nSelected < 0 || m_nSelected > 2)
        return false;
    // Without Shift the handle keeps its offset from the pointer: pressed at x 103 on a handle at
    // 100 and dragged to 153, it lands at 150. With Shift the move is taken from the handle's own
    // point, so the handle lands exactly on the constrained position.
    CPoint from = s;
    if (shift) {
        from = m_nSelected == 0 ? m_p0 : m_nSelected == 1 ? m_p1 : m_p2;
        q = ConstrainAngle(m_p0, q, m_nSelected == 0 ? kQuarterTurn : kFifteenDegrees);
    }
    const CPoint d(q.x - from.x, q.y - from.y);
    const CPoint companionPoint = CompanionAxisPoint(from, q);
    // Made relative to its base, so it can be added to the other axis end as a displacement.
    const CPoint companion(companionPoint.x - from.x, companionPoint.y - from.y);
    switch (m_nSelected) {
    case 0:
        origin = Plus(m_p0, d);
        a = Plus(m_p1, d);
        b = Plus(m_p2, d);
        break;
    case 1:
        a = Plus(m_p1, d);
        // Needs the new a from the line above. With Ctrl the proportions stay: for O (0, 0), A
        // (100, 0) and B (0, -50), moving A by (20, 0) moves B to (0, -60). Without it B turns by
        // the same angle and keeps its length.
        b = ctrl ? Plus(m_p2, companion) : Turned(RotationAbout(AngleAt(m_p0, a) - AngleAt(m_p0, m_p1), m_p0), m_p2);
        break;
    default:
        b = Plus(m_p2, d);
        if (ctrl)
            a = Plus(m_p1, companion);
        else if (shift || secondTurnsFirst)
            a = Turned(RotationAbout(AngleAt(m_p0, b) - AngleAt(m_p0, m_p2), m_p0), m_p1);
        break;
    }
    return true;
}
