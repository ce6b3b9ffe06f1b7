#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/gdi/fills/CFillSolid.h"
#include "settings/AppFillTables.h"
#include "settings/FillTable.h"

namespace {

// A table filled the way the application's builders fill theirs: appended
// as given, equal entries and all.
class AppendedTable : public FillTable
{
public:
    void AppendColours(std::initializer_list<DWORD> colours)
    {
        for (DWORD colour : colours)
            Append(new VorelGDI::CFillSolid(colour));
    }
};

std::vector<DWORD> ColoursOf(FillTable& table)
{
    std::vector<DWORD> colours;
    for (int i = 0; i < table.GetCount(); ++i)
        colours.push_back(static_cast<const VorelGDI::CFillSolid*>(table.GetFill(i))->GetColour().GetRGB());
    return colours;
}

// A copy must leave what adding each of the source's entries in turn to an
// emptied table leaves, in copies of its own.
void ExpectCopyAsAddingEach(FillTable& source)
{
    FillTable expected;
    for (int i = 0; i < source.GetCount(); ++i)
        expected.Add(*source.GetFill(i));
    AppendedTable copy;
    copy.AppendColours({0x010203u, 0x040506u});
    copy.CopyEntriesFrom(source);
    ASSERT_EQ(copy.GetCount(), expected.GetCount());
    for (int i = 0; i < copy.GetCount(); ++i)
        EXPECT_TRUE(*copy.GetFill(i) == *expected.GetFill(i)) << "entry " << i;
    for (int i = 0; i < copy.GetCount(); ++i)
        for (int j = 0; j < source.GetCount(); ++j)
            EXPECT_NE(copy.GetFill(i), source.GetFill(j)) << "entry " << i << " is shared, not copied";
}

TEST(FillTable, CopyLeavesWhatAddingEachEntryLeaves)
{
    struct Case
    {
        const char* name;
        std::initializer_list<DWORD> appended;
        std::vector<DWORD> expected;
    };
    for (const Case& c : {
             Case{"empty", {}, {}},
             Case{"distinct", {0x10u, 0x20u, 0x30u}, {0x10u, 0x20u, 0x30u}},
             Case{"a later equal entry wins its place", {0x10u, 0x20u, 0x10u, 0x30u}, {0x20u, 0x10u, 0x30u}},
             Case{"equal neighbours", {0x10u, 0x10u}, {0x10u}},
             Case{"the last two equal", {0x10u, 0x20u, 0x30u, 0x30u}, {0x10u, 0x20u, 0x30u}},
         }) {
        SCOPED_TRACE(c.name);
        AppendedTable source;
        source.AppendColours(c.appended);
        ExpectCopyAsAddingEach(source);
        AppendedTable copy;
        copy.CopyEntriesFrom(source);
        EXPECT_EQ(ColoursOf(copy), c.expected);
    }
}

TEST(FillTable, CopySeesEntriesChangedSinceTheLastCopy)
{
    AppendedTable source;
    source.AppendColours({0x10u, 0x20u});
    FillTable first;
    first.CopyEntriesFrom(source);
    EXPECT_EQ(ColoursOf(first), (std::vector<DWORD>{0x10u, 0x20u}));

    // Appended after the table was found to hold no equal entries.
    source.AppendColours({0x10u});
    FillTable second;
    second.CopyEntriesFrom(source);
    EXPECT_EQ(ColoursOf(second), (std::vector<DWORD>{0x20u, 0x10u}));

    // Add takes out the entry equal to the added one, not the other pair.
    source.Add(VorelGDI::CFillSolid(0x20u));
    EXPECT_EQ(ColoursOf(source), (std::vector<DWORD>{0x10u, 0x10u, 0x20u}));
    FillTable third;
    third.CopyEntriesFrom(source);
    EXPECT_EQ(ColoursOf(third), (std::vector<DWORD>{0x10u, 0x20u}));

    source.Clear();
    source.AppendColours({0x30u, 0x30u});
    ExpectCopyAsAddingEach(source);
}

TEST(FillTable, CopyOfTheApplicationColoursKeepsThemAll)
{
    ExpectCopyAsAddingEach(GetAppFillTableSolid());
    FillTable copy;
    copy.CopyEntriesFrom(GetAppFillTableSolid());
    EXPECT_EQ(ColoursOf(copy), ColoursOf(GetAppFillTableSolid()));
}

} // namespace
