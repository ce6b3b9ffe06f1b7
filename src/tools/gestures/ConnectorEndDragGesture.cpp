/*
 * Moves one end of an existing connector, with a single transaction open from press to release.
 * Start detaches that end and takes a copy of the curve in paper space, Step reroutes only the
 * copy, and Finish attaches the end to a port if there is one and writes the curve back.
 * m_pTransaction also marks a live drag: without it Step and Finish change nothing.
 */
#include "tools/gestures/ConnectorEndDragGesture.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/web/LinkCmd.h"
#include "commands/shapes/PolyCurveCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/ConnectorObject.h"
#include "settings/ConnectionPointSnap.h"
#include "tools/connectors/ConnectorEditTool.h"

namespace {
// RGB(20, 20, 20) as the graphics layer stores colours.
constexpr DWORD kFeedbackColour = 0x141414;
// The shape's step: "Move Curve Segment".
constexpr int kMoveSegmentKind = 1;
} // namespace

ConnectorEndDragGesture::ConnectorEndDragGesture(ConnectorEditTool& tool, ConnectorObject* connector, int end)
    : DragGesture(tool), m_tool(tool), m_pConnector(connector), m_nEnd(end)
{
}

ConnectorEndDragGesture::~ConnectorEndDragGesture() = default;

void ConnectorEndDragGesture::Start(UINT)
{
    DornelView* view = View();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    TileEngine* engine = Engine();
    // Returning here leaves no transaction, which turns the rest of the drag into a no-op.
    if (!document || !engine || !m_pConnector || m_pConnector->GetSubCurveCount() == 0)
        return;
    // Kept in a member because it must outlive Start: detach, attach and the new curve belong to
    // one step.
    m_pTransaction = std::make_unique<CmdTransaction>(document, true, CString());
    Selection connector(document, m_pConnector);
    m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::Detach, m_nEnd)), &connector);
    m_curve = m_pConnector->GetSubCurve(0);
    engine->GetObjectTransform(m_pConnector, false).ApplyTo(m_curve);
}

void ConnectorEndDragGesture::MoveEndTo(const CPoint& paper)
{
    // End 1 is the one ConnectorDrawGesture drags; any other value moves the opposite end.
    m_tool.MoveWorkingEnd(*m_pConnector, m_curve, m_nEnd == 1, paper);
}

void ConnectorEndDragGesture::Step(UINT)
{
    if (!m_pTransaction)
        return;
    m_tool.UpdateHover(m_tool.GetDragPoint(), true);
    MoveEndTo(m_tool.GetDragPoint());
}

void ConnectorEndDragGesture::Finish(UINT)
{
    DornelView* view = View();
    TileEngine* engine = Engine();
    if (!m_pTransaction || !view || !engine) {
        m_pTransaction.reset();
        return;
    }
    Selection connector(view->GetDornelDoc(), m_pConnector);
    DrawObject* target = nullptr;
    // Starts as the pointer, so an end released away from any port lands there unlinked.
    CPoint snapped = m_tool.GetDragPoint();
    if (ConnectionPointSnap::SnapToConnectionPoint(*view, m_tool.GetDragPoint(), &connector, target, snapped)) {
        // The link takes the point in the target's spread coordinates, while MoveEndTo needs it on
        // paper, so both are kept.
        CPoint onSpread = snapped;
        engine->GetInverseSpreadTransform(dynamic_cast<Spread*>(target->GetSpread()))
            .ApplyTo(static_cast<POINT&>(onSpread));
        m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::Attach, m_nEnd, target, onSpread)),
                                       &connector);
    }
    // Routed again to the snapped point, since the last Step used the raw pointer.
    MoveEndTo(snapped);
    V2DCurve local = m_curve;
    // Reverses the transform from Start, as the curve is stored in the connector's own
    // coordinates.
    engine->GetInverseObjectTransform(m_pConnector, false).ApplyTo(local);
    m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PolyCurveCmd(kMoveSegmentKind, local)), &connector);
    // Closes the transaction, so it must follow the last command.
    m_pTransaction.reset();
    m_curve.RemoveAll();
    m_tool.ClearHover();
}

void ConnectorEndDragGesture::Cancel()
{
    if (m_pTransaction) {
        // Must come before the reset, which on its own would close the transaction as Finish does.
        m_pTransaction->Abandon();
        m_pTransaction.reset();
    }
    m_curve.RemoveAll();
    m_tool.InvalidatePorts();
    m_tool.ClearHover();
}

void ConnectorEndDragGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    ConnectorEditor::DrawWorkingCurve(surface, m_curve, kFeedbackColour);
}
