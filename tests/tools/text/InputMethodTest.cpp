/*
 * Drives text entry into a frame of the page view through input method events, key presses and
 * clicks, then reads back the story, the caret and the undo count. A test begins by clicking into
 * the first frame, which brings up the text tool that the later calls rely on. Where the text is
 * set directly, the frame is laid out again first, since clicks and caret positions are resolved
 * against the layout.
 */
#include "TextToolTestSupport.h"

#include <QRect>

using namespace TextToolTests;

TEST_F(TextToolTest, APreeditStaysOutOfTheStoryAndItsCommitIsOneStep)
{
    ClickInto(0, 0);
    ASSERT_TRUE(Tool());
    EXPECT_TRUE(View().testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(Harness().InputMethodQuery(Qt::ImEnabled).toBool());
    const int before = UndoCount();
    Harness().Preedit(QStringLiteral("\u306b"));
    Harness().Settle();
    // While composing, the characters live in the view's preedit; the story and the undo count
    // must not move until the commit.
    EXPECT_EQ(StoryText(), "");
    EXPECT_EQ(UndoCount(), before);
    EXPECT_EQ(View().GetPreedit(), QStringLiteral("\u306b"));
    Harness().Commit(QStringLiteral("\u65e5\u672c"));
    Harness().Settle();
    EXPECT_EQ(StoryText(), "\xe6\x97\xa5\xe6\x9c\xac");
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_TRUE(View().GetPreedit().isEmpty());
}

TEST_F(TextToolTest, TheInputMethodsCursorRectangleIsTheCaretLine)
{
    Story()->SetText(CString(u"caret here"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    ClickInto(0, 3);
    ASSERT_TRUE(Tool());
    const std::vector<CPoint> line = Tool()->GetCaretPointsShown();
    ASSERT_EQ(line.size(), 2u);
    const QRect rect = Harness().InputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The query answers in the view's coordinates while ToClient gives viewport ones, so the
    // viewport's position is added to both ends.
    const QPoint offset = View().viewport()->pos();
    const QPoint top = Harness().ToClient(line[0]) + offset;
    const QPoint bottom = Harness().ToClient(line[1]) + offset;
    EXPECT_EQ(rect.left(), top.x());
    EXPECT_EQ(rect.top(), top.y());
    // QRect::bottom() is top + height - 1, so the rectangle's last pixel row is the caret's lower
    // end.
    EXPECT_EQ(rect.bottom(), bottom.y());
    // Away from text, an input method has nothing to write into.
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Harness().InputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(TextToolTest, ACommitReplacesTheCharactersBeforeTheCaretItNames)
{
    Story()->SetText(CString(u"kana"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    ClickInto(0, 4);
    ASSERT_EQ(CaretOffset(), 4);
    // The start counts from the caret: 4 - 4 = 0, and a length of 4 covers all of "kana". Two
    // characters take its place, which leaves the caret at 2.
    Harness().Commit(QStringLiteral("\u304b\u306a"), -4, 4);
    Harness().Settle();
    EXPECT_EQ(StoryText(), "\xe3\x81\x8b\xe3\x81\xaa");
    EXPECT_EQ(CaretOffset(), 2);
}

TEST_F(TextToolTest, ArabicTypedIsStoredInTypedOrderAndReadsFromTheRight)
{
    ClickInto(0, 0);
    ASSERT_TRUE(Tool());
    Type(QStringLiteral("\u0633\u0644\u0627\u0645"));
    EXPECT_EQ(StoryText(), "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85");
    // Backspace takes the letter typed last.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(StoryText(), "\xd8\xb3\xd9\x84\xd8\xa7");
    // The caret is drawn left of the first letter's start: the text reads
    // from the right.
    Key(Qt::Key_Home);
    const int startX = Tool()->GetCaretPointsShown().at(0).x;
    Key(Qt::Key_End);
    EXPECT_LT(Tool()->GetCaretPointsShown().at(0).x, startX);
}

// A click on a right-to-left letter: its right half, where it begins when
// read, puts the caret before it in the story; its left half after it.
TEST_F(TextToolTest, AClickOnAHalfOfARightToLeftLetterPutsTheCaretOnThatSide)
{
    Story()->SetText(CString(u"\u05d0\u05d1\u05d2 \u05d3\u05d4"));
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    ClickInto(0, 0);
    ASSERT_TRUE(Tool());
    const auto shownX = [&](int offset) {
        Text().SetCaret(Story()->ToLogPos(offset));
        return Text().MapToLayout().GetPos().x;
    };
    // Offset 3 is the space between the words, so it is left out.
    for (const int letter : {0, 1, 2, 4}) {
        SCOPED_TRACE(letter);
        const int begins = shownX(letter);
        const int ends = shownX(letter + 1);
        ASSERT_LT(ends, begins) << "the letter reads from the right";
        // A quarter in from either edge lands mid-half: with edges at 800 and 400 the clicks fall
        // at 700 and 500, on either side of the middle at 600.
        const int quarter = (begins - ends) / 4;
        const int y = kFrameTops[0] + kLine / 2;
        Harness().Click(CPoint(kFrameLeft + begins - quarter, y));
        Harness().Settle();
        EXPECT_EQ(CaretOffset(), letter) << "its right half";
        Harness().Hold(2000);
        Harness().Click(CPoint(kFrameLeft + ends + quarter, y));
        Harness().Settle();
        EXPECT_EQ(CaretOffset(), letter + 1) << "its left half";
        Harness().Hold(2000);
    }
}
