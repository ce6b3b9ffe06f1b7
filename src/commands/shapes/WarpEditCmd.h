#pragma once

#include <memory>

#include "commands/shapes/WarpCmd.h"

namespace VorelGDI {
class CWarpMesh;
}

// Records a mesh edit the warp-edit tool has already made: Undo and Redo
// exchange the warp's mesh with the one the command holds.
class WarpEditCmd : public WarpCmd
{
    DECLARE_DYNAMIC(WarpEditCmd)

public:
    // The mesh as it was before the edit.
    WarpEditCmd(UINT kind, const VorelGDI::CWarpMesh& mesh);
    ~WarpEditCmd() override;

    void Undo() override;
    void Redo() override;
    using WarpCmd::Do;
    void Do(Selection* selection) override;

    // Exchanges the single selected warp's mesh with the command's.
    void SwapMesh();
    const VorelGDI::CWarpMesh& GetMesh() const { return *m_pMesh; }

private:
    std::unique_ptr<VorelGDI::CWarpMesh> m_pMesh;
};
