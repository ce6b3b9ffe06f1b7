#include <gtest/gtest.h>

#include <QImage>

#include "model/Page.h"
#include "settings/AppAttributesMgr.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/shape/QShapeTool.h"

namespace {

constexpr UINT kQuickStar = 35210;

// Whatever a tool drew while an object was placed and then edited has to
// go with the object when the placing is undone: the view afterwards shows
// exactly what a redraw from scratch shows.
class UndoRedrawTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        GetAppAttributes()->Get(CString(u"Solid Drag"), m_bSolid);
        CurveToolTest::SetUp();
        harness.View().ClearSelection(false);
        Stack().Clear();
        harness.Settle();
    }
    void TearDown() override
    {
        GetAppAttributes()->Set(CString(u"Solid Drag"), m_bSolid);
        CurveToolTest::TearDown();
    }
    void Choose(const char* className)
    {
        Tool* tool = Use(className);
        ASSERT_NE(tool, nullptr);
        if (auto* shapes = dynamic_cast<QShapeTool*>(tool)) {
            shapes->SetShapeCommand(kQuickStar);
            harness.View().SetCurrentTool(shapes, true, true);
            harness.Settle();
        }
    }
    void Settled()
    {
        harness.Hold(300);
        harness.Settle();
    }

private:
    bool m_bSolid = true;
};

} // namespace

TEST_F(UndoRedrawTest, UndoingAPlacedObjectLeavesNothingOfItsFeedbackOnTheView)
{
    struct Case
    {
        const char* tool;
        bool solid;
    };
    for (const Case c : {Case{"QShapeTool", true}, Case{"QShapeTool", false}, Case{"FreehandTool", true},
                         Case{"FrameTool", true}, Case{"FrameTool", false}}) {
        SCOPED_TRACE(testing::Message() << c.tool << (c.solid ? " solid" : " outline"));
        GetAppAttributes()->Set(CString(u"Solid Drag"), c.solid);
        Stack().Clear();
        Choose(c.tool);
        // Out beyond the end and back, so the band and the object shrink
        // on the way.
        Drag(At(-90, -60), At(130, 110), Qt::NoModifier, false, 6);
        harness.MoveTo(Paper(At(100, 80)));
        harness.MoveTo(Paper(At(70, 50)));
        harness.Release(Paper(At(70, 50)));
        Settled();
        ASSERT_EQ(Stack().UndoSize(), 1);
        // Placed, selected and handed to the next tool: the screen holds
        // what a full repaint paints.
        const QImage placed = harness.OnScreen();
        EXPECT_EQ(placed, harness.Grab());

        ASSERT_TRUE(Stack().Undo());
        Settled();
        EXPECT_TRUE(harness.View().GetSelection()->IsEmpty());
        // Read before the fresh render, which repaints the whole view.
        const QImage shown = harness.OnScreen();
        EXPECT_EQ(shown, harness.FreshRender());
    }
}

TEST_F(UndoRedrawTest, AShapeUndoneAcrossThePagesEdgeLeavesThePasteboardAndThePageAsAFreshRender)
{
    // The page's left edge in the middle of the view: paints there lie on
    // the page, on the pasteboard, or across both.
    const CRect page = spread->GetPage(0)->GetRect();
    CPoint edge(page.left, middle.y);
    CPoint corner = Paper(CPoint(edge.x, edge.y));
    const CSize half = harness.View().V2DScrollView32::ClientToPaper(CSize(240, 180));
    harness.View().ScrollTo(CPoint(corner.x - std::abs(half.cx), corner.y - std::abs(half.cy)));
    Settled();
    const QPoint shown = harness.ToClient(Paper(edge));
    ASSERT_TRUE(harness.View().viewport()->rect().adjusted(100, 80, -100, -80).contains(shown))
        << shown.x() << ", " << shown.y();
    const struct
    {
        const char* name;
        int from, to;
    } rows[] = {{"on the page", 20, 90}, {"on the pasteboard", -90, -20}, {"across the edge", -50, 60}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Stack().Clear();
        Choose("QShapeTool");
        Drag(CPoint(edge.x + row.from * px, edge.y - 40 * px), CPoint(edge.x + row.to * px, edge.y + 40 * px),
             Qt::NoModifier, false, 4);
        harness.Release(Paper(CPoint(edge.x + row.to * px, edge.y + 40 * px)));
        Settled();
        ASSERT_EQ(Stack().UndoSize(), 1);
        EXPECT_EQ(harness.OnScreen(), harness.Grab());
        ASSERT_TRUE(Stack().Undo());
        Settled();
        const QImage undone = harness.OnScreen();
        EXPECT_EQ(undone, harness.FreshRender());
    }
}
