/*
 * Edits one selected connector by dragging an inner segment, dragging an end or moving the whole.
 * HitTestAt makes the choice and leaves it in the drag state, with the end or segment number
 * beside it; OnPress begins a drag in that state and OnDragStart builds the matching gesture.
 * Later move, end, cancel and feedback calls go to whichever gesture exists, otherwise to the
 * curve tool. Moving an attached connector uses no gesture but a transaction, kept from the start
 * of the drag to its end or cancellation.
 */
#include "tools/connectors/ConnectorEditTool.h"

#include <QCursor>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/web/LinkCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/connect/Link.h"
#include "model/shapes/ConnectorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/gestures/ConnectorEndDragGesture.h"
#include "tools/gestures/ConnectorSegmentDragGesture.h"

IMPLEMENT_DYNCREATE(ConnectorEditTool, PolyCurveEditTool)

namespace {
constexpr UINT kReverseCurves = 34129;
} // namespace

ConnectorEditTool::ConnectorEditTool() : ConnectorEditor(static_cast<SelectTool&>(*this))
{
    // The start becomes the end: the links' ends swap before the curve
    // editor reverses the curve.
    GetMessageMap().OnCommand(kReverseCurves, [this] {
        SwapEndLinks();
        RunNodeCommand(kReverseCurves);
    });
}

// Each attachment is stored twice, as a link on the connector and as one on the other object, so
// both halves must change together. A link from end 0 to port 3 of a shape becomes one from end 1
// to port 3, and the shape's own link then names end 1 as its other port.
void ConnectorEditTool::SwapEndLinks()
{
    ConnectorObject* connector = GetConnector();
    if (!connector)
        return;
    for (int i = 0; i < connector->GetLinkCount(); ++i) {
        Link* link = connector->GetLink(i);
        DrawObject* other = link->GetOtherObject();
        const int end = link->GetPort();
        // Ports 0 and 1 are the start and the end; links on other ports stay as they are.
        if (end != 0 && end != 1)
            continue;
        // The mirrored half names the same end of the connector.
        for (int j = 0; other && j < other->GetLinkCount(); ++j) {
            Link* mirror = other->GetLink(j);
            if (mirror->GetOtherObject() == connector && mirror->GetOtherPort() == end &&
                mirror->GetPort() == link->GetOtherPort() && mirror->GetPoint() == link->GetPoint())
                mirror->SetOtherPort(1 - end);
        }
        link->SetPort(1 - end);
    }
}

ConnectorEditTool::~ConnectorEditTool() = default;

void ConnectorEditTool::Activate()
{
    ClearHover();
    PolyCurveEditTool::Activate();
}

void ConnectorEditTool::BuildContextToolbar()
{
    // The helper clears the toolbar before filling it, so the connector's commands stand alone.
    ConnectorEditor::BuildContextToolbar();
}

bool ConnectorEditTool::GetStatusText(CString& text)
{
    if (ConnectorObject* connector = GetConnector()) {
        text = LoadResString(connector->GetType() == ConnectorObject::Elbow ? kElbowStatus : kStraightStatus);
        return true;
    }
    return PolyCurveEditTool::GetStatusText(text);
}

bool ConnectorEditTool::GetCursor(QCursor& cursor)
{
    // The result is 0 in every state but a segment drag, which leaves the cursor to the curve
    // tool.
    if (const int id = GetSegmentCursor(GetDragState())) {
        cursor = CXTPCursorManager::LoadCursorW(UINT(id));
        return true;
    }
    return PolyCurveEditTool::GetCursor(cursor);
}

int ConnectorEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    // While a gesture runs, a new hit test must not touch the state, the end or the segment that
    // the drag was started with.
    if (m_pGesture || m_pSegmentGesture)
        return GetDragState();
    // Forgotten before each test, so that a press cannot take an end found at an earlier position.
    m_nEnd = -1;
    // The handles sit on the connector's line, so they are tested first; otherwise a point on one
    // would count as the line and move the whole connector.
    if (HitSegmentHandle(client)) {
        SetHitKind(HitNothing);
        SetDragState(kSegmentDrag);
        return kSegmentDrag;
    }
    const int hit = PolyCurveEditTool::HitTestAt(client, flags);
    ConnectorObject* connector = GetConnector();
    if (!connector || connector->GetSubCurveCount() == 0)
        return hit;
    // A straight connector of two nodes has no segment the engine hits.
    if (hit != kEngineState && !IsOnCurveLine(client))
        return hit;
    const HandleIndex& handle = GetHotHandle();
    const int last = connector->GetSubCurve(0).GetPointCount() - 1;
    // Only the first and last points of the first subcurve are ends. With 6 points last is 5: node
    // 0 gives end 0, node 5 gives end 1, and nodes 1 to 4 fall through to the move below.
    if (hit == kEngineState && GetHitKind() == HitNode && handle.curve == 0 && (handle.node == 0 || handle.node == last)) {
        m_nEnd = handle.node == 0 ? 0 : 1;
        SetDragState(kEndDrag);
        return kEndDrag;
    }
    // Anything else on the connector moves it whole.
    SetHitKind(HitNothing);
    // OnPress hands this state to the select tool and DetachOnMove looks for it, so inner nodes
    // and the bare line both lead to a move.
    SetDragState(StateMoveBand);
    return StateMoveBand;
}

void ConnectorEditTool::OnHover(UINT flags, const CPoint& client)
{
    PolyCurveEditTool::OnHover(flags, client);
    ConnectorObject* connector = GetConnector();
    TileEngine* engine = GetTileEngine();
    const CPoint paper = ToPaper(client);
    // Ports are looked for only while the pointer is over the connector's own spread.
    if (!connector || !engine || static_cast<DrawObject*>(engine->GetSpreadAtPoint(paper)) != connector->GetSpread())
        return;
    // Invalidated on both sides of the update: the first call covers the squares shown so far, the
    // second the new ones. Without the first, old squares would stay on the screen.
    InvalidatePorts();
    UpdateHover(paper, true);
    InvalidatePorts();
}

void ConnectorEditTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetDragState() == kEndDrag && m_nEnd >= 0) {
        BeginDragInState(kEndDrag, flags, client.x, client.y);
        return;
    }
    if (GetDragState() == kSegmentDrag && GetSegment() >= 0) {
        BeginDragInState(kSegmentDrag, flags, client.x, client.y);
        return;
    }
    if (GetDragState() == StateMoveBand) {
        SelectTool::OnPress(flags, client);
        return;
    }
    PolyCurveEditTool::OnPress(flags, client);
}

void ConnectorEditTool::OnDragStart(UINT flags)
{
    if (GetDragState() == kEndDrag && m_nEnd >= 0 && GetConnector()) {
        // The mouse tool is called directly, which bypasses the curve tool's drag start: the
        // gesture does that work here.
        MouseTool::OnDragStart(flags);
        m_pGesture = std::make_unique<ConnectorEndDragGesture>(*this, GetConnector(), m_nEnd);
        m_pGesture->Start(flags);
        return;
    }
    if (GetDragState() == kSegmentDrag && GetSegment() >= 0 && GetConnector()) {
        MouseTool::OnDragStart(flags);
        m_pSegmentGesture = std::make_unique<ConnectorSegmentDragGesture>(*this, GetConnector(), GetSegment());
        m_pSegmentGesture->Start(flags);
        return;
    }
    // Detached before the move takes its snapshot, which would put the
    // links back at every step.
    DetachOnMove();
    PolyCurveEditTool::OnDragStart(flags);
}

void ConnectorEditTool::OnDragMove(UINT flags)
{
    if (m_pGesture) {
        m_pGesture->Step(flags);
        return;
    }
    if (m_pSegmentGesture) {
        m_pSegmentGesture->Step(flags);
        return;
    }
    PolyCurveEditTool::OnDragMove(flags);
}

void ConnectorEditTool::OnDragEnd(UINT flags)
{
    // Moving the pointer out empties the member before Finish runs, so a hit test made from there
    // is no longer held back by the check for a running gesture. The gesture is destroyed when
    // this block is left.
    if (std::unique_ptr<ConnectorEndDragGesture> gesture = std::move(m_pGesture)) {
        gesture->Finish(flags);
        MouseTool::OnDragEnd(flags);
        m_nEnd = -1;
        SetDragState(StateNone);
        return;
    }
    if (std::unique_ptr<ConnectorSegmentDragGesture> gesture = std::move(m_pSegmentGesture)) {
        gesture->Finish(flags);
        MouseTool::OnDragEnd(flags);
        SetDragState(StateNone);
        return;
    }
    // The move is finished while the transaction is still held; releasing it first would part the
    // move from the detached links.
    PolyCurveEditTool::OnDragEnd(flags);
    m_pMoveTransaction.reset();
    ClearHover();
}

void ConnectorEditTool::Cancel()
{
    if (m_pSegmentGesture) {
        CancelDrag();
        m_pSegmentGesture->Cancel();
        m_pSegmentGesture.reset();
        SetDragState(StateNone);
        UpdateCursor();
        return;
    }
    if (m_pGesture) {
        m_pGesture->Cancel();
        m_pGesture.reset();
        CancelDrag();
        m_nEnd = -1;
        SetDragState(StateNone);
        UpdateCursor();
        return;
    }
    PolyCurveEditTool::Cancel();
    // Set only when a whole move detached links. It is abandoned rather than just released, as it
    // is at a normal end.
    if (std::unique_ptr<CmdTransaction> move = std::move(m_pMoveTransaction))
        move->Abandon();
}

void ConnectorEditTool::DeleteSelection()
{
    // The hover list and the hot object refer to objects of the document, so they are dropped
    // before any are deleted.
    ClearHover();
    PolyCurveEditTool::DeleteSelection();
}

void ConnectorEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    // The curve tool draws first, so the segment handles and then the ports lie on top.
    PolyCurveEditTool::DrawTransients(surface, invalidate);
    DrawSegmentHandles(surface, invalidate);
    DrawPorts(surface, invalidate);
}

void ConnectorEditTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (m_pGesture) {
        m_pGesture->DrawFeedback(surface);
        return;
    }
    if (m_pSegmentGesture) {
        m_pSegmentGesture->DrawFeedback(surface);
        return;
    }
    PolyCurveEditTool::DrawDragFeedback(surface);
}

void ConnectorEditTool::DetachOnMove()
{
    ConnectorObject* connector = GetConnector();
    DornelView* view = GetDornelView();
    // A press held still before the drag moves it too.
    const bool moving = GetDragState() == StateMoveBand || GetDragState() == StateHeldMove;
    // Without links no transaction is opened, and the end or cancellation of the drag finds
    // nothing to close.
    if (!moving || !connector || !view || connector->GetLinkCount() == 0)
        return;
    m_pMoveTransaction = std::make_unique<CmdTransaction>(view->GetDornelDoc(), true, CString());
    // The commands act on a selection of their own that holds just the connector. An end without a
    // link gets no command; a connector attached at both ends gets two in the same transaction.
    Selection only(view->GetDornelDoc(), connector);
    for (const int end : {0, 1})
        if (end == 0 ? connector->GetStartLink() : connector->GetEndLink())
            m_pMoveTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::Detach, end)), &only);
}
