/*
 * Undo and Redo run the same mesh exchange, so the two must alternate; Do only stores the
 * selection, since an exchange there would bring the old mesh back.
 */
#include "commands/shapes/WarpEditCmd.h"

#include "platform/gdi/mesh/CWarpMesh.h"

IMPLEMENT_DYNAMIC(WarpEditCmd, WarpCmd)

WarpEditCmd::WarpEditCmd(UINT kind, const VorelGDI::CWarpMesh& mesh)
    : WarpCmd(kind, 0), m_pMesh(std::make_unique<VorelGDI::CWarpMesh>(mesh))
{
}

WarpEditCmd::~WarpEditCmd() = default;

void WarpEditCmd::Do(Selection* selection)
{
    // The edit is on the object already.
    if (selection)
        SetSelection(*selection);
}

void WarpEditCmd::Undo()
{
    SwapMesh();
}

void WarpEditCmd::Redo()
{
    SwapMesh();
}

void WarpEditCmd::SwapMesh()
{
    SwapMeshOfSelected(*m_pMesh);
}
