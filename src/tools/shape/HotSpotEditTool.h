#pragma once

#include <memory>
#include <vector>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/mfc/CRect.h"
#include "tools/SelectTool.h"

class HotSpot;
class HotSpotGesture;

// The pointer tool while one hot spot is selected: its polygon's nodes
// show as small handles; a node or an edge is dragged, a double click on
// an edge inserts a node and a double click on a node deletes it; Tab
// walks the nodes and Delete removes the current (orange) one. Each edit
// is one undoable step.
class HotSpotEditTool : public SelectTool
{
    DECLARE_DYNCREATE(HotSpotEditTool)

public:
    enum : int
    {
        StateOverNode = 31,
        StateOverEdge = 32,
        StateDragNode = 33,
        StateDragEdge = 34,
        StateInsertNode = 35,
    };
    static constexpr int kNodeCursor = 17031;
    static constexpr int kEdgeCursor = 17030;

    HotSpotEditTool();
    ~HotSpotEditTool() override;

    // The selected hot spot; null for none, several or another kind.
    HotSpot* GetHotSpot() const;

    // Added operations.
    virtual const V2DArrayPoint& RebuildNodePositions();
    virtual void DrawNodeHandles(VorelGDI::CRenderContextStack& surface);
    virtual bool HitTestNode(const CPoint& local);
    virtual bool HitTestEdge(const CPoint& local, int tolerance);
    virtual void DeleteCurrentNode();
    virtual void SelectNextNode();

    int GetHitNode() const { return m_nHitNode; }
    int GetCurrentNode() const { return m_nCurrentNode; }
    int GetEdgeStart() const { return m_nEdgeStart; }
    int GetEdgeEnd() const { return m_nEdgeEnd; }
    const V2DArrayPoint& GetNodePositions() const { return m_nodes; }
    const std::vector<CRect>& GetNodeHandles() const { return m_handles; }

    // Tool.
    QMenu* GetContextMenu(CPoint& client) override;
    bool GetCursor(QCursor& cursor) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void Cancel() override;
    void Activate() override;
    void BuildContextToolbar() override;

    // MouseTool.
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void OnDoubleClick(UINT flags, int x, int y) override;

    // SelectTool.
    void GetObjectHandleRects(CRect& bounds, DrawObject* object, std::array<CRect, 8>& handles,
                              bool enlarged) override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    bool IsPointerTool() override { return false; }

private:
    int PixelSize() const;
    bool IsEditState(int state) const { return state >= StateDragNode && state <= StateInsertNode; }
    CRect GetNodeArea(HotSpot& hotSpot) const;

    V2DArrayPoint m_nodes;
    std::vector<CRect> m_handles;
    std::unique_ptr<HotSpotGesture> m_pNodeGesture;
    int m_nHitNode = -1;
    int m_nCurrentNode = -1;
    int m_nEdgeStart = -1;
    int m_nEdgeEnd = -1;
};
