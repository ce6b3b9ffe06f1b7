/*
 * Builds an elliptical arc click by click, with the drag state recording which step is due.
 * OnPress inserts a zero-sized arc and then moves from state to state, while OnHover runs the same
 * Update calculation for a live preview. InputPoint turns client points into spread coordinates,
 * the ones the geometry fields are kept in. DrawTransients stores the area its guide covers, and
 * InvalidateFeedback later uses that stored area to refresh the document's views. State, m_pArc
 * and m_pSpread have to agree, because the preview is skipped when the state is a drawing step but
 * either pointer is null.
 */
#include "tools/curve/ArcTool.h"

#include <QCursor>
#include <QPainter>

#include <cmath>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/ArcObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/render/CDeviceXorSession.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "settings/Snapper.h"
#include "tools/curve/ArcFeedback.h"

IMPLEMENT_DYNCREATE(ArcTool, SelectTool)

namespace {

constexpr double kFullTurn = ArcObject::FullTurn;
constexpr LONG kHintFinished = 18;
constexpr LONG kHintArea = 10;

constexpr UINT kToolbar[] = {34796, 34797, 0, 34794, 0, 34795, 0, 34793, 34799, 34798};

double Distance(const CPoint& a, const CPoint& b)
{
    // Converting before subtracting keeps far-apart coordinates from overflowing LONG.
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

} // namespace

ArcTool::ArcTool() = default;
ArcTool::~ArcTool() = default;

void ArcTool::Activate()
{
    // The arc being made stays: selecting it makes the view activate the
    // tool again, between the first click and the second.
    SetDragState(kWaiting);
    SelectTool::Activate();
    // Repeated so that the tool ends in kWaiting whatever state the base activation leaves behind.
    SetDragState(kWaiting);
}

void ArcTool::Deactivate()
{
    SelectTool::Deactivate();
}

const CRuntimeClass* ArcTool::GetSelectionToolClass()
{
    // OnPress makes its final SelectObject call while the state is still kEndAngle, so a query
    // during that call gets the base tool's answer. During the selection after the first click the
    // answer is null, and the drawing tool is not given up halfway.
    if (GetDragState() != kEndAngle)
        return nullptr;
    return SelectTool::GetSelectionToolClass();
}

void ArcTool::Cancel()
{
    InvalidateFeedback();
    SetDragState(kEndAngle);
    SelectTool::GetSelectionToolClass();
}

bool ArcTool::AllowsUndo()
{
    const int state = GetDragState();
    // The comparison relies on the four drawing states being consecutive, 31 to 34; a new step has
    // to stay inside that range.
    return !(state >= kAxisEnd && state <= kEndAngle) && SelectTool::AllowsUndo();
}

bool ArcTool::AllowsRedo()
{
    const int state = GetDragState();
    return !(state >= kAxisEnd && state <= kEndAngle) && SelectTool::AllowsRedo();
}

void ArcTool::BuildContextToolbar()
{
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}

bool ArcTool::GetStatusText(CString& text)
{
    // This text is kept for kWaiting and for any state without a case below.
    UINT id = 2884;
    switch (GetDragState()) {
    case kAxisEnd:
        id = 2882;
        break;
    case kSecondAxis:
        id = 2883;
        break;
    case kStartAngle:
        id = 2886;
        break;
    case kEndAngle:
        id = 2885;
        break;
    default:
        break;
    }
    text = LoadResString(id);
    return true;
}

bool ArcTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(kCursor);
    return true;
}

int ArcTool::HitTestAt(const CPoint&, UINT)
{
    // The step depends on the clicks made so far and not on what lies under the pointer, so the
    // base tool's object hit test is not consulted.
    return GetDragState();
}

Spread* ArcTool::GetArcSpread(const CPoint& paper)
{
    // Once the arc is on a spread, that spread wins over the one under the pointer. Dragging
    // across a neighbouring spread therefore still gives coordinates in the arc's own system.
    if (m_pArc)
        if (auto* spread = dynamic_cast<Spread*>(m_pArc->GetSpread()))
            return spread;
    TileEngine* engine = GetTileEngine();
    return engine ? engine->GetSpreadAtPoint(paper) : nullptr;
}

CPoint ArcTool::InputPoint(const CPoint& client, const CPoint* reference)
{
    CPoint paper = ToPaper(client);
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Spread* spread = GetArcSpread(paper);
    // Without a view, an engine or a spread there is no conversion to make, and the paper point is
    // returned as it is.
    if (!view || !engine || !spread)
        return paper;
    if (reference && view->IsShiftDown()) {
        CPoint origin = *reference;
        // The reference is kept in spread coordinates while the point to constrain is still in
        // paper coordinates, so the reference is converted to paper first. The first click passes
        // no reference and is snapped even with Shift down.
        engine->GetSpreadTransform(spread).ApplyTo(static_cast<POINT&>(origin));
        Snapper::ConstrainAngle(*view, origin.x, origin.y, paper, false);
    } else {
        Snapper::SnapPoint(*view, paper, SelectTool::kDragSnapKinds, 0, 3, false, false);
    }
    CPoint local = paper;
    engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(local));
    return local;
}

void ArcTool::Update(const CPoint& point, bool click)
{
    if (!m_pArc)
        return;
    const int state = GetDragState();
    switch (state) {
    case kAxisEnd: {
        m_axisEnd = point;
        const double axisAngle = V2DGeometry::CalcAngle(m_axisEnd, m_centre);
        // The first axis is a diameter, so the centre is its midpoint: ends at (0, 0) and (60, 80)
        // give the centre (30, 40) and both radii 50.
        m_centre = CPoint((m_axisStart.x + m_axisEnd.x) / 2, (m_axisStart.y + m_axisEnd.y) / 2);
        m_nRadius1 = m_nRadius2 = int(Distance(m_axisEnd, m_centre));
        // The later steps draw their guide from the centre to these points, so it starts with no
        // length until the pointer moves.
        m_startPoint = m_endPoint = m_centre;
        // The circle turns with the axis once it is fixed.
        m_pArc->SetArc(m_centre, m_nRadius1, m_nRadius2, m_dStartAngle, m_dArcLength, click ? axisAngle : 0, false);
        break;
    }
    case kSecondAxis: {
        CPoint at = point;
        const double distance = Distance(at, m_centre);
        const CSize five = PixelsToPaper(5);
        // Near the circle of the first radius, the point is moved onto it so that a true circle is
        // easy to hit. With the centre at (0, 0), a radius of 100 and a tolerance of 5, a pointer
        // at (97, 0) becomes (100, 0) and both radii are 100. A point on the centre has no
        // direction and is left alone.
        if (std::abs(distance - m_nRadius1) < (five.cx + five.cy) / 2.0 && distance > 0) {
            const double angle = V2DGeometry::CalcAngle(at, m_centre);
            at = CPoint(int(std::lround(m_centre.x + m_nRadius1 * std::cos(angle))),
                        int(std::lround(m_centre.y + m_nRadius1 * std::sin(angle))));
        }
        m_secondAxis = at;
        m_nRadius2 = int(Distance(at, m_centre));
        m_pArc->SetArc(m_pArc->GetCentre(), m_nRadius1, m_nRadius2, m_dStartAngle, m_dArcLength, 0, false);
        break;
    }
    case kStartAngle: {
        m_startPoint = point;
        // The start is measured from the first axis, not from the horizontal. In degrees, a
        // pointer at 30 with the axis at 90 gives -60, which is wrapped to 300.
        double start = V2DGeometry::CalcAngle(point, m_centre) - V2DGeometry::CalcAngle(m_axisEnd, m_centre);
        if (start < 0)
            start += kFullTurn;
        m_dStartAngle = start;
        m_pArc->SetArc(m_pArc->GetCentre(), m_nRadius1, m_nRadius2, m_dStartAngle, m_dArcLength, 0, false);
        break;
    }
    case kEndAngle: {
        m_endPoint = point;
        // The length runs from the start angle to the pointer and may need more than one turn
        // added, hence the loops. In degrees, a pointer at 10 with the axis and the start both at
        // 350 gives -690, and two turns make it 30.
        double length = V2DGeometry::CalcAngle(point, m_centre) - V2DGeometry::CalcAngle(m_axisEnd, m_centre) -
                        m_dStartAngle;
        // A click on the start itself makes the whole ellipse; the preview
        // there shows none of it.
        if (click) {
            while (length <= 0)
                length += kFullTurn;
        } else {
            while (length < 0)
                length += kFullTurn;
        }
        m_dArcLength = length;
        m_pArc->SetArc(m_pArc->GetCentre(), m_nRadius1, m_nRadius2, m_dStartAngle, m_dArcLength, 0, false);
        // The open arc has to be set first, because GetArcEndPoint then gives the point on the
        // ellipse for the new length. A pointer nearer the centre than that point asks for a pie:
        // with the end 100 away, 80 gives a pie and 120 an open arc.
        const bool pie = Distance(point, m_centre) < Distance(m_pArc->GetArcEndPoint(), m_centre);
        if (pie)
            m_pArc->SetArc(m_pArc->GetCentre(), m_nRadius1, m_nRadius2, m_dStartAngle, m_dArcLength, 0, true);
        break;
    }
    default:
        break;
    }
}

void ArcTool::OnHover(UINT flags, const CPoint& client)
{
    const int state = GetDragState();
    if (state >= kAxisEnd && state <= kEndAngle && m_pArc) {
        // Invalidating on both sides of Update covers the arc's old shape and its new one.
        InvalidateFeedback();
        const CPoint reference = state == kAxisEnd ? m_axisStart : m_centre;
        Update(InputPoint(client, &reference), false);
        InvalidateFeedback();
    }
    HitTestAt(client, flags);
}

void ArcTool::OnPress(UINT flags, const CPoint& client)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!view || !document)
        return;
    const int state = GetDragState();
    if (state == kWaiting || state == StatePressFromCode) {
        // Cleared before InputPoint runs, so that GetArcSpread looks under the pointer and not at
        // the previous arc's spread.
        m_pArc = nullptr;
        const CPoint paper = ToPaper(client);
        TileEngine* engine = GetTileEngine();
        Spread* spread = engine ? engine->GetSpreadAtPoint(paper) : nullptr;
        Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
        // With no layer to draw on, the press ends before anything is created and the state stays
        // as it was.
        if (!layer)
            return;
        const CPoint point = InputPoint(client, nullptr);
        m_centre = m_axisStart = m_axisEnd = m_secondAxis = m_startPoint = m_endPoint = point;
        m_dStartAngle = 0;
        m_dArcLength = kFullTurn;
        m_nRadius1 = m_nRadius2 = 0;
        auto* arc = new ArcObject;
        arc->SetArc(point, 0, 0, 0, kFullTurn, 0, false);
        arc->ApplyDefaultAttributes(document->GetAttributesMgr(), CRect(point, point));
        {
            // The block closes the transaction once the arc is inserted. The later SetArc calls
            // change the arc directly, outside it. From here on m_pArc is a plain pointer to an
            // object in the document, which this tool does not delete.
            CmdTransaction transaction(document, true, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(arc, layer, false)));
        }
        m_pArc = arc;
        m_pSpread = spread;
        SetDragState(kAxisEnd);
        view->SelectObject(arc, true);
        // Selecting the arc can activate the tool again, which resets the state to kWaiting, so
        // the step is set once more.
        SetDragState(kAxisEnd);
        OnHover(flags, client);
        return;
    }
    if (!m_pArc)
        return;
    InvalidateFeedback();
    const CPoint reference = state == kAxisEnd ? m_axisStart : m_centre;
    Update(InputPoint(client, &reference), true);
    // This switches on the state read before Update, so one click finishes one step and moves on
    // by one.
    switch (state) {
    case kAxisEnd:
        SetDragState(kSecondAxis);
        break;
    case kSecondAxis:
        SetDragState(kStartAngle);
        break;
    case kStartAngle:
        SetDragState(kEndAngle);
        break;
    case kEndAngle: {
        view->SelectObject(m_pArc, true);
        Selection* selection = GetSelection();
        document->UpdateAllViews(nullptr, kHintFinished, selection);
        // The arc is let go and the state reset before the tool is activated again, so the next
        // press starts a new arc. The return skips the last invalidation, which belongs to a
        // preview still in progress.
        m_pArc = nullptr;
        SetDragState(kWaiting);
        view->ActivateCurrentTool(true, true);
        return;
    }
    default:
        break;
    }
    InvalidateFeedback();
}

void ArcTool::InvalidateFeedback()
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    // The area is empty until DrawTransients has worked one out, so before that nothing is sent,
    // not even for the arc itself.
    if (!document || !m_pSpread || m_feedbackArea.IsRectEmpty())
        return;
    // Every view of the document shows the arc being made.
    ViewAreaHint hint(m_pSpread, m_feedbackArea);
    document->UpdateAllViews(nullptr, kHintArea, &hint);
    if (m_pArc)
        view->InvalidateObject(m_pArc);
}

void ArcTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    const int state = GetDragState();
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (state >= kAxisEnd && state <= kEndAngle && m_pArc && view && engine && m_pSpread) {
        // The guide's points go from spread to paper and then from paper to client, in that order.
        V2DLtGeneral toClient = engine->GetSpreadTransform(m_pSpread);
        toClient += view->GetPaperToClient();
        CPoint from = m_centre, to = m_centre;
        switch (state) {
        case kAxisEnd:
            from = m_axisStart;
            to = m_axisEnd;
            break;
        case kSecondAxis:
            to = m_secondAxis;
            break;
        case kStartAngle:
            to = m_startPoint;
            break;
        default:
            to = m_endPoint;
            break;
        }
        ArcGuide guide{from, to, state >= kStartAngle, m_pArc->GetArcStartPoint(), m_pArc->GetArcEndPoint()};
        // Stored on both the invalidating and the drawing pass, so later calls know what was
        // covered. The 6 here has to match the handle size given to DrawArcGuide, or the handles'
        // edges could fall outside the refreshed area.
        m_feedbackArea = ArcGuideArea(guide, PixelsToPaper(6), PixelsToPaper(1));
        if (invalidate) {
            // This pass only marks the area; the painting below needs a screen surface that has a
            // bitmap, and other surfaces get no preview.
            InvalidateFeedback();
        } else if (auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface); screen && screen->GetBitmap()) {
            QPainter painter(&screen->GetBitmap()->GetImage());
            screen->ClipToDevice(painter);
            VorelGDI::CDeviceXorSession xorSession(painter);
            DrawArcOutline(painter, *m_pArc, toClient);
            DrawArcGuide(painter, guide, toClient, 6, 1.0, 0.5);
        }
    }
    // The arc's own feedback stands for the pointer tool's handles.
    MouseTool::DrawTransients(surface, invalidate);
}
