/*
 * Runs the story-related visitors over small hand-built layouts and documents and compares what
 * they collect, find, move or clear. The tests put text into frames or table cells, then either
 * hand an object to a visitor through Accept or start a walk with a call such as VisitDocument,
 * AddLayout or Collect. The footnote and selection tests call FullUpdate once the text is in
 * place, because their visitors work from the laid-out result. Chain frames that were put into a
 * layer or container are unlinked from it before the test deletes them.
 */
#include <vector>

#include <gtest/gtest.h>

#include "../tables/TableTestSupport.h"
#include "../text/FrameTestSupport.h"
#include "VisitTestDocument.h"
#include "model/Page.h"
#include "model/settings/Layout.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/visitors/HeaderFooterVisitor.h"
#include "model/visitors/HeaderFooterVisitorString.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/visitors/LayoutBBoxVisitor.h"
#include "model/visitors/links/ObjectHyperlinkVisitor.h"
#include "model/visitors/StoryFinder.h"
#include "model/visitors/TessaryBadGlyphVisitor.h"
#include "model/visitors/VisitStoryObjects.h"
#include "model/Hyperlink.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/table/CRange.h"

namespace {

using FrameTests::Linked;

// Counts every VisitStory call.
class CountingStoryVisitor : public StoryVisitor
{
public:
    // Returning 0 lets the walk go on, and nothing is filtered here, so a story reached by several
    // routes shows up several times in Seen.
    int VisitStory(Story::CStory* story) override
    {
        Seen.push_back(story);
        return 0;
    }
    // Kept in call order with repeats, unlike the inherited VisitedStories, which holds a shared
    // story once.
    std::vector<Story::CStory*> Seen;
};

// A footnote in the story; its body story.
Story::CStory* AddFootnote(Story::CStory& story, const char16_t* text)
{
    // The story must already hold text, since the mark goes in at position 1 and borrows the
    // attributes of glyph 0: "ab cd" becomes a, mark, b, space, c, d. The local pointer goes away
    // on return, so the body handed back relies on the inserted glyph to keep its note alive.
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(Story::Note::Footnote));
    note->GetBody()->SetText(CString(text));
    story.Insert(1, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(note.get()),
                                           story.GetState(0).GetAttsPtr())});
    return note->GetBody();
}

} // namespace

// The shared story is visited once through the visited set, then once more
// for each column of each frame.
TEST(StoryVisitorTest, TwoLinkedFramesVisitTheirStoryOnceAndEachColumn)
{
    Linked chain;
    Frame* first = chain.Add(1);
    Frame* second = chain.Add(2);
    chain.Story()->SetText(FrameTests::Paragraphs(3));
    CountingStoryVisitor visitor;
    EXPECT_EQ(first->Accept(&visitor), 0);
    EXPECT_EQ(second->Accept(&visitor), 0);
    // One call comes through the visited set, one from the single column of the first frame and
    // two from the columns of the second, which makes four.
    EXPECT_EQ(visitor.Seen, std::vector<Story::CStory*>(4, chain.Story()));
    EXPECT_EQ(visitor.VisitedStories.size(), 1u);
}

// The closing row and column of the grid hold no text of their own; a cell
// a merge breaks into is skipped only with the option.
TEST(StoryVisitorTest, TableCellsAreVisitedWithoutTheBoundaryCells)
{
    TableTests::PlacedTable placed(2, 3);
    CountingStoryVisitor counting;
    EXPECT_EQ(placed.object->Accept(&counting), 0);
    // Two rows of three columns give six text cells.
    EXPECT_EQ(counting.Seen.size(), 6u);
    EXPECT_EQ(counting.Seen.front(), placed.Cell(0, 0).GetStory());

    // The range runs from (0, 0) up to but not including column 2 and row 1, so it joins cells (0,
    // 0) and (1, 0). Cell (1, 0) is the one broken into, which leaves 6 - 1 = 5 stories when the
    // option is set.
    ASSERT_TRUE(placed.Table().SetRangeBreaks(Table::CRange(0, 0, 2, 1), true));
    struct Case
    {
        uint32_t options;
        size_t stories;
    } cases[] = {{0, 6}, {StoryFinder::SkipBrokenCells, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        StoryFinder finder(c.options);
        placed.object->Accept(&finder);
        EXPECT_EQ(finder.Stories.size(), c.stories);
        EXPECT_NE(finder.Find(placed.Cell(2, 1).GetStory()), finder.Stories.end());
        // Without the option the swallowed cell must still be found; with it, Find must give
        // end(). Cell (2, 1) lies outside the merge and is expected in both cases.
        EXPECT_EQ(finder.Find(placed.Cell(1, 0).GetStory()) != finder.Stories.end(), !c.options);
    }
}

// A footnote's story belongs to the frame of its note mark; option 1 keeps
// only that owner, and AddLayout without it also takes the note layouts.
TEST(StoryFinderTest, FinalOwnerRecordsTheSharedOwnerOnce)
{
    Linked chain;
    chain.Add(1, CSize(300000, 100000));
    Story::CStory* story = chain.Story();
    story->SetText(CString(u"ab cd"));
    Story::CStory* body = AddFootnote(*story, u"first note");
    // AddLayout below reads the layouts of the notes as well, so the layout has to be brought up
    // to date after the mark went in.
    chain.layout->FullUpdate();

    StoryFinder owners(StoryFinder::FinalOwner);
    // The note body goes first, so the entry in Stories can come only from looking up its owner.
    // The second call then meets a story already recorded and adds nothing.
    owners.VisitStory(body);
    owners.VisitStory(story);
    EXPECT_EQ(owners.Stories, std::vector<Story::CStory*>{story});

    StoryFinder all;
    all.AddLayout(chain.layout);
    // The frame's own story comes before the note body.
    EXPECT_EQ(all.Stories, (std::vector<Story::CStory*>{story, body}));
    StoryFinder top(StoryFinder::FinalOwner);
    top.AddLayout(chain.layout);
    EXPECT_EQ(top.Stories, std::vector<Story::CStory*>{story});
    // A null story gives begin(), not end(), so a comparison with end() does not single it out.
    EXPECT_EQ(all.Find(nullptr), all.Stories.begin());
}

// Containers are entered only with their option.
TEST(StoryFinderTest, ContainersAreEnteredOnlyWithTheirOption)
{
    Linked chain;
    struct Case
    {
        const char* kind;
        // A plain function pointer, so the lambdas below may not capture, and their casts make the
        // return types match.
        DrawObject* (*make)();
        uint32_t option;
    } cases[] = {
        {"warp", [] { return static_cast<DrawObject*>(new TestWarp("w")); }, StoryFinder::EnterWarp},
        {"3-D", [] { return static_cast<DrawObject*>(new TestThreeD("t")); }, StoryFinder::EnterThreeD},
        {"theme", [] { return static_cast<DrawObject*>(new TestThemeGraphicObject("g")); },
         StoryFinder::EnterThemeGraphics},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<DrawObject> box(c.make());
        Frame* frame = chain.Add(1);
        box->AppendChild(frame);
        // The box holds a single frame. With no options the walk stays outside and finds nothing;
        // with the option of its kind it finds that frame's one story.
        for (uint32_t options : {0u, c.option}) {
            StoryFinder finder(options);
            finder.Walk(box.get());
            EXPECT_EQ(finder.Stories.size(), options ? 1u : 0u);
        }
        // The frame leaves the box before it is deleted, because the box lives until the end of
        // this pass and must not keep a dead child.
        frame->Unlink();
        delete frame;
    }
}

TEST(VisitStoryObjectsTest, ANoteStoryFindsTheFrameOfItsMarkAndStops)
{
    Linked chain;
    Linked other;
    VisitTestDocument doc;
    Spread* spread = doc.AddPageSpread();
    Layer* layer = spread->GetNextLayer();
    // This frame has a story of its own and is met first, so the finder has to pass over a frame
    // that does not match.
    Frame* before = other.Add(1);
    other.Story()->SetText(CString(u"other"));
    Frame* frame = chain.Add(1, CSize(300000, 100000));
    chain.Story()->SetText(CString(u"ab cd"));
    Story::CStory* body = AddFootnote(*chain.Story(), u"note");
    chain.layout->FullUpdate();
    layer->AddObject(before, true);
    layer->AddObject(frame, true);
    // A second frame of the same chain stands later in the layer. A finder that went on after its
    // first match would end up with this one.
    Frame* after = chain.Add(1);
    layer->AddObject(after, true);

    VisitStoryObjects finder(body);
    // 2 is the answer that stops a walk, and VisitDocument hands it up. A search that finds
    // nothing runs to the end and gives 0, as the null story below shows.
    EXPECT_EQ(finder.VisitDocument(&doc), 2);
    EXPECT_EQ(finder.FoundObject, frame) << "the first frame of the chain, not the later one";

    VisitStoryObjects missing(nullptr);
    EXPECT_EQ(missing.VisitDocument(&doc), 0);
    EXPECT_EQ(missing.FoundObject, nullptr);
    // The document and its layer are still alive here, so the frames are taken out of the layer
    // before any of them is deleted.
    for (Frame* placed : {before, frame, after})
        placed->Unlink();
    for (Frame* placed : {before, frame, after})
        delete placed;
}

TEST(VisitStoryObjectsTest, ATableIsFoundByAnyOfItsCells)
{
    TableTests::PlacedTable placed(2, 2);
    // Neither cell is the first one, so a search that looked at cell (0, 0) alone would fail.
    for (auto [x, y] : {std::pair{0, 1}, std::pair{1, 1}}) {
        VisitStoryObjects finder(placed.Cell(x, y).GetStory());
        EXPECT_EQ(placed.object->Accept(&finder), 2);
        EXPECT_EQ(finder.FoundObject, placed.object);
    }
}

// Only exact labels count; the i-th header goes to page i, so a second
// header on a one-page master stays where it is.
TEST(HeaderFooterVisitorTest, FramesLabelledExactlyAreFittedToTheirPageMargins)
{
    Linked chain;
    VisitTestDocument doc;
    Spread* master = doc.AddMasterSpread();
    auto* page = new Page(CRect(0, 0, 600000, 800000));
    Layout layout;
    layout.SetMargins(CRect(36000, 48000, 40000, 52000));
    page->SetLayout(layout);
    master->InsertPage(page, nullptr, -1);
    Layer* layer = master->GetNextLayer();
    // The expected boxes are built from the rectangle the page reports. The check that its left
    // edge is above zero makes sure the layout's margins have taken effect.
    const CRect margins = master->GetPage(0)->GetMarginRect();
    ASSERT_LT(0, margins.left);

    struct Case
    {
        const char16_t* label;
        CRect expected; // empty: left alone
    };
    // The start box is 100000 wide and 30000 high. Fitting keeps the height and stretches the
    // width to the margins, so a header ends at the top margin and a footer begins at the bottom
    // one.
    const CRect start(10000, 300000, 110000, 330000);
    const std::vector<Case> cases = {
        {u"Header", CRect(margins.left, margins.top - 30000, margins.right, margins.top)},
        {u"Footer", CRect(margins.left, margins.bottom, margins.right, margins.bottom + 30000)},
        {u"header", CRect()},
        {u"Header", CRect()},
    };
    std::vector<Frame*> frames;
    for (const Case& c : cases) {
        Frame* frame = chain.Add(1, start.Size());
        // Maps the frame's current box onto the start box; the check after it confirms that all
        // frames begin at the same place.
        frame->ApplyTransform(V2DLtGeneral(start, frame->GetWorldBBox()), 0);
        ASSERT_EQ(frame->GetWorldBBox(), start);
        frame->SetLabel(CString(c.label));
        layer->AddObject(frame, true);
        frames.push_back(frame);
    }

    HeaderFooterVisitor visitor;
    visitor.VisitMasterSpread(master);
    // The visit just sorts frames by label, and FitToPages moves them afterwards. Both "Header"
    // frames are collected although the master has one page, while "header" is in neither list.
    EXPECT_EQ(visitor.Headers.size(), 2u);
    EXPECT_EQ(visitor.Footers.size(), 1u);
    visitor.FitToPages();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i]->GetWorldBBox(), cases[i].expected.IsRectNull() ? start : cases[i].expected);
    }
    for (Frame* frame : frames)
        frame->Unlink();
    for (Frame* frame : frames)
        delete frame;
}

TEST(TessaryBadGlyphVisitorTest, TheFlagIsClearedOverTheWholeStory)
{
    Linked chain;
    chain.Add(1);
    Story::CStory* story = chain.Story();
    story->SetText(CString(u"one\ntwo"));
    Story::CGlyphAttsDelta set;
    set.Add(Story::GlyphBool::OpticalJustification, true);
    story->ApplyDelta(set);
    // Makes sure the flag really reached the second paragraph; without this the checks after the
    // visit could pass on text that never had it.
    ASSERT_TRUE((*story->GetParagraph(1))[2].GetAtts()->Get(Story::GlyphBool::OpticalJustification));

    TessaryBadGlyphVisitor visitor;
    EXPECT_EQ(visitor.VisitStory(story), 0);
    for (int p = 0; p < story->GetParagraphCount(); ++p)
        for (int g = 0; g < story->GetParagraph(p)->size(); ++g)
            EXPECT_FALSE(
                (*story->GetParagraph(p))[g].GetAtts()->Get(Story::GlyphBool::OpticalJustification));
}

// Containers count as objects; what they hold is not entered.
TEST(ObjectHyperlinkVisitorTest, LinkedObjectsAreListedButContainersAreNotEntered)
{
    VisitTestDocument doc;
    Layer* layer = doc.AddPageSpread()->GetNextLayer();
    auto* linked = new NamedObject("linked");
    linked->SetHyperlink(new Hyperlink);
    auto* plain = new NamedObject("plain");
    auto* box = new TestThreeD("box");
    box->SetHyperlink(new Hyperlink);
    auto* inside = new NamedObject("inside");
    // The inner object has a link too, so its absence from the result shows that the box was not
    // entered.
    inside->SetHyperlink(new Hyperlink);
    box->AppendChild(inside);
    layer->AddObject(linked, true);
    layer->AddObject(plain, true);
    layer->AddObject(box, true);

    ObjectHyperlinkVisitor visitor;
    // An unlinked object is put in beforehand to show that Collect starts the list afresh: it must
    // be gone from the two results.
    visitor.Objects.Add(plain);
    visitor.Collect(&doc);
    ASSERT_EQ(visitor.Objects.GetSize(), 2);
    EXPECT_EQ(visitor.Objects[0], linked);
    EXPECT_EQ(visitor.Objects[1], box);
}

// A header's text for its dialog: the page-number field by name, the end
// of the range left out.
TEST(HeaderFooterVisitorStringTest, APageNumberFieldReadsAsItsName)
{
    Linked chain;
    chain.Add(1);
    Story::CStory* story = chain.Story();
    story->SetText(CString(u"Page  of"));
    // The text has two spaces, and position 5 lies between them, so the field ends up with a space
    // on either side.
    story->Insert(5, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new GlyphFieldPageNumber),
                                            story->GetState(0).GetAttsPtr())});
    HeaderFooterVisitorString visitor;
    // The size counts a closing glyph after the visible text, so ending at size() - 1 still yields
    // the whole of " of".
    HeaderFooterVisitorString::VisitGlyphRange(visitor, story->ToLogPos(0), story->ToLogPos(story->size() - 1));
    EXPECT_EQ(visitor.Text, CString(u"Page <Page Number> of"));
    HeaderFooterVisitorString part;
    // Positions 2, 3 and 4 hold g, e and a space. Position 5 is the field itself, and as the end
    // of the range it stays out.
    HeaderFooterVisitorString::VisitGlyphRange(part, story->ToLogPos(2), story->ToLogPos(5));
    EXPECT_EQ(part.Text, CString(u"ge "));
}

TEST(LayoutBBoxVisitorTest, TheBoxCoversTheSelectedGlyphsOnEveryLine)
{
    Linked chain;
    // The frame is ten glyphs wide, so "aaaa bbbb " fills the first line and "cccc" goes to the
    // second.
    chain.Add(1, CSize(10 * FrameTests::kAdvance, 60000));
    Story::CStory* story = chain.Story();
    story->SetText(CString(u"aaaa bbbb cccc"));
    chain.layout->FullUpdate();
    Story::CSelection selection(&chain.root, false);
    // Glyphs 1 and 2 are selected, which gives a box two advances wide and one line high.
    selection.SetRange(story->ToLogPos(1), story->ToLogPos(3));
    Story::LayoutBBoxVisitor one;
    one.VisitSelection(selection, *chain.layout);
    EXPECT_EQ(one.GetBBox().Width(), 2 * FrameTests::kAdvance);
    EXPECT_EQ(one.GetBBox().Height(), FrameTests::kLine);

    // This range takes in glyphs 10 and 11, the first two on the second line. The selection starts
    // one advance in on the first line, but the second line starts at 0, so the joint box does
    // too.
    selection.SetRange(story->ToLogPos(1), story->ToLogPos(12));
    Story::LayoutBBoxVisitor two;
    two.VisitSelection(selection, *chain.layout);
    EXPECT_EQ(two.GetBBox().Height(), 2 * FrameTests::kLine);
    EXPECT_EQ(two.GetBBox().left, 0);
}
