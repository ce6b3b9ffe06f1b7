/*
 * Fills one text frame with styled paragraphs, runs the automatic bookmark pass over the document
 * and compares the bookmark tree and the anchors in the text with expected strings. A paragraph
 * whose style has a level becomes a bookmark, nested by level and linked to an anchor named after
 * its first word. The styles' levels have to be set before the run, because the pass takes them
 * from the document's bookmark manager. Other tests cover anchors that are already there, undo and
 * redo, the calls made to a tree sink, and a run without any levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/pages/BookmarkAutoVisitor.h"
#include "commands/pages/BookmarkTreeSink.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// A heading: its paragraph's text and text style.
struct Heading
{
    const char16_t* text;
    // Null leaves the paragraph with the attributes it got from SetText.
    const char16_t* style;
};

// A frame after the fixture's object "A" holding the paragraphs.
struct HeadingDocument
{
    explicit HeadingDocument(const std::vector<Heading>& headings)
    {
        frame = new Frame;
        frame->SetLabel(u"H");
        frame->SetSize(CSize(400000, 400000));
        // Comes before the calls below that reach the frame's layout and its story.
        frame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        frame->SetColumnCount(1);
        frame->GetFrameLayout()->SetFontProvider(&fonts);
        fixture.Find(u"A")->InsertAfter(frame);
        QString text;
        // The break is put in front of each heading once there is some text, so three headings
        // give two breaks and three paragraphs. An empty first heading would get no break after
        // it, and the count below would be one short.
        for (const Heading& heading : headings)
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromUtf16(heading.text);
        frame->SetText(CString(text));
        Story::CStory* story = Story();
        EXPECT_EQ(story->GetParagraphCount(), int(headings.size()));
        // A failed EXPECT does not stop the constructor, so the loop ends at the smaller of the
        // two counts and both indexes stay in range.
        for (int i = 0; i < std::min(story->GetParagraphCount(), int(headings.size())); ++i)
            if (headings[size_t(i)].style) {
                Story::CParaAttsDelta delta;
                delta.Add(Story::ParaString::StyleName, CString(headings[size_t(i)].style));
                Story::CParagraph* paragraph = story->GetParagraph(i);
                // The style is applied to a copy of the paragraph's attributes, and the paragraph
                // is then given that copy.
                paragraph->SetAtts(paragraph->GetAtts()->ApplyToCopy(delta));
            }
    }
    DornelDoc& Doc() { return fixture.GetDocument(); }
    Story::CStory* Story() const { return frame->GetStory(0); }
    BookmarkManager& Bookmarks() { return Doc().GetBookmarkManager(); }
    // Replaces the whole map of style names to levels, with 1 the outermost. A style left out of
    // it makes no bookmark.
    void Levels(std::map<CString, DWORD> levels) { Bookmarks().GetAutoBookmarkStyles() = std::move(levels); }
    void AddAnchorAtStart(int paragraph, const char16_t* name)
    {
        Story::CStory* story = Story();
        // Worked out from the paragraph on each call, since an anchor is a glyph in the story and
        // moves the offsets of all text after it.
        const int offset = story->ToOffset(Story::CLogPos(story, paragraph, 0));
        story->Insert(offset, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphAnchor(name, 7)),
                                                     Kernel::CPtr<const Story::CGlyphAtts>(story->GetState(offset).GetAtts()))});
    }
    // The automatic run as the confirmed dialog makes it: one transaction.
    void Run(BookmarkTreeSink* sink = nullptr)
    {
        // Closed when Run returns, so callers find a finished step on the stack.
        CmdTransaction transaction(&Doc(), CString(u"Modify Bookmarks"));
        BookmarkAutoVisitor::ReplaceBookmarkTree(Doc(), transaction, sink);
    }
    // The tree as "title>anchor" lines, indented by depth.
    std::string Tree() { return TreeOf(Bookmarks().GetFirstChild(), 0); }
    // Goes along the siblings in a loop and down to the children by recursion; a null node gives
    // an empty string. The global qualifier is needed because the member function Tree hides the
    // class of that name. A child "Part" with the anchor "Part" at depth 1 becomes "  Part>Part".
    static std::string TreeOf(::Tree* node, int depth)
    {
        std::string out;
        for (; node; node = node->GetNextSibling()) {
            auto* bookmark = static_cast<Bookmark*>(node);
            out += std::string(size_t(depth) * 2, ' ') + bookmark->GetName().ToQString().toStdString() + ">" +
                   bookmark->GetLink().GetAnchorName().ToQString().toStdString() + "\n";
            out += TreeOf(node->GetFirstChild(), depth + 1);
        }
        return out;
    }
    // The anchors in the text, in order.
    std::vector<std::string> TextAnchors()
    {
        GlyphAnchorVisitor anchors;
        anchors.VisitStory(*Story());
        std::vector<std::string> names;
        for (const auto& anchor : anchors.Anchors)
            names.push_back(anchor.Glyph->GetAnchorName().ToQString().toStdString());
        return names;
    }

    // Outlives the fixture below, whose document holds a layout that points to it.
    Story::FixedMetricsFontProvider fonts;
    DocumentFixture fixture;
    Frame* frame = nullptr;
};

// Records what the dialog's tree is told.
struct RecordingSink : BookmarkTreeSink
{
    void RemoveBookmarkItem(Bookmark* bookmark) override { calls.push_back("-" + Name(bookmark)); }
    void InsertBookmarkItem(Bookmark* bookmark, Bookmark* parent, Bookmark* after) override
    {
        calls.push_back("+" + Name(bookmark) + " in " + Name(parent) + " after " + Name(after));
    }
    static std::string Name(Bookmark* b) { return b ? b->GetName().ToQString().toStdString() : "-"; }
    std::vector<std::string> calls;
};

const char16_t* const H1 = u"Heading 1";
const char16_t* const H2 = u"Heading 2";
const char16_t* const H3 = u"Heading 3";

} // namespace

TEST(BookmarkAutoVisitorTest, HeadingsBecomeNestedBookmarksWithUniqueAnchors)
{
    // The depth follows the nearest earlier heading of a smaller level, not the level number
    // itself. With levels 1, 2, 2, 1, 3 the last heading E is only one step below D. With 3, 1, 3,
    // 2 the first has no parent, and the last stands beside the third, both under the second.
    // Anchor names that are taken get a number, starting at 1: Intro, Intro1, Intro2.
    struct Case
    {
        const char* name;
        std::vector<Heading> headings;
        std::string tree;
        std::vector<std::string> anchors;
    } cases[] = {
        {"the same first word is numbered on",
         {{u"Intro one", H1}, {u"Intro two", H1}, {u"Body text", nullptr}, {u"Intro three", H1}},
         "Intro one>Intro\nIntro two>Intro1\nIntro three>Intro2\n",
         {"Intro", "Intro1", "Intro2"}},
        {"letter case makes names apart",
         {{u"Intro", H1}, {u"intro", H1}},
         "Intro>Intro\nintro>intro\n",
         {"Intro", "intro"}},
        {"levels 1, 2, 2, 1, 3",
         {{u"A", H1}, {u"B", H2}, {u"C", H2}, {u"D", H1}, {u"E", H3}},
         "A>A\n  B>B\n  C>C\nD>D\n  E>E\n",
         {"A", "B", "C", "D", "E"}},
        {"a heading with nothing above it follows the earlier ones",
         {{u"X", H3}, {u"Y", H1}, {u"Z", H3}, {u"W", H2}},
         "X>X\nY>Y\n  Z>Z\n  W>W\n",
         {"X", "Y", "Z", "W"}},
        {"curly quotes straight, the tab gone",
         {{u"Say \u201Cit\u2019s\u201D\tdone", H1}},
         "Say \"it's\"done>Say\n",
         {"Say"}},
        {"a heading starting with no word is skipped",
         {{u"\u201CQuoted\u201D", H1}, {u"Named", H1}},
         "Named>Named\n",
         {"Named"}},
        {"a heading without a first word is skipped",
         {{u" spaced", H1}, {u"Named", H1}},
         "Named>Named\n",
         {"Named"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so that anchor names of one case do not count as taken in
        // the next.
        HeadingDocument doc(c.headings);
        doc.Levels({{CString(H1), 1}, {CString(H2), 2}, {CString(H3), 3}});
        doc.Run();
        EXPECT_EQ(doc.Tree(), c.tree);
        // The tree shows only the names the bookmarks link to; this shows that the anchors really
        // stand in the text, in the order of the headings.
        EXPECT_EQ(doc.TextAnchors(), c.anchors);
    }
}

TEST(BookmarkAutoVisitorTest, AnExistingAnchorIsKeptAndOtherNamesAvoidTakenOnes)
{
    HeadingDocument doc({{u"Intro", H1}, {u"Intro", H1}, {u"Other", H1}});
    doc.AddAnchorAtStart(0, u"Intro1");
    doc.AddAnchorAtStart(2, u"kept");
    doc.Levels({{CString(H1), 1}});
    doc.Run();
    // The first heading keeps its anchor; the second's first word is
    // "Intro", free; no second anchor goes where one stands.
    EXPECT_EQ(doc.Tree(), "Intro>Intro1\nIntro>Intro\nOther>kept\n");
    EXPECT_EQ(doc.TextAnchors(), (std::vector<std::string>{"Intro1", "Intro", "kept"}));
}

TEST(BookmarkAutoVisitorTest, TheRunReplacesTheTreeAsOneUndoStep)
{
    HeadingDocument doc({{u"Intro", H1}, {u"Part", H2}});
    // The old tree has a link by URL and a child, so undo has to bring back both links and
    // nesting.
    auto* old = new Bookmark(CString(u"old"));
    old->GetLink().SetURL(CString(u"http://example.com/"));
    doc.Bookmarks().PlaceBookmark(old, nullptr, false);
    doc.Bookmarks().PlaceBookmark(new Bookmark(CString(u"old child")), old, true);
    doc.Levels({{CString(H1), 1}, {CString(H2), 2}});
    // Taken after the levels are set, since undo returns only to the state just before the run.
    const std::string before = DocumentDump::DumpDocument(doc.Doc());
    const std::string beforeTree = doc.Tree();

    RecordingSink sink;
    doc.Run(&sink);
    EXPECT_EQ(doc.Tree(), "Intro>Intro\n  Part>Part\n");
    // Only the top bookmark of the old tree is reported as removed, not its child. New bookmarks
    // are reported parent first, so the parent is already known when its child arrives.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"-old", "+Intro in - after -", "+Part in Intro after -"}));
    const std::string after = DocumentDump::DumpDocument(doc.Doc());

    VCCmdStack* stack = doc.Doc().GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(DocumentDump::DumpDocument(doc.Doc()), before);
    EXPECT_EQ(doc.Tree(), beforeTree);
    // The anchors put into the text belong to the same step as the tree and must go with it.
    EXPECT_TRUE(doc.TextAnchors().empty());
    EXPECT_FALSE(stack->CanUndo()) << "the run was one step";
    ASSERT_TRUE(stack->Redo());
    EXPECT_EQ(DocumentDump::DumpDocument(doc.Doc()), after);
}

TEST(BookmarkAutoVisitorTest, NoChosenStylesRemovesTheOldTreeAndAddsNothing)
{
    HeadingDocument doc(std::vector<Heading>{{u"Intro", H1}});
    doc.Bookmarks().PlaceBookmark(new Bookmark(CString(u"old")), nullptr, false);
    // Levels is not called, so no style has a level: the heading gives no bookmark and no anchor,
    // while the old tree is removed all the same.
    doc.Run();
    EXPECT_EQ(doc.Tree(), "");
    EXPECT_TRUE(doc.TextAnchors().empty());
}
