#include <gtest/gtest.h>

#include <QCursor>

#include "app/view/DornelView.h"
#include "platform/ui/services/KeyState.h"
#include "support/view/ViewHarness.h"
#include "tools/PanTool.h"

namespace {

// The pan tool on the harness's view, scrolled into the middle of its page
// so that it can go either way.
class PanToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        harness.View().ScrollTo(CPoint(100000, 200000), true);
        harness.UseTool(RUNTIME_CLASS(PanTool));
        harness.Settle();
        start = harness.View().GetScrollPosition();
    }
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    // Where the page stands after the pointer moved by that many pixels.
    CPoint Panned(int dx, int dy)
    {
        const CSize paper = harness.View().V2DScrollView32::ClientToPaper(CSize(dx, dy));
        return CPoint(start.x - paper.cx, start.y - paper.cy);
    }

    ViewHarness harness{480, 360};
    CPoint start;
};

} // namespace

TEST_F(PanToolTest, ThePageFollowsThePointerAndEscapePutsItBack)
{
    const CPoint from = harness.ToPaper(QPoint(200, 150));
    harness.Press(from);
    ASSERT_TRUE(harness.CurrentTool()->IsDragging());
    harness.MoveTo(harness.ToPaper(QPoint(160, 120)));
    EXPECT_EQ(harness.View().GetScrollPosition(), Panned(-40, -30));
    // Escape during the pan: back where the press started.
    harness.Key(Qt::Key_Escape);
    EXPECT_FALSE(harness.CurrentTool()->IsDragging());
    EXPECT_EQ(harness.View().GetScrollPosition(), start);
    harness.Release(harness.ToPaper(QPoint(160, 120)));
    harness.Settle();

    // A finished pan stays; Escape afterwards still goes back to its press.
    harness.Press(harness.ToPaper(QPoint(200, 150)));
    harness.MoveTo(harness.ToPaper(QPoint(230, 170)));
    harness.Release(harness.ToPaper(QPoint(230, 170)));
    harness.Settle();
    EXPECT_EQ(harness.View().GetScrollPosition(), Panned(30, 20));
    harness.Key(Qt::Key_Escape);
    EXPECT_EQ(harness.View().GetScrollPosition(), start);
    EXPECT_TRUE(harness.Commands().GetEvents().empty());
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
}

TEST_F(PanToolTest, ItShowsThePanCursorAndItsStatusText)
{
    QCursor cursor;
    EXPECT_TRUE(harness.CurrentTool()->GetCursor(cursor));
    CString text;
    EXPECT_TRUE(harness.CurrentTool()->GetStatusText(text));
    EXPECT_TRUE(QString::fromUtf16(text.GetString()).startsWith(QStringLiteral("Pan tool:: ")));
    EXPECT_TRUE(QString::fromUtf16(text.GetString()).endsWith(QStringLiteral("|Middle click-drag| pans in other tools")));
}
