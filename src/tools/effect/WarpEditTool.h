#pragma once

#include <memory>

#include "platform/gdi/mesh/CGDIMeshTool.h"
#include "platform/mfc/CRect.h"
#include "tools/SelectTool.h"

class DragGesture;
class WarpObject;

namespace VorelGDI {
class CRenderContextStack;
class CWarpMesh;
}

// The pointer tool while a mesh-warped object is selected: its junctions,
// curves and curve handles are dragged, junctions added, deleted and given
// a smoothness, the mesh reset, and fill warping switched. Every finished
// mesh change is one undo step named by its kind; the rest is the pointer
// tool's.
class WarpEditTool : public SelectTool, public VorelGDI::CGDIMeshTool
{
    DECLARE_DYNCREATE(WarpEditTool)
    friend class MeshJunctionGesture;
    friend class MeshHandleGesture;
    friend class MeshMarqueeGesture;

public:
    enum : int
    {
        kOverMesh = 32,
        kMeshClick = 33,
        kMeshDrag = 34,
    };
    static constexpr int kNoPart = int(0x80000001);
    // Dots of the grid per mesh cell each way, at rest and while dragging.
    static constexpr int kGridSteps = 20;
    static constexpr int kGridDragSteps = 10;
    static constexpr QRgb kGridColour = 0xFFB4B4B4;

    WarpEditTool();
    ~WarpEditTool() override;

    // The single selected object when it is a warp object.
    WarpObject* GetWarpObject() const;
    int GetHitPart() const { return m_nHitPart; }
    bool IsGridShown() const { return m_bGridShown; }
    bool IsMeshState() const;
    const VorelGDI::CWarpMesh* GetUndoCopy() const { return m_pUndoCopy.get(); }
    // The grid's dots in the object's coordinates, bent by the mesh.
    std::vector<CPoint> GetGridPoints(bool dragging) const;

    // Mesh owner hooks.
    VorelGDI::CWarpMesh* GetMesh() override;
    const VorelGDI::CWarpMesh* GetMesh() const override;
    CRect GetMeshBounds() const override;
    V2DLtGeneral GetMeshTransform() const override;
    void OnMeshChanged(UINT kind) override;
    bool IsMeshShown() const override { return m_bMeshShown; }
    DornelView* GetMeshView() const { return GetDornelView(); }

    virtual void RecordMeshChange(UINT kind);

    // The bar's commands.
    void DisableWarp();
    // The selection made into curves as it is drawn, warped.
    void ConvertToCurves();
    void SetMeshShown(bool shown);
    void ToggleGrid();
    void ToggleWarpFills();
    void ResetMesh();
    void AddMeshNode();
    void DeleteMeshNodes();
    void SetSmoothness(int smoothness);

    // Tool, MouseTool and SelectTool.
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void OnLButtonDown(UINT flags, const CPoint& point) override;
    void OnLButtonUp(UINT flags, const CPoint& point) override;
    void OnLButtonDblClk(UINT flags, const CPoint& point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnMouseMove(UINT flags, const CPoint& point) override;
    void Cancel() override;
    void Activate() override;
    void Deactivate() override;
    void BuildContextToolbar() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void GetObjectHandleRects(CRect& bounds, DrawObject* object, std::array<CRect, 8>& handles,
                              bool enlarged) override;
    int HitTestAt(const CPoint& client, UINT flags) override;

private:
    void MakeUndoCopy();
    V2DDblPoint ClientToObject(const CPoint& client) const;
    void RefreshObjectArea();
    // The view's rectangle of the object's visible box.
    CRect ObjectClientArea() const;
    void InvalidateClientArea(const CRect& area);
    void RepaintWithoutMesh(bool repaint);
    // Where the mesh was last drawn and where it is drawn now, drawn again.
    void RefreshMeshArea();
    bool DrawsMeshDragFeedback();
    void DrawGrid(VorelGDI::CRenderContextStack* surface, bool dragging);
    void CloseViewUpdates();
    void RegisterCommands();

    int m_nHitPart = kNoPart;
    bool m_bGridShown = false;
    bool m_bMeshShown = true;
    std::unique_ptr<VorelGDI::CWarpMesh> m_pUndoCopy;
    CRect m_pressBounds;
    CRect m_drawnArea;
    std::unique_ptr<DragGesture> m_pMeshGesture;
};
