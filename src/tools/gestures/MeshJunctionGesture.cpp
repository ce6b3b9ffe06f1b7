/*
 * Feeds the drag to the warp tool's own mouse handlers, with the pointer converted to object
 * space.
 */
#include "tools/gestures/MeshJunctionGesture.h"

#include "tools/effect/WarpEditTool.h"

MeshJunctionGesture::MeshJunctionGesture(WarpEditTool& tool) : DragGesture(tool), m_warpTool(tool) {}

void MeshJunctionGesture::Step(UINT flags)
{
    m_warpTool.MouseMove(flags, m_warpTool.ClientToObject(m_warpTool.GetCurrentPoint()));
}

void MeshJunctionGesture::Finish(UINT flags)
{
    // Bit 0x0004 is MK_SHIFT, translated here into the tool's own flag.
    m_warpTool.LButtonUp(flags & 0x0004 ? WarpEditTool::FlagShift : 0,
                         m_warpTool.ClientToObject(m_warpTool.GetCurrentPoint()));
}

void MeshJunctionGesture::Cancel()
{
    // The qualified name calls the base class's version, bypassing any override.
    m_warpTool.VorelGDI::CGDIMeshTool::CancelDrag();
}
