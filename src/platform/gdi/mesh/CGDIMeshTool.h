#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/geom/V2DDblPoint.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DMesh_Net.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class QPainter;

namespace VorelGDI {
class CRenderContextStack;
}

namespace VorelGDI {

// One thing of a mesh under a point: its part code, and where it is.
struct CGDIMeshItem
{
    int type = 0;
    int column = 0;
    int row = 0;
    // Handles: the side; curves: true along a row, false down a column.
    V2DMesh_Net::Side side = V2DMesh_Net::Left;
    bool alongRow = true;
    // Curves: the position on the curve (0 at column, row).
    double t = 0;
};

// Edits a warp mesh by hand: junctions are picked, toggled with Shift and
// taken by a marquee; a drag moves the picked junctions, a curve handle or a
// curve; a click on a curve puts a target there, where a new junction goes.
// The owner supplies the mesh and its place and hears of every change: kind
// ChangeLive while a drag runs (never an undo step), then the kind of the
// finished change. Points are in the mesh owner's coordinates (the mesh's
// source box is in them).
class CGDIMeshTool
{
public:
    enum Part : int
    {
        PartInside = 0,
        PartNoRedraw = 1,
        PartHandle = 2,
        PartJunction = 3,
        PartCurve = 6,
        PartInsert = 9,
    };
    enum Change : UINT
    {
        ChangeLive = 5,
        ChangeMoveNodes = 6,
        ChangeAddNode = 7,
        ChangeDeleteNodes = 8,
        ChangeNodeType = 9,
        ChangeResetMesh = 10,
        ChangeResetOutline = 11,
    };
    // Key codes and flags the component reads.
    static constexpr UINT KeyDelete = 46;
    static constexpr UINT FlagShift = 4;
    // Pixels round a junction, handle or curve that still hit it.
    static constexpr int HitPixels = 4;

    CGDIMeshTool();
    virtual ~CGDIMeshTool();

    // Owner hooks.
    virtual CWarpMesh* GetMesh() = 0;
    virtual const CWarpMesh* GetMesh() const = 0;
    virtual CRect GetMeshBounds() const = 0;
    // Owner coordinates to device pixels (with the owner's own transform).
    virtual V2DLtGeneral GetMeshTransform() const = 0;
    virtual void OnMeshChanged(UINT kind) = 0;
    virtual bool IsMeshShown() const = 0;

    // A fresh start: nothing picked, no target, no drag.
    virtual void Create();
    virtual void Clear();
    // The mesh back to a straight grid of its counts.
    virtual void Reinit();
    // Every edge node back on the source box, handles with the net.
    void ResetOutline();

    std::unique_ptr<CGDIMeshItem> HitTest(const V2DDblPoint& point) const;

    virtual void LButtonDown(UINT flags, const V2DDblPoint& point);
    virtual void LButtonUp(UINT flags, const V2DDblPoint& point);
    virtual void MouseMove(UINT flags, const V2DDblPoint& point);
    virtual void KeyDown(UINT key);
    virtual void KeyUp(UINT key);
    virtual void SysKeyDown(UINT key);
    virtual void SysKeyUp(UINT key);
    // The target's curve made straight again.
    virtual void OnDeleteSpline();
    virtual void OnRemoveNode();
    // Puts the mesh back as it was when the drag began.
    void CancelDrag();

    // Draws the mesh, the picked junctions' handles and the target in
    // exclusive-or, so a second call takes them away again.
    virtual void Draw(QPainter& painter);
    // The device pixels Draw touches now (empty without a mesh).
    CRect GetDrawnBounds() const;
    // The mesh's curves as outlines on a surface, through a map of owner
    // coordinates onto the surface's (drag feedback).
    void DrawOutline(CRenderContextStack& surface, const V2DLtGeneral& ownerToSurface) const;
    // The marquee's box, the same way.
    virtual void OnDrawBox(QPainter& painter, const CRect& deviceBox);

    bool HasIntersection() const { return m_target.has_value(); }
    const std::optional<CGDIMeshItem>& GetIntersection() const { return m_target; }
    void ClearIntersection() { m_target.reset(); }
    bool IsAnyNodesSelected() const { return !m_selected.empty(); }
    // Indexes into the nodes, row by row.
    const std::set<int>& GetSelectedNodes() const { return m_selected; }
    void SelectNode(int column, int row, bool add);
    void DeselectNodes() { m_selected.clear(); }
    // A drag is under way; the smoothness commands and Reset wait for it.
    bool IsBusy() const { return m_drag != DragNone; }
    bool IsMarqueeActive() const { return m_drag == DragMarquee; }
    CRect GetMarqueeBox() const;

    bool IsAddNodeEnabled() const;
    void AddNode();
    bool IsDelNodeEnabled() const;
    void DelNode();
    void SetSelectedNodesSmoothness(int smoothness);
    bool DoAllSelectedNodesMatchSmoothness(int smoothness) const;

    // Where a node, handle or curve point lies in owner coordinates.
    V2DDblPoint NodePoint(int column, int row) const;
    V2DDblPoint HandlePoint(int column, int row, V2DMesh_Net::Side side) const;
    V2DDblPoint CurvePoint(int column, int row, bool alongRow, double t) const;
    // The curve's points at the samples it is drawn by, its start first:
    // CurvePoint at each, the curve's ends and handles found once.
    std::vector<V2DDblPoint> CurveSamples(int column, int row, bool alongRow) const;

private:
    // The curve's start, its two handles and its end.
    std::array<V2DDblPoint, 4> CurveControls(int column, int row, bool alongRow) const;

    enum Drag
    {
        DragNone,
        DragPending,
        DragNodes,
        DragHandle,
        DragCurve,
        DragMarquee,
    };
    V2DDblPoint ToUnit(const V2DDblPoint& point) const;
    double HitReach() const;
    void Moved(const V2DDblPoint& point);
    void Report(UINT kind) { OnMeshChanged(kind); }

    std::set<int> m_selected;
    std::optional<CGDIMeshItem> m_target;
    Drag m_drag = DragNone;
    CGDIMeshItem m_pressed;
    bool m_bPressedItem = false;
    V2DDblPoint m_pressPoint;
    V2DDblPoint m_lastPoint;
    bool m_bMoved = false;
    std::unique_ptr<CWarpMesh> m_pDragStart;
};

} // namespace VorelGDI
