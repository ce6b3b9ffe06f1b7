/*
 * Covers three small helpers of web export: navigation data of anchors, the folder and name of an
 * output file, and the allocator that numbers HTML ids. The first two are taken through the
 * property form and the archive, with values placed by hand where a setter would have cleaned them
 * up. The allocator tests record names first and then read the counters, because what is recorded
 * decides which number comes next.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/NeighbourTestSupport.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

// The first constructor argument says whether the anchor is in navigation. If it is false on both
// sides nothing else is compared; if true, title (case included), flags and description all count.
TEST(AnchorInfoTest, RecordsLeftOutOfNavigationAreEqualWhateverTheirText)
{
    struct Case
    {
        AnchorInfo a;
        AnchorInfo b;
        bool equal;
    };
    const Case cases[] = {
        {AnchorInfo(false, u"One", true, false, u"d"), AnchorInfo(false, u"Two", false, true, u""), true},
        {AnchorInfo(true, u"One", false, false, u""), AnchorInfo(true, u"One", false, false, u""), true},
        {AnchorInfo(true, u"One", false, false, u""), AnchorInfo(true, u"one", false, false, u""), false},
        {AnchorInfo(true, u"One", false, false, u""), AnchorInfo(true, u"One", false, true, u""), false},
        {AnchorInfo(true, u"One", false, false, u""), AnchorInfo(true, u"One", false, false, u"d"), false},
        {AnchorInfo(true, u"One", false, false, u""), AnchorInfo(false, u"One", false, false, u""), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.IsEqual(c.b), c.equal)
            << Str(c.a.GetAnchorTitle()) << " / " << Str(c.b.GetAnchorTitle());
}

TEST(AnchorInfoTest, PropertiesRoundTripAndTheArchiveCarriesNothing)
{
    const AnchorInfo source(true, u"Contact", true, false, u"How to reach us");
    Pass pass;
    // The call goes to a temporary copy, which leaves the const source as the reference for the
    // comparison below.
    AnchorInfo(source).GetProperties(pass.Root());
    AnchorInfo target;
    ASSERT_TRUE(target.SetProperties(pass.Root()));
    EXPECT_TRUE(target.IsEqual(source));
    EXPECT_TRUE(target.GetSeparatorBefore());
    EXPECT_EQ(Str(target.GetNavDescription()), "How to reach us");

    Pass empty;
    AnchorInfo().GetProperties(empty.Root());
    // A default anchor writes no values at all, so missing keys have to read as defaults.
    EXPECT_EQ(empty.Root()->GetValueCount(), 0);

    // The drawable's own archive form carries the anchor's values.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { AnchorInfo(source).Serialize(ar); });
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(WebOutputFileTest, SavedPathsAreKeptInWebFormWhateverTheSource)
{
    WebOutputFile source;
    // The setter turns backslashes into slashes and closes the path with one, so media\sound
    // becomes media/sound/ and a name can be appended directly.
    source.SetSavedPath(u"media\\sound");
    source.SetName(u"Theme.mp3");
    EXPECT_EQ(Str(source.GetSavedPath()), "media/sound/");

    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });
    WebOutputFile fromArchive;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { fromArchive.Serialize(ar); }), 0);
    EXPECT_TRUE(fromArchive.IsEqual(source));

    Pass pass;
    // The raw value goes straight into the pass, so this proves that reading normalises too and
    // does not rely on the writer having done it.
    pass.Root()->SetValue(u"SavedPath", CVariant(u"a\\b"));
    pass.Root()->SetValue(u"Name", CVariant(u"x.html"));
    WebOutputFile fromProperties;
    fromProperties.SetProperties(pass.Root());
    EXPECT_EQ(Str(fromProperties.GetSavedPath()), "a/b/");
    EXPECT_EQ(Str(fromProperties.GetName()), "x.html");

    // The root folder is the empty path; names compare exactly.
    WebOutputFile root;
    root.SetSavedPath(u"");
    EXPECT_TRUE(root.GetSavedPath().IsEmpty());
    WebOutputFile other = source;
    other.SetName(u"theme.mp3");
    EXPECT_FALSE(other.IsEqual(source));
}

// The first argument is the default name, the second the chosen one. When they match, the stored
// name stays empty and the file keeps following the default if that changes later.
TEST(WebOutputFileTest, ANameEqualToTheDefaultIsNotStored)
{
    WebOutputFile file;
    file.SetFileName(u"page1.html", u"page1.html");
    EXPECT_TRUE(file.GetName().IsEmpty());
    file.SetFileName(u"page1.html", u"home.html");
    EXPECT_EQ(Str(file.GetName()), "home.html");
}

TEST(WebOutputFileTest, ANewerFolderSchemaIsRefused)
{
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        // Schema 1 is newer than the reader knows. It must throw rather than read the two strings
        // under a layout it can only guess.
        int schema = 1;
        VCFF::SerializeSchema(ar, schema);
        ar << CString(u"a/") << CString(u"b");
    });
    WebOutputFile file;
    EXPECT_THROW(ArchiveLoad(bytes, [&](CArchive& ar) { file.Serialize(ar); }), CArchiveException);
}

TEST(HtmlIdAllocatorTest, RecordedNamesKeepTheirCounterAhead)
{
    HtmlIdAllocator registry;
    // The counter goes to one past the highest number seen: 7 moves it to 8, and the later 3 does
    // not pull it back. NextId then returns pic_8 and moves on to 9.
    registry.RecordExportName(u"pic_7", u"pic_");
    registry.RecordExportName(u"pic_3", u"pic_");
    ASSERT_NE(registry.FindCounter(u"pic_"), nullptr);
    EXPECT_EQ(registry.FindCounter(u"pic_")->GetNextNumber(), 8);
    EXPECT_EQ(Str(registry.GetCounter(u"pic_").NextId()), "pic_8");
    EXPECT_EQ(registry.FindCounter(u"pic_")->GetNextNumber(), 9);

    // Reading a name makes the counter of the object's own prefix.
    registry.RecordExportName(u"obj_12", u"obj_");
    EXPECT_EQ(registry.FindCounter(u"obj_")->GetNextNumber(), 13);
    // A name that fits the pattern is covered by its counter alone, so it is not kept in the list
    // of registered names as well.
    EXPECT_FALSE(registry.IsRegisteredName(u"obj_12"));
}

TEST(HtmlIdAllocatorTest, NamesOutsideTheCounterPatternAreOnlyRecorded)
{
    struct Case
    {
        const char16_t* name;
    };
    // The part after the prefix must be a plain number as the counter itself would write it. So
    // obj_012 fails for its leading zero, obj_-3 for its sign, and obj_99999999999 because it is
    // beyond a 32-bit integer.
    const Case cases[] = {{u"obj_012"}, {u"obj_x"},           {u"obj_"},    {u"obj_-3"}, {u"obj_ 4"},
                          {u"obj_4a"},  {u"obj_99999999999"}, {u"MyButton"}};
    for (const Case& c : cases) {
        // A new registry for each name keeps one case from moving the counter that the next
        // expects at 1.
        HtmlIdAllocator registry;
        registry.RecordExportName(c.name, u"obj_");
        EXPECT_EQ(registry.FindCounter(u"obj_")->GetNextNumber(), 1) << Str(CString(c.name));
        EXPECT_TRUE(registry.IsRegisteredName(c.name)) << Str(CString(c.name));
    }

    // An empty name records nothing at all.
    HtmlIdAllocator registry;
    registry.RecordExportName(CString(), u"obj_");
    // Not even the counter for the prefix is created.
    EXPECT_EQ(registry.GetCounterCount(), 0);
}

TEST(HtmlIdAllocatorTest, ANameGoesToTheFirstCounterWhosePatternItFits)
{
    HtmlIdAllocator registry;
    // This counter exists first, and its prefix also begins the longer one. For
    // site_search_results_4 it would leave results_4, which is no number, so the name goes on to
    // the longer prefix and sets that to 5.
    registry.GetCounter(u"site_search_");
    registry.RecordExportName(u"site_search_results_4", u"site_search_results_");
    EXPECT_EQ(registry.FindCounter(u"site_search_")->GetNextNumber(), 1);
    EXPECT_EQ(registry.FindCounter(u"site_search_results_")->GetNextNumber(), 5);
    // The prefix passed in is only a fallback: the name fits the existing site_search_ counter,
    // which moves to 3, and no third counter appears.
    registry.RecordExportName(u"site_search_2", u"site_search_results_");
    EXPECT_EQ(registry.FindCounter(u"site_search_")->GetNextNumber(), 3);
    EXPECT_EQ(registry.GetCounterCount(), 2);
}

} // namespace
