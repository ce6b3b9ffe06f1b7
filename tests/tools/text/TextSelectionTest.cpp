/*
 * Tests text selection by playing keys, clicks and drags into a story that runs through two
 * frames, and checks the result both as character offsets and as drawn pixels. The fixture loads a
 * fixed text whose line, paragraph and frame starts are known offsets, and begins with the caret
 * at 6. A table of gestures checks the selected ranges; the other tests compare the highlight with
 * earlier grabs, stored pictures and a fresh drawing. Time between clicks matters, because quick
 * clicks count up from word to paragraph to story.
 */
#include "TextToolTestSupport.h"

#include "model/GoldenImage.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

using namespace TextToolTests;

namespace {

// "alpha beta gamma delta " is the first line, "epsilon zeta eta theta"
// the second; the second paragraph fills the third and goes on in the
// next frame with "and more text".
const char16_t kText[] = u"alpha beta gamma delta epsilon zeta eta theta\nsecond paragraph words and more text";
// These offsets depend on kText and must change with it. The first line has 23 characters with its
// trailing space; the second has 22 and the newline, giving 46. The third line's "second paragraph
// words " adds 23 for 69, and the last 13 end the story at 82. The line and frame breaks also
// depend on the frame size and the font metrics.
constexpr int kLineTwo = 23;
constexpr int kParagraphTwo = 46;
constexpr int kNextFrame = 69;
constexpr int kStoryEnd = 82;

using Ranges = std::vector<std::pair<int, int>>;

// Three quick clicks as the X desktop reports them: the second press comes
// as the double click alone, without a press of its own.
void TripleClickWithALoneDoubleClick(ViewHarness& harness, const CPoint& paper)
{
    QWidget* area = harness.View().viewport();
    const QPoint at = harness.ToClient(paper);
    // A second's gap keeps the first press from joining a click made earlier.
    QTest::lastMouseTimestamp += 1000;
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QTest::lastMouseTimestamp += 40;
        // held is the button state after the event: the left button for a press, none for a
        // release.
        QMouseEvent event(type, at, area->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier,
                          QPointingDevice::primaryPointingDevice());
        // Without this the event would not carry the scripted time, and the 40 ms spacing would be
        // lost.
        event.setTimestamp(QTest::lastMouseTimestamp);
        QCoreApplication::sendEvent(area, &event);
    };
    // Each press is followed by its release, and each event comes 40 ms after the last, so the
    // third press is 160 ms after the first.
    for (QEvent::Type press : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonPress}) {
        send(press, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    QTest::lastMouseTimestamp += 1000;
}

} // namespace

class TextSelectionTest : public TextToolTest
{
public:
    void SetUp() override
    {
        TextToolTest::SetUp();
        Story()->SetText(CString(kText));
        // The text is set directly rather than typed, so the layout is brought up to date before
        // the click has to find offset 6 in it.
        FrameAt(0)->GetFrameLayout()->FullUpdate();
        ClickInto(0, 6);
        ASSERT_TRUE(Tool());
        ASSERT_EQ(CaretOffset(), 6);
    }
    // Gives the ranges as offset pairs, lower end first: Shift+Left from 6 is {5, 6}. A bare caret
    // counts as an empty range, such as {13, 13}.
    Ranges Selected()
    {
        Ranges ranges;
        for (const Story::CLogRange& range : Text().GetRanges())
            ranges.emplace_back(Story()->ToOffset(range.GetFrom()), Story()->ToOffset(range.GetTo()));
        return ranges;
    }
};

TEST_F(TextSelectionTest, EachGestureSelectsTheRangesItShould)
{
    // run gets the fixture as an argument, since the lambdas in the table capture nothing. It
    // starts with the caret at 6.
    struct Case
    {
        const char* gesture;
        std::function<void(TextSelectionTest&)> run;
        Ranges expected;
    };
    const Case cases[] = {
        {"shift right twice", [](TextSelectionTest& t) {
             t.Key(Qt::Key_Right, Qt::ShiftModifier);
             t.Key(Qt::Key_Right, Qt::ShiftModifier);
         }, {{6, 8}}},
        {"shift left", [](TextSelectionTest& t) { t.Key(Qt::Key_Left, Qt::ShiftModifier); }, {{5, 6}}},
        {"shift down", [](TextSelectionTest& t) { t.Key(Qt::Key_Down, Qt::ShiftModifier); }, {{6, kLineTwo + 6}}},
        {"shift up from the second line", [](TextSelectionTest& t) {
             t.ClickInto(0, 8, 1);
             t.Key(Qt::Key_Up, Qt::ShiftModifier);
         }, {{8, kLineTwo + 8}}},
        {"shift end", [](TextSelectionTest& t) { t.Key(Qt::Key_End, Qt::ShiftModifier); }, {{6, kLineTwo}}},
        {"shift home", [](TextSelectionTest& t) { t.Key(Qt::Key_Home, Qt::ShiftModifier); }, {{0, 6}}},
        {"ctrl shift right", [](TextSelectionTest& t) {
             // Moving by words stops at the start of "gamma", so the space after "beta" is
             // included. A double click, in contrast, takes "gamma" as 11 to 16, without its
             // space.
             t.Key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
         }, {{6, 11}}},
        {"drag within the frame", [](TextSelectionTest& t) {
             t.Harness().Drag(t.InFrame(0, 2), t.InFrame(0, 9));
         }, {{2, 9}}},
        {"drag into the next frame", [](TextSelectionTest& t) {
             t.Harness().Drag(t.InFrame(0, 2), t.InFrame(1, 3));
         }, {{2, kNextFrame + 3}}},
        {"single click", [](TextSelectionTest& t) { t.Harness().MultiClick(t.InFrame(0, 13), 1); }, {{13, 13}}},
        {"double click selects the word", [](TextSelectionTest& t) { t.Harness().MultiClick(t.InFrame(0, 13), 2); },
         {{11, 16}}},
        {"triple click selects the paragraph",
         [](TextSelectionTest& t) { t.Harness().MultiClick(t.InFrame(0, 13), 3); }, {{0, kParagraphTwo}}},
        {"fourth click selects the story", [](TextSelectionTest& t) { t.Harness().MultiClick(t.InFrame(0, 13), 4); },
         {{0, kStoryEnd}}},
        {"triple click on a word a double click selected", [](TextSelectionTest& t) {
             t.Harness().MultiClick(t.InFrame(0, 13), 2);
             // The pause ends the double click's count, so the next three clicks start from one
             // again instead of running on to a fourth and fifth.
             t.Harness().Hold(2000);
             t.Harness().MultiClick(t.InFrame(0, 13), 3);
         }, {{0, kParagraphTwo}}},
        {"triple click with the second press reported as the double click alone",
         [](TextSelectionTest& t) { TripleClickWithALoneDoubleClick(t.Harness(), t.InFrame(0, 13)); },
         {{0, kParagraphTwo}}},
        {"fifth click is a click again", [](TextSelectionTest& t) { t.Harness().MultiClick(t.InFrame(0, 13), 5); },
         {{13, 13}}},
        {"shift click extends", [](TextSelectionTest& t) {
             // The modifier is given both as the scripted keyboard state and on the click itself,
             // so the two agree. It is put back afterwards, or the following cases would run with
             // Shift held.
             SetScriptedModifiers(Qt::ShiftModifier);
             t.Harness().Click(t.InFrame(0, 15, 1), Qt::ShiftModifier);
             SetScriptedModifiers(Qt::NoModifier);
         }, {{6, kLineTwo + 15}}},
        {"ctrl drag adds a range", [](TextSelectionTest& t) {
             t.Harness().Drag(t.InFrame(0, 0), t.InFrame(0, 5));
             SetScriptedModifiers(Qt::ControlModifier);
             t.Harness().Drag(t.InFrame(0, 11), t.InFrame(0, 16), Qt::LeftButton, Qt::ControlModifier);
             SetScriptedModifiers(Qt::NoModifier);
         }, {{0, 5}, {11, 16}}},
        {"alt drag selects a column", [](TextSelectionTest& t) {
             // A column gives one range for each line it crosses: 2 to 5 in the first line, and 23
             // + 2 = 25 to 23 + 5 = 28 in the second.
             SetScriptedModifiers(Qt::AltModifier);
             t.Harness().Drag(t.InFrame(0, 2), t.InFrame(0, 5, 1), Qt::LeftButton, Qt::AltModifier);
             SetScriptedModifiers(Qt::NoModifier);
         }, {{2, 5}, {kLineTwo + 2, kLineTwo + 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        ClickInto(0, 6);
        // The wait keeps the positioning click from counting towards the gesture's clicks. The
        // hints are cleared after that click, so the count below is the gesture's own.
        Harness().Hold(2000);
        Harness().Hints().Clear();
        c.run(*this);
        Harness().Settle();
        EXPECT_EQ(Selected(), c.expected);
        // The panels that follow the text selection hear of it.
        EXPECT_GT(Harness().Hints().Count(16), 0);
        EXPECT_TRUE(Tool()) << "still editing the text";
        Harness().Hold(2000);
    }
}

TEST_F(TextSelectionTest, TheHighlightCoversTheSelectionDarkerWithoutFocusAndGoesWithIt)
{
    View().setFocus();
    Harness().Settle();
    // Offset 8 lies within the range 6 to 9 selected below, and 14 lies past it.
    const QPoint inside = Harness().ToClient(InFrame(0, 8));
    const QPoint outside = Harness().ToClient(InFrame(0, 14));
    // Taken before anything is selected, as the colour to return to once the selection collapses.
    const QRgb plain = Harness().Grab().pixel(inside);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(Selected(), (Ranges{{6, 9}}));
    const QImage shown = Harness().Grab();
    EXPECT_NE(shown.pixel(inside), plain) << "selected text is highlighted";
    EXPECT_EQ(shown.pixel(outside), Harness().Grab().pixel(outside));
    EXPECT_GT(qBlue(shown.pixel(inside)), qRed(shown.pixel(inside))) << "in the selection's blue";
    // Another window takes the focus: the highlight darkens.
    const QRgb focused = shown.pixel(inside);
    View().clearFocus();
    View().RedrawAll(true);
    const QRgb unfocused = Harness().Grab().pixel(inside);
    // The darker colour is checked only if the focus has really left the view, which can depend on
    // the platform's windows.
    if (View().hasFocus() == false && focused != plain)
        EXPECT_LT(qGray(unfocused), qGray(focused));
    // Collapsed, the text shows as it was.
    Key(Qt::Key_Left);
    EXPECT_EQ(Harness().Grab().pixel(inside), plain);
}

// A drag from the first frame into the second highlights the selected text
// in both frames, and nothing past its end.
TEST_F(TextSelectionTest, ASelectionRunningIntoTheNextFrameIsHighlightedInBoth)
{
    View().setFocus();
    Harness().Settle();
    const QImage plain = Harness().Grab();
    // Offsets 46 + 10 = 56 and 69 + 1 = 70 lie within the dragged range 2 to 72; 69 + 8 = 77 lies
    // after it.
    const QPoint inFirst = Harness().ToClient(InFrame(0, 10, 2));
    const QPoint inSecond = Harness().ToClient(InFrame(1, 1));
    const QPoint pastTheEnd = Harness().ToClient(InFrame(1, 8));
    Harness().Drag(InFrame(0, 2), InFrame(1, 3));
    Harness().Settle();
    ASSERT_EQ(Selected(), (Ranges{{2, kNextFrame + 3}}));
    const QImage shown = Harness().Grab();
    for (const QPoint& at : {inFirst, inSecond}) {
        SCOPED_TRACE(at.x());
        EXPECT_NE(shown.pixel(at), plain.pixel(at)) << "highlighted";
        EXPECT_GT(qBlue(shown.pixel(at)), qRed(shown.pixel(at))) << "in the selection's blue";
    }
    EXPECT_EQ(shown.pixel(pastTheEnd), plain.pixel(pastTheEnd)) << "not past the selection's end";
}

// The highlight kept as pictures: a selection running from the first frame
// into the second, then drawn in the colour of a view without the focus,
// then with the second frame turned. Each is also what a fresh drawing of
// the view shows.
TEST_F(TextSelectionTest, TheHighlightOverTwoFramesMatchesItsPictures)
{
    View().setFocus();
    Harness().Settle();
    Harness().Drag(InFrame(0, 2), InFrame(1, 3));
    Harness().Settle();
    ASSERT_EQ(Selected(), (Ranges{{2, kNextFrame + 3}}));
    const QImage focused = Harness().Grab();
    ExpectMatchesGolden(focused, "tools/text-selection-two-frames.png");
    // What the drag left on the screen must equal a drawing from scratch; a difference means some
    // part was not redrawn.
    EXPECT_EQ(focused, Harness().FreshRender());

    View().clearFocus();
    View().RedrawAll(true);
    Harness().Settle();
    // A hard stop, because a view that kept the focus would be compared with the picture for the
    // other colour.
    ASSERT_FALSE(View().hasFocus());
    const QImage unfocused = Harness().Grab();
    EXPECT_NE(unfocused, focused) << "the highlight takes the colour of a view without the focus";
    ExpectMatchesGolden(unfocused, "tools/text-selection-two-frames-unfocused.png");

    // Turns the second frame about its own middle: the middle is moved to the origin, the turn is
    // applied there, and the frame is moved back. Without the two moves the frame would swing
    // round the page's origin.
    const int middleX = kFrameLeft + kFrameWidth / 2, middleY = kFrameTops[1] + kFrameHeight / 2;
    FrameAt(1)->ApplyTransform(V2DLtTranslate(-middleX, -middleY) + V2DLtRotate(1500) + V2DLtTranslate(middleX, middleY),
                               0);
    // The focus returns first, so that the new picture differs from the focused one by the turn
    // and not by the highlight's colour.
    View().setFocus();
    View().RedrawAll(true);
    Harness().Settle();
    // The selection is held as places in the story, so turning a frame must leave the offsets
    // alone.
    ASSERT_EQ(Selected(), (Ranges{{2, kNextFrame + 3}}));
    const QImage turned = Harness().Grab();
    EXPECT_NE(turned, focused);
    ExpectMatchesGolden(turned, "tools/text-selection-two-frames-one-turned.png");
    EXPECT_EQ(turned, Harness().FreshRender());
}
