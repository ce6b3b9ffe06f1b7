/*
 * Turns one drag into a fitted curve. HitTestAt decides between extending and drawing, the
 * inherited OnPress sets the matching drag state, OnDragStart and OnDragMove gather points in
 * paper units, and OnDragEnd converts them and passes them to CreateFreehandObject or ExtendCurve.
 * Both of these go through FitStroke, which alters the recorded points in place. In states other
 * than the tool's own, the drag handlers hand over to SelectTool.
 */
#include "tools/curve/FreehandTool.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPainter>

#include <algorithm>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/render/CDeviceXorSession.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/ui/CRenderClientDC.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/curve/CurrentLayerCheck.h"
#include "tools/curve/FillMenuItems.h"

IMPLEMENT_DYNCREATE(FreehandTool, LineEndTool)

namespace {

constexpr UINT kEditCurve = 2287;
constexpr UINT kExtendText = 2962;
constexpr UINT kCreateText = 2961;
constexpr int kBoxPixels = 6;
constexpr DWORD kStrokeColour = 0xFF0000; // blue, red in the low byte
constexpr DWORD kBoxColour = 0x000000;

constexpr UINT kToolbar[] = {34123, 34127, 0,     34124, 34128, 0,     34133, 34130, 34132, 34134,
                             34131, 0,     34126, 34125, 34129, 0,     34796, 34797, 0,     34794,
                             0,     34795, 0,     34793, 34799, 34798};

CRect BoxAround(const CPoint& centre, const CSize& size)
{
    return CurveEndBoxes::BoxAround(centre, size);
}

} // namespace

FreehandTool::FreehandTool() = default;

FreehandTool::~FreehandTool() = default;

// ---- Framework ----

void FreehandTool::Activate()
{
    MouseTool::Activate();
    // A hit left from an earlier use could name a curve of a line that is no longer selected.
    ClearHit();
}

void FreehandTool::Deactivate()
{
    MouseTool::Deactivate();
}

int FreehandTool::HitTestAt(const CPoint& client, UINT flags)
{
    // The order matters: HitTestEnds sets kOverEnd on a hit but doesn't take it back on a miss, so
    // an old state would make the next press extend a line. It also tests the stored boxes, which
    // must first match the present selection.
    SetDragState(StateNone);
    RebuildBoxes();
    if (HitTestEnds(client))
        return kOverEnd;
    return SelectTool::HitTestAt(client, flags);
}

void FreehandTool::OnDragStart(UINT flags)
{
    if (!IsOwnState()) {
        SelectTool::OnDragStart(flags);
        return;
    }
    m_points.clear();
    TileEngine* engine = GetTileEngine();
    SetStartSpread(engine ? engine->GetSpreadAtPoint(GetCurrentPaperPoint()) : nullptr);
    // The stroke begins at the press point, not where the pointer had got to when the drag was
    // recognised, so the first stretch isn't lost.
    m_lastPoint = GetPressPaperPoint();
    m_points.push_back(m_lastPoint);
    if (GetDragState() == kExtendingStart || GetDragState() == kExtendingEnd) {
        BeginViewUpdate();
        // Records that a view update is open, so that OnDragEnd or Cancel, whichever comes first,
        // ends it exactly once.
        m_bBracketOpen = true;
    }
    MouseTool::OnDragStart(flags);
}

void FreehandTool::OnDragMove(UINT flags)
{
    if (!IsOwnState()) {
        SelectTool::OnDragMove(flags);
        return;
    }
    // Every distinct position counts: the stroke is neither snapped nor
    // constrained.
    const CPoint point = GetCurrentPaperPoint();
    if (point != m_lastPoint) {
        m_points.push_back(point);
        m_lastPoint = point;
    }
}

bool FreehandTool::FitStroke(bool closed, V2DCurve& out)
{
    // Clean works on the array in place and returns how many points remain; the vector is cut to
    // that count, with a negative result taken as zero.
    const int count = V2DGeometry::Clean(m_points.data(), int(m_points.size()), 1, 1000);
    m_points.resize(std::size_t(std::max(count, 0)));
    const CSize pixel = PixelsToPaper(1);
    // Ten times the longer side of a screen pixel in paper units: a pixel of 20 by 20 gives a
    // tolerance of 200.
    const int tolerance = 10 * std::max(pixel.cx, pixel.cy);
    if (m_points.size() < 2)
        return false;
    V2DGeometry::FitCurve(out, m_points.data(), int(m_points.size()), closed, tolerance, 0, 90, -1, 1, 1000);
    return out.GetPointCount() >= 2;
}

void FreehandTool::OnDragEnd(UINT flags)
{
    if (!IsOwnState()) {
        SelectTool::OnDragEnd(flags);
        return;
    }
    const int state = GetDragState();
    const bool extending = state == kExtendingStart || state == kExtendingEnd;
    TileEngine* engine = GetTileEngine();
    PolyCurveObject* line = GetSelectedLine();
    // Without a start spread or an engine nothing is made, but the view update is still closed and
    // the base class still ends the drag below.
    if (GetStartSpread() && engine) {
        // The points were recorded on paper. An extension needs them in the line's own
        // coordinates, to match its nodes and end boxes; a new line needs them in those of the
        // spread.
        const V2DLtGeneral toTarget = extending && line ? engine->GetInverseObjectTransform(line, false)
                                                        : engine->GetInverseSpreadTransform(GetStartSpread());
        for (CPoint& point : m_points)
            toTarget.ApplyTo(static_cast<POINT&>(point));
        CPoint end = GetCurrentPaperPoint();
        toTarget.ApplyTo(static_cast<POINT&>(end));
        // ExtendCurve tests the release point against these boxes, so they must fit the line as it
        // is now.
        RebuildBoxes();
        if (state == kDrawing)
            CreateFreehandObject(end);
        else if (line && GetHitCurve() >= 0 && GetHitCurve() < line->GetSubCurveCount())
            ExtendCurve(state == kExtendingStart, end);
    }
    if (m_bBracketOpen) {
        m_bBracketOpen = false;
        EndViewUpdate();
    }
    MouseTool::OnDragEnd(flags);
}

void FreehandTool::ExtendCurve(bool fromStart, const CPoint& end)
{
    PolyCurveObject* line = GetSelectedLine();
    DornelView* view = GetDornelView();
    if (!line || !view)
        return;
    const int index = GetHitCurve();
    // A stroke pulled from the start runs away from the line. Reversed, it runs towards it: points
    // P, Q, R pressed at P become R, Q, P, and the old curve then follows on from P.
    if (fromStart)
        std::reverse(m_points.begin(), m_points.end());
    V2DCurve stroke;
    if (!FitStroke(false, stroke))
        return;
    // The caller has checked the index against the number of curves.
    const V2DCurve& old = line->GetSubCurve(index);
    V2DCurve joined;
    if (fromStart) {
        joined = stroke;
        joined.AddCurve(old, V2DCurve::JoinShared);
    } else {
        joined = old;
        joined.AddCurve(stroke, V2DCurve::JoinShared);
    }
    // Ending on the other end closes the curve, in the same step.
    const bool closes = fromStart ? GetBoxes().InEndBox(index, end) : GetBoxes().InStartBox(index, end);
    // The free end of the stroke is moved exactly onto the old curve's far node, so that node
    // stays where it was. From the start the free end is point 0; from the end it is the last
    // point.
    if (closes && joined.GetPointCount() > 1) {
        if (fromStart)
            joined.SetPoint(0, joined.GetPoint(joined.GetPointCount() - 1));
        else
            joined.SetPoint(joined.GetPointCount() - 1, joined.GetPoint(0));
        joined.SetIsClosed(true);
    }
    // The change is made on a copy; the command receives both the copy and the line it stands for.
    auto* copy = new PolyCurveObject(*line);
    copy->ReplaceSubCurve(index, joined);
    Selection* selection = GetSelection();
    if (!selection)
        return;
    Kernel::CPtr<SelectionCmd> command(new EditObjectCmd(copy, line, kEditCurve));
    command->Execute(selection, true);
    line->InvalidateBounds(250);
}

void FreehandTool::CreateFreehandObject(const CPoint& end)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!document || m_points.empty() || !GetStartSpread())
        return;
    bool closed = false;
    // This must come before the points are shifted below, as the release point is still in the
    // spread's coordinates. If six pixels make 120 units, a release within about 60 units of the
    // start on both axes closes the stroke, provided more than two points were recorded.
    if (BoxAround(m_points.front(), PixelsToPaper(kBoxPixels)).PtInRect(end) && m_points.size() > 2) {
        m_points.back() = m_points.front();
        closed = true;
    }
    // Starting from the first point instead of an empty rectangle keeps the origin out of the box.
    CRect box(m_points.front(), m_points.front());
    for (const CPoint& point : m_points) {
        box.left = std::min(box.left, point.x);
        box.top = std::min(box.top, point.y);
        box.right = std::max(box.right, point.x);
        box.bottom = std::max(box.bottom, point.y);
    }
    // The curve is stored relative to the box's top left corner, and the translation below puts it
    // back. Points (500, 300) and (560, 280) give the corner (500, 280) and become (0, 20) and
    // (60, 0).
    for (CPoint& point : m_points)
        point = CPoint(point.x - box.left, point.y - box.top);
    V2DCurve curve;
    if (!FitStroke(closed, curve))
        return;
    Layer* layer = view->GetPrimaryLayer(GetStartSpread());
    if (!layer)
        return;
    // The object is made only after the last early return, so a failed fit or an absent layer
    // leaves nothing to free.
    auto* object = new PolyCurveObject;
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    object->SetCurve(curves);
    object->SetTransform(V2DLtTranslate(double(box.left), double(box.top)));
    object->ApplyDefaultAttributes(document->GetAttributesMgr(), box);
    {
        // The inner block ends the transaction before the view selects the new object.
        CmdTransaction transaction(document, true, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object, layer, false)));
    }
    view->SelectObject(object, true);
}

void FreehandTool::Cancel()
{
    if (IsOwnState() && IsDragging()) {
        CancelDrag();
        // A cancelled drag must close the view update as well; clearing the flag first keeps
        // OnDragEnd from ending it again.
        if (m_bBracketOpen) {
            m_bBracketOpen = false;
            EndViewUpdate();
        }
        SetDragState(StateNone);
        UpdateCursor();
    }
    SelectTool::GetSelectionToolClass();
}

// ---- Drawing ----

void FreehandTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (!IsOwnState())
        return;
    auto* client = dynamic_cast<CRenderClientDC*>(&surface);
    if (client)
        client->SetXorColour(kStrokeColour);
    surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, kStrokeColour));
    surface.PushBrush(VorelGDI::CFillNone());
    // The points are still in paper units here, since they are converted only when the drag ends.
    if (m_points.size() > 1)
        surface.Polyline(m_points.data(), int(m_points.size()));
    const int state = GetDragState();
    if (client)
        client->SetXorColour(kBoxColour);
    if (state == kDrawing && !m_points.empty()) {
        surface.Rectangle(BoxAround(GetDragStart(), PixelsToPaper(kBoxPixels)));
    } else if ((state == kExtendingStart || state == kExtendingEnd) && GetSelectedLine()) {
        TileEngine* engine = GetTileEngine();
        if (engine) {
            // The end boxes are kept in the line's coordinates, unlike the stroke, so the object's
            // transform applies to them alone.
            surface.PushWorldTransform(engine->GetObjectTransform(GetSelectedLine(), false));
            const std::vector<CRect>& starts = GetStartBoxes();
            const std::vector<CRect>& ends = GetEndBoxes();
            for (std::size_t c = 0; c < starts.size(); ++c) {
                // A closed curve has no open end to extend.
                if (GetSelectedLine()->GetSubCurve(int(c)).IsClosed())
                    continue;
                surface.Rectangle(starts[c]);
                surface.Rectangle(ends[c]);
            }
            surface.PopWorldTransform();
        }
    }
    surface.PopBrush();
    surface.PopPen();
}

void FreehandTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    const int state = GetDragState();
    // The end being extended loses its box while the drag lasts; the opposite boxes stay as
    // targets for closing.
    DrawEndBoxes(surface, invalidate, state == kExtendingStart, state == kExtendingEnd, false);
    MouseTool::DrawTransients(surface, invalidate);
}

bool FreehandTool::GetCursor(QCursor& cursor)
{
    int id = kCursorPencil;
    const int state = GetDragState();
    // Closing happens at the opposite end, so extending from the start asks for the end box
    // (false) and extending from the end asks for the start box (true).
    auto inBox = [&](bool startBox) { return IsInHitCurveBox(GetCurrentPaperPoint(), startBox); };
    if (state == kPan)
        id = kCursorPan;
    else if (state == kOverEnd && GetHitCurve() >= 0)
        id = kCursorExtend;
    else if (state == kDrawing)
        id = BoxAround(GetDragStart(), PixelsToPaper(kBoxPixels)).PtInRect(GetCurrentPaperPoint()) ? kCursorClose
                                                                                                    : kCursorPencil;
    else if (state == kExtendingStart)
        id = inBox(false) ? kCursorClose : kCursorPencil;
    else if (state == kExtendingEnd)
        id = inBox(true) ? kCursorClose : kCursorPencil;
    cursor = CXTPCursorManager::LoadCursorW(UINT(id));
    return true;
}

bool FreehandTool::GetStatusText(CString& text)
{
    const int state = GetDragState();
    // Hovering over an end already shows the extending text, before the button is pressed.
    const bool extend = state == kOverEnd || state == kExtendingStart || state == kExtendingEnd;
    text = LoadResString(extend ? kExtendText : kCreateText);
    return true;
}

void FreehandTool::BuildContextToolbar()
{
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}
