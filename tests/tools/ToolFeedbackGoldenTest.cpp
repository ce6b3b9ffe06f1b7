#include <gtest/gtest.h>

#include <QImage>

#include <array>

#include "SelectToolTestSupport.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/GoldenImage.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/KeyState.h"
#include "settings/AppAttributesMgr.h"
#include "support/view/ViewHarness.h"
#include "tools/PlacementTool.h"
#include "tools/SelectTool.h"
#include "tools/ShadowTool.h"
#include "tools/ZoomTool.h"

namespace {

// What the tools draw over the page while they work, kept as pictures: the
// view at 100% on a filled square of the harness's first page.
class ToolFeedbackGoldenTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Outlines, not solid drags, whatever earlier tests left.
        GetAppAttributes()->Get(CString(u"Solid Drag"), m_bSolid);
        GetAppAttributes()->Set(CString(u"Solid Drag"), false);
        SetScriptedModifiers(Qt::NoModifier);
        spread = harness.Document().GetSpreads().GetAt(0);
        square = new QuickShape;
        square->SetShapeType(0);
        square->SetSize(CSize(90000, 90000));
        square->SetTransform(V2DLtGeneral(V2DLtTranslate(150000, 150000)));
        const VorelGDI::CFillSolid fill(0x3080C0u);
        square->SetBrushFill(&fill);
        spread->GetNextLayer()->AppendChild(square);
        harness.View().SetSnapping(false);
        harness.View().SetZoom(1, 1);
        harness.View().ScrollTo(Paper(100000, 100000), true);
        harness.View().RedrawAll(true);
        harness.Settle();
    }
    void TearDown() override
    {
        SetScriptedModifiers(std::nullopt);
        GetAppAttributes()->Set(CString(u"Solid Drag"), m_bSolid);
    }

    CPoint Paper(int x, int y)
    {
        POINT point{x, y};
        harness.View().GetSpreadPlacement(spread).ApplyTo(point);
        return CPoint(point.x, point.y);
    }
    // Pressed and moved, not released.
    void DragTo(const CPoint& from, const CPoint& to) { PressAndMove(harness, from, to); }
    void Finish(const CPoint& at)
    {
        harness.Release(at);
        harness.Settle();
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
    }

    ViewHarness harness{320, 240};
    Spread* spread = nullptr;
    QuickShape* square = nullptr;

private:
    bool m_bSolid = false;
};

} // namespace

TEST_F(ToolFeedbackGoldenTest, TheZoomRectangle)
{
    harness.UseTool(RUNTIME_CLASS(ZoomTool));
    DragTo(Paper(120000, 120000), Paper(260000, 210000));
    ExpectMatchesGolden(harness.Grab(), "tools/zoom-rectangle.png");
    harness.Key(Qt::Key_Escape);
    Finish(Paper(260000, 210000));
}

TEST_F(ToolFeedbackGoldenTest, APlacementOutline)
{
    auto* tool = dynamic_cast<PlacementTool*>(harness.UseTool(RUNTIME_CLASS(PlacementTool)));
    auto* shape = new QuickShape;
    shape->SetShapeType(0);
    tool->SetPlacementObject(shape);
    DragTo(Paper(110000, 110000), Paper(280000, 200000));
    ExpectMatchesGolden(harness.Grab(), "tools/placement-outline.png");
    harness.Key(Qt::Key_Escape);
    Finish(Paper(280000, 200000));
}

TEST_F(ToolFeedbackGoldenTest, TheShadowHandles)
{
    harness.UseTool(RUNTIME_CLASS(SelectTool));
    harness.View().SelectObject(square, true);
    harness.UseTool(RUNTIME_CLASS(ShadowTool));
    DragTo(Paper(195000, 195000), Paper(240000, 230000));
    Finish(Paper(240000, 230000));
    harness.MoveTo(Paper(100000, 100000));
    ExpectMatchesGolden(harness.Grab(), "tools/shadow-handles.png");
}

TEST_F(ToolFeedbackGoldenTest, TheStickinessMarkers)
{
    square->SetPossStickiness(1 | 8);
    square->SetStickiness(4 | 32);
    harness.UseTool(RUNTIME_CLASS(SelectTool));
    harness.View().SelectObject(square, true);
    harness.Settle();
    ExpectMatchesGolden(harness.Grab(), "tools/stickiness-markers.png");
}

// The pointer tool's feedback while the button is held: a move in outline
// and solid, a resize of a turned square by its corner and a rotation with
// the centre marker; Escape leaves the view as a fresh render draws it.
TEST_F(ToolFeedbackGoldenTest, ThePointerToolsDrags)
{
    struct Row
    {
        const char* golden;
        bool solid;
        bool turned;
        // A handle's centre (0 to 7), 8 for the rotate ring of handle 2, -1
        // the square's middle.
        int from;
        CPoint by;
    };
    const Row rows[] = {
        {"tools/move-outline.png", false, false, -1, CPoint(40000, 30000)},
        {"tools/move-solid.png", true, false, -1, CPoint(40000, 30000)},
        {"tools/resize-turned.png", false, true, 4, CPoint(30000, 20000)},
        {"tools/rotate-with-centre.png", false, false, 8, CPoint(20000, 40000)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.golden);
        GetAppAttributes()->Set(CString(u"Solid Drag"), row.solid);
        square->SetTransform(V2DLtGeneral(V2DLtTranslate(150000, 150000)));
        if (row.turned)
            square->ApplyTransform(V2DLtTranslate(-195000, -195000) + V2DLtRotate(3000) + V2DLtTranslate(195000, 195000),
                                   0);
        harness.View().RedrawAll(true);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        harness.View().SelectObject(square, true);
        harness.Settle();
        auto* tool = dynamic_cast<SelectTool*>(harness.CurrentTool());
        ASSERT_NE(tool, nullptr);
        CPoint from;
        if (row.from == -1) {
            from = Paper(195000, 195000);
        } else {
            CRect bounds;
            std::array<CRect, 8> handles;
            tool->GetHandleRects(bounds, *harness.View().GetSelection(), handles, false);
            CPoint point = handles[std::size_t(row.from == 8 ? 2 : row.from)].CenterPoint();
            if (row.from == 8) {
                // Eight pixels out from the corner, in the rotate ring.
                const LONG pixel = harness.ToPaper(QPoint(1, 0)).x - harness.ToPaper(QPoint(0, 0)).x;
                point.Offset(8 * pixel, -8 * pixel);
            }
            harness.View().GetTileEngine()->GetObjectTransform(square, false).ApplyTo(static_cast<POINT&>(point));
            from = point;
        }
        harness.MoveTo(from);
        harness.Settle();
        const CPoint to(from.x + row.by.x, from.y + row.by.y);
        DragTo(from, to);
        harness.Settle();
        ExpectMatchesGolden(harness.Grab(), row.golden);
        harness.Key(Qt::Key_Escape);
        Finish(to);
    }
}

// A lone ruler guide dragged by the pointer tool: the line where it goes
// runs across the page while the button is held; Escape leaves the guide
// where it stood.
TEST_F(ToolFeedbackGoldenTest, AGuideDrag)
{
    Layer* layer = spread->GetNextLayer();
    layer->AddGuide(1, 120000);
    harness.View().RedrawAll(true);
    harness.UseTool(RUNTIME_CLASS(SelectTool));
    harness.View().ClearSelection(false);
    harness.Settle();
    auto* tool = dynamic_cast<SelectTool*>(harness.CurrentTool());
    ASSERT_NE(tool, nullptr);
    const CPoint from = Paper(120000, 130000);
    harness.MoveTo(from);
    harness.Settle();
    ASSERT_EQ(tool->GetHitState(), SelectTool::StateVerticalGuide);
    const CPoint to = Paper(170000, 130000);
    DragTo(from, to);
    harness.Settle();
    const QImage dragging = harness.Grab();
    // The feedback's column (give or take the rounding of the pointer),
    // top to bottom of the view.
    const int column = harness.ToClient(to).x();
    int marked = 0;
    for (int y = 0; y < dragging.height(); ++y) {
        bool line = false;
        for (int x = column - 2; x <= column + 2; ++x)
            line = line || dragging.pixel(x, y) != dragging.pixel(column + 8, y);
        marked += line ? 1 : 0;
    }
    EXPECT_GT(marked, dragging.height() * 3 / 4) << "the line runs the height of the view";
    ExpectMatchesGolden(dragging, "tools/guide-drag.png");
    harness.Key(Qt::Key_Escape);
    Finish(to);
    int position = 0;
    ASSERT_TRUE(layer->GetGuide(1, 0, position));
    EXPECT_EQ(position, 120000);
    layer->RemoveGuideAtPosition(1, 120000);
}
