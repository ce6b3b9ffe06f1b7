/*
 * Drives the mesh tool through a minimal owner: the cases send pointer and key events or call node
 * operations, then read back junctions, handles, the selection and the list of change kinds.
 * MeshOwner gives the tool its mesh, bounds and transform, and appends each kind passed to
 * OnMeshChanged to a list the cases compare. Pointer positions are in mesh coordinates, while the
 * drawing case looks at pixels a tenth of that size. Each case builds its own owner, so no
 * selection or change list carries over.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

#include "platform/gdi/mesh/CGDIMeshTool.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/geom/V2DLtScale.h"

using namespace VorelGDI;

namespace {

// An owner holding one mesh over (0, 0, 1000, 1000), shown at 1/10 scale.
class MeshOwner : public CGDIMeshTool
{
public:
    MeshOwner()
    {
        // Two columns by two rows make 3 x 3 junctions 500 units apart. Selections number them row
        // * 3 + column, so (1, 1) is 4 and (1, 2) is 7.
        mesh.Create(2, 2, CRect(0, 0, 1000, 1000), true);
    }
    // Clearing hasMesh makes both overloads return null while the mesh itself lives on, so a case
    // can test the tool without one.
    CWarpMesh* GetMesh() override { return hasMesh ? &mesh : nullptr; }
    const CWarpMesh* GetMesh() const override { return hasMesh ? &mesh : nullptr; }
    CRect GetMeshBounds() const override { return mesh.GetSrcBBox(); }
    V2DLtGeneral GetMeshTransform() const override { return V2DLtScale(0.1); }
    void OnMeshChanged(UINT kind) override { changes.push_back(kind); }
    bool IsMeshShown() const override { return true; }

    CWarpMesh mesh;
    bool hasMesh = true;
    std::vector<UINT> changes;
};

} // namespace

TEST(MeshToolTest, HitTestFindsEachPart)
{
    MeshOwner owner;
    struct Case
    {
        V2DDblPoint at;
        int part;
    };
    // At 1/10 scale (510, 490) is one pixel off the middle junction each way and (250, 505) half a
    // pixel off the middle row, so near misses count. (700, 1100) lies ten pixels below the mesh.
    const Case cases[] = {{{500, 500}, CGDIMeshTool::PartJunction}, {{510, 490}, CGDIMeshTool::PartJunction},
                          {{250, 505}, CGDIMeshTool::PartCurve},    {{250, 250}, CGDIMeshTool::PartInside},
                          {{700, 1100}, -1}};
    for (const Case& c : cases) {
        const auto item = owner.HitTest(c.at);
        EXPECT_EQ(item ? item->type : -1, c.part) << c.at.x << "," << c.at.y;
    }
    // Handles are hit only on a picked junction; the target on its point.
    owner.SelectNode(1, 1, false);
    const V2DDblPoint handle = owner.HandlePoint(1, 1, V2DMesh_Net::Right);
    EXPECT_EQ(owner.HitTest(handle)->type, CGDIMeshTool::PartHandle);
    // A click on a curve, here 3 units off the row at y = 500, leaves an insertion target that
    // HitTest then reports in preference to the curve under it.
    owner.LButtonDown(0, {250, 503});
    owner.LButtonUp(0, {250, 503});
    ASSERT_TRUE(owner.HasIntersection());
    const auto& target = *owner.GetIntersection();
    EXPECT_EQ(owner.HitTest(owner.CurvePoint(target.column, target.row, target.alongRow, target.t))->type,
              CGDIMeshTool::PartInsert);
    owner.hasMesh = false;
    EXPECT_FALSE(owner.HitTest({500, 500}));
}

// A drag reports live changes (never steps) and one move at the end; the
// junction follows the pointer; a cancel puts everything back.
TEST(MeshToolTest, JunctionDragMovesAndCancelRestores)
{
    for (bool cancel : {false, true}) {
        MeshOwner owner;
        const CWarpMesh before = owner.mesh;
        owner.LButtonDown(0, {500, 500});
        owner.MouseMove(0, {550, 520});
        owner.MouseMove(0, {600, 540});
        EXPECT_TRUE(owner.IsBusy());
        if (cancel) {
            owner.CancelDrag();
            EXPECT_TRUE(owner.mesh == before);
            EXPECT_FALSE(owner.IsBusy());
            // Two moves give two live reports, and the cancel adds none of its own.
            EXPECT_EQ(owner.changes, (std::vector<UINT>{5, 5}));
            continue;
        }
        owner.LButtonUp(0, {600, 540});
        // The release applies its own position as a third live change before the closing 6.
        EXPECT_EQ(owner.changes, (std::vector<UINT>{5, 5, 5, 6}));
        EXPECT_NEAR(owner.NodePoint(1, 1).x, 600, 1e-9);
        EXPECT_NEAR(owner.NodePoint(1, 1).y, 540, 1e-9);
        // The handles went with it.
        EXPECT_NEAR(owner.HandlePoint(1, 1, V2DMesh_Net::Right).x - 600, 1000.0 / 6, 1e-9);
    }
}

TEST(MeshToolTest, HandleAndCurveDragsBendTheCurve)
{
    MeshOwner owner;
    owner.SelectNode(1, 1, false);
    const V2DDblPoint handle = owner.HandlePoint(1, 1, V2DMesh_Net::Down);
    owner.LButtonDown(0, handle);
    // No MouseMove comes between, so the release alone has to carry the drag. The handle goes from
    // x = 500 to 600.
    owner.LButtonUp(0, {handle.x + 100, handle.y});
    EXPECT_NEAR(owner.HandlePoint(1, 1, V2DMesh_Net::Down).x, 600, 1e-9);
    // Symmetric: the upper handle mirrors it.
    EXPECT_NEAR(owner.HandlePoint(1, 1, V2DMesh_Net::Up).x, 400, 1e-9);
    // A curve dragged at its middle: that point follows the pointer.
    MeshOwner other;
    // This is the middle of the bottom edge's left curve, at (250, 1000), so the drag also shows
    // that the outline can be bent.
    const V2DDblPoint middle = other.CurvePoint(0, 2, true, 0.5);
    other.LButtonDown(0, middle);
    other.LButtonUp(0, {middle.x, middle.y + 80});
    const V2DDblPoint moved = other.CurvePoint(0, 2, true, 0.5);
    EXPECT_NEAR(moved.x, middle.x, 1e-6);
    EXPECT_NEAR(moved.y, middle.y + 80, 1e-6);
    EXPECT_EQ(other.changes.back(), 6u);
}

TEST(MeshToolTest, MarqueePicksJunctionsAndShiftToggles)
{
    MeshOwner owner;
    // A press inside a patch, away from junctions and curves, starts a marquee instead of a drag.
    owner.LButtonDown(0, {300, 300});
    owner.MouseMove(0, {800, 800});
    EXPECT_TRUE(owner.IsMarqueeActive());
    EXPECT_EQ(owner.GetMarqueeBox(), CRect(300, 300, 800, 800));
    // The box is taken up to the release point: at x = 1010 it reaches junction (2, 1) at x =
    // 1000, which the last move to 800 had left out.
    owner.LButtonUp(0, {1010, 800});
    // (1,1), (2,1) are inside; (1,2) and (2,2) are below 800.
    EXPECT_EQ(owner.GetSelectedNodes(), (std::set<int>{4, 5}));
    // The marquee's move reports nothing; the release gives the single entry.
    EXPECT_EQ(owner.changes, (std::vector<UINT>{6}));
    owner.LButtonDown(CGDIMeshTool::FlagShift, {500, 500});
    owner.LButtonUp(CGDIMeshTool::FlagShift, {500, 500});
    EXPECT_EQ(owner.GetSelectedNodes(), (std::set<int>{5}));
    // With shift held, a junction that is not yet picked is added and the rest of the selection
    // stays.
    owner.LButtonDown(CGDIMeshTool::FlagShift, {500, 1000});
    owner.LButtonUp(CGDIMeshTool::FlagShift, {500, 1000});
    EXPECT_EQ(owner.GetSelectedNodes(), (std::set<int>{5, 7}));
}

// Each node operation is one change of its kind.
TEST(MeshToolTest, NodeOperationsReportTheirKinds)
{
    MeshOwner owner;
    EXPECT_FALSE(owner.IsAddNodeEnabled());
    owner.LButtonDown(0, {250, 503});
    owner.LButtonUp(0, {250, 503});
    ASSERT_TRUE(owner.IsAddNodeEnabled());
    // Adding needs the target set by the click. It splits the left column near x = 250, and the
    // new junction becomes the selection that the smoothness and delete steps below work on.
    owner.AddNode();
    EXPECT_EQ(owner.mesh.GetNet().GetColumns(), 3);
    EXPECT_EQ(owner.changes.back(), 7u);
    EXPECT_EQ(owner.GetSelectedNodes().size(), 1u);
    EXPECT_NEAR(owner.NodePoint(1, 1).x, 250, 5);
    owner.SetSelectedNodesSmoothness(V2DMesh_Net::Sharp);
    EXPECT_EQ(owner.changes.back(), 9u);
    EXPECT_TRUE(owner.DoAllSelectedNodesMatchSmoothness(V2DMesh_Net::Sharp));
    EXPECT_FALSE(owner.DoAllSelectedNodesMatchSmoothness(V2DMesh_Net::Smooth));
    ASSERT_TRUE(owner.IsDelNodeEnabled());
    owner.KeyDown(CGDIMeshTool::KeyDelete);
    EXPECT_EQ(owner.changes.back(), 8u);
    EXPECT_EQ(owner.mesh.GetNet().GetColumns(), 2);
    // A corner has no column or row to take away.
    owner.SelectNode(0, 0, false);
    EXPECT_FALSE(owner.IsDelNodeEnabled());
    // The net takes positions as fractions of the bounds, so 0.3 is 300 here. Moving the node
    // directly gives Reinit something to undo.
    owner.mesh.GetNet().MoveNode(1, 1, {0.3, 0.3});
    owner.Reinit();
    EXPECT_EQ(owner.changes.back(), 10u);
    EXPECT_NEAR(owner.NodePoint(1, 1).x, 500, 1e-9);
    owner.mesh.GetNet().MoveNode(0, 0, {-0.2, 0.1});
    owner.ResetOutline();
    EXPECT_EQ(owner.changes.back(), 11u);
    EXPECT_NEAR(owner.NodePoint(0, 0).x, 0, 1e-9);
}

// Drawing twice gives back the picture it was drawn on.
TEST(MeshToolTest, SecondDrawErasesTheMesh)
{
    MeshOwner owner;
    owner.mesh.GetNet().SetSmoothness(1, 1, V2DMesh_Net::Sharp);
    // The handle lands at (1100, 200), outside the mesh but at pixel (110, 20), still within the
    // 120 pixel image. Drawn bounds taken from the junctions alone would miss it.
    owner.mesh.GetNet().SetHandlePoint(1, 1, V2DMesh_Net::Right, {1.1, 0.2});
    owner.SelectNode(1, 1, false);
    owner.LButtonDown(0, {250, 503});
    owner.LButtonUp(0, {250, 503});
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 120, 40));
    const QImage before = image;
    {
        // The inner scope ends the painter before the image is compared.
        QPainter painter(&image);
        owner.Draw(painter);
    }
    EXPECT_NE(image, before);
    EXPECT_NE(image.pixel(50, 50), before.pixel(50, 50));  // the middle junction
    // Every pixel drawn lies in the bounds the owner repaints.
    const CRect drawn = owner.GetDrawnBounds();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != before.pixel(x, y))
                EXPECT_TRUE(drawn.PtInRect(CPoint(x, y))) << x << "," << y;
    {
        QPainter painter(&image);
        owner.Draw(painter);
    }
    EXPECT_EQ(image, before);
}
