/*
 * Draws a new line or lengthens the selected one, depending on the drag state that the hit test
 * left. Drags in the tool's own states run through a LineGesture, which lives from the start of
 * the drag to its end or cancel; other drags go to SelectTool. FinishLine turns the finished drag
 * into a document change, either through ExtendCurve, in the line's object coordinates, or through
 * the virtual CreateLine, in the coordinates of the start spread. The end boxes used for hits,
 * snapping and closing are cached, so they are built again after each change to the line.
 */
#include "tools/place/LineTool.h"

#include <QCursor>
#include <QMenu>
#include <QPainter>

#include <cmath>
#include <numbers>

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
#include "platform/common/VCUnit.h"
#include "platform/mfc/StringFormat.h"
#include "platform/gdi/render/CDeviceXorSession.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "settings/Snapper.h"
#include "tools/curve/CurrentLayerCheck.h"
#include "tools/curve/FillMenuItems.h"
#include "tools/gestures/LineGesture.h"
#include "ui/RulerMan.h"

IMPLEMENT_DYNCREATE(LineTool, LineEndTool)

namespace {

constexpr UINT kEditCurve = 2287;
constexpr UINT kCreateText = 2968;
constexpr UINT kExtendText = 2969;
constexpr UINT kMeasureText = 2970;
constexpr UINT kSnapKinds = 7423;
constexpr UINT kSnapMode = 3;
constexpr UINT kToolbar[] = {34796, 34797, 0, 34794, 0, 34795, 0, 34793, 34799, 34798};

// A length as a plain number in the unit, as the position's x shows.
CString FormatNumber(int paper, int unitType)
{
    // A unit outside the known range shows the raw document number. Pixels get no decimals, other
    // units two.
    if (unitType < VCUnit::Centimetres || unitType > VCUnit::Pixels)
        return CString(QString::number(paper));
    const double value = VCUnit(paper, VCUnit::DocumentUnits).GetValue(unitType);
    return CString(QString::number(value, 'f', unitType == VCUnit::Pixels ? 0 : 2));
}

CString FormatDegrees(double degrees)
{
    return CString(QString::number(degrees, 'f', 1) + QChar(0x00B0));
}

} // namespace

LineTool::LineTool() = default;

LineTool::~LineTool() = default;

// ---- Framework ----

void LineTool::Activate()
{
    // Calls SelectTool by name, passing over the direct base LineEndTool. The boxes are built here
    // because hovering tests against them without building them.
    SelectTool::Activate();
    if (GetSelectedLine())
        RebuildBoxes();
    ClearHit();
}

void LineTool::Deactivate()
{
    m_pGesture.reset();
    MouseTool::Deactivate();
}

void LineTool::OnHover(UINT flags, const CPoint& client)
{
    HitTestAt(client, flags);
}

// Returns the drag state as it stands after the test. A miss sets StateNone, so that a state from
// an earlier hit does not linger and turn the next drag into an extension.
int LineTool::HitTestAt(const CPoint& client, UINT)
{
    // The boxes are those drawn last: not built again here.
    if (!HitTestEnds(client))
        SetDragState(StateNone);
    return GetDragState();
}

void LineTool::OnDragStart(UINT flags)
{
    // The same test opens all three drag handlers, so a drag has to keep to one side of it from
    // start to end.
    if (!IsOwnState()) {
        SelectTool::OnDragStart(flags);
        return;
    }
    MouseTool::OnDragStart(flags);
    TileEngine* engine = GetTileEngine();
    // Kept for the whole drag: FinishLine converts both points with this spread even if the
    // release is over another one, and does nothing when the drag began off any spread.
    SetStartSpread(engine ? engine->GetSpreadAtPoint(GetCurrentPaperPoint()) : nullptr);
    m_pGesture = std::make_unique<LineGesture>(*this);
    m_pGesture->Start(flags);
}

void LineTool::OnDragMove(UINT flags)
{
    // The framework draws the line again itself.
    if (!IsOwnState())
        SelectTool::OnDragMove(flags);
}

void LineTool::OnDragEnd(UINT flags)
{
    if (!IsOwnState()) {
        SelectTool::OnDragEnd(flags);
        return;
    }
    // Moved out of the member first, so that m_pGesture is already null while Finish runs and
    // DrawDragFeedback draws nothing for it. The gesture is destroyed before the base ends the
    // drag.
    if (std::unique_ptr<LineGesture> gesture = std::move(m_pGesture))
        gesture->Finish(flags);
    MouseTool::OnDragEnd(flags);
}

// Does nothing without a start spread, also when extending. An extending state needs a selected
// line; without one the drag changes nothing.
void LineTool::FinishLine()
{
    TileEngine* engine = GetTileEngine();
    if (!GetStartSpread() || !engine)
        return;
    const int state = GetDragState();
    PolyCurveObject* line = GetSelectedLine();
    if (line && (state == kExtendingStart || state == kExtendingEnd)) {
        ExtendCurve(state == kExtendingStart, engine->ViewPointToObject(GetDragPoint(), line));
    } else if (state == kDrawing) {
        const V2DLtGeneral toSpread = engine->GetInverseSpreadTransform(GetStartSpread());
        CPoint start = GetDragStart(), end = GetDragPoint();
        toSpread.ApplyTo(static_cast<POINT&>(start));
        toSpread.ApplyTo(static_cast<POINT&>(end));
        // A click without a move makes nothing.
        if (start != end)
            CreateLine(start, end);
    }
    // Asked for again, not taken from the variable above: ExtendCurve puts an edited copy in the
    // line's place and CreateLine selects a new object.
    if (GetSelectedLine())
        RebuildBoxes();
}

// The new end is in the line's object coordinates, as are the boxes it is tested against. The
// curve index comes from the last hit and is checked against the line, which may have several
// curves.
void LineTool::ExtendCurve(bool atStart, const CPoint& end)
{
    PolyCurveObject* line = GetSelectedLine();
    Selection* selection = GetSelection();
    DornelView* view = GetDornelView();
    const int index = GetHitCurve();
    if (!line || !selection || !view || index < 0 || index >= line->GetSubCurveCount())
        return;
    const V2DCurve& old = line->GetSubCurve(index);
    V2DCurve changed;
    // The box tested is that of the opposite end: a drag from the start closes on the end box, and
    // the other way round. Closing adds no node at the release point.
    const bool closes = atStart ? GetBoxes().InEndBox(index, end) : GetBoxes().InStartBox(index, end);
    if (closes) {
        changed = old;
        changed.AddClose();
    } else if (atStart) {
        // A straight segment from the new end to the old first node.
        changed.StartCurve(end);
        // Keeps the direction of the curve. With nodes A, B and a new end N, extending the start
        // gives N, A, B, while extending the end gives A, B, N.
        changed.AddCurve(old, V2DCurve::AppendAll);
    } else {
        changed = old;
        changed.AddLine(end);
    }
    // The change is made on a copy, and the command gets both copy and original, so the line in
    // the document is not touched before the command runs.
    auto* copy = new PolyCurveObject(*line);
    copy->ReplaceSubCurve(index, changed);
    copy->InvalidateBounds(250);
    Kernel::CPtr<SelectionCmd> command(new EditObjectCmd(copy, line, kEditCurve));
    command->Execute(selection, true);
    // The old boxes belong to the shape before the edit, and the next hit test would use them.
    RebuildBoxes();
    if (closes)
        view->ActivateCurrentTool(true, true);
}

void LineTool::CreateLine(const CPoint& start, const CPoint& end)
{
    // The primary layer is that of the spread the drag started on. Without a document or a layer
    // no line is made.
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    Layer* layer = view && GetStartSpread() ? view->GetPrimaryLayer(GetStartSpread()) : nullptr;
    if (!document || !layer)
        return;
    V2DCurve curve;
    curve.StartCurve(start);
    curve.AddLine(end);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    auto* object = new PolyCurveObject;
    object->SetCurve(curves);
    object->ApplyDefaultAttributes(document->GetAttributesMgr(), CRect());
    {
        // The block ends the transaction before the object is selected, so the line is in its
        // layer by then.
        CmdTransaction transaction(document, true, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object, layer, false)));
    }
    // Selecting the new line makes it the one GetSelectedLine finds, so the next drag can extend
    // it.
    view->SelectObject(object, true);
}

// ---- Snapping ----

void LineTool::SnapPoint(CPoint& paper)
{
    // Over no spread the point stays as it is.
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Spread* spread = engine ? engine->GetSpreadAtPoint(paper) : nullptr;
    if (view && spread)
        Snapper::SnapPoint(*view, spread, paper, kSnapKinds, kSnapMode, false);
}

void LineTool::SnapStartPoint(CPoint& paper)
{
    const int state = GetDragState();
    PolyCurveObject* line = GetSelectedLine();
    TileEngine* engine = GetTileEngine();
    if ((state == kExtendingStart || state == kExtendingEnd) && line && engine) {
        // A press in the end's box starts at the node itself.
        const CPoint point = engine->ViewPointToObject(paper, line);
        // The boxes are in object coordinates, so the press is converted to them for the test and
        // the centre is converted back. With a box from 90 to 110 on both axes, a press at (95,
        // 104) starts at (100, 100), so the new segment joins without a gap.
        const std::vector<CRect>& boxes = state == kExtendingStart ? GetStartBoxes() : GetEndBoxes();
        const int curve = GetHitCurve();
        if (curve >= 0 && curve < int(boxes.size()) && boxes[std::size_t(curve)].PtInRect(point)) {
            CPoint centre = boxes[std::size_t(curve)].CenterPoint();
            engine->GetObjectTransform(line, false).ApplyTo(static_cast<POINT&>(centre));
            paper = centre;
            return;
        }
    }
    SnapPoint(paper);
}

void LineTool::SnapMovePoint(CPoint& paper)
{
    // Snapped first, then constrained, so the angle from the drag's start has the last word over
    // the snapped position.
    SnapPoint(paper);
    if (DornelView* view = GetDornelView())
        Snapper::ConstrainAngle(*view, GetDragStart().x, GetDragStart().y, paper, false);
}

// ---- Cancel and drawing ----

void LineTool::Cancel()
{
    // The gesture is told of the cancel before it is destroyed, and the state is reset before the
    // cursor is updated, since GetCursor chooses by state.
    if (IsOwnState() && IsDragging()) {
        if (m_pGesture)
            m_pGesture->Cancel();
        m_pGesture.reset();
        CancelDrag();
        SetDragState(StateNone);
        UpdateCursor();
    }
    SelectTool::GetSelectionToolClass();
}

void LineTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    // The gesture exists during a drag in one of the tool's own states, so there is no feedback
    // while hovering.
    if (IsOwnState() && m_pGesture)
        m_pGesture->DrawFeedback(surface);
}

void LineTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    // Closed curves show their nodes' boxes too.
    DrawEndBoxes(surface, invalidate, false, false, true);
    MouseTool::DrawTransients(surface, invalidate);
}

bool LineTool::GetCursor(QCursor& cursor)
{
    UINT id = kCursorLine;
    const int state = GetDragState();
    if (state == kPan) {
        id = kCursorPan;
    } else if ((state == kExtendingStart || state == kExtendingEnd) && GetSelectedLine()) {
        // Over the other end's box the segment closes the curve.
        if (IsInHitCurveBox(GetCurrentPaperPoint(), state == kExtendingEnd))
            id = kCursorClose;
    } else if (state == kOverEnd) {
        id = kCursorExtend;
    }
    cursor = CXTPCursorManager::LoadCursorW(id);
    return true;
}

CString LineTool::GetMeasurementText()
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    TileEngine* engine = GetTileEngine();
    const int units = document ? document->GetDefaultUnits() : VCUnit::DocumentUnits;
    const CPoint from = GetDragStart(), to = GetDragPoint();
    // Measured on the paper points, before the position is made relative to the spread and the
    // ruler origin.
    const int length = V2DGeometry::CalcDist(from, to);
    CPoint start = from, end = to;
    if (Spread* spread = engine ? engine->GetCurrentSpread() : nullptr) {
        const V2DLtGeneral toSpread = engine->GetInverseSpreadTransform(spread);
        toSpread.ApplyTo(static_cast<POINT&>(start));
        toSpread.ApplyTo(static_cast<POINT&>(end));
    }
    if (RulerMan* rulers = view ? view->GetRulerManager() : nullptr) {
        // Shifting both points by the same origin changes the position shown but not the angle.
        const CPoint origin = rulers->GetOrigin();
        start -= origin;
        end -= origin;
    }
    double degrees = 0;
    // Equal points have no direction and keep 0 degrees.
    if (start != end) {
        // Counted anticlockwise on screen, where y grows downwards.
        degrees = std::atan2(double(start.y - end.y), double(end.x - start.x)) * 180.0 / std::numbers::pi;
        // atan2 gives -180 to 180, shown here as 0 to 360. A drag straight down from (0, 0) to (0,
        // 100) gives -90 and shows 270; one up to the right to (100, -100) shows 45.
        if (degrees < 0)
            degrees += 360;
    }
    CString text;
    // The position is that of the drag's start, not of the pointer. The resource text has to take
    // x, y, length and angle in this order.
    text.Format(LoadResString(kMeasureText), FormatNumber(start.x, units),
                MouseTool::FormatLength(int(start.y)), MouseTool::FormatLength(length), FormatDegrees(degrees));
    return text;
}

bool LineTool::GetStatusText(CString& text)
{
    const int state = GetDragState();
    // Tested before IsOwnState, so that hovering over an end shows the hint and not a measurement.
    if (state == kOverEnd)
        text = LoadResString(kExtendText);
    else if (IsOwnState())
        text = GetMeasurementText();
    else
        text = LoadResString(kCreateText);
    return true;
}

void LineTool::BuildContextToolbar()
{
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}
