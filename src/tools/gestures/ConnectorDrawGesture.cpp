/*
 * Builds a connector outside the document while the pointer moves and inserts it on release.
 * m_curve is the line in paper space, used for feedback and routing, while m_pConnector carries
 * the type and line style. Start must run first, because Step and Finish do nothing without the
 * connector it creates.
 */
#include "tools/gestures/ConnectorDrawGesture.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/InsertConnectorCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/ConnectorObject.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "tools/connectors/ConnectorTool.h"

namespace {
// The tool framework's feedback colour, RGB(0, 0, 255) as the graphics
// layer stores colours.
constexpr DWORD kFeedbackColour = 0xFF0000;
} // namespace

ConnectorDrawGesture::ConnectorDrawGesture(ConnectorTool& tool) : DragGesture(tool), m_tool(tool)
{
}

ConnectorDrawGesture::~ConnectorDrawGesture() = default;

void ConnectorDrawGesture::Start(UINT)
{
    DornelView* view = View();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    // The spread under the press receives the connector, wherever the release falls. If this is
    // null, Finish inserts nothing.
    m_pSpread = dynamic_cast<Spread*>(m_tool.GetPressSpread());
    m_curve.StartCurve(m_tool.GetDragStart());
    m_curve.AddLine(m_tool.GetDragPoint());
    m_pConnector = std::make_unique<ConnectorObject>();
    m_pConnector->SetType(m_tool.GetConnectorType());
    m_pConnector->SetCurve(m_curve);
    if (document)
        m_pConnector->ApplyDefaultAttributes(document->GetAttributesMgr(), CRect());
    // The change is made on a clone, so the style the connector got its look from stays as it was.
    std::unique_ptr<VorelGDI::CLineStyle> style(m_pConnector->GetEffectiveLineStyle().Clone());
    style->SetIsInternalEnds(true);
    m_pConnector->SetLineStyle(style.get());
}

void ConnectorDrawGesture::RouteTo(const CPoint& point)
{
    // The flag picks the dragged end; the other stays at the press.
    m_tool.MoveWorkingEnd(*m_pConnector, m_curve, true, point);
}

void ConnectorDrawGesture::Step(UINT)
{
    if (!m_pConnector || m_tool.GetDragPoint() == m_tool.GetDragStart())
        return;
    m_tool.UpdateHover(m_tool.GetDragPoint(), false);
    RouteTo(m_tool.GetDragPoint());
}

void ConnectorDrawGesture::Finish(UINT)
{
    DornelView* view = View();
    TileEngine* engine = Engine();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!m_pConnector || !view || !engine || !document || !m_pSpread ||
        m_tool.GetDragPoint() == m_tool.GetDragStart()) {
        m_pConnector.reset();
        return;
    }
    RouteTo(m_tool.GetDragPoint());
    // A copy is converted, which leaves m_curve in paper space for drawing and GetWorkingCurve.
    V2DCurve onSpread = m_curve;
    engine->GetInverseSpreadTransform(m_pSpread).ApplyTo(onSpread);
    m_pConnector->SetCurve(onSpread);
    Layer* layer = view->GetPrimaryLayer(m_pSpread);
    if (!layer) {
        m_pConnector.reset();
        return;
    }
    // From here the unique_ptr no longer frees the connector, so the return for a missing layer
    // has to come before this line.
    ConnectorObject* connector = m_pConnector.release();
    {
        // The inner block closes the transaction before the view selects the new connector.
        CmdTransaction transaction(document, true, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertConnectorCmd(*view, connector, layer, false)));
    }
    view->SelectObject(connector, true);
    m_tool.ClearHover();
}

void ConnectorDrawGesture::Cancel()
{
    // Nothing has reached the document yet, so dropping the connector is enough.
    m_pConnector.reset();
    m_curve.RemoveAll();
    m_tool.InvalidatePorts();
    m_tool.ClearHover();
}

void ConnectorDrawGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    ConnectorEditor::DrawWorkingCurve(surface, m_curve, kFeedbackColour);
}
