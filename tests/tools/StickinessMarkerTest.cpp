/*
 * Checks the stickiness markers that SelectTool shows at the edges of a selected shape: which of
 * them react to the pointer, what a click does to the two masks, and their colours. The fixture
 * selects one square, and its helpers turn a marker's number into a point on paper to hover or
 * click. Results are read from the tool's hit state, the square's masks and a grabbed frame.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "SelectToolTestSupport.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"

namespace {

// One selected square whose top edge may stick (1) and whose left edge
// sticks (4), at 100% so that the markers are apart.
class StickinessMarkerTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        Layer* layer = harness.Document().GetSpreads().GetAt(0)->GetNextLayer();
        square = new QuickShape;
        square->SetShapeType(0);
        square->SetSize(CSize(150000, 150000));
        square->SetTransform(V2DLtGeneral(V2DLtTranslate(150000, 150000)));
        layer->AppendChild(square);
        // The right edge (8) may stick too. It lies opposite the left one, which gives the second
        // click its pair to swap.
        square->SetPossStickiness(1 | 8);
        square->SetStickiness(4);
        harness.View().SetZoom(1, 1);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().SelectObject(square, true);
        Tool()->SetObjectLevel(true, true);
        harness.Settle();
    }

    SelectTool* Tool() { return dynamic_cast<SelectTool*>(harness.CurrentTool()); }
    // The centre of marker k on paper.
    CPoint Marker(int k)
    {
        // The rects are in the square's own coordinates, so the centre goes through the object
        // transform, which ApplyTo works out in place.
        const CRect r = Tool()->GetStickinessMarkerRects(square, false)[std::size_t(k)];
        POINT centre{r.CenterPoint().x, r.CenterPoint().y};
        harness.View().GetTileEngine()->GetObjectTransform(square, false).ApplyTo(centre);
        return CPoint(centre.x, centre.y);
    }
    int HoverState(int k)
    {
        harness.MoveTo(Marker(k));
        return Tool()->GetHitState();
    }
    void ClickMarker(int k)
    {
        const CPoint at = Marker(k);
        harness.MoveTo(at);
        // The release is queued ahead of the press, so it is already waiting if the press handles
        // events before it returns.
        harness.QueueRelease(at);
        harness.Press(at);
        harness.Settle();
    }

    ViewHarness harness{640, 480};
    QuickShape* square = nullptr;
};

} // namespace

TEST_F(StickinessMarkerTest, OnlyTheMarkersOfStickyEdgesAreThereAndTellWhichMaskTheyAreIn)
{
    struct Row
    {
        int marker;
        int state;
    };
    const Row rows[] = {
        {0, SelectTool::StatePossibleSticky}, // top, may stick
        {1, SelectTool::StatePossibleSticky},
        {2, SelectTool::StatePossibleSticky}, // right, may stick
        {6, SelectTool::StateSticky},         // left, sticks
        {7, SelectTool::StateSticky},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.marker);
        EXPECT_EQ(HoverState(row.marker), row.state);
        EXPECT_EQ(Tool()->GetHitMarker(), row.marker);
    }
    // The bottom edge and the centre lines have no markers.
    for (const int marker : {4, 5, 8, 9, 10, 11}) {
        SCOPED_TRACE(marker);
        // Rects are looked up for these as well, so the list must reach index 11.
        const int state = HoverState(marker);
        EXPECT_NE(state, SelectTool::StatePossibleSticky);
        EXPECT_NE(state, SelectTool::StateSticky);
    }
}

TEST_F(StickinessMarkerTest, AClickMovesTheEdgeBetweenTheMasksAndTheOppositeEdgeWithIt)
{
    // The top edge only may stick: it comes to stick.
    ClickMarker(0);
    // The masks go from 9 and 4 to 8 and 5: bit 1 changes sides, and the bottom edge, in neither
    // mask, stays out.
    EXPECT_EQ(square->GetPossStickiness(), 8);
    EXPECT_EQ(square->GetStickiness(), 4 | 1);
    EXPECT_EQ(Tool()->GetHitState(), SelectTool::StateSticky);
    // The left edge sticks and the right one may: they swap.
    ClickMarker(6);
    // Bits 4 and 8 trade places while 1 stays, so 8 and 5 become 4 and 9.
    EXPECT_EQ(square->GetPossStickiness(), 4);
    EXPECT_EQ(square->GetStickiness(), 8 | 1);
    EXPECT_TRUE(harness.Commands().GetEvents().empty());
}

TEST_F(StickinessMarkerTest, MarkersAreRedWhileTheyMayStickAndBlackWhileTheyStick)
{
    const QImage frame = harness.Grab();
    const auto colourAt = [&](int k) {
        const QPoint client = harness.ToClient(Marker(k));
        // QColor takes a QRgb as opaque, so the frame's alpha cannot upset the comparison.
        return QColor(frame.pixel(client));
    };
    EXPECT_EQ(colourAt(0), QColor(255, 0, 0));
    EXPECT_EQ(colourAt(6), QColor(0, 0, 0));
}
