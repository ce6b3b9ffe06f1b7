/*
 * Exercises the anchors and bookmarks that text can carry, and the commands that insert fields, on
 * small documents built in memory. TextDocument supplies three visible frames and a hidden one,
 * and its helpers plant anchor glyphs in stories and bookmarks in the manager. The anchor tests
 * walk the document, a frame or a text range with a visitor and compare what it collected. The
 * command tests apply a command, then undo and redo it, and compare bookmark names, story text or
 * whole document dumps. A dump is taken before the command runs, since undo is judged against it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/pages/DeleteBookmarkCmd.h"
#include "commands/text/InsertDateTimeGlyphCmd.h"
#include "commands/text/InsertDateTimeTextCmd.h"
#include "commands/text/InsertDocInfoGlyphCmd.h"
#include "commands/text/InsertDocInfoTextCmd.h"
#include "commands/text/InsertPageNumberGlyphCmd.h"
#include "commands/text/InsertUserDetailsGlyphCmd.h"
#include "commands/text/InsertWebPageInfoGlyphCmd.h"
#include "commands/text/InsertWebPageInfoTextCmd.h"
#include "commands/text/InsertWizardStringGlyphCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/fields/GlyphFieldDocInfo.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "model/visitors/BookmarkVisitor.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// Frames after the fixture's object "A": "F1" and "F2" share one chained
// story, "F3" has its own; "FN" stands on the non-printing layer.
struct TextDocument
{
    TextDocument()
    {
        // `a` moves along with each insertion, so the frames end up as siblings in the order A,
        // F1, F2, F3. The walk order that the anchor test expects rests on this.
        DrawObject* a = fixture.Find(u"A");
        FrameLayout* chain = nullptr;
        const char16_t* labels[] = {u"F1", u"F2", u"F3"};
        for (int i = 0; i < 3; ++i) {
            // On the first pass `chain` is still null, so F1 starts a story of its own. F2 is then
            // given F1's layout and joins that story, while F3 is passed null and gets a separate
            // one.
            Frame* frame = MakeFrame(labels[i], i == 2 ? nullptr : chain);
            if (i == 0)
                chain = frame->GetFrameLayout();
            a->InsertAfter(frame);
            a = frame;
            frames[i] = frame;
        }
        // Text set on F1 is the text of the whole chain, so F2 needs no call of its own.
        // GetStory(0) of F1 is where the tests look for it.
        frames[0]->SetText(CString(u"chained story"));
        frames[2]->SetText(CString(u"own story"));
        hidden = MakeFrame(u"FN", nullptr);
        fixture.Find(u"N")->InsertAfter(hidden);
        hidden->SetText(CString(u"notes"));
    }
    // Returns a frame that is not in any tree yet; the constructor inserts it. A null `chain`
    // gives the frame its own story, otherwise it continues the story of that layout.
    Frame* MakeFrame(const char16_t* label, FrameLayout* chain)
    {
        auto* frame = new Frame;
        frame->SetLabel(label);
        frame->SetSize(CSize(200000, 100000));
        // The story layout has to be attached before the font provider is set, because
        // GetFrameLayout() is dereferenced two lines further on.
        frame->AttachStoryLayout(&Doc().GetTextRoot(), chain);
        frame->SetColumnCount(1);
        // The layout is handed the address of the `fonts` member, so `fonts` must stay alive for
        // as long as the frames do.
        frame->GetFrameLayout()->SetFontProvider(&fonts);
        return frame;
    }
    DornelDoc& Doc() { return fixture.GetDocument(); }
    // An anchor glyph before the offset of the frame's story.
    void AddAnchor(Frame* frame, int offset, const char16_t* name, int id)
    {
        // Offsets count glyphs, and anchors already planted count too. An anchor put at 7 moves to
        // 8 when another is later inserted at 0, so tests that insert out of order must work out
        // the final places.
        Story::CStory* story = frame->GetStory(0);
        // The anchor takes the attributes of the glyph now standing at `offset`, read before the
        // insertion shifts it. The offset must therefore name an existing state of the story.
        story->Insert(offset, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphAnchor(name, id)),
                                                     Kernel::CPtr<const Story::CGlyphAtts>(story->GetState(offset).GetAtts()))});
    }
    Bookmark* AddBookmark(const char16_t* name, const char16_t* anchor)
    {
        // A null `anchor` makes a bookmark that links to a URL instead, which gives the tests an
        // entry that no anchor name may match.
        auto* bookmark = new Bookmark(CString(name));
        if (anchor)
            bookmark->GetLink().SetAnchor(CString(anchor));
        else
            bookmark->GetLink().SetURL(CString(u"http://example.com/"));
        // Finds the last top-level bookmark so that the new one is appended and the names keep the
        // order of the calls. With an empty manager `last` stays null, and the bookmark becomes
        // the first one. The final argument false places it beside `last`; true would place it
        // underneath.
        BookmarkManager& manager = Doc().GetBookmarkManager();
        Tree* last = manager.GetFirstChild();
        while (last && last->GetNextSibling())
            last = last->GetNextSibling();
        manager.PlaceBookmark(bookmark, static_cast<Bookmark*>(last), false);
        return bookmark;
    }
    std::vector<std::string> BookmarkNames()
    {
        // Follows siblings from the first child, so just the top level is listed. A bookmark
        // placed under another one does not appear here.
        std::vector<std::string> names;
        for (Tree* node = Doc().GetBookmarkManager().GetFirstChild(); node; node = node->GetNextSibling())
            names.push_back(static_cast<Bookmark*>(node)->GetName().ToQString().toStdString());
        return names;
    }

    // Declared before `fixture` on purpose of lifetime: members are destroyed in reverse order, so
    // the document and its frames go first and their layouts never outlive the provider they point
    // to.
    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    Frame* frames[3] = {};
    Frame* hidden = nullptr;
};

std::string Name(const Story::CGlyphAnchor* anchor)
{
    return anchor->GetAnchorName().ToQString().toStdString();
}

} // namespace

// The walk visits frames in tree order and reports each story's anchors in text order. The
// expected rows also fix the positions, which shows that glyph offsets are reported as they stand
// after all insertions.
TEST(GlyphAnchorVisitorTest, ADocumentWalkListsEachStoryOnceInWalkAndTextOrder)
{
    TextDocument doc;
    // Inserted at 7, but expected at 8 below, because the next call puts "one" at 0 of the same
    // story and pushes it along by one glyph.
    doc.AddAnchor(doc.frames[0], 7, u"two", 2);
    doc.AddAnchor(doc.frames[0], 0, u"one", 1);
    doc.AddAnchor(doc.frames[2], 3, u"one", 3);
    doc.AddAnchor(doc.hidden, 0, u"hidden", 4);

    GlyphAnchorVisitor visitor;
    visitor.VisitDocument(&doc.Doc());
    // F2 shows F1's story and adds nothing; the non-printing layer is not walked.
    struct Row
    {
        std::string name;
        Story::CStory* story;
        int glyph;
    };
    const std::vector<Row> expected = {{"one", doc.frames[0]->GetStory(0), 0},
                                       {"two", doc.frames[0]->GetStory(0), 8},
                                       {"one", doc.frames[2]->GetStory(0), 3}};
    ASSERT_EQ(visitor.GetCount(), int(expected.size()));
    for (int i = 0; i < visitor.GetCount(); ++i) {
        const Story::CGlyphAnchor* anchor = nullptr;
        Story::CLogPos position;
        // Starts as true so that the EXPECT_FALSE below can pass only if GetAnchor has written to
        // it.
        bool inMerge = true;
        ASSERT_TRUE(visitor.GetAnchor(i, anchor, &position, &inMerge));
        EXPECT_EQ(Name(anchor), expected[i].name) << i;
        EXPECT_EQ(position, Story::CLogPos(expected[i].story, 0, expected[i].glyph)) << i;
        EXPECT_FALSE(inMerge);
    }
    const Story::CGlyphAnchor* anchor = nullptr;
    // Valid indices run from 0 to GetCount() - 1; the count itself and -1 are refused by the
    // return value.
    EXPECT_FALSE(visitor.GetAnchor(visitor.GetCount(), anchor));
    EXPECT_FALSE(visitor.GetAnchor(-1, anchor));

    // Names compare exactly; a continued search finds the second "one".
    EXPECT_TRUE(visitor.HasAnchorName(CString(u"two")));
    EXPECT_FALSE(visitor.HasAnchorName(CString(u"Two")));
    EXPECT_FALSE(visitor.HasAnchorName(CString(u"hidden")));
    Story::CLogPos position;
    // The last argument tells a new search (false) from a continued one (true). The three calls in
    // a row give the anchor with id 1, then the one with id 3 in F3's story, then no match.
    ASSERT_TRUE(visitor.FindAnchor(CString(u"one"), anchor, &position, false));
    EXPECT_EQ(anchor->GetAnchorID(), 1);
    ASSERT_TRUE(visitor.FindAnchor(CString(u"one"), anchor, &position, true));
    EXPECT_EQ(anchor->GetAnchorID(), 3);
    EXPECT_EQ(position.GetStory(), doc.frames[2]->GetStory(0));
    EXPECT_FALSE(visitor.FindAnchor(CString(u"one"), anchor, &position, true));
    ASSERT_TRUE(visitor.FindAnchorById(2, anchor, nullptr, nullptr));
    EXPECT_EQ(Name(anchor), "two");
    // The last argument is the anchor to search on from. Here it is "two", and the anchor with id
    // 1 lies before it, so nothing is found although the id exists.
    EXPECT_FALSE(visitor.FindAnchorById(1, anchor, nullptr, anchor));

    // A range finds what lies in it, on any layer.
    GlyphAnchorVisitor range;
    Story::CStory* hiddenStory = doc.hidden->GetStory(0);
    // The document walk above left out this story, but a range names its story directly, and the
    // anchor at 0 lies within 0 to 2.
    range.CollectRange(hiddenStory->ToLogPos(0), hiddenStory->ToLogPos(2));
    ASSERT_EQ(range.GetCount(), 1);
    ASSERT_TRUE(range.GetAnchor(0, anchor));
    EXPECT_EQ(Name(anchor), "hidden");
}

TEST(GlyphAnchorVisitorTest, DeletingTheAnchorsLeavesTheTextAround)
{
    TextDocument doc;
    // After the three insertions the anchors stand at 0, 5 and 6: "b" goes in at 4 and is moved to
    // 5 by "a", and "c" lands directly behind it. Deletion is thus tried at the start of the text
    // and on two neighbours, where removing one shifts the other.
    doc.AddAnchor(doc.frames[0], 4, u"b", 2);
    doc.AddAnchor(doc.frames[0], 0, u"a", 1);
    doc.AddAnchor(doc.frames[0], 6, u"c", 3);
    Story::CStory* story = doc.frames[0]->GetStory(0);
    // Taken with the anchors in place, so the size after the deletion must be smaller by exactly
    // three.
    const int before = story->size();

    GlyphAnchorVisitor visitor;
    doc.frames[0]->Accept(&visitor);
    ASSERT_EQ(visitor.GetCount(), 3);
    visitor.DeleteAnchors();
    EXPECT_EQ(visitor.GetCount(), 0);
    EXPECT_EQ(story->size(), before - 3);
    EXPECT_EQ(story->GetText(), CString(u"chained story"));
    // A fresh visitor reads the story again, since the first one's zero count could also come from
    // a list that was merely emptied.
    GlyphAnchorVisitor again;
    doc.frames[0]->Accept(&again);
    EXPECT_EQ(again.GetCount(), 0);
}

// One call clears two things: the name held by the frame object and the anchor glyphs within its
// story. The anchor in F1 has to survive, which shows that the clearing stops at the frame's own
// text.
TEST(TextObjectAnchorsTest, ClearAnchorNameRemovesTheObjectsNameAndTheAnchorsInItsText)
{
    TextDocument doc;
    Frame* frame = doc.frames[2];
    frame->SetAnchorName(CString(u"Top"));
    doc.AddAnchor(frame, 0, u"first", 1);
    doc.AddAnchor(frame, 5, u"second", 2);
    doc.AddAnchor(doc.frames[0], 0, u"elsewhere", 3);

    frame->ClearAnchorName();
    EXPECT_TRUE(frame->GetAnchorName().IsEmpty());
    EXPECT_EQ(frame->GetText(), CString(u"own story"));
    GlyphAnchorVisitor left;
    left.VisitDocument(&doc.Doc());
    ASSERT_EQ(left.GetCount(), 1);
    const Story::CGlyphAnchor* anchor = nullptr;
    ASSERT_TRUE(left.GetAnchor(0, anchor));
    EXPECT_EQ(Name(anchor), "elsewhere");
}

// The final argument of DeleteTextBookmarks chooses between asking (true) and doing (false).
// Asking returns whether there is something to delete and leaves the command list and the
// bookmarks as they were. Doing removes the bookmarks at once and appends one command for each.
TEST(TextObjectAnchorsTest, DeleteTextBookmarksFindsTestsAndDeletesEachBookmarkOnce)
{
    TextDocument doc;
    Frame* frame = doc.frames[0];
    doc.AddAnchor(frame, 0, u"x", 1);
    doc.AddAnchor(frame, 3, u"x", 2);
    doc.AddAnchor(frame, 6, u"z", 3);
    doc.AddBookmark(u"first x", u"x");
    doc.AddBookmark(u"elsewhere", u"y");
    doc.AddBookmark(u"web", nullptr);
    doc.AddBookmark(u"second x", u"x");
    const std::vector<std::string> all = {"first x", "elsewhere", "web", "second x"};
    const std::string dump = DocumentDump::DumpDocument(doc.Doc());

    std::vector<Kernel::CPtr<VCCmd>> commands;
    {
        BookmarkVisitor bookmarks;
        bookmarks.VisitDocument(&doc.Doc());
        EXPECT_TRUE(frame->DeleteTextBookmarks(bookmarks, commands, true));
        EXPECT_TRUE(commands.empty());
        EXPECT_EQ(doc.BookmarkNames(), all);
        // A story without bookmarked anchors.
        EXPECT_FALSE(doc.frames[2]->DeleteTextBookmarks(bookmarks, commands, true));
        EXPECT_FALSE(doc.frames[2]->DeleteTextBookmarks(bookmarks, commands, false));
        EXPECT_TRUE(commands.empty());
    }
    {
        // Two anchors named "x" and two bookmarks to it: two commands.
        BookmarkVisitor bookmarks;
        // Collected again with a new visitor, as one that has already walked a document does not
        // walk it a second time.
        bookmarks.VisitDocument(&doc.Doc());
        EXPECT_TRUE(frame->DeleteTextBookmarks(bookmarks, commands, false));
    }
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0]->GetDescription(100), LoadResString(1536));
    // Both bookmarks to "x" are gone already, without any transaction: the commands in the list
    // have been carried out and are there for undo. Anchor "z" has no bookmark and adds no
    // command.
    EXPECT_EQ(doc.BookmarkNames(), (std::vector<std::string>{"elsewhere", "web"}));
    // The text keeps its anchors.
    GlyphAnchorVisitor anchors;
    frame->Accept(&anchors);
    EXPECT_EQ(anchors.GetCount(), 3);

    // Undone last to first, so that each bookmark returns to the tree in the state its command
    // left behind. The dump then has to equal the one taken at the start.
    for (auto it = commands.rbegin(); it != commands.rend(); ++it)
        (*it)->Undo();
    EXPECT_EQ(doc.BookmarkNames(), all);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, dump, DocumentDump::DumpDocument(doc.Doc()));
    for (auto& command : commands)
        command->Redo();
    EXPECT_EQ(doc.BookmarkNames(), (std::vector<std::string>{"elsewhere", "web"}));
    // The commands own the bookmarks they took out.
    commands.clear();
}

TEST(TextObjectAnchorsTest, DeleteTextBookmarksWithoutADocumentFindsNothing)
{
    TextDocument doc;
    Frame* frame = doc.frames[2];
    doc.AddAnchor(frame, 0, u"x", 1);
    doc.AddBookmark(u"x", u"x");
    BookmarkVisitor bookmarks;
    bookmarks.VisitDocument(&doc.Doc());
    ASSERT_EQ(bookmarks.Bookmarks.size(), 1u);
    // A second walk of the same visitor stops at once.
    EXPECT_EQ(bookmarks.VisitDocument(&doc.Doc()), 2);
    // The repeated walk must not add the bookmark a second time.
    EXPECT_EQ(bookmarks.Bookmarks.size(), 1u);

    // Remembered because an unlinked frame no longer knows its place; the last line of the test
    // uses it to put the frame back into the tree.
    Tree* previous = frame->GetPreviousSibling();
    frame->Unlink();
    std::vector<Kernel::CPtr<VCCmd>> commands;
    // The anchor and a matching bookmark both exist, yet outside the document the answer is false
    // in either mode, and no command is made.
    EXPECT_FALSE(frame->DeleteTextBookmarks(bookmarks, commands, true));
    EXPECT_FALSE(frame->DeleteTextBookmarks(bookmarks, commands, false));
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(doc.BookmarkNames(), std::vector<std::string>{"x"});
    previous->InsertAfter(frame);
}

// The command acts on a whole branch: "sub" stays the child of `b` while `b` is out of the tree,
// and undo returns `b` between "a" and "c", not at the end.
TEST(DeleteBookmarkCmdTest, TakesTheBookmarkWithItsEntriesOutAndPutsItBackInPlace)
{
    TextDocument doc;
    doc.AddBookmark(u"a", u"x");
    Bookmark* b = doc.AddBookmark(u"b", u"y");
    doc.AddBookmark(u"c", u"z");
    auto* sub = new Bookmark(CString(u"sub"));
    doc.Doc().GetBookmarkManager().PlaceBookmark(sub, b, true);

    Kernel::CPtr<DeleteBookmarkCmd> command(new DeleteBookmarkCmd(&doc.Doc(), b, false));
    EXPECT_EQ(command->GetDescription(100), LoadResString(1536));
    {
        CmdTransaction transaction(&doc.Doc(), CString());
        transaction.DoDocumentCmd(command);
    }
    EXPECT_EQ(doc.BookmarkNames(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(b->GetFirstChild(), sub);
    VCCmdStack* stack = doc.Doc().GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(doc.BookmarkNames(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(b->GetFirstChild(), sub);
    ASSERT_TRUE(stack->Redo());
    EXPECT_EQ(doc.BookmarkNames(), (std::vector<std::string>{"a", "c"}));
    // Out of the tree, the bookmark and its entries go with the command.
    command = nullptr;
    // The local pointer and the stack both hold the command, so both have to let go before it is
    // destroyed together with the bookmark it took out.
    stack->Clear();

    EXPECT_THROW(DeleteBookmarkCmd(&doc.Doc(), nullptr, false), std::invalid_argument);
}

// The collected order is depth first, a parent before its entries: a, web, b, sub. Matching is
// exact in case, so "x" leads from `a` past `web` and `b` (linked to "X") to `sub`, and from `sub`
// to null. The URL of a web bookmark does not count as an anchor name.
TEST(BookmarkVisitorTest, FindNextFollowsTheAnchorLinksInTreeOrder)
{
    TextDocument doc;
    Bookmark* a = doc.AddBookmark(u"a", u"x");
    Bookmark* web = doc.AddBookmark(u"web", nullptr);
    Bookmark* b = doc.AddBookmark(u"b", u"X");
    auto* sub = new Bookmark(CString(u"sub"));
    sub->GetLink().SetAnchor(CString(u"x"));
    doc.Doc().GetBookmarkManager().PlaceBookmark(sub, b, true);

    BookmarkVisitor every;
    every.VisitDocument(&doc.Doc());
    EXPECT_EQ(every.Bookmarks, (std::vector<Bookmark*>{a, web, b, sub}));
    BookmarkVisitor anchorsOnly(Hyperlink::Anchor);
    anchorsOnly.VisitDocument(&doc.Doc());
    EXPECT_EQ(anchorsOnly.Bookmarks, (std::vector<Bookmark*>{a, b, sub}));

    EXPECT_EQ(every.FindNext(CString(u"x"), nullptr), a);
    EXPECT_EQ(every.FindNext(CString(u"x"), a), sub);
    EXPECT_EQ(every.FindNext(CString(u"x"), sub), nullptr);
    EXPECT_EQ(every.FindNext(CString(u"X"), nullptr), b);
    EXPECT_EQ(every.FindByAnchorName(CString(u"x"), nullptr, a), sub);
    EXPECT_EQ(every.FindNext(CString(u"http://example.com/"), nullptr), nullptr);
}

namespace {

// One row of the insertion table. `make` builds a new command on each call, because every case
// runs in a document of its own and a command carries its undo state.
struct FieldCase
{
    const char* name;
    std::function<VCCmd*()> make;
    UINT description;
    // Says which loader gives the expected description. Where it is set, the text must no longer
    // contain the "%=" marker.
    bool placeholders;
    // The class of the glyph put in the text; none for plain text.
    const char* glyphClass;
};

} // namespace

TEST(FieldInsertCmdsTest, EachInsertUndoesAndRedoesThroughTheDocumentStack)
{
    const std::vector<FieldCase> cases = {
        {"date field", [] { return new InsertDateTimeGlyphCmd(new GlyphFieldDateTime(101)); }, 3506, false,
         "GlyphFieldDateTime"},
        {"date text", [] { return new InsertDateTimeTextCmd(CString(u"27 December 2026")); }, 3507, false, nullptr},
        {"site field", [] { return new InsertDocInfoGlyphCmd(new GlyphFieldDocInfo(2)); }, 3508, true,
         "GlyphFieldDocInfo"},
        {"site text", [] { return new InsertDocInfoTextCmd(CString(u"Author")); }, 3509, true, nullptr},
        {"page number", [] { return new InsertPageNumberGlyphCmd(new GlyphFieldPageNumber); }, 3515, false,
         "GlyphFieldPageNumber"},
        {"user details",
         [] {
             Kernel::CPtr<GlyphFieldUserDetails> field(new GlyphFieldUserDetails(10));
             field->SetPrefix(CString(u"("));
             field->SetPostfix(CString(u")"));
             return new InsertUserDetailsGlyphCmd(field);
         },
         3517, false, "GlyphFieldUserDetails"},
        {"page field", [] { return new InsertWebPageInfoGlyphCmd(new GlyphFieldWebPageInfo(2)); }, 3519, true,
         "GlyphFieldWebPageInfo"},
        {"page text", [] { return new InsertWebPageInfoTextCmd(CString(u"Home")); }, 3520, true, nullptr},
        {"wizard string",
         [] {
             Kernel::CPtr<GlyphFieldWizardString> field(new GlyphFieldWizardString(CString(u"[e]Mail"), CString(u"me@example.com")));
             field->SetPrefix(CString(u"<"));
             return new InsertWizardStringGlyphCmd(field);
         },
         1629, false, "GlyphFieldWizardString"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextDocument doc;
        Story::CStory* story = doc.frames[2]->GetStory(0);
        const CString text = story->GetText();
        const int size = story->size();
        Story::CSelection selection(&doc.Doc().GetTextRoot());
        // Offset 4 lies between "own " and "story", so a field glyph inserted at the caret is
        // found afterwards at state 4.
        selection.SetCaret(story->ToLogPos(4));

        Kernel::CPtr<VCCmd> command(c.make());
        const CString description = c.placeholders ? LoadResStringWithPlaceholders(c.description)
                                                   : LoadResString(c.description);
        EXPECT_EQ(command->GetDescription(100), description);
        EXPECT_FALSE(description.IsEmpty());
        if (c.placeholders) {
            EXPECT_EQ(description.Find(CString(u"%=")), -1);
        }

        // Taken outside the transaction, so undo is compared with the document before the step and
        // redo with the document after it.
        const std::string before = DocumentDump::DumpDocument(doc.Doc());
        {
            CmdTransaction transaction(&doc.Doc(), CString(u"Insert"));
            transaction.DoCmd(command, &selection);
        }
        const std::string after = DocumentDump::DumpDocument(doc.Doc());
        EXPECT_NE(before, after);
        if (c.glyphClass) {
            // A field is a single glyph whatever text it shows, so the story grows by one. Plain
            // text can be of any length and is checked by its content.
            ASSERT_EQ(story->size(), size + 1);
            EXPECT_STREQ(story->GetState(4).GetGlyph()->GetRuntimeClass()->m_lpszClassName, c.glyphClass);
        } else {
            EXPECT_NE(story->GetText(), text);
        }
        VCCmdStack* stack = doc.Doc().GetCmdStack();
        ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc.Doc()));
        EXPECT_EQ(story->size(), size);
        ASSERT_TRUE(stack->Redo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(doc.Doc()));
    }
}

TEST(FieldInsertCmdsTest, PlainTextInsertionsAreUndoneOneAtATime)
{
    TextDocument doc;
    Story::CStory* story = doc.frames[2]->GetStory(0);
    Story::CSelection selection(&doc.Doc().GetTextRoot());
    selection.SetCaret(story->ToLogPos(0));
    // Each call opens and closes its own transaction, which is what makes the steps separate
    // candidates for merging on the stack. The shared selection carries the caret forward, so the
    // letters come out in the order ABCD.
    auto run = [&](VCCmd* command) {
        CmdTransaction transaction(&doc.Doc(), CString());
        transaction.DoCmd(Kernel::CPtr<VCCmd>(command), &selection);
    };
    // Typed text, then single characters inserted as field text: typing
    // would fold each into the step before.
    run(new Story::CCmdInsertText(CString(u"A")));
    run(new InsertDateTimeTextCmd(CString(u"B")));
    run(new InsertDocInfoTextCmd(CString(u"C")));
    run(new InsertWebPageInfoTextCmd(CString(u"D")));
    EXPECT_EQ(story->GetText(), CString(u"ABCDown story"));
    // Four undos take off one letter each, D first. Had any insertion joined the step before it,
    // one undo would remove two letters and the sequence would not match.
    for (const char16_t* expected : {u"ABCown story", u"ABown story", u"Aown story", u"own story"}) {
        ASSERT_TRUE(doc.Doc().GetCmdStack()->Undo());
        EXPECT_EQ(story->GetText(), CString(expected));
    }
}

TEST(FieldInsertCmdsTest, TheWebPageFieldCommandKeepsTheFieldsKind)
{
    // The number given to the field comes back as the command's type. A null field has no kind to
    // take over and is refused with an exception.
    InsertWebPageInfoGlyphCmd command(new GlyphFieldWebPageInfo(4));
    EXPECT_EQ(command.GetType(), 4);
    EXPECT_THROW(InsertWebPageInfoGlyphCmd(Kernel::CPtr<GlyphFieldWebPageInfo>()), std::invalid_argument);
}
