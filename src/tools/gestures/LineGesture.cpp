/*
 * Draws the dragged line as feedback and leaves making it to the line tool on release.
 */
#include "tools/gestures/LineGesture.h"

#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/ui/CRenderClientDC.h"
#include "tools/place/LineTool.h"

namespace {
// RGB(0, 0, 255) as the graphics layer stores colours.
constexpr DWORD kLineColour = 0xFF0000;
} // namespace

LineGesture::LineGesture(LineTool& tool) : DragGesture(tool), m_line(tool)
{
}

void LineGesture::Finish(UINT)
{
    m_line.FinishLine();
}

void LineGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    // The XOR colour is set only on a client DC; other surfaces draw with the pen alone.
    if (auto* client = dynamic_cast<CRenderClientDC*>(&surface))
        client->SetXorColour(kLineColour);
    surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, kLineColour));
    surface.PushBrush(VorelGDI::CFillNone());
    const CPoint points[] = {m_line.GetDragStart(), m_line.GetDragPoint()};
    surface.Polyline(points, 2);
    // Popped in the reverse order of the pushes, so the surface gets its earlier brush and pen
    // back.
    surface.PopBrush();
    surface.PopPen();
}
