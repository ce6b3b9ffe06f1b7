/*
 * Hands a junction marquee over to the warp tool, which holds the drag state, converting the
 * pointer to object coordinates first. The box is drawn only while the tool reports a marquee as
 * active.
 */
#include "tools/gestures/MeshMarqueeGesture.h"

#include "platform/gdi/render/CRenderContextStack.h"
#include "tools/effect/WarpEditTool.h"

MeshMarqueeGesture::MeshMarqueeGesture(WarpEditTool& tool) : DragGesture(tool), m_warpTool(tool) {}

void MeshMarqueeGesture::Step(UINT flags)
{
    m_warpTool.MouseMove(flags, m_warpTool.ClientToObject(m_warpTool.GetCurrentPoint()));
}

void MeshMarqueeGesture::Finish(UINT flags)
{
    // Bit 0x0004 is the Windows Shift flag; the tool expects its own flag value, so the bit is
    // translated.
    m_warpTool.LButtonUp(flags & 0x0004 ? WarpEditTool::FlagShift : 0,
                         m_warpTool.ClientToObject(m_warpTool.GetCurrentPoint()));
}

void MeshMarqueeGesture::Cancel()
{
    m_warpTool.VorelGDI::CGDIMeshTool::CancelDrag();
}

void MeshMarqueeGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (!m_warpTool.IsMarqueeActive())
        return;
    const CRect box = m_warpTool.GetDragRect(true);
    const POINT corners[5] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom},
                              {box.left, box.bottom}, {box.left, box.top}};
    surface.Polyline(corners, 5);
}
