#pragma once

#include <memory>

#include "commands/shapes/WarpCmd.h"

namespace VorelGDI {
class CWarpMesh;
}

// Gives the first selected object a given mesh (an object style's warp,
// the envelope menu): a warped object exchanges meshes, another object is
// wrapped in a warp object with that mesh.
class WarpApplyCmd : public WarpCmd
{
    DECLARE_DYNAMIC(WarpApplyCmd)

public:
    explicit WarpApplyCmd(const VorelGDI::CWarpMesh* mesh);
    ~WarpApplyCmd() override;

    void Undo() override;
    void Redo() override;
    using WarpCmd::Do;
    void Do(Selection* selection) override;

    bool MadeWarp() const { return m_bMadeWarp; }

private:
    // The mesh exchange on a warped object (the command's mesh is then the
    // other one).
    bool SwapWithWarped();

    std::unique_ptr<VorelGDI::CWarpMesh> m_pMesh;
    // The warp object an Undo took out; given back by Redo.
    std::unique_ptr<WarpObject> m_pParked;
    bool m_bMadeWarp = false;
    bool m_bSwapped = false;
};
