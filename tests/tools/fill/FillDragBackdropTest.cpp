#include "FillToolFixture.h"

#include <functional>

#include "platform/gdi/fills/CFillLinear.h"
#include "support/ColourPairs.h"

// A stop drag draws each step over the view's drawing of what lies before
// the box, kept as the drag starts; what it shows must be what drawing the
// page afresh shows, whatever lies under or over the box.
namespace {

using FillDragBackdrop = FillToolFixture;

} // namespace

TEST_F(FillDragBackdrop, EachStepShowsWhatAFreshDrawingShowsWhateverLiesUnderOrOverTheBox)
{
    struct Case
    {
        const char* name;
        // Adds what the case has around the box.
        std::function<void(FillDragBackdrop&)> around;
    };
    const Case cases[] = {
        {"the box alone", [](FillDragBackdrop&) {}},
        {"a box under it",
         [](FillDragBackdrop& t) {
             QuickShape* under = t.AddBox(t.spread->GetNextLayer(), u"under", 100000, 120000, 120000, 90000);
             const VorelGDI::CFillSolid green(0x00C000u);
             under->SetBrushFill(&green);
             under->Unlink();
             t.box->InsertBefore(under);
         }},
        {"a box over it",
         [](FillDragBackdrop& t) {
             QuickShape* over = t.AddBox(t.spread->GetNextLayer(), u"over", 300000, 180000, 120000, 150000);
             const VorelGDI::CFillSolid blue(0xC00000u);
             over->SetBrushFill(&blue);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.around(*this);
        harness.Document().UpdateAllViews(nullptr, 0, nullptr);
        VorelGDI::CFillLinear ramp(Pairs({{0, 0x000000}, {10000, 0xFFFFFF}}));
        ramp.SetControlPoints(CPoint(0, 60000), CPoint(kWidth, 60000));
        SetBoxFill(ramp);
        ASSERT_NE(UseFillTool(), nullptr);
        harness.Grab();
        HandleDrag(FromObject(CPoint(kWidth, 60000)), FromObject(CPoint(180000, 30000)), Qt::NoModifier, false);
        ASSERT_TRUE(Tool()->IsDragging());
        EXPECT_TRUE(harness.View().IsDragBackdropHeld());
        MoveHeld(FromObject(CPoint(150000, 90000)), Qt::NoModifier);
        // What the steps drew, then the whole view over the backdrop.
        const QImage shown = harness.OnScreen();
        EXPECT_TRUE(harness.View().IsDragBackdropHeld());
        const QImage whole = harness.Grab();
        const QImage fresh = harness.FreshRender();
        EXPECT_EQ(shown, fresh);
        EXPECT_EQ(whole, fresh);
        harness.Release(FromObject(CPoint(150000, 90000)));
        harness.Settle();
        EXPECT_FALSE(harness.View().IsDragBackdropHeld());
        EXPECT_EQ(harness.Grab(), harness.FreshRender());
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().SelectObject(box, true);
        harness.Settle();
    }
}

TEST_F(FillDragBackdrop, AnotherObjectChangingDuringTheDragLetsTheBackdropGo)
{
    SetBoxFill(VorelGDI::CFillSolid(0x0000FFu));
    ASSERT_NE(UseFillTool(), nullptr);
    harness.Grab();
    CreatingDrag(FromObject(CPoint(30000, 60000)), FromObject(CPoint(200000, 60000)), Qt::NoModifier, false);
    ASSERT_TRUE(Tool()->IsDragging());
    ASSERT_TRUE(harness.View().IsDragBackdropHeld());
    // The other box moves under the dragged one's area as the drag goes on.
    harness.Document().UpdateAllViews(nullptr, 6, other);
    other->SetTransform(V2DLtGeneral(V2DLtTranslate(200000, 160000)));
    harness.Document().UpdateAllViews(nullptr, 7, other);
    EXPECT_FALSE(harness.View().IsDragBackdropHeld());
    MoveHeld(FromObject(CPoint(180000, 90000)), Qt::NoModifier);
    const QImage shown = harness.OnScreen();
    EXPECT_EQ(shown, harness.FreshRender());
    harness.Release(FromObject(CPoint(180000, 90000)));
    harness.Settle();
}
