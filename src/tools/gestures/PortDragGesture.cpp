/*
 * Moves a port live by setting its position directly, then replaces that with one recorded command
 * at the release. Start keeps the pressed position, which Finish and Cancel both put back.
 * Positions are held in the object's coordinates, so pointer positions pass through ToObject and
 * the feedback maps them out again. A null port makes Start, Step and DrawFeedback do nothing.
 */
#include "tools/gestures/PortDragGesture.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/PortCmd.h"
#include "model/DrawObject.h"
#include "model/connect/Port.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/ui/CRenderClientDC.h"
#include "tools/connectors/PortTool.h"

namespace {
// RGB(0, 0, 255) as the graphics layer stores colours.
constexpr DWORD kFeedbackColour = 0xFF0000;
} // namespace

PortDragGesture::PortDragGesture(PortTool& tool, Port* port) : DragGesture(tool), m_tool(tool), m_pPort(port)
{
}

void PortDragGesture::Start(UINT)
{
    if (m_pPort)
        m_pressPosition = m_pPort->GetPosition();
}

void PortDragGesture::Step(UINT)
{
    if (!m_pPort)
        return;
    CPoint paper = m_tool.GetDragPoint();
    // The grab offset is added before the conversion because both it and the drag point are in
    // paper units.
    paper.Offset(m_tool.GetGrabOffset().x, m_tool.GetGrabOffset().y);
    m_pPort->SetPosition(m_tool.ToObject(paper));
}

void PortDragGesture::Finish(UINT)
{
    DornelView* view = View();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!m_pPort || !document)
        return;
    CPoint paper = m_tool.GetDragPoint();
    paper.Offset(m_tool.GetGrabOffset().x, m_tool.GetGrabOffset().y);
    // Worked out before the port is put back, and in the same coordinates as m_pressPosition, so
    // the two can be compared directly.
    const CPoint position = m_tool.ToObject(paper);
    // The step moves it from where it was pressed.
    m_pPort->SetPosition(m_pressPosition);
    // A drag that ends where it began opens no transaction and so records nothing.
    if (position != m_pressPosition) {
        CmdTransaction transaction(document, true, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PortCmd(PortCmd::Move, m_pPort, position)),
                                   m_tool.GetOwnSelection());
    }
    m_tool.ClearDraggedPort();
}

void PortDragGesture::Cancel()
{
    if (m_pPort)
        m_pPort->SetPosition(m_pressPosition);
    m_tool.ClearDraggedPort();
}

void PortDragGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    DrawObject* object = m_tool.GetObject();
    TileEngine* engine = Engine();
    DornelView* view = View();
    if (!m_pPort || !object || !engine || !view)
        return;
    CPoint centre = m_pPort->GetPosition();
    engine->GetObjectTransform(object, false).ApplyTo(static_cast<POINT&>(centre));
    // The half size is fixed in pixels and converted for the view, so the mark keeps its screen
    // size at different zooms.
    const CSize half = view->PixelsToPaper(CSize(PortTool::kPortHalfPixels, PortTool::kPortHalfPixels));
    if (auto* client = dynamic_cast<CRenderClientDC*>(&surface))
        client->SetXorColour(kFeedbackColour);
    surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, kFeedbackColour));
    surface.PushBrush(VorelGDI::CFillNone());
    // Five points, the last repeating the first, close the outline. The far edges lie one unit
    // further out: centre 100 with half 30 runs from 70 to 131.
    const CPoint corners[] = {{centre.x - half.cx, centre.y - half.cy}, {centre.x + half.cx + 1, centre.y - half.cy},
                              {centre.x + half.cx + 1, centre.y + half.cy + 1}, {centre.x - half.cx, centre.y + half.cy + 1},
                              {centre.x - half.cx, centre.y - half.cy}};
    surface.Polyline(corners, 5);
    // Popped in the reverse order of the pushes, leaving the surface as it was.
    surface.PopBrush();
    surface.PopPen();
}
