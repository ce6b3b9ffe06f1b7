#include "tools/gestures/ConnectorEndDragGesture.h"

#include <vector>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/LinkCmd.h"
#include "commands/PolyCurveCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/ConnectorObject.h"
#include "platform/gdi/CFillNone.h"
#include "platform/gdi/CRenderContextStack.h"
#include "platform/gdi/CSurfacePen.h"
#include "platform/ui/CRenderClientDC.h"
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
    if (!document || !engine || !m_pConnector || m_pConnector->GetSubCurveCount() == 0)
        return;
    m_pTransaction = std::make_unique<CmdTransaction>(document, true, CString());
    Selection connector(document, m_pConnector);
    m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::Detach, m_nEnd)), &connector);
    m_curve = m_pConnector->GetSubCurve(0);
    engine->GetObjectTransform(m_pConnector, false).ApplyTo(m_curve);
}

void ConnectorEndDragGesture::MoveEndTo(const CPoint& paper)
{
    ConnectorEditor::SetEndPoint(m_curve, m_nEnd == 1, paper);
    if (m_pConnector->GetType() != ConnectorObject::Elbow)
        return;
    // The elbow is routed anew between the two ends.
    const CPoint start = m_curve.GetPoint(0);
    const CPoint end = m_curve.GetPoint(m_curve.GetPointCount() - 1);
    m_curve.RemoveAll();
    m_curve.StartCurve(start);
    m_curve.AddLine(end);
    m_pConnector->Route(&m_tool, m_curve, nullptr);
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
    CPoint snapped = m_tool.GetDragPoint();
    if (ConnectionPointSnap::SnapToConnectionPoint(*view, m_tool.GetDragPoint(), &connector, target, snapped)) {
        CPoint onSpread = snapped;
        engine->GetInverseSpreadTransform(dynamic_cast<Spread*>(target->GetSpread()))
            .ApplyTo(static_cast<POINT&>(onSpread));
        m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::Attach, m_nEnd, target, onSpread)),
                                       &connector);
    }
    MoveEndTo(snapped);
    V2DCurve local = m_curve;
    engine->GetInverseObjectTransform(m_pConnector, false).ApplyTo(local);
    m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PolyCurveCmd(kMoveSegmentKind, local)), &connector);
    m_pTransaction.reset();
    m_curve.RemoveAll();
    m_tool.ClearHover();
}

void ConnectorEndDragGesture::Cancel()
{
    if (m_pTransaction) {
        m_pTransaction->Abandon();
        m_pTransaction.reset();
    }
    m_curve.RemoveAll();
    m_tool.InvalidatePorts();
    m_tool.ClearHover();
}

void ConnectorEndDragGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (m_curve.GetPointCount() < 2)
        return;
    if (auto* client = dynamic_cast<CRenderClientDC*>(&surface))
        client->SetXorColour(kFeedbackColour);
    surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, kFeedbackColour));
    surface.PushBrush(VorelGDI::CFillNone());
    std::vector<CPoint> points;
    for (int i = 0; i < m_curve.GetPointCount(); ++i)
        points.push_back(m_curve.GetPoint(i));
    surface.Polyline(points.data(), static_cast<int>(points.size()));
    surface.PopBrush();
    surface.PopPen();
}
