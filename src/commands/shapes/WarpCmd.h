#pragma once

#include <memory>
#include <vector>

#include "commands/SelectionCmd.h"

class WarpObject;

namespace VorelGDI {
class CWarpMesh;
}

// Gives the single selected object a mesh warp (kind 1, optionally shaped
// by an envelope command), removes one (2), puts a parked one back (3) or
// removes and parks it (4). The same warp object comes back on Redo and
// Undo, with the mesh it had.
class WarpCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(WarpCmd)

public:
    static constexpr UINT Apply = 1;
    static constexpr UINT Remove = 2;
    static constexpr UINT PutBack = 3;
    static constexpr UINT RemoveAndPark = 4;
    static constexpr UINT MoveNodes = 6;
    static constexpr UINT AddNode = 7;
    static constexpr UINT DeleteNodes = 8;
    static constexpr UINT ChangeNodeType = 9;
    static constexpr UINT ResetMesh = 10;
    static constexpr UINT ResetMeshOutline = 11;
    // The cells of a new warp's mesh.
    static constexpr int NewMeshColumns = 4;
    static constexpr int NewMeshRows = 4;

    WarpCmd(UINT kind, int envelope);
    ~WarpCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    Story::CCmd* BaseClone() const override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    UINT GetKind() const { return m_nKind; }
    WarpObject* GetWarpObject() const { return m_pWarpObject; }
    // Whether an object may be given a mesh warp: kinds that draw
    // themselves in the browser or are rebuilt by the program may not.
    static bool CanWarp(const DrawObject& object);

protected:
    // Hints 6 and 5 after the checks; false, with nothing sent, when the
    // command has no stored selection with a document.
    bool Begin();
    // Stores the selection of the object and sends hints 4, 7 and 17.
    void Finish(DrawObject* object);
    // The object goes into the warp object: its frame flag kept and
    // cleared, the content's attributes and layer effects taken.
    void MoveIntoWarp(DrawObject& object, WarpObject& warp);
    // The content comes out with its frame flag and layer effects back.
    DrawObject* MoveOutOfWarp(WarpObject& warp);
    // The mesh exchange of the single selected warp object: hint 6, the
    // warp takes the mesh and the mesh takes the warp's, hints 7 and 17.
    // False, and nothing done, without a single selected warp. The flag,
    // when given, flips as the meshes are exchanged, so that it is right
    // even when a later hint fails.
    bool SwapMeshOfSelected(VorelGDI::CWarpMesh& mesh, bool* exchanged = nullptr);

private:
    // The kind's change (Do's first run, and Redo).
    void RunForward();
    void Wrap();
    void Unwrap();
    void Park();
    void PutBackParked();

    WarpObject* m_pWarpObject = nullptr;
    UINT m_nKind;
    int m_nEnvelope;
    bool m_bOwnsWarpObject = false;
    bool m_bFrameFlag = false;
    // The first run changed something: only then do Undo and Redo act.
    bool m_bActed = false;
    // Warps parked on the content before Park, kept for its Undo.
    std::vector<std::unique_ptr<DrawObject>> m_Displaced;
};
