/*
 * Edits the polygon of a hot spot by dragging, clicking and keys, and checks the resulting points
 * and undo steps. Place builds the hot spot, selects it, starts the edit tool and records the
 * document's bytes and step count; Pixels reads the polygon back in the same pixel units, so
 * expected points can be written as they were placed. The tests tell apart the current node, which
 * the keys act on, and the hit node, which follows the pointer.
 */
#include <gtest/gtest.h>

#include "model/shapes/HotSpot.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/shape/HotSpotEditTool.h"

namespace {

// Ids of the undo descriptions, compared with the description of the step that an edit leaves.
constexpr UINT kMoveNode = 2097;
constexpr UINT kDragLine = 2096;
constexpr UINT kInsertNode = 3511;
constexpr UINT kDeleteNode = 1936;

class HotSpotEditTest : public CurveToolTest
{
public:
    // A polygon of the points (pixels from the middle), placed on the page.
    void Place(std::initializer_list<CPoint> pixels)
    {
        hotSpot = new HotSpot;
        const CPoint origin = At(-100, -80);
        hotSpot->FitToRect(CRect(origin, CSize(200 * px, 160 * px)), true);
        // The polygon is stored relative to the top left corner of the hot spot's box, at (-100,
        // -80). A point at (-50, -50) is therefore stored as 50 pixels across and 30 down; Pixels
        // adds the corner back.
        V2DArrayPoint polygon;
        for (const CPoint& p : pixels)
            polygon.Add(CPoint(At(p.x, p.y).x - origin.x, At(p.x, p.y).y - origin.y));
        hotSpot->SetPolygon(polygon);
        layer->AppendChild(hotSpot);
        hotSpot->InvalidateBounds(250);
        harness.Hold(300);
        Select(hotSpot);
        tool = dynamic_cast<HotSpotEditTool*>(Use("HotSpotEditTool"));
        ASSERT_NE(tool, nullptr);
        // Recorded last, so the baseline already holds the hot spot and the selected tool.
        before = Bytes();
        steps = Stack().UndoSize();
    }
    // The polygon's points as pixels from the middle.
    std::vector<CPoint> Pixels() const
    {
        std::vector<CPoint> out;
        const CPoint origin = At(-100, -80);
        const V2DArrayPoint& polygon = hotSpot->GetPolygon();
        for (int i = 0; i < polygon.GetSize(); ++i)
            out.emplace_back((polygon[i].x + origin.x - middle.x) / px, (polygon[i].y + origin.y - middle.y) / px);
        return out;
    }

    HotSpot* hotSpot = nullptr;
    HotSpotEditTool* tool = nullptr;
    QByteArray before;
    int steps = 0;
};

const std::initializer_list<CPoint> kSquare = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};

} // namespace

TEST_F(HotSpotEditTest, TheHotSpotNamesThisToolAndTheToolIsNoPointerTool)
{
    Place(kSquare);
    EXPECT_EQ(hotSpot->GetEditToolClass(), RUNTIME_CLASS(HotSpotEditTool));
    EXPECT_FALSE(tool->IsPointerTool());
}

TEST_F(HotSpotEditTest, NodeAndEdgeDragsAreEachOneStep)
{
    struct Case
    {
        const char* name;
        CPoint from;
        CPoint to;
        UINT description;
        std::vector<CPoint> expected;
    };
    // The edge row drags the right side by (10, 10), so both its ends move: (50, -50) to (60, -40)
    // and (50, 50) to (60, 60).
    const Case cases[] = {
        {"node", {50, -50}, {70, -80}, kMoveNode, {{-50, -50}, {70, -80}, {50, 50}, {-50, 50}}},
        {"edge", {50, 0}, {60, 10}, kDragLine, {{-50, -50}, {60, -40}, {60, 60}, {-50, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(kSquare);
        Hover(At(c.from.x, c.from.y));
        QCursor cursor;
        EXPECT_TRUE(tool->GetCursor(cursor));
        Drag(At(c.from.x, c.from.y), At(c.to.x, c.to.y));
        EXPECT_EQ(Pixels(), c.expected);
        ExpectOneStep(before, steps, c.description);
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
        Stack().Undo();
        // Place makes a new hot spot for each case, so the old one is taken out of the tree before
        // it is deleted.
        hotSpot->Unlink();
        delete hotSpot;
    }
}

TEST_F(HotSpotEditTest, EscapeDuringANodeDragAndAQuickClickOnAnEdgeLeaveAllAsItWas)
{
    Place(kSquare);
    Drag(At(50, 50), At(90, 90), Qt::NoModifier, false);
    // The polygon already changes while the button is down, so Escape has a real change to take
    // back.
    EXPECT_NE(Pixels()[2], CPoint(50, 50));
    Key(Qt::Key_Escape);
    Release(At(90, 90));
    ExpectNoStep(before, steps);

    QuickClick(At(0, -50));
    EXPECT_FALSE(tool->IsDragging());
    ExpectNoStep(before, steps);
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
}

TEST_F(HotSpotEditTest, ADoubleClickOnAnEdgeInsertsAtItsNearestPoint)
{
    Place(kSquare);
    Hover(At(0, 52));
    // The click lies 2 pixels below the bottom edge. The new node lands on the edge itself, at (0,
    // 50), between the two nodes that the edge joins.
    harness.DoubleClick(Paper(At(0, 52)));
    harness.Settle();
    const std::vector<CPoint> expected = {{-50, -50}, {50, -50}, {50, 50}, {0, 50}, {-50, 50}};
    EXPECT_EQ(Pixels(), expected);
    ExpectOneStep(before, steps, kInsertNode);
}

TEST_F(HotSpotEditTest, TabAndShiftTabWrapRoundTheNodes)
{
    Place(kSquare);
    QuickClick(At(-50, -50));
    ASSERT_EQ(tool->GetCurrentNode(), 0);
    Modifiers(Qt::ShiftModifier);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(tool->GetCurrentNode(), 3);
    Modifiers(Qt::NoModifier);
    Key(Qt::Key_Tab);
    EXPECT_EQ(tool->GetCurrentNode(), 0);
    // Three tabs lead from node 0 to 3, the last of four; one more wraps to 0.
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Tab);
    EXPECT_EQ(tool->GetCurrentNode(), 3);
    Key(Qt::Key_Tab);
    EXPECT_EQ(tool->GetCurrentNode(), 0);
}

TEST_F(HotSpotEditTest, DeleteRemovesTheHighlightedNodeNotTheOneLastPassedOver)
{
    Place({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}, {-80, 0}});
    QuickClick(At(50, -50));
    ASSERT_EQ(tool->GetCurrentNode(), 1);
    // The pointer passes over another node on its way.
    Hover(At(50, 50));
    // Hovering changes the hit node to 2 while the current node stays 1. Delete must take node 1,
    // the point (50, -50).
    ASSERT_EQ(tool->GetHitNode(), 2);
    Hover(At(120, 120));
    Key(Qt::Key_Delete);
    const std::vector<CPoint> expected = {{-50, -50}, {50, 50}, {-50, 50}, {-80, 0}};
    EXPECT_EQ(Pixels(), expected);
    ExpectOneStep(before, steps, kDeleteNode);
}

TEST_F(HotSpotEditTest, DeletingTheLastNodeGoesBackToTheFirstAndThreeNodesDeleteTheHotSpot)
{
    Place(kSquare);
    QuickClick(At(-50, 50));
    ASSERT_EQ(tool->GetCurrentNode(), 3);
    Key(Qt::Key_Delete);
    EXPECT_EQ(hotSpot->GetPolygon().GetSize(), 3);
    // Node 3 is gone and only 0 to 2 are left, so the current index has to move to a node that
    // exists.
    EXPECT_EQ(tool->GetCurrentNode(), 0);

    QuickClick(At(-50, -50));
    // A polygon of three cannot lose a node and still enclose an area, so the whole hot spot goes.
    // Each deletion is a step, and two undos restore the square.
    Key(Qt::Key_Delete);
    EXPECT_EQ(hotSpot->GetParent(), nullptr);
    EXPECT_EQ(Stack().UndoSize(), steps + 2);
    ASSERT_TRUE(Stack().Undo());
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Bytes(), before);
}

TEST_F(HotSpotEditTest, ADoubleClickOnANodeDeletesThatNode)
{
    Place({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}, {-80, 0}});
    // Makes node 0 current first, so the result shows that the double click deletes the node under
    // the pointer and not the current one.
    QuickClick(At(-50, -50));
    Hover(At(50, 50));
    harness.DoubleClick(Paper(At(50, 50)));
    harness.Settle();
    const std::vector<CPoint> expected = {{-50, -50}, {50, -50}, {-50, 50}, {-80, 0}};
    EXPECT_EQ(Pixels(), expected);
}

TEST_F(HotSpotEditTest, ZeroLengthEdgesAreNeverHit)
{
    Place({{-50, -50}, {50, -50}, {50, -50}, {50, 50}, {-50, 50}});
    // Brings the tool's node positions up to date before they are read and hit tested directly.
    tool->RebuildNodePositions();
    const V2DArrayPoint& nodes = tool->GetNodePositions();
    // Nodes 1 and 2 share a place, so the edge between them has no length. A hit there must report
    // a neighbouring edge instead.
    EXPECT_TRUE(tool->HitTestEdge(nodes[1], 0));
    EXPECT_NE(tool->GetEdgeStart(), 1);
    EXPECT_FALSE(tool->GetEdgeStart() == 1 && tool->GetEdgeEnd() == 2);
}
