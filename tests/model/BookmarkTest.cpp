/*
 * Checks how bookmarks are named, placed, found, removed, copied and stored. Tests that need a
 * tree build the same four entries, and ExpectSameTree compares what the archive and property
 * forms read back with that original. Hand-made archive streams and property nodes add input the
 * manager would not write itself, such as an oversized count or duplicate styles.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/NeighbourTestSupport.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

// Intro > (Part one > Detail), Summary.
struct BookmarkTree
{
    // The order of the calls shapes the tree. Summary goes in first, then Intro, also without a
    // reference, lands at the top ahead of it. Part one and Detail name a reference and pass true,
    // so each becomes a sub-entry. The struct keeps plain pointers and frees nothing itself.
    BookmarkTree()
    {
        intro = new Bookmark(u"Intro");
        summary = new Bookmark(u"Summary");
        partOne = new Bookmark(u"Part one");
        detail = new Bookmark(u"Detail");
        manager.PlaceBookmark(summary, nullptr, false);
        manager.PlaceBookmark(intro, nullptr, true);
        manager.PlaceBookmark(partOne, intro, true);
        manager.PlaceBookmark(detail, partOne, true);
        intro->GetLink().SetSitePage(1);
        detail->GetLink().SetAnchor(2, u"d");
        manager.GetAutoBookmarkStyles()[u"Heading 1"] = 1;
        manager.GetAutoBookmarkStyles()[u"Heading 2"] = 2;
    }
    BookmarkManager manager;
    Bookmark* intro;
    Bookmark* summary;
    Bookmark* partOne;
    Bookmark* detail;
};

// The ASSERT lines leave only this helper, not the calling test, which carries on after a failure.
// They come before each use of a cast result because dynamic_cast gives null for a missing or
// foreign node.
void ExpectSameTree(BookmarkManager& read, BookmarkTree& tree)
{
    auto* intro = dynamic_cast<Bookmark*>(read.GetFirstChild());
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(Str(intro->GetName()), "Intro");
    EXPECT_TRUE(intro->GetLink().IsEqual(tree.intro->GetLink()));
    auto* summary = dynamic_cast<Bookmark*>(intro->GetNextSibling());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(Str(summary->GetName()), "Summary");
    EXPECT_EQ(summary->GetPreviousSibling(), intro) << "relinked";
    // Goes down from Intro through Part one to Detail, so a tree read back without its nesting
    // can't pass.
    auto* detail = dynamic_cast<Bookmark*>(intro->GetFirstChild()->GetFirstChild());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Str(detail->GetName()), "Detail");
    EXPECT_EQ(detail->GetParent()->GetParent(), intro);
    EXPECT_TRUE(detail->GetLink().IsEqual(tree.detail->GetLink()));
    EXPECT_EQ(read.GetAutoBookmarkStyles(), tree.manager.GetAutoBookmarkStyles());
}

TEST(BookmarkTest, CleanBookmarkName)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* cleaned;
    };
    // Curly quotes, and the codes 0x91 to 0x94, turn into straight ones. Control characters vanish
    // without leaving a space, so "Tab\there" becomes "Tabhere". U+00A0 to U+00FF stay, while
    // other characters above that, such as U+03A9, are dropped.
    const Case cases[] = {
        {u"\u201CQuoted\u201D \u2018it\u2019s\u2019", u"\"Quoted\" 'it's'"},
        {u"\u0091a\u0092 \u0093b\u0094", u"'a' \"b\""},
        {u"Tab\there\nline", u"Tabhereline"},
        {u"Caf\u00E9 \u00A0\u00FF", u"Caf\u00E9 \u00A0\u00FF"},
        {u"\u03A9\u4E2D\u00E9", u"\u00E9"},
        {u"\t\n", u""},
        {u"a\x7F\u0080b", u"ab"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        CleanBookmarkName(text);
        EXPECT_EQ(Str(text), Str(CString(c.cleaned)));
    }
}

TEST(BookmarkTest, InsertingPlacesAtTopAsSubEntryOrAfter)
{
    BookmarkTree tree;
    EXPECT_EQ(tree.manager.GetFirstChild(), tree.intro) << "no reference: at the top, whatever the flag";
    EXPECT_EQ(tree.intro->GetNextSibling(), tree.summary);
    EXPECT_EQ(tree.partOne->GetParent(), tree.intro);
    auto* after = new Bookmark(u"After intro");
    // With a reference and false, the new entry becomes the next sibling of Intro, ahead of
    // Summary, and not a sub-entry.
    tree.manager.PlaceBookmark(after, tree.intro, false);
    EXPECT_EQ(tree.intro->GetNextSibling(), after);
    EXPECT_EQ(after->GetNextSibling(), tree.summary);
}

TEST(BookmarkTest, NamesAreFoundCaseSensitivelyThroughTheTopLevelEntry)
{
    BookmarkTree tree;
    EXPECT_TRUE(Bookmark::ContainsName(tree.intro, u"Detail"));
    EXPECT_FALSE(Bookmark::ContainsName(tree.intro, u"intro"));
    EXPECT_FALSE(Bookmark::ContainsName(nullptr, u"Intro"));
    // An empty name matches nothing, not even an entry whose own name is empty. Summary keeps its
    // empty name for the manager's lookup below.
    tree.summary->SetName(CString());
    EXPECT_FALSE(Bookmark::ContainsName(tree.summary, CString()));

    // The result is the top-level entry above the match, not the match itself: Detail lies two
    // levels down, yet Intro comes back.
    EXPECT_EQ(tree.manager.FindTopLevelBookmark(u"Detail"), tree.intro);
    EXPECT_EQ(tree.manager.FindTopLevelBookmark(u"Intro"), tree.intro);
    EXPECT_EQ(tree.manager.FindTopLevelBookmark(u"detail"), nullptr);
    EXPECT_EQ(tree.manager.FindTopLevelBookmark(CString()), nullptr);
}

TEST(BookmarkTest, LastChosenBookmarkOnlyWhileInTheTree)
{
    BookmarkTree tree;
    EXPECT_EQ(tree.manager.GetLastBookmark(), nullptr);
    tree.manager.SetLastBookmark(tree.detail);
    EXPECT_EQ(tree.manager.GetLastBookmark(), tree.detail);

    // Removing the entry's ancestor detaches it too.
    std::unique_ptr<Bookmark> removed(tree.intro);
    // Removal detaches the entry without deleting it, so the unique_ptr declared above frees Intro
    // and its sub-entries.
    tree.manager.RemoveBookmark(tree.intro);
    EXPECT_EQ(tree.intro->GetParent(), nullptr);
    EXPECT_EQ(tree.detail->GetParent(), tree.partOne) << "kept with its sub-entries";
    // Detail still has a parent here, so a parent check alone would not do: the entry must be
    // reachable from the manager.
    EXPECT_EQ(tree.manager.GetLastBookmark(), nullptr);

    Bookmark stranger(u"Elsewhere");
    tree.manager.SetLastBookmark(&stranger);
    EXPECT_EQ(tree.manager.GetLastBookmark(), nullptr);
}

TEST(BookmarkTest, CopyTakesLinkAndNameButNoSubEntries)
{
    BookmarkTree tree;
    // Part one has both a parent and a sub-entry, so the null results below show that the copy
    // leaves its tree links behind.
    Bookmark copy(*tree.partOne);
    EXPECT_EQ(Str(copy.GetName()), "Part one");
    EXPECT_EQ(copy.GetFirstChild(), nullptr);
    EXPECT_EQ(copy.GetParent(), nullptr);
    Bookmark target(u"x");
    target.CopyFrom(*tree.detail);
    EXPECT_EQ(Str(target.GetName()), "Detail");
    EXPECT_TRUE(target.GetLink().IsEqual(tree.detail->GetLink()));
    // Copying an entry onto itself is allowed and returns the same object.
    EXPECT_EQ(&target.CopyFrom(target), &target);
}

TEST(BookmarkTest, TreeReadsBackFromBothStoredForms)
{
    BookmarkTree tree;
    BookmarkManager archived;
    ArchiveRoundTrip([&](CArchive& ar) { tree.manager.Serialize(ar); },
                     [&](CArchive& ar) { archived.Serialize(ar); });
    ExpectSameTree(archived, tree);

    for (bool writesAll : {false, true}) {
        auto read = PropertyRoundTrip<BookmarkManager>(tree.manager, writesAll);
        ASSERT_TRUE(read);
        ExpectSameTree(*read, tree);
    }
}

TEST(BookmarkTest, OldManagerSchemaHasNoStyleMap)
{
    BookmarkTree tree;
    // Schema 0: the tree part alone.
    const QByteArray old = ArchiveBytes([&](CArchive& ar) {
        ar << LONG(0);
        // The qualified call runs the base class's Serialize only, so no style count or map
        // follows the tree.
        tree.manager.Tree::Serialize(ar);
    });
    BookmarkManager read;
    // Loading must empty the map even though a schema 0 stream has nothing to put there; otherwise
    // the old style would survive.
    read.GetAutoBookmarkStyles()[u"stale"] = 3;
    EXPECT_EQ(ArchiveLoad(old, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_TRUE(read.GetAutoBookmarkStyles().empty());
    ASSERT_NE(read.GetFirstChild(), nullptr);
    // Stepping forward from Intro to Summary and back shows that sibling links work both ways
    // after loading.
    EXPECT_EQ(read.GetFirstChild()->GetNextSibling()->GetPreviousSibling(), read.GetFirstChild());

    // A style count beyond the stream is refused before anything is made.
    const QByteArray counted = ArchiveBytes([&](CArchive& ar) {
        ar << LONG(1);
        Tree().Serialize(ar);
        // The count promises 1,000,000 styles but only one pair follows, so the load must end with
        // badIndex.
        ar.WriteCount(1000000);
        ar << CString(u"only one") << DWORD(1);
    });
    BookmarkManager refused;
    EXPECT_EQ(ArchiveLoadCause(counted, [&](CArchive& ar) { refused.Serialize(ar); }), CArchiveException::badIndex);
}

TEST(BookmarkTest, StylePropertiesKeepTheLastOfDuplicates)
{
    Pass pass;
    for (auto [style, level] : {std::pair{u"H1", 1}, std::pair{u"H2", 2}, std::pair{u"H1", 4}}) {
        IClassProperty* item = pass.Root()->AddChild(u"_item");
        item->SetValue(u"_first", CVariant(CString(style)));
        item->SetValue(u"_second", CVariant(level));
    }
    // An item without a _first has no style name to file it under and is skipped, so 9 appears
    // nowhere in the result.
    pass.Root()->AddChild(u"_item")->SetValue(u"_second", CVariant(9));
    // An item without a _second still counts, with level 0.
    pass.Root()->AddChild(u"_item")->SetValue(u"_first", CVariant(CString(u"H3")));
    BookmarkManager manager;
    ASSERT_TRUE(manager.SetProperties(pass.Root()));
    // H1 is first stored as 1 and then overwritten by the later 4, while H2 keeps 2.
    const std::map<CString, DWORD> expected = {{u"H1", 4}, {u"H2", 2}, {u"H3", 0}};
    EXPECT_EQ(manager.GetAutoBookmarkStyles(), expected);
    // Style items sit directly under the root, yet they must not be taken for bookmarks.
    EXPECT_EQ(manager.GetFirstChild(), nullptr);
}

} // namespace
