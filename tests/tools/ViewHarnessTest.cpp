/*
 * Checks the test harness itself: that presses, queued input and held keys reach a tool, and that
 * hints and frames are recorded faithfully. WaitingTool waits for a drag inside its press handler
 * and leaves the answer in statics, which the test reads once Press has returned. Input meant to
 * decide the wait must therefore be queued before the press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "platform/ui/services/KeyState.h"
#include "support/view/ViewHarness.h"
#include "tools/MouseTool.h"

namespace {

// Notes where presses land and what a wait for a drag answers.
class WaitingTool : public MouseTool
{
    DECLARE_DYNCREATE(WaitingTool)

public:
    void OnPress(UINT flags, const CPoint&) override
    {
        s_flags = flags;
        // The high bit of GetKeyState marks a key that is down, which makes the result negative.
        s_control = GetKeyState(VK_CONTROL) < 0;
        s_wait = WaitForDrag(250);
    }
    static UINT s_flags;
    static bool s_control;
    static UINT s_wait;
};
IMPLEMENT_DYNCREATE(WaitingTool, MouseTool)
UINT WaitingTool::s_flags = 0;
bool WaitingTool::s_control = false;
// Starts at a value the test never expects, so an answer of 0 proves that the handler ran.
UINT WaitingTool::s_wait = 1;

} // namespace

TEST(ViewHarnessTest, PressesLandAtPaperPointsAndAWaitSeesQueuedInput)
{
    ViewHarness harness;
    auto* tool = static_cast<WaitingTool*>(harness.UseTool(RUNTIME_CLASS(WaitingTool)));
    const CPoint at = harness.PaperCentreOf(u"A");
    harness.PointerAt(at);
    harness.Press(at, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(WaitingTool::s_wait, 0u) << "held still for the whole time-out, on the scripted clock";
    EXPECT_TRUE(WaitingTool::s_control) << "the keys held reach GetKeyState";
    EXPECT_EQ(WaitingTool::s_flags & 0x0009u, 0x0009u) << "left button and Ctrl";
    EXPECT_LE(std::abs(tool->GetPressPaperPoint().x - at.x), 1000);
    EXPECT_LE(std::abs(tool->GetPressPaperPoint().y - at.y), 1000);
    harness.Release(at);

    // A move far off queued before the press decides it as a drag.
    harness.QueueMove(CPoint(at.x + 60000, at.y));
    // The wait runs within this call, so a move queued afterwards would come too late.
    harness.Press(at);
    EXPECT_EQ(WaitingTool::s_wait, 0x0200u);
    harness.Release(at);
    // The move the wait held back arrives now.
    harness.Settle();
    harness.QueueRelease(at);
    harness.Press(at);
    EXPECT_EQ(WaitingTool::s_wait, 0x0202u);
    harness.Settle();
}

TEST(ViewHarnessTest, RecordsHintsAndCommandsAndGrabsTheComposedFrame)
{
    ViewHarness harness;
    harness.UseTool(RUNTIME_CLASS(MouseTool));
    // Drops hints noted while the tool was being set, so the count covers only the update below.
    harness.Hints().Clear();
    harness.Document().UpdateAllViews(nullptr, 3, harness.View().GetSelection());
    EXPECT_EQ(harness.Hints().Count(3), 1);
    // Stops here if nothing was noted, since back() on an empty vector is undefined.
    ASSERT_FALSE(harness.Hints().GetHints().empty());
    EXPECT_EQ(harness.Hints().GetHints().back().object, harness.View().GetSelection());
    EXPECT_TRUE(harness.Commands().GetEvents().empty());
    const QImage clean = harness.Grab();
    EXPECT_EQ(clean, harness.FreshRender());
    // The overlay shows in the grab, not in a fresh render.
    XorOverlay::Primitive mark;
    mark.path.addRect(QRectF(10, 10, 20, 20));
    mark.colour = QColor(0, 0, 255);
    harness.View().GetXorOverlay().Toggle(mark);
    EXPECT_NE(harness.Grab(), clean);
    EXPECT_EQ(harness.FreshRender(), clean);
    // Toggling the same mark twice cancels it, as XOR does.
    harness.View().GetXorOverlay().Toggle(mark);
    EXPECT_EQ(harness.Grab(), clean);
}
