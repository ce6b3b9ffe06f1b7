// Deleting text that holds named anchors: the bookmarks that link to them
// are found, and deleted with the text's own undo step.
#include "TextToolTestSupport.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "commands/CmdTransaction.h"
#include "platform/common/VCCmd.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/visitors/BookmarkVisitor.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/story/text/CLogGlyphState.h"
#include "tools/text/BaseTextTool.h"

using namespace TextToolTests;

namespace {

// Checks what happens to bookmarks when text holding the named anchors they link to is deleted.
// The fixture types one line, puts two anchors into it and adds three bookmarks; Select picks a
// range by story offsets and Linked reports which links are left. The first three tests call
// CheckAnchorBookmarks directly: as a mere check, with a transaction, and with a list that
// receives the commands. The last test deletes through the tool's own keys and commands with
// scripted message boxes, so question, text, bookmarks and undo count are checked together.
class TextAnchorBookmarksTest : public TextToolTest
{
public:
    void SetUp() override
    {
        TextToolTest::SetUp();
        ClickInto(0);
        // Beta starts at offset 6 and Gamma at 11. The later anchor goes in first, because
        // inserting at 6 moves everything behind it by one; afterwards b sits at 6 and g at 12,
        // and the ranges in the tests rely on that.
        Type(QStringLiteral("Alpha Beta Gamma"));
        // An anchor "b" before "Beta", one "g" before "Gamma".
        for (const auto& [at, name] : {std::pair{11, u"g"}, std::pair{6, u"b"}})
            Story()->Insert(at, {Story::CLogGlyphState(
                                    Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphAnchor(name, 1)),
                                    Story()->GetState(at).GetAttsPtr())});
        // Two bookmarks share the anchor b, so a deletion that stopped at the first match would
        // leave one behind and fail the tests.
        for (const char16_t* name : {u"b", u"b", u"g"})
            AddBookmark(name);
    }
    void AddBookmark(const char16_t* anchor)
    {
        auto* bookmark = new Bookmark(CString(u"to ") + CString(anchor));
        bookmark->GetLink().SetAnchor(CString(anchor));
        Document().GetBookmarkManager().PlaceBookmark(bookmark, nullptr, false);
    }
    // The anchors the bookmarks link to, in tree order.
    std::vector<CString> Linked()
    {
        BookmarkVisitor all;
        all.VisitDocument(&Document());
        std::vector<CString> names;
        for (const Bookmark* bookmark : all.Bookmarks)
            names.push_back(bookmark->GetLink().GetAnchorName());
        // Sorting by name makes comparisons independent of the order in which the visitor met the
        // bookmarks. Duplicates stay, so b is listed twice.
        std::sort(names.begin(), names.end());
        return names;
    }
    // An anchor takes one story position like a letter does, and the position at "to" is not part
    // of the selection.
    void Select(int from, int to) { Text().SetRange(Story()->ToLogPos(from), Story()->ToLogPos(to)); }
};

} // namespace

TEST_F(TextAnchorBookmarksTest, ACheckFindsTheBookmarksOfTheSelectedAnchorsAndChangesNothing)
{
    // With b at 6 and g at 12, 4..9 holds b and 10..14 holds g. 0..4 and 8..10 miss both, and the
    // empty range 6..6 finds nothing although it stands right at b.
    const std::pair<std::pair<int, int>, bool> rows[] = {
        {{4, 9}, true}, {{10, 14}, true}, {{0, 4}, false}, {{8, 10}, false}, {{6, 6}, false}};
    for (const auto& [range, found] : rows) {
        Select(range.first, range.second);
        EXPECT_EQ(BaseTextTool::CheckAnchorBookmarks(&Document(), &Text(), nullptr, nullptr, nullptr, true), found)
            << range.first << ".." << range.second;
    }
    EXPECT_EQ(Linked(), (std::vector<CString>{CString(u"b"), CString(u"b"), CString(u"g")}));
}

TEST_F(TextAnchorBookmarksTest, BothBookmarksOfAnAnchorGoInTheGroupAndComeBackWithItsUndo)
{
    Select(4, 9);
    const int steps = UndoCount();
    {
        // The inner scope closes the transaction before the undo count is read, so both deletions
        // are expected as a single new step.
        CmdTransaction group(&Document(), CString(u"Delete"));
        EXPECT_TRUE(BaseTextTool::CheckAnchorBookmarks(&Document(), &Text(), nullptr, &group, nullptr, false));
    }
    EXPECT_EQ(Linked(), (std::vector<CString>{CString(u"g")}));
    // Asserted, because with another count the Undo below could take back a different step, such
    // as the typing from SetUp.
    ASSERT_EQ(UndoCount(), steps + 1);
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(Linked(), (std::vector<CString>{CString(u"b"), CString(u"b"), CString(u"g")}));
}

TEST_F(TextAnchorBookmarksTest, WithoutAGroupTheDeletionsRunAtOnceAndAreHandedBack)
{
    // Everything but the story's last position is selected, which takes in both anchors and so all
    // three bookmarks.
    Select(0, int(Story()->size()) - 1);
    std::vector<Kernel::CPtr<VCCmd>> commands;
    const int steps = UndoCount();
    EXPECT_TRUE(BaseTextTool::CheckAnchorBookmarks(&Document(), &Text(), nullptr, nullptr, &commands, false));
    EXPECT_EQ(commands.size(), 3u);
    EXPECT_TRUE(Linked().empty());
    EXPECT_EQ(UndoCount(), steps) << "the caller keeps them";
    // Later commands ran on a document the earlier ones had already changed, so they are undone
    // from last to first.
    for (auto it = commands.rbegin(); it != commands.rend(); ++it)
        (*it)->Undo();
    EXPECT_EQ(Linked().size(), 3u);
}

// Deleting the text itself, by Delete, Backspace, Clear and Cut: a range
// holding a bookmarked anchor asks first. No keeps text and bookmarks; Yes
// takes both in one step, which Undo gives back whole. Text without such an
// anchor goes without a question.
TEST_F(TextAnchorBookmarksTest, DeletingTextWithABookmarkedAnchorAsksAndTakesItsBookmarksInTheSameStep)
{
    constexpr UINT kClear = 57632;
    constexpr UINT kCut = 57635;
    struct Row
    {
        const char* how;
        std::function<void(TextAnchorBookmarksTest&)> remove;
    };
    const Row rows[] = {
        {"Delete", [](TextAnchorBookmarksTest& test) { test.Key(Qt::Key_Delete); }},
        {"Backspace", [](TextAnchorBookmarksTest& test) { test.Key(Qt::Key_Backspace); }},
        {"Clear", [](TextAnchorBookmarksTest& test) { test.Tool()->OnCmdMsg(kClear, CN_COMMAND); }},
        {"Cut", [](TextAnchorBookmarksTest& test) { test.Tool()->OnCmdMsg(kCut, CN_COMMAND); }},
    };
    const std::vector<CString> all{CString(u"b"), CString(u"b"), CString(u"g")};
    // Taken once, before the loop: each row has to bring the story back to this text, since the
    // next row starts from it.
    const CString text = Story()->GetText();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        const int steps = UndoCount();
        {
            ScriptedMessageBoxes boxes;
            boxes.Answer(IDNO);
            Select(4, 9);
            row.remove(*this);
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{BaseTextTool::kStrAnchorBookmarksDeleted});
            EXPECT_EQ(boxes.GetShown().front().type, UINT(MB_YESNO | MB_ICONWARNING));
        }
        EXPECT_EQ(Story()->GetText(), text) << "No keeps the text";
        EXPECT_EQ(Linked(), all);
        EXPECT_EQ(UndoCount(), steps);
        {
            ScriptedMessageBoxes boxes;
            boxes.Answer(IDYES);
            Select(4, 9);
            row.remove(*this);
            EXPECT_EQ(boxes.GetShown().size(), 1u);
        }
        // "a ", the anchor and "Be" go (the anchor has no letter in the text).
        EXPECT_EQ(Story()->GetText(), text.Left(4) + text.Mid(8));
        EXPECT_EQ(Linked(), std::vector<CString>{CString(u"g")});
        ASSERT_EQ(UndoCount(), steps + 1) << "text and bookmarks go in one step";
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        EXPECT_EQ(Story()->GetText(), text);
        EXPECT_EQ(Linked(), all);
        {
            ScriptedMessageBoxes boxes;
            // Offsets 0..3 are "Alp", in front of both anchors, so no answer is scripted.
            Select(0, 3);
            row.remove(*this);
            EXPECT_TRUE(boxes.GetShown().empty()) << "no anchor, no question";
        }
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        EXPECT_EQ(Story()->GetText(), text);
    }
}
