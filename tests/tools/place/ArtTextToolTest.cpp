/*
 * Checks a tool that places artistic text on a page, driving it with hovers, clicks, drags and
 * keys against a real document and view. A shared setup puts one closed square on the page, clears
 * the selection, chooses the tool and notes the undo depth. A test then makes a gesture and reads
 * the result from the tool's drag state, cursor and status, from the view's selection, or from the
 * undo stack. Other tests compare pictures of the view before and after typing, and hold a
 * prepared hit-test index against a full walk of the page.
 */
#include <gtest/gtest.h>

#include <QCursor>

#include <functional>

#include "commands/objects/DeleteCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "model/visitors/hittest/HitTestPointVisitor.h"
#include "model/visitors/hittest/PointHitIndex.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/place/ArtTextPreview.h"
#include "tools/place/ArtTextTool.h"

namespace {

// The fixture holds the square, the tool and the undo depth that the tests measure from. Points
// are given through At as pixel offsets from the middle, and px turns a pixel distance into
// document units.
class ArtTextToolTest : public CurveToolTest
{
public:
    void SetUp() override
    {
        CurveToolTest::SetUp();
        // A square outline round the middle, 120 pixels a side.
        shape = AddCurve(Polyline({At(-60, -60), At(60, -60), At(60, 60), At(-60, 60)}, true));
        // Tests take the single selected object to be what the tool has just made, so the square
        // must not be left selected.
        harness.View().ClearSelection(false);
        // The cast yields null if another kind of tool comes back, and the fatal check after it
        // then keeps the test body from running on a null pointer.
        tool = dynamic_cast<ArtTextTool*>(Use("ArtTextTool"));
        ASSERT_NE(tool, nullptr);
        // Read after the square is in place, so a test counts just the steps its own gestures add.
        steps = Stack().UndoSize();
    }
    CString Status()
    {
        CString text;
        tool->GetStatusText(text);
        return text;
    }
    // Cursors are compared by their pixels: the tool's cursor and the one loaded by id are
    // separate objects, but equal images mean the same resource.
    QImage CursorImage()
    {
        QCursor cursor;
        tool->GetCursor(cursor);
        return cursor.pixmap().toImage();
    }
    static QImage Resource(UINT id) { return CXTPCursorManager::LoadCursorW(id).pixmap().toImage(); }
    // Gives null when the selected object is of another type, so a test's null check also proves
    // which kind of object was made.
    template <class T> T* Selected()
    {
        return dynamic_cast<T*>(harness.View().GetSelection()->GetSingleObject());
    }
    // Reads the size in force at position 0, which stands for the whole story here because the
    // tests ask it of freshly placed text.
    static int SizeOf(Story::CStory* story) { return story->GetState(0).GetAtts()->Get(Story::GlyphInt::Size); }

    PolyCurveObject* shape = nullptr;
    ArtTextTool* tool = nullptr;
    int steps = 0;
};

} // namespace

TEST_F(ArtTextToolTest, HoveringAnOutlineOffersPathTextAndMovingOffTakesItBack)
{
    struct Row
    {
        const char* name;
        CPoint at;
        bool over;
    };
    // The edges lie 60 pixels from the middle. The point at y -59 misses the top edge by one pixel
    // and must still count as on it, while the centre is 60 pixels from the nearest edge and must
    // not. The two misses come after the hits, so they also show that the state is taken back.
    const Row rows[] = {
        {"on the left edge", At(-60, 10), true},
        {"a pixel inside the top edge", At(0, -59), true},
        {"inside, away from the edges", At(0, 0), false},
        {"outside", At(120, 120), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Hover(row.at);
        EXPECT_EQ(tool->GetDragState(), row.over ? ArtTextTool::kOverPathOutline : 0);
        EXPECT_EQ(CursorImage(), Resource(row.over ? ArtTextTool::kCursorOverOutline : ArtTextTool::kCursorIdle));
        const CString prompt = LoadResString(row.over ? 2981 : 2989);
        CString expected;
        // The resource string is a format with a place for the tool's name, and the name carries
        // its own trailing space.
        expected.Format(prompt, CString(u"Artistic Text "));
        EXPECT_EQ(Status(), expected);
    }
}

TEST_F(ArtTextToolTest, AClickMakesArtTextAtTheDefaultSizeAndADragSizesIt)
{
    QuickClick(At(100, -100));
    auto* clicked = Selected<ArtTextObject>();
    ASSERT_NE(clicked, nullptr);
    ASSERT_NE(clicked->GetArtStory(), nullptr);
    // Kept so that the dragged text can be shown to take its size from the drag and not from this
    // default.
    const int defaultSize = SizeOf(clicked->GetArtStory());
    EXPECT_EQ(Stack().UndoSize(), steps + 1);
    EXPECT_STREQ(harness.CurrentTool()->GetRuntimeClass()->m_lpszClassName, "ArtTextEditTool")
        << "the caret stands in the new text";

    Use("ArtTextTool");
    // Counted afresh, because the click has already added its own step.
    const int beforeDrag = Stack().UndoSize();
    // The last argument leaves the button down, so the status can be read in mid-drag; the Release
    // further on ends the gesture.
    Drag(At(100, 80), At(160, 130), Qt::NoModifier, false);
    // The status shows the height being dragged, after the name with its
    // trailing space.
    const CString status = Status();
    EXPECT_EQ(status.Find(CString(u"Artistic Text :: Placed at ")), 0) << status.ToQString().toStdString();
    Release(At(160, 130));
    auto* dragged = Selected<ArtTextObject>();
    ASSERT_NE(dragged, nullptr);
    // Rules out that the first text is simply still selected.
    ASSERT_NE(dragged, clicked);
    // The pointer travels from 80 to 130, so the height is 50 view pixels in document units. The
    // font size has to match it to within one pixel, and the sideways travel of 60 plays no part.
    const int height = std::abs(At(160, 130).y - At(100, 80).y);
    EXPECT_NEAR(SizeOf(dragged->GetArtStory()), height, px);
    EXPECT_NE(SizeOf(dragged->GetArtStory()), defaultSize);
    EXPECT_EQ(Stack().UndoSize(), beforeDrag + 1);
}

TEST_F(ArtTextToolTest, APressOnAnOutlineLaysTextAlongItAndCtrlKeepsTheShape)
{
    for (const bool ctrl : {false, true}) {
        SCOPED_TRACE(ctrl ? "Ctrl keeps the shape" : "the shape goes");
        // Taken anew in both rounds, as the state that Undo has to bring back.
        const std::string before = DocumentDump::DumpDocument(harness.Document());
        // Chosen again in both rounds, so a change of tool caused by the previous click cannot
        // carry over.
        tool = dynamic_cast<ArtTextTool*>(Use("ArtTextTool"));
        Hover(At(-60, 0));
        ASSERT_EQ(tool->GetDragState(), ArtTextTool::kOverPathOutline);
        QuickClick(At(-60, 0), ctrl ? Qt::ControlModifier : Qt::NoModifier);
        // Drops the scripted modifier keys, so a held Ctrl does not leak into what follows.
        SetScriptedModifiers(std::nullopt);
        auto* text = Selected<PathTextObject>();
        ASSERT_NE(text, nullptr);
        // A shape taken off the page has no parent. Without Ctrl the parent must be null, with
        // Ctrl it must still be there.
        EXPECT_EQ(shape->GetParent() != nullptr, ctrl);
        EXPECT_EQ(Stack().UndoSize(), steps + 1);
        ASSERT_TRUE(Stack().Undo());
        EXPECT_NE(shape->GetParent(), nullptr);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
        // Empties the stack so the second round starts from nothing; the expected depth is set to
        // 0 to match, and one step again means a depth of 1.
        Stack().Clear();
        steps = 0;
    }
}

TEST_F(ArtTextToolTest, APressOnALockedLayerWarnsAndMakesNothing)
{
    LayerInfo* info = harness.View().GetPrimaryLayer(spread)->GetInfo();
    // The flag is written directly and not through a command, so it leaves the undo depth as it
    // was.
    info->m_Locked = true;
    // Must exist before the press, so that the warning is recorded by its id and the test can go
    // on.
    ScriptedMessageBoxes boxes;
    Drag(At(100, 80), At(160, 130));
    // Comparing the whole list also proves that the warning came once and that no other box was
    // shown.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3571});
    EXPECT_EQ(Stack().UndoSize(), steps);
    info->m_Locked = false;
}

TEST_F(ArtTextToolTest, ThePreviewLetterStandsOnTheRectangleAndFillsItsHeight)
{
    ArtTextPreview preview;
    // Build prepares the letter from the document, so its success is settled before the height and
    // bounds are asked for.
    ASSERT_TRUE(preview.Build(&harness.Document()));
    EXPECT_GT(preview.GetFontHeight(), 0);
    // A square of 30000 units. The letter's bottom may be 1500 off 50000, its height must be above
    // 15000 and at most 30000, and its left edge may not lie further left than 8500.
    const CRect rect(10000, 20000, 40000, 50000);
    const CRect letter = preview.GetBounds(rect);
    // A capital stands on the baseline and reaches most of the height.
    EXPECT_NEAR(letter.bottom, rect.bottom, rect.Height() / 20);
    EXPECT_GT(letter.Height(), rect.Height() / 2);
    EXPECT_LE(letter.Height(), rect.Height());
    EXPECT_GE(letter.left, rect.left - rect.Height() / 20);
}

TEST_F(ArtTextToolTest, TheToolCommandsChooseItAndShowItPressed)
{
    for (const UINT id : {34068u, 35128u}) {
        SCOPED_TRACE(id);
        // Starting from another tool makes sure that the command does the choosing; otherwise the
        // second id would pass just because the first had worked.
        Use("SelectTool");
        harness.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        ASSERT_NE(harness.CurrentTool(), nullptr);
        EXPECT_STREQ(harness.CurrentTool()->GetRuntimeClass()->m_lpszClassName, "ArtTextTool");
        // Asks the view for the command's state the way a menu or toolbar does; a check of 1 is
        // the pressed look.
        CCmdUI ui(id);
        ui.DoUpdate(&harness.View(), true);
        EXPECT_EQ(ui.GetCheck(), 1);
    }
}

namespace {

// Dark pixels of the view's picture inside a rectangle of its pixels.
int DarkPixelsIn(const QImage& image, const QRect& area)
{
    int dark = 0;
    // Clipped because QImage::pixel must not be asked for points outside the picture. If the area
    // misses the picture, the rectangle is empty, neither loop runs and the count is 0.
    const QRect clipped = area.intersected(image.rect());
    // QRect's bottom and right are the last pixels inside it, hence the inclusive comparisons.
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

} // namespace

TEST_F(ArtTextToolTest, TextTypedIntoNewArtTextShowsAndTheObjectsBoxGrowsWithIt)
{
    for (const bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "placed by a drag" : "placed by a click");
        Use("ArtTextTool");
        // The two rounds use different heights on the page, so the dragged text is not placed
        // where the clicked text already stands.
        const CPoint at = At(-150, drag ? 40 : 120);
        if (drag)
            Drag(at, At(-120, drag ? 70 : 150));
        else
            QuickClick(at);
        auto* text = Selected<ArtTextObject>();
        ASSERT_NE(text, nullptr);
        // Carries the text's box from its own coordinates into the spread's. The corners are put
        // in order afterwards, since a transform can swap them and the tests read width and
        // height.
        const auto boxOnSpread = [text] {
            CRect box = text->GetBBox(true);
            text->GetWorldTransform().ApplyTo(box);
            box.NormalizeRect();
            return box;
        };
        // Measured before the first key, as the width that the typed word has to exceed.
        const CRect empty = boxOnSpread();
        harness.KeyClicks(QStringLiteral("Hello"));
        harness.Hold(300);
        harness.Settle();
        // Just the beginning is compared, which leaves room for whatever the story keeps after the
        // typed letters.
        EXPECT_TRUE(text->GetArtStory()->GetText().ToQString().startsWith(QStringLiteral("Hello")));
        // The box is the typed word's, wider than the empty text's.
        const CRect typed = boxOnSpread();
        // More than four pixels of growth for five letters: a low bar that no font size has to be
        // known for, yet one that a box left at its old width fails.
        EXPECT_GT(typed.Width(), empty.Width() + 4 * px);
        EXPECT_GT(typed.Height(), 4 * px);
        // A click's text stands on the press point, beginning there.
        if (!drag) {
            EXPECT_NEAR(typed.left, at.x, 2 * px);
            EXPECT_LT(typed.top, at.y);
            // The bottom is held loosely, to within half the box's height, while the left edge
            // must be within two pixels.
            EXPECT_NEAR(typed.bottom, at.y, typed.Height() / 2);
        }
        // The view draws it without being told to draw everything again.
        CRect paper = typed;
        // Goes from spread to paper and then to client pixels, the units in which the grabbed
        // picture is read.
        Engine()->GetSpreadTransform(spread).ApplyTo(paper);
        paper.NormalizeRect();
        const QRect pixels(harness.ToClient(paper.TopLeft()), harness.ToClient(paper.BottomRight()));
        EXPECT_GT(DarkPixelsIn(harness.Grab(), pixels.normalized()), 20) << "the word shows";
    }
}

// After each gesture on new artistic text the view shows what drawing the
// whole page afresh shows: nothing typed, deleted or undone is left out or
// left behind.
TEST_F(ArtTextToolTest, AfterEachGestureTheViewShowsWhatAFreshDrawingShows)
{
    QuickClick(At(-150, 100));
    ASSERT_NE(Selected<ArtTextObject>(), nullptr);
    struct Row
    {
        const char* gesture;
        std::function<void()> run;
    };
    // The rows run in order on one text, and later ones build on earlier ones. "Hello world" loses
    // its r to two Lefts and a Backspace, its first word is made bold and then typed over, and
    // undo and redo act on that last typing. Moving or removing a row changes what the rows after
    // it do.
    const Row rows[] = {
        {"typing", [&] { harness.KeyClicks(QStringLiteral("Hello world")); }},
        {"a letter deleted after a move",
         [&] {
             Key(Qt::Key_Left);
             Key(Qt::Key_Left);
             Key(Qt::Key_Backspace);
         }},
        {"a word selected and made bold",
         [&] {
             Key(Qt::Key_Home);
             // The held keys are set as well as passed with the key press, so code that asks for
             // the keyboard's state and code that reads the event see the same modifiers.
             Modifiers(Qt::ShiftModifier | Qt::ControlModifier);
             Key(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
             Modifiers(Qt::NoModifier);
             harness.View().OnCmdMsg(34224, CN_COMMAND, nullptr, nullptr);
         }},
        {"typing over the selection", [&] { harness.KeyClicks(QStringLiteral("Big ")); }},
        {"undo", [&] { EXPECT_TRUE(harness.View().OnCmdMsg(57643, CN_COMMAND, nullptr, nullptr)); }},
        {"redo", [&] { EXPECT_TRUE(harness.View().OnCmdMsg(57644, CN_COMMAND, nullptr, nullptr)); }},
    };
    // The picture the first gesture is compared with; from then on it is the one left by the
    // gesture before.
    QImage previous = harness.Grab();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gesture);
        row.run();
        harness.Hold(600);
        harness.Settle();
        const QImage shown = harness.Grab();
        // Without this, a gesture that did nothing would pass the comparison with the fresh
        // drawing.
        EXPECT_NE(shown, previous) << "the gesture changes the picture";
        // The caret, blinking, may stand in the view's picture alone: a
        // line of a pixel or two beside one line of text.
        const QImage fresh = harness.FreshRender();
        // Fatal, because the loops below read both pictures with the bounds of one.
        ASSERT_EQ(shown.size(), fresh.size());
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += shown.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
        // Room for a caret 2 pixels wide and 30 high, 60 pixels in all. Left-over or missing
        // letters are expected to exceed that.
        EXPECT_LE(differing, 2 * 30);
        previous = shown;
    }
}

TEST_F(ArtTextToolTest, TheRecordedWalkFindsWhatWalkingThePageFinds)
{
    // A turned filled shape, a scaled group of two outlines, the square.
    auto* turned = new QuickShape;
    turned->SetShapeType(2);
    turned->SetSize(CSize(60 * px, 40 * px));
    // The turn comes first, about the shape's own origin, and the move after it. The other way
    // round, the rotation would swing the shape away from its place.
    V2DLtGeneral turn{V2DLtRotate(3000)};
    turn += V2DLtTranslate(At(70, -90).x, At(70, -90).y);
    turned->SetTransform(turn);
    turned->UpdateShape();
    layer->AppendChild(turned);
    auto* group = new GroupObject;
    layer->AppendChild(group);
    for (const int x : {-110, -80}) {
        auto* member = new PolyCurveObject;
        V2DPolyCurve curves;
        curves.AddCurve(Polyline({At(x, 70), At(x + 20, 70), At(x + 20, 90), At(x, 90)}, true));
        member->SetCurve(curves);
        group->AppendChild(member);
    }
    // Moves the point (-100, 80) to the origin, scales, and moves it back, so that point stays
    // put. The members' left edge goes from -110 to -120 and their right edge from -60 to -20,
    // while their top and bottom go from 70 and 90 to 65 and 95.
    V2DLtGeneral grow{V2DLtTranslate(-At(-100, 80).x, -At(-100, 80).y)};
    grow += V2DLtScale(2.0, 1.5);
    grow += V2DLtTranslate(At(-100, 80).x, At(-100, 80).y);
    group->SetTransform(grow);
    for (DrawObject* object : {static_cast<DrawObject*>(turned), static_cast<DrawObject*>(group)})
        object->InvalidateBounds(0);
    harness.Hold(300);
    harness.Settle();

    LayerInfo* info = harness.View().GetPrimaryLayer(spread)->GetInfo();
    PointHitIndex index;
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "the layer locked" : "the layer open");
        info->m_Locked = locked;
        // In the second round the index was built with the layer open, so it must report itself
        // out of date and be built again. If it did not, the stale index would find objects on a
        // locked layer and the comparison below would fail.
        if (!index.IsCurrent(spread, 0))
            index.Build(*spread, &harness.Document(), 0);
        ASSERT_TRUE(index.IsCurrent(spread, 0));
        int hits = 0;
        // Steps of 6 from -160 give 54 values a side, ending at 158. That is 2916 points, each
        // tried with both settings of ignoreUnfilled.
        for (int y = -160; y <= 160; y += 6) {
            for (int x = -160; x <= 160; x += 6) {
                for (const bool ignoreUnfilled : {true, false}) {
                    const CPoint at = At(x, y);
                    // Two separate selections, so the hits of the walk and of the replay cannot
                    // mix.
                    Selection walked(&harness.Document()), replayed(&harness.Document());
                    HitTestPointVisitor walk(&walked, at.x, at.y, false, 0, false, ignoreUnfilled, nullptr);
                    spread->WalkVisitor(&walk, true);
                    HitTestPointVisitor replay(&replayed, at.x, at.y, false, 0, false, ignoreUnfilled, nullptr);
                    index.Replay(replay);
                    // The counts are compared first, since the loop after it indexes both
                    // selections by one count. The loop then demands the same objects in the same
                    // order.
                    ASSERT_EQ(replayed.GetCount(), walked.GetCount()) << x << ", " << y;
                    for (int i = 0; i < walked.GetCount(); ++i)
                        ASSERT_EQ(replayed.GetAt(i), walked.GetAt(i)) << x << ", " << y;
                    hits += walked.GetCount();
                }
            }
        }
        // Guards against two empty answers agreeing throughout: the open layer must yield hits and
        // the locked one none.
        EXPECT_EQ(hits > 0, !locked);
    }
    info->m_Locked = false;
    // The index was last built for a locked layer, so unlocking alone has to make it out of date.
    EXPECT_FALSE(index.IsCurrent(spread, 0)) << "the layer opened again";
}

TEST_F(ArtTextToolTest, TheHoverFollowsTheOutlineMovedDeletedAndUndone)
{
    // Moves the pointer first and then reads the state, so the answer is for the document as it is
    // at that moment.
    const auto over = [this](const CPoint& at) {
        Hover(at);
        return tool->GetDragState() == ArtTextTool::kOverPathOutline;
    };
    ASSERT_TRUE(over(At(-60, 10)));
    // Names the square for the commands directly, because the view's own selection was cleared in
    // the setup.
    Selection square(&harness.Document(), shape);
    // Moved 100 pixels right.
    Kernel::CPtr<SelectionCmd> move(
        new TransformSelectionCmd(TransformSelectionCmd::Move, V2DLtGeneral(V2DLtTranslate(100 * px, 0)), false));
    // The left edge moves from -60 to 40, so the old point must miss and (40, 10) must hit. Once
    // undone, (40, 10) is 20 pixels from the right edge at 60 and misses again.
    move->Execute(&square, true);
    harness.Settle();
    EXPECT_FALSE(over(At(-60, 10)));
    EXPECT_TRUE(over(At(40, 10)));
    ASSERT_TRUE(Stack().Undo());
    harness.Settle();
    EXPECT_TRUE(over(At(-60, 10)));
    EXPECT_FALSE(over(At(40, 10)));
    // Deleted: the outline the hover found last is gone.
    ASSERT_TRUE(over(At(-60, 10)));
    // The pointer was on the outline just before, so a result remembered from that hover would
    // still name the deleted shape.
    Kernel::CPtr<SelectionCmd> remove(new DeleteCmd);
    remove->Execute(&square, true);
    harness.Settle();
    EXPECT_FALSE(over(At(-60, 10)));
    ASSERT_TRUE(Stack().Undo());
    harness.Settle();
    EXPECT_TRUE(over(At(-60, 10)));
    // Locked without a word to the view: nothing on the layer is offered.
    LayerInfo* info = harness.View().GetPrimaryLayer(spread)->GetInfo();
    // No command runs and nothing is settled here, so the next hover has to notice the changed
    // flag by itself.
    info->m_Locked = true;
    EXPECT_FALSE(over(At(-60, 10)));
    info->m_Locked = false;
    EXPECT_TRUE(over(At(-60, 10)));
}
