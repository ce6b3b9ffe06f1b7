/*
 * Drags one segment of a connector on a working copy of its first sub-curve, so the object itself
 * keeps its shape until release. Start takes the copy, Step and Finish hand it to the tool with
 * the pointer in the connector's space, and Finish records the result as one command. An empty
 * copy means there is nothing to drag, and the later steps then do nothing.
 */
#include "tools/gestures/ConnectorSegmentDragGesture.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/PolyCurveCmd.h"
#include "model/Selection.h"
#include "model/shapes/ConnectorObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "tools/connectors/ConnectorEditTool.h"

namespace {
// The pen of the end drag, RGB(20, 20, 20).
constexpr DWORD kFeedbackColour = 0x141414;
// "Move Curve Segment".
constexpr int kMoveSegmentKind = 1;
} // namespace

ConnectorSegmentDragGesture::ConnectorSegmentDragGesture(ConnectorEditTool& tool, ConnectorObject* connector,
                                                         int segment)
    : DragGesture(tool), m_tool(tool), m_pConnector(connector), m_nSegment(segment)
{
}

CPoint ConnectorSegmentDragGesture::LocalDragPoint() const
{
    CPoint point = m_tool.GetDragPoint();
    // Without an engine the tool's point is returned unconverted.
    if (TileEngine* engine = Engine())
        engine->GetInverseObjectTransform(m_pConnector, false).ApplyTo(static_cast<POINT&>(point));
    return point;
}

void ConnectorSegmentDragGesture::Start(UINT)
{
    if (m_pConnector && m_pConnector->GetSubCurveCount() > 0)
        m_curve = m_pConnector->GetSubCurve(0);
}

void ConnectorSegmentDragGesture::Step(UINT)
{
    if (m_curve.GetPointCount() > 0)
        m_tool.MoveSegment(m_curve, m_nSegment, LocalDragPoint());
}

void ConnectorSegmentDragGesture::Finish(UINT)
{
    DornelView* view = View();
    Selection* selection = GetSelection();
    if (!view || !selection || m_curve.GetPointCount() == 0)
        return;
    // Places the segment once more, so the recorded curve matches the release point and not the
    // last step's.
    m_tool.MoveSegment(m_curve, m_nSegment, LocalDragPoint());
    {
        CmdTransaction transaction(view->GetDornelDoc(), true, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PolyCurveCmd(kMoveSegmentKind, m_curve)), selection);
    }
    m_curve.RemoveAll();
}

void ConnectorSegmentDragGesture::Cancel()
{
    // Only the working curve changed.
    m_curve.RemoveAll();
}

void ConnectorSegmentDragGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    int first = 0;
    int second = 0;
    TileEngine* engine = Engine();
    if (!engine || !ConnectorEditor::FindSegmentNodes(m_curve, m_nSegment, first, second))
        return;
    // From the node before the segment to the node after it.
    const int from = std::max(0, m_curve.GetPrevOnCurvePoint(first));
    // An end node has no next one, so the piece then stops at the segment itself: with plain nodes
    // 0 to 3 and segment 2-3, from is 1 and to stays 3.
    int to = m_curve.GetNextOnCurvePoint(second);
    if (to < 0)
        to = second;
    V2DCurve piece;
    for (int i = from; i <= to; ++i) {
        if (i == from)
            piece.StartCurve(m_curve.GetPoint(i));
        else
            piece.AddLine(m_curve.GetPoint(i));
    }
    // Only the piece is transformed; m_curve must stay in the connector's space for the next step.
    engine->GetObjectTransform(m_pConnector, false).ApplyTo(piece);
    ConnectorEditor::DrawWorkingCurve(surface, piece, kFeedbackColour);
}
