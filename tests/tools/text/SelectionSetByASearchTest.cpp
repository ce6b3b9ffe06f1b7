#include "TextToolTestSupport.h"

using namespace TextToolTests;

// A search selects its match in the view's text selection itself, not
// through the tool's keys or mouse; the view draws the highlight when it
// shows the match. When the caret then moves, the highlight goes from the
// screen (a fresh rendering of the view would hide a stale one).
TEST_F(TextToolTest, AHighlightASearchSelectedGoesWhenTheCaretMoves)
{
    Story()->SetText(CString(u"alpha beta gamma delta"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    ClickInto(0, 8);
    ASSERT_TRUE(Tool());
    View().setFocus();
    Harness().Settle();
    const QPoint inside = Harness().ToClient(InFrame(0, 1));
    const QRgb plain = Harness().OnScreen().pixel(inside);

    Text().SetRange(Story()->ToLogPos(0), Story()->ToLogPos(5));
    View().RedrawAll(true);
    Harness().Settle();
    ASSERT_NE(Harness().OnScreen().pixel(inside), plain) << "the match is highlighted";

    Key(Qt::Key_End);
    EXPECT_EQ(Harness().OnScreen().pixel(inside), plain) << "the caret moved away: the match shows as plain text";
}
