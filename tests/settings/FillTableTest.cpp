#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CHSLColour.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/CRegistrationColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "settings/AppFillTables.h"
#include "settings/FillTable.h"
#include "settings/SchemeColour.h"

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
    void AppendFill(VorelGDI::CFill* fill) { Append(fill); }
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

const VorelGDI::CColour& ColourAt(FillTable& table, int index)
{
    return static_cast<const VorelGDI::CFillSolid*>(table.GetFill(index))->GetColour();
}

// The shipped palette is of ink colours: its bases are the inks it names,
// and its shades the inks the mapper gives for them.
TEST(FillTable, TheShippedPaletteHoldsInkColours)
{
    FillTable& palette = GetAppFillTableSolid();
    ASSERT_EQ(palette.GetCount(), 324);
    struct Row
    {
        int entry;  // counted from 1
        const char16_t* name;
        DWORD kymc;
    };
    const Row rows[] = {
        {1, u"Black", 0x000000FFu},  {2, u"White", 0u},          {6, u"Rich Black", 0x4D4D4DFFu},
        {7, u"Red", 0x00FFFF00u},    {9, u"Blue", 0xFFFF0000u},  {10, u"10% Black", 25u},
        {18, u"90% Black", 229u},
        // Hue 0 at full saturation and half lightness is the red ink.
        {25, u"Vorel 01-07", 0x00FFFF00u},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        const auto* ink = dynamic_cast<const VorelGDI::CCMYKColour*>(&ColourAt(palette, row.entry - 1));
        ASSERT_NE(ink, nullptr) << "an ink colour";
        EXPECT_EQ(ink->GetName(), CString(row.name));
        EXPECT_EQ(ink->GetKYMC(), row.kymc);
        EXPECT_EQ(ink->GetTint(), 0);
    }
    const VorelGDI::CHSLColour warmGrey(0, double(0.05f), 0.05);
    EXPECT_EQ(static_cast<const VorelGDI::CCMYKColour&>(ColourAt(palette, 306)).GetKYMC(),
              warmGrey.GetUntintedKYMC());
    // Every entry is its own: none is equal to another, though some share
    // a value under two names.
    for (int i = 0; i < palette.GetCount(); ++i)
        EXPECT_EQ(palette.IndexOfColour(ColourAt(palette, i)), i) << i;
    EXPECT_EQ(palette.FindColour(ColourAt(palette, 24), true), 6) << "Vorel 01-07 is red ink";
    EXPECT_EQ(palette.FindColour(ColourAt(palette, 5), true), 5) << "rich black is not black";
}

// A value looked up is found whatever the name, and whatever the kind
// unless both are inks: then the inks decide.
TEST(FillTable, FindColourComparesValuesAndIndexOfColourWholeColours)
{
    FillTable table;
    table.Add(VorelGDI::CFillSolid(VorelGDI::CCMYKColour(0x000000FFu, CString(u"Black"))));
    table.Add(VorelGDI::CFillSolid(VorelGDI::CCMYKColour(0x4D4D4DFFu, CString(u"Rich Black"))));
    table.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x0000FFu, CString(u"Red"))));
    struct Row
    {
        const char* what;
        std::unique_ptr<VorelGDI::CColour> colour;
        int value;
        int whole;
    };
    Row rows[] = {
        {"the same ink colour", std::make_unique<VorelGDI::CCMYKColour>(0x4D4D4DFFu, CString(u"Rich Black")), 1, 1},
        {"rich black's inks, unnamed", std::make_unique<VorelGDI::CCMYKColour>(0x4D4D4DFFu), 1, -1},
        {"black on screen", std::make_unique<VorelGDI::CRGBColour>(0u), 0, -1},
        {"red as inks", std::make_unique<VorelGDI::CCMYKColour>(0x00FFFF00u, CString(u"Red")), 2, -1},
        {"red by another name", std::make_unique<VorelGDI::CRGBColour>(0x0000FFu, CString(u"Scarlet")), 2, -1},
        {"half-clear red", std::make_unique<VorelGDI::CRGBColour>(0x0000FFu, CString(u"Red"), 0, 128), -1, -1},
        {"registration", std::make_unique<VorelGDI::CRegistrationColour>(), -1, -1},
    };
    for (Row& row : rows) {
        EXPECT_EQ(table.FindColour(*row.colour, false), row.value) << row.what;
        EXPECT_EQ(table.IndexOfColour(*row.colour), row.whole) << row.what;
    }
    // A tint is found only when tints are not asked to match.
    const VorelGDI::CCMYKColour tinted(0x000000FFu, CString(u"Black"), 40);
    EXPECT_EQ(table.FindColour(tinted, false), 0);
    EXPECT_EQ(table.FindColour(tinted, true), -1);
}

// Fills of every kind of colour, and a gradient: each unlike the others.
std::vector<std::unique_ptr<VorelGDI::CFill>> FillsOfEveryKind()
{
    std::vector<std::unique_ptr<VorelGDI::CFill>> fills;
    const auto solid = [&](const VorelGDI::CColour& colour) {
        fills.push_back(std::make_unique<VorelGDI::CFillSolid>(colour));
    };
    solid(VorelGDI::CRGBColour(0x123456u, CString(u"Sea")));
    solid(VorelGDI::CRGBColour(0x123456u, CString(u"Sea"), 30));
    solid(VorelGDI::CRGBColour(0x123456u, CString(u"Sea"), 0, 128));
    solid(VorelGDI::CCMYKColour(0x4D4D4DFFu, CString(u"Rich Black")));
    solid(VorelGDI::CHSLColour(120, 0.5, 0.25, CString(u"Leaf")));
    solid(VorelGDI::CMonoColour(77));
    solid(VorelGDI::CPantoneColour(1, 2, 3, 0x334455u, CString(u"Ink 1")));
    solid(VorelGDI::CRegistrationColour());
    solid(SchemeColour(3, nullptr));
    solid(SchemeColour(4, nullptr));
    fills.push_back(std::make_unique<VorelGDI::CFillLinear>());
    return fills;
}

// Among many other entries, an equal fill of each kind is the entry it
// equals: adding it again moves that entry to the end.
TEST(FillTable, AddAndFindMeetTheEqualEntryOfEveryKindAmongMany)
{
    FillTable table;
    const auto fills = FillsOfEveryKind();
    for (DWORD rgb = 0; rgb < 500; ++rgb)
        table.Add(VorelGDI::CFillSolid(rgb * 0x010203u));
    for (const auto& fill : fills)
        table.Add(*fill);
    const int count = table.GetCount();
    ASSERT_EQ(count, 500 + int(fills.size())) << "no two of the fills are equal";
    for (size_t i = 0; i < fills.size(); ++i) {
        SCOPED_TRACE(i);
        const std::unique_ptr<VorelGDI::CFill> copy(fills[i]->Clone());
        // Those added again before it went to the end: it stands first.
        EXPECT_EQ(table.Find(*copy), 500);
        table.Add(*copy);
        EXPECT_EQ(table.GetCount(), count);
        EXPECT_EQ(table.Find(*copy), count - 1);
        EXPECT_TRUE(*table.GetFill(count - 1) == *copy);
    }
    EXPECT_EQ(table.Find(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x123456u, CString(u"Lake")))), -1);
    EXPECT_EQ(table.Find(VorelGDI::CFillSolid(7u * 0x010203u)), 7);
}

// Every change of the entries keeps finding them right: what went is not
// found, what came is, and read or taken tables find theirs.
TEST(FillTable, FindFollowsEveryChangeOfTheEntries)
{
    const VorelGDI::CFillSolid red(0x0000FFu), green(0x00FF00u), blue(0xFF0000u), grey(0x808080u);
    FillTable table;
    for (const auto* fill : {&red, &green, &blue})
        table.Add(*fill);

    table.RemoveAt(1);
    EXPECT_EQ(table.Find(green), -1);
    EXPECT_EQ(table.Find(blue), 1);

    table.ReplaceAt(0, grey);
    EXPECT_EQ(table.Find(red), -1);
    EXPECT_EQ(table.Find(grey), 0);

    table.MoveEntry(0, 1);
    EXPECT_EQ(table.Find(grey), 1);
    EXPECT_EQ(table.Find(blue), 0);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        table.Serialize(ar);
    }
    file.SeekToBegin();
    FillTable read;
    read.Add(red);
    {
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_EQ(read.Find(red), -1);
    EXPECT_EQ(read.Find(grey), 1);
    read.Add(blue);
    EXPECT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.Find(blue), 1);

    FillTable taken;
    taken.TakeEntriesFrom(read);
    EXPECT_EQ(read.Find(blue), -1);
    EXPECT_EQ(taken.Find(grey), 0);

    FillTable copy;
    copy.CopyEntriesFrom(taken);
    EXPECT_EQ(copy.Find(blue), 1);
    copy.Clear();
    EXPECT_EQ(copy.Find(blue), -1);
}

// Equal entries appended by a builder: the first is found, and adding one
// more takes out that first alone.
TEST(FillTable, FindAnswersTheFirstOfEqualAppendedEntries)
{
    AppendedTable table;
    table.AppendColours({0x10u, 0x20u, 0x10u, 0x10u});
    EXPECT_EQ(table.Find(VorelGDI::CFillSolid(0x10u)), 0);
    table.Add(VorelGDI::CFillSolid(0x10u));
    EXPECT_EQ(ColoursOf(table), (std::vector<DWORD>{0x20u, 0x10u, 0x10u, 0x10u}));
    EXPECT_EQ(table.Find(VorelGDI::CFillSolid(0x10u)), 1);
}

} // namespace

// The lookups a palette is asked by name, by RGB value and by colour look
// only at solid entries, and the first that answers wins.
TEST(FillTableLookups, ByNameRgbAndColourFindTheFirstSolidEntry)
{
    AppendedTable table;
    table.AppendFill(new VorelGDI::CFillLinear);
    table.AppendFill(new VorelGDI::CFillSolid(0x112233u, CString(u"Harbour Blue")));
    table.AppendFill(new VorelGDI::CFillSolid(0x445566u, CString(u"Sand")));
    table.AppendFill(new VorelGDI::CFillSolid(0x112233u, CString(u"Second Blue")));

    EXPECT_EQ(table.FindColourByName(CString(u"harbour blue")), 1);
    EXPECT_EQ(table.FindColourByName(CString(u"SAND")), 2);
    EXPECT_EQ(table.FindColourByName(CString(u"Sea")), -1);

    const VorelGDI::CColour* blue = table.FindColourByRGB(0x112233u);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->GetName(), CString(u"Harbour Blue")) << "the first of two equal values";
    EXPECT_EQ(table.FindColourByRGB(0x010101u), nullptr);

    EXPECT_EQ(table.FindSolidByColour(VorelGDI::CRGBColour(0x445566u)), table.GetFill(2)) << "the value, not the name";
    EXPECT_EQ(table.FindSolidByColour(VorelGDI::CRGBColour(0x999999u)), nullptr);
}

// Entries moved together keep their listed order and go before the place
// named in the list they left; an index outside the table is passed over.
TEST(FillTableLookups, MoveEntriesTakesThemOutThenPutsThemBeforeThePlace)
{
    struct Case
    {
        std::vector<int> indices;
        int dest;
        std::vector<DWORD> after;
    };
    const std::vector<Case> cases = {
        {{0, 2}, 1, {0xB, 0xA, 0xC, 0xD, 0xE}},
        {{3, 4}, 0, {0xD, 0xE, 0xA, 0xB, 0xC}},
        {{1}, 4, {0xA, 0xC, 0xD, 0xE, 0xB}},
        {{1, 9}, 99, {0xA, 0xC, 0xD, 0xE, 0xB}},
        {{}, 2, {0xA, 0xB, 0xC, 0xD, 0xE}},
    };
    for (const Case& c : cases) {
        AppendedTable table;
        table.AppendColours({0xA, 0xB, 0xC, 0xD, 0xE});
        table.MoveEntries(c.indices, c.dest);
        EXPECT_EQ(ColoursOf(table), c.after) << "dest " << c.dest;
    }
}
