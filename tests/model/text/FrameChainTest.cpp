/*
 * Checks how text frames share one story: a FrameLayout holds the columns of all linked frames in
 * chain order, and the text flows through them as if they were a single row. Changing a frame
 * alters its columns in that layout, which then counts as not composed until FullUpdate flows the
 * text again. The tests follow this through column counts, notes, margins and wrap shapes, and
 * through taking a frame out of the chain and putting it back. Others cover what a frame reports
 * about itself, such as its description, its lock and the settings it accepts. Most build their
 * chain with Linked, whose Add appends a frame with a given number of columns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/mfc/StringFormat.h"
#include "FrameTestSupport.h"
#include "model/ModelServices.h"
#include "model/commands/FrameConnection.h"
#include "model/text/CStoryProxy.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/selection/CSelection.h"
#include "support/TestShape.h"

using namespace FrameTests;

// Passing null as the layout makes the frame create one of its own, together with a new story in
// the root. The frame starts without columns, and index 0 is the only one that gives a story or a
// layout.
TEST(FrameChainTest, ANewFrameStartsItsOwnStoryInANewLayout)
{
    LayoutKeepingRoot root;
    auto* frame = new Frame;
    frame->AttachStoryLayout(&root, nullptr);
    FrameLayout* layout = frame->GetFrameLayout();
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->GetFrameCount(), 1);
    ASSERT_EQ(root.GetStoryCount(), 1);
    EXPECT_EQ(frame->GetStory(0), root.GetStory(0));
    EXPECT_TRUE(dynamic_cast<CStoryProxy*>(frame->GetStory(0)));
    EXPECT_EQ(root.layouts.GetLayouts(frame->GetStory(0)).size(), 1u);
    EXPECT_TRUE(frame->GetTextColumns().empty());
    EXPECT_EQ(frame->GetColumnGap(), 14173);
    EXPECT_TRUE(frame->GetTextWrap());
    EXPECT_EQ(frame->GetStory(1), nullptr);
    EXPECT_EQ(frame->GetLayout(1), nullptr);
    // The text object answers through the story.
    frame->SetText(CString(u"Hello"));
    EXPECT_EQ(frame->GetText(), CString(u"Hello"));
    EXPECT_FALSE(frame->IsChained());
}

namespace {

// Three linked frames of two columns holding six paragraphs, composed.
struct ThreeFrames : Linked
{
    ThreeFrames()
    {
        for (int f = 0; f < 3; ++f)
            Add(2);
        Story()->SetText(Paragraphs(6));
        // Composed here so that the tests start from a finished state; a later IsComposed of false
        // can then only come from the change under test.
        layout->FullUpdate();
    }
    // Where the text of the frame's first column starts.
    std::pair<int, int> StartOf(const Frame* frame)
    {
        const int column = layout->Find(frame->GetFirstColumn());
        for (const Piece& piece : Pieces(*layout))
            if (piece.column == column)
                return {piece.paragraph, piece.first};
        return {-1, -1};
    }
};

} // namespace

TEST(FrameChainTest, OneStoryFlowsThroughLinkedFramesAndFlowsAgainWhenTheFirstChanges)
{
    ThreeFrames chain;
    Frame* first = chain.frames[0];
    Frame* second = chain.frames[1];
    Frame* third = chain.frames[2];
    // Columns of the chain in chain order, each attached to its frame.
    EXPECT_EQ(LayoutIndexes(*first), (std::vector<int>{0, 1}));
    EXPECT_EQ(LayoutIndexes(*second), (std::vector<int>{2, 3}));
    EXPECT_EQ(LayoutIndexes(*third), (std::vector<int>{4, 5}));
    // Each frame has two columns, so column c belongs to frame c / 2: columns 2 and 3 are in the
    // second frame.
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(chain.layout->GetColumn(c)->GetFrame(), chain.frames[size_t(c / 2)]);
    EXPECT_TRUE(first->IsChained());
    EXPECT_EQ(second->GetPrevFrame(), first);
    EXPECT_EQ(second->GetNextFrame(), third);
    EXPECT_EQ(third->GetNextFrame(), nullptr);
    ExpectEveryGlyphOnce(*chain.layout);
    const auto before = chain.StartOf(second);
    // Without text in the second frame the comparison below would mean nothing, as no start could
    // lie before the pair of -1.
    ASSERT_NE(before.first, -1);

    struct Change
    {
        const char* name;
        std::function<void(Frame&)> apply;
    };
    const Change changes[] = {
        {"resize", [](Frame& f) { f.Transform(V2DLtGeneral(V2DLtScale(0.6, 1.0))); }},
        {"one column", [](Frame& f) { f.SetColumnCount(1); }},
        {"margins",
         [](Frame& f) {
             // Unlike the other changes, setting the margins is followed by an explicit
             // LayoutColumns call before the columns are expected to be out of date.
             f.SetLeftMargin(40000);
             f.SetRightMargin(40000);
             f.LayoutColumns();
         }},
        {"gap", [](Frame& f) { f.SetColumnGap(60000); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A new chain for each change, so that their effects do not add up. It is built just like
        // the first one, which makes the start recorded there a fair comparison.
        ThreeFrames fresh;
        change.apply(*fresh.frames[0]);
        // The change itself must mark the layout as out of date; otherwise FullUpdate would have
        // no reason to flow the text again.
        EXPECT_FALSE(fresh.layout->IsComposed());
        fresh.layout->FullUpdate();
        ExpectEveryGlyphOnce(*fresh.layout);
        // Less room in the first frame: the second frame starts earlier.
        const auto after = fresh.StartOf(fresh.frames[1]);
        // Rules out an empty second frame, whose pair of -1 would count as less than before and
        // let the next check pass for the wrong reason.
        EXPECT_NE(after.first, -1);
        EXPECT_LT(after, before);
    }
}

// A frame with no columns has no text of its own and gets its answers from the frames on either
// side.
TEST(FrameChainTest, AFrameWithoutColumnsAnswersFromItsNeighbours)
{
    Linked chain;
    Frame* first = chain.Add(1);
    Frame* middle = chain.Add(0);
    Frame* last = chain.Add(1);
    chain.Story()->SetText(Paragraphs(2));
    EXPECT_TRUE(middle->HasNoColumns());
    EXPECT_EQ(middle->GetNextFramesFirstColumn(), last->GetFirstColumn());
    EXPECT_EQ(middle->GetPreviousFramesLastColumn(), first->GetLastColumn());
    // Nothing composed yet: nothing waits for this frame.
    EXPECT_TRUE(middle->IsComposed());
    // Composing the empty frame carries on into the next one, whose first column is composed
    // afterwards.
    middle->Compose();
    EXPECT_TRUE(last->GetFirstColumn()->IsComposed());
    // The text reaching the next frame went past this one.
    EXPECT_FALSE(middle->IsComposed());
    // Start and end are both the place where the first frame stops, so the frame covers an empty
    // stretch of text and not an unknown one.
    EXPECT_EQ(middle->GetTextStart(), first->GetTextEnd());
    EXPECT_EQ(middle->GetTextEnd(), first->GetTextEnd());
    EXPECT_EQ(first->GetTextStart().GetColumnIndex(), 0);
    EXPECT_EQ(first->GetTextStart().GetGlyph(), 0);

    // With no neighbours either, there is no position to report, and composing or uncomposing must
    // simply do nothing.
    Linked alone;
    Frame* empty = alone.Add(0);
    EXPECT_FALSE(empty->GetTextStart().HasPosition());
    EXPECT_TRUE(empty->IsComposed());
    empty->Compose();
    empty->Uncompose();
}

// Decides whether a column counts as the beginning of a column, a frame or a page, which is what a
// break needs to know before it moves text on.
TEST(FrameChainTest, WhereColumnsBeginFramesAndPages)
{
    Linked chain;
    Frame* first = chain.Add(2);
    Frame* second = chain.Add(1);
    Story::CColumn* a0 = first->GetColumn(0);
    Story::CColumn* a1 = first->GetColumn(1);
    Story::CColumn* b0 = second->GetColumn(0);
    // A note column after the first frame's body columns, and a loose one.
    Kernel::CPtr<Story::CColumn> note(new ColumnProxy);
    // Index 2 puts the note after both body columns and before the second frame's column. The
    // loose note is given to a frame but never enters the layout, so it has nothing before it.
    chain.layout->Insert(2, note.get());
    first->AddNoteColumn(note.get());
    Kernel::CPtr<Story::CColumn> looseNote(new ColumnProxy);
    second->AddNoteColumn(looseNote.get());
    // Notes are counted after the body columns: two body columns and a note make three, the note
    // has index 2, and index 3 gives null.
    EXPECT_EQ(first->GetColumnCount(), 3);
    EXPECT_EQ(first->GetColumn(2), note.get());
    EXPECT_EQ(first->GetColumn(3), nullptr);

    struct Case
    {
        const char* name;
        Frame* frame;
        Story::CColumn* column;
        // As the case names say, 1 asks about a column, 2 about a page and 100 about a frame.
        int breakType;
        bool begins;
    };
    // Off a spread every column is on page 0: no column after another
    // starts a page.
    const Case cases[] = {
        {"first body column, frame", first, a0, 100, true},
        {"second body column, frame", first, a1, 100, false},
        {"second body column, column", first, a1, 1, true},
        {"first body column, page, nothing before", first, a0, 2, true},
        {"second body column, page", first, a1, 2, false},
        {"next frame's first column, page, same page", second, b0, 2, false},
        {"next frame's first column, frame", second, b0, 100, true},
        {"note after its own frame's column, frame", first, note.get(), 100, false},
        {"note with nothing before, frame", second, looseNote.get(), 100, true},
        {"note after its frame's column, page", first, note.get(), 2, false},
        {"note with nothing before, page", second, looseNote.get(), 2, true},
        {"note, column", first, note.get(), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.frame->IsBegin(*c.column, c.breakType), c.begins);
    }
    first->RemoveNoteColumn(note.get());
    // A column without a frame points to a shared null frame and not to a null pointer.
    EXPECT_EQ(note->GetFrame(), Story::CFrame::GetNullFrame());
    EXPECT_EQ(first->GetColumnCount(), 2);
    chain.layout->Remove(note.get());
    // This note was never in the layout, so only the frame has to let go of it.
    second->RemoveNoteColumn(looseNote.get());
}

TEST(FrameChainTest, ColumnCountsChangeAtTheEndInLayoutOrder)
{
    Linked chain;
    Frame* first = chain.Add(5, CSize(500000, 40000));
    Frame* second = chain.Add(1);
    // Going from five columns to three removes two from the middle of the layout, so the second
    // frame's column moves from index 5 to 3.
    first->SetColumnCount(3);
    EXPECT_EQ(LayoutIndexes(*first), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(LayoutIndexes(*second), (std::vector<int>{3}));
    EXPECT_EQ(chain.layout->GetColumnCount(), 4);

    second->SetColumnCount(3);
    EXPECT_EQ(LayoutIndexes(*second), (std::vector<int>{3, 4, 5}));
    const std::vector<int> before = LayoutIndexes(*first);
    EXPECT_EQ(before, (std::vector<int>{0, 1, 2}));
    for (int c = 3; c < 6; ++c)
        EXPECT_EQ(chain.layout->GetColumn(c)->GetFrame(), second);
    // Columns added to a frame before another go before the other's.
    first->SetColumnCount(4);
    EXPECT_EQ(LayoutIndexes(*first), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(LayoutIndexes(*second), (std::vector<int>{4, 5, 6}));
    // A removed column is out of the layout and free of the frame.
    Kernel::CPtr<Story::CColumn> gone(first->GetColumn(3));
    first->SetColumnCount(3);
    EXPECT_LT(chain.layout->Find(gone.get()), 0);
    EXPECT_EQ(gone->GetFrame(), Story::CFrame::GetNullFrame());
    // Counts stay within what a stored frame may hold.
    second->SetColumnCount(0);
    EXPECT_EQ(second->GetTextColumns().size(), 1u);
    second->SetColumnCount(1000);
    EXPECT_EQ(second->GetTextColumns().size(), size_t(Frame::kMaxStoredColumns));
}

TEST(FrameChainTest, DescriptionsCountTheChainAndNameTheStory)
{
    Linked chain;
    Frame* first = chain.Add(1);
    EXPECT_EQ(first->GetDescription(), LoadResString(1955));
    EXPECT_EQ(first->GetTypeName(), LoadResString(3857));
    EXPECT_EQ(first->GetExportPrefixId(), 3244u);
    chain.Add(1);
    chain.Add(1);
    CString expected;
    // The position counts from one: frames[1] is described as number 2 of 3.
    expected.Format(LoadResString(1952), 2, 3);
    EXPECT_EQ(chain.frames[1]->GetDescription(), expected);
    chain.Story()->SetText(CString(u"A story named after its first words, long ones"));
    // The name is cut to 17 characters in a chain.
    EXPECT_EQ(chain.frames[1]->GetDescription(), expected + CString(u" - A story named aft"));
    Linked single;
    single.Add(1);
    single.Story()->SetText(CString(u"A story named after its first words, long ones"));
    // A frame on its own has a shorter description, so 26 characters of the story fit, against 17
    // in a chain.
    EXPECT_EQ(single.frames[0]->GetDescription(), LoadResString(1955) + CString(u" - A story named after its fi"));
}

// The name reads the story only as far as it needs, and is the start of
// the whole text up to its first paragraph end.
TEST(FrameChainTest, AStorysNameIsItsFirstParagraphCut)
{
    // The first text is empty and the fourth begins with a paragraph end, so both must give an
    // empty name at any limit. The last one has a first paragraph longer than 26 characters, which
    // brings the cut into play.
    const char16_t* const texts[] = {u"", u"Short", u"First\rSecond", u"\rSecond after an empty one",
                                     u"One long first paragraph that runs on\rand a second\rand a third"};
    for (const char16_t* text : texts) {
        Linked single;
        single.Add(1);
        single.Story()->SetText(CString(text));
        const QString whole = single.Story()->GetText().ToQString();
        for (const int characters : {0, 3, 5, 26, 1000}) {
            SCOPED_TRACE(QString::fromUtf16(text).toStdString() + " / " + std::to_string(characters));
            // The paragraph end set as "\r" comes back from GetText as "\n". The name stops there
            // or at the limit, whichever comes first: "First\rSecond" gives "Fir" for 3 characters
            // and "First" for 26.
            const qsizetype end = whole.indexOf(u'\n');
            const QString expected = whole.left(std::min<qsizetype>(end < 0 ? whole.size() : end, characters));
            EXPECT_EQ(GetStoryDisplayName(single.Story(), characters).ToQString(), expected);
        }
    }
    EXPECT_EQ(GetStoryDisplayName(nullptr, 26), CString());
}

TEST(FrameChainTest, AnHtmlFrameIsMarkedInItsStoryAndRefusesGraphicSettings)
{
    Linked chain;
    Frame* frame = chain.Add(1);
    EXPECT_TRUE(frame->CanRotate());
    EXPECT_FALSE(frame->CapabilityO());
    // Marks the frame and, through it, the story they share, as the two checks below show.
    frame->SetStoryProxyFlag(true);
    auto* story = dynamic_cast<CStoryProxy*>(frame->GetStory(0));
    ASSERT_TRUE(story);
    EXPECT_TRUE(story->IsHtmlFrame());
    EXPECT_TRUE(frame->IsHtmlFrame());
    EXPECT_FALSE(frame->CanCrop());
    EXPECT_FALSE(frame->ExportsAsGraphic());
    EXPECT_FALSE(frame->CanHaveLayerEffects());
    EXPECT_FALSE(frame->SuitsFixedGraphic());
    EXPECT_FALSE(frame->AcceptsStrokeSettings());
    EXPECT_FALSE(frame->CanRotate());
    EXPECT_FALSE(frame->CapabilityI());
    EXPECT_FALSE(frame->CanHaveLineStyle());
    EXPECT_FALSE(frame->CapabilityN());
    // CapabilityO goes the other way: false for a plain frame and true once it is marked.
    EXPECT_TRUE(frame->CapabilityO());
    EXPECT_EQ(frame->GetDescription(), LoadResString(1956));
    // A frame joining the chain copies its flag into the story again.
    auto* plain = chain.Add(1);
    // The flag in the story follows the frame that wrote it last, so a plain frame joining the
    // chain clears the mark that the first frame had set.
    EXPECT_FALSE(story->IsHtmlFrame());
    plain->SetStoryProxyFlag(true);
    EXPECT_TRUE(story->IsHtmlFrame());
}

TEST(FrameChainTest, AutoFitIsKeptInTheLayoutAndFitsOverflowingText)
{
    Linked chain;
    // Too low for four paragraphs, so the text overflows before any fitting is done.
    Frame* frame = chain.Add(1, CSize(150000, 24000));
    chain.Story()->SetText(Paragraphs(4));
    chain.layout->FullUpdate();
    EXPECT_TRUE(chain.layout->IsOverflowed());
    frame->SetTextAutoFit(Story::TextAutoFit::ShrinkOnOverflow);
    EXPECT_EQ(chain.layout->GetTextAutoFit(), Story::TextAutoFit::ShrinkOnOverflow);
    // Choosing the mode shrinks nothing by itself; the factor is still 1 until the next
    // FullUpdate.
    EXPECT_EQ(chain.layout->GetAutoFitFactor(), 1.0);
    EXPECT_EQ(frame->GetTextAutoFit(), int(Story::TextAutoFit::ShrinkOnOverflow));
    chain.layout->FullUpdate();
    EXPECT_FALSE(chain.layout->IsOverflowed());
    frame->SetTextAutoFit(Story::TextAutoFit::None);
    chain.layout->FullUpdate();
    // The overflow comes back once the mode is off, so the fitting left no lasting change in the
    // text.
    EXPECT_TRUE(chain.layout->IsOverflowed());
    // Without a layout the frame keeps the mode itself.
    Frame loose;
    loose.SetTextAutoFit(2);
    EXPECT_EQ(loose.GetTextAutoFit(), 2);
}

TEST(FrameChainTest, LockFramesKeepsFramesLocked)
{
    VCAttributesMgr attributes;
    ModelServices::SetAppAttributes(&attributes);
    Frame frame;
    EXPECT_FALSE(frame.IsLocked());
    attributes.Set(CString(u"Lock Frames"), true);
    EXPECT_TRUE(frame.IsLocked());
    // SetLocked returns the state before the call, here true because of the attribute. The frame's
    // own lock is now off, yet it still reports being locked while the attribute is set.
    EXPECT_TRUE(frame.SetLocked(false));
    EXPECT_TRUE(frame.IsLocked());
    attributes.Set(CString(u"Lock Frames"), false);
    EXPECT_FALSE(frame.IsLocked());
    EXPECT_FALSE(frame.SetLocked(true));
    EXPECT_TRUE(frame.IsLocked());
    // The services hold a pointer to a local object, so it is taken back before that object goes
    // out of scope.
    ModelServices::SetAppAttributes(nullptr);
}

TEST(FrameChainTest, ADisconnectedFrameLeavesItsChainAndComesBackInPlace)
{
    Linked chain;
    chain.Add(1);
    Frame* middle = chain.Add(1);
    chain.Add(1);
    DrawObject parent;
    parent.AppendChild(middle);
    // The record belongs to the caller and remembers both places of the frame, its parent in the
    // tree and its position in the chain.
    std::unique_ptr<TreeConnection> record(middle->Disconnect());
    ASSERT_TRUE(dynamic_cast<FrameConnection*>(record.get()));
    EXPECT_EQ(middle->GetParent(), nullptr);
    EXPECT_EQ(middle->GetFrameLayout(), nullptr);
    EXPECT_EQ(chain.layout->GetFrameCount(), 2);
    EXPECT_EQ(chain.layout->GetColumnCount(), 2);
    record->Reconnect();
    EXPECT_EQ(middle->GetParent(), &parent);
    // The frame must return between the other two and not at the end of the chain, or the text
    // would flow through the frames in another order.
    EXPECT_EQ(chain.layout->IndexOfFrame(middle), 1);
    EXPECT_EQ(LayoutIndexes(*middle), (std::vector<int>{1}));
    // parent is destroyed before chain, which still has the frame in its layout, so the frame is
    // taken out of the tree first.
    middle->Unlink();
}

TEST(FrameChainTest, AFrameGoesOutOfItsTreeWithItsChildrenStillOnIt)
{
    Linked chain;
    Frame* frame = chain.Add(1);
    DrawObject parent;
    parent.AppendChild(frame);
    auto* inside = new TestShape(VCRect(0, 0, 1000, 1000));
    frame->AppendChild(inside);
    std::unique_ptr<TreeConnection> record(frame->Disconnect());
    // The child is not taken out into a record of its own.
    EXPECT_EQ(frame->GetFirstChild(), inside);
    EXPECT_EQ(inside->GetParent(), frame);
    record->Reconnect();
    EXPECT_EQ(frame->GetParent(), &parent);
    EXPECT_EQ(frame->GetFirstChild(), inside);
    // Dropping the record after reconnecting must not affect the child, which stayed on the frame
    // throughout.
    record.reset();
    EXPECT_EQ(frame->GetFirstChild(), inside);
    frame->Unlink();
}

TEST(FrameChainTest, AnOverlappingObjectsWrapShapeReachesEveryColumn)
{
    Linked chain;
    Frame* frame = chain.Add(2, CSize(300000, 100000));
    frame->SetTransform(V2DLtGeneral(1, 0, 0, 1, 10000, 20000));
    TestShape other(VCRect(0, 0, 40000, 30000));
    other.SetTransform(V2DLtGeneral(1, 0, 0, 1, 60000, 30000));
    // No wrap style: nothing to avoid.
    frame->AddWrapShapeOf(&other, nullptr);
    EXPECT_TRUE(frame->GetWrapShapes().empty());
    other.SetWrapOutlineRect(CRect(1000, 1000, 1000, 1000), 2, 0);
    frame->AddWrapShapeOf(&other, nullptr);
    ASSERT_EQ(frame->GetWrapShapes().size(), 1u);
    // In the frame's coordinates.
    EXPECT_EQ(frame->GetWrapShapes()[0]->GetPolyPolygonBBox(), CRect(50000, 10000, 90000, 40000));
    EXPECT_EQ(frame->GetWrapShapes()[0]->GetBorders(), CRect(1000, 1000, 1000, 1000));
    // Far off the frame: left out.
    const CPoint away(1000000, 0);
    // The extra offset moves the shape 1000000 to the right, well past a frame 300000 wide, so the
    // count stays at one.
    frame->AddWrapShapeOf(&other, &away);
    EXPECT_EQ(frame->GetWrapShapes().size(), 1u);

    // Shapes gathered by the frame reach its columns only through this call.
    frame->UpdateColumnWrapShapes();
    for (const auto& column : frame->GetTextColumns())
        EXPECT_EQ(column->GetWrapShapes().size(), 1u);
    // Having shapes on the columns is not enough for a true answer; it takes one that is marked as
    // refused for HTML, as set next.
    EXPECT_FALSE(frame->HasColumnWrapShapes());
    frame->GetWrapShapes()[0]->SetIsHTMLRefused(true);
    EXPECT_TRUE(frame->HasColumnWrapShapes());
    frame->ResetWrapShapes(false);
    EXPECT_TRUE(frame->GetWrapShapes().empty());
    EXPECT_TRUE(frame->GetFirstColumn()->GetWrapShapes().empty());
    EXPECT_FALSE(frame->HasColumnWrapShapes());
}

TEST(FrameChainTest, HitsAndSelectionsFindTheFramesText)
{
    Linked chain;
    Frame* frame = chain.Add(1, CSize(300000, 100000));
    chain.Story()->SetText(CString(u"Hello there"));
    chain.layout->FullUpdate();
    EXPECT_TRUE(frame->HasText());
    // The point is just past the left edge of the fourth glyph and halfway down the first line, so
    // the hit is glyph 3, counting from zero.
    const Story::CLayPos hit = frame->HitTestText(CPoint(3 * kAdvance + 100, kLine / 2), false, 0, 0);
    ASSERT_TRUE(hit.HasPosition());
    EXPECT_EQ(hit.GetGlyph(), 3);
    std::unique_ptr<Story::CSelection> selection = chain.root.NewRootSelection();
    frame->AddTextToSelection(selection.get(), 0);
    // With 0 the selection stays as it was; with 2 the frame's text is added to it.
    EXPECT_FALSE(selection->Contains(chain.Story()->begin()));
    frame->AddTextToSelection(selection.get(), 2);
    EXPECT_TRUE(selection->Contains(chain.Story()->begin()));
}

namespace {
struct FrameCounter : VisitorObject
{
    int VisitFrame(Frame* frame) override
    {
        ++frames;
        // Hands the frame on to the base visitor, so counting does not change the result that
        // Accept returns.
        return VisitorObject::VisitFrame(frame);
    }
    int frames = 0;
};
} // namespace

TEST(FrameChainTest, VisitorsSeeTextFramesAsSuch)
{
    Frame frame;
    FrameCounter counter;
    EXPECT_EQ(frame.Accept(&counter), 0);
    EXPECT_EQ(counter.frames, 1);
    // A null visitor is not called; the frame answers 2 in place of the 0 above.
    EXPECT_EQ(frame.Accept(nullptr), 2);
}
