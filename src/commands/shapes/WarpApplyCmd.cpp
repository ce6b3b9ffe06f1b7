/*
 * Lays a copy of the given mesh on the first selected object. Do stores the selection and runs
 * Redo, which exchanges meshes with an object that is already a warp and otherwise wraps the
 * object in one. The flags m_bSwapped and m_bMadeWarp record which was done, and Undo follows
 * them.
 */
#include "commands/shapes/WarpApplyCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/shapes/WarpObject.h"
#include "platform/gdi/mesh/CWarpMesh.h"

IMPLEMENT_DYNAMIC(WarpApplyCmd, WarpCmd)

WarpApplyCmd::WarpApplyCmd(const VorelGDI::CWarpMesh* mesh)
    : WarpCmd(Apply, 0),
      m_pMesh(mesh ? std::make_unique<VorelGDI::CWarpMesh>(*mesh) : std::make_unique<VorelGDI::CWarpMesh>())
{
}

WarpApplyCmd::~WarpApplyCmd() = default;

void WarpApplyCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    Redo();
}

bool WarpApplyCmd::SwapWithWarped()
{
    return SwapMeshOfSelected(*m_pMesh, &m_bSwapped);
}

void WarpApplyCmd::Redo()
{
    Selection* stored = GetSelection();
    DrawObject* first = stored && !stored->IsEmpty() ? stored->GetAt(0) : nullptr;
    if (!first)
        return;
    if (dynamic_cast<WarpObject*>(first)) {
        // The exchange is its own inverse, so a second one here would bring the old mesh back.
        if (!m_bSwapped)
            SwapWithWarped();
        return;
    }
    if (m_bMadeWarp || !CanWarp(*first) || !Begin())
        return;
    WarpObject* warp = m_pParked ? m_pParked.release() : new WarpObject;
    MoveIntoWarp(*first, *warp);
    // The mesh lies over the content box, whatever box it was made for.
    VorelGDI::CWarpMesh mesh(*m_pMesh);
    mesh.SetSrcBBox(warp->GetContentBox(), true);
    warp->SetMesh(&mesh);
    warp->RecalcWrapOutline();
    m_bMadeWarp = true;
    Finish(warp);
}

void WarpApplyCmd::Undo()
{
    if (m_bSwapped) {
        SwapWithWarped();
        return;
    }
    auto* warp = m_bMadeWarp ? dynamic_cast<WarpObject*>(GetSingleObject()) : nullptr;
    if (!warp || !Begin())
        return;
    DrawObject* content = MoveOutOfWarp(*warp);
    // The warp is out of the tree now and belongs to the command until Redo releases it into the
    // tree again.
    m_pParked.reset(warp);
    m_bMadeWarp = false;
    Finish(content);
}
