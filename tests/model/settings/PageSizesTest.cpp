/*
 * Checks the page size list and its entries against fixed figures: what the standard list holds,
 * how a size, name or name number is looked up, and how an entry is stored and read back. A lookup
 * gives an index into the list, or -1 when nothing fits. Tests that need the full list build their
 * own through Standard(), so none sees another's additions. Lengths are whole numbers at 72000 to
 * the inch, so the 8.5 inches of Letter are 612000.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/settings/PageSizes.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/mfc/CException.h"
#include "support/PropertyTable.h"
#include "support/RoundTrip.h"

namespace {

PageSizes Standard()
{
    PageSizes sizes;
    sizes.AddStandardSizes();
    return sizes;
}

// Positions in the standard list, counted from 0. They rest on the order that the first test
// checks, so an entry inserted ahead of them shifts both.
constexpr int kA4 = 5;
constexpr int kCustom = 9;

} // namespace

TEST(PageSizesTest, TheStandardListHoldsThePapersThenTheWebSizes)
{
    const PageSizes sizes = Standard();
    struct Row
    {
        const char16_t* name;
        LONG width;
        LONG height;
        int unitType;
    };
    const Row rows[] = {
        {u"Letter", 612000, 792000, VCUnit::Inches},       {u"Legal", 612000, 1008000, VCUnit::Inches},
        {u"Tabloid", 792000, 1224000, VCUnit::Inches},     {u"Ledger", 1224000, 792000, VCUnit::Inches},
        {u"A3", 841890, 1190551, VCUnit::Millimetres},     {u"A4", 595276, 841890, VCUnit::Millimetres},
        {u"A5", 419528, 595276, VCUnit::Millimetres},      {u"B5 (JIS)", 515906, 728504, VCUnit::Millimetres},
        {u"B5 Envelope", 498898, 708661, VCUnit::Millimetres}, {u"Custom", 0, 0, VCUnit::Inches},
        {u"Standard (VGA)", 432000, 720000, VCUnit::DocumentUnits},
        {u"Wide (SVGA)", 540000, 720000, VCUnit::DocumentUnits},
    };
    // The loop runs to the list's own length but also indexes rows, so a longer list has to stop
    // the test here.
    ASSERT_EQ(sizes.GetSize(), static_cast<int>(std::size(rows)));
    for (int i = 0; i < sizes.GetSize(); ++i) {
        SCOPED_TRACE(i);
        const PageSize& size = sizes.GetAt(i);
        EXPECT_EQ(size.GetName(), CString(rows[i].name));
        EXPECT_EQ(size.GetWidth(), rows[i].width);
        EXPECT_EQ(size.GetHeight(), rows[i].height);
        EXPECT_EQ(size.GetUnitType(), rows[i].unitType);
    }
    // With twelve entries 11 is the last index; 12 and -1 are the nearest bad ones on either side.
    EXPECT_THROW(sizes.GetAt(12), CInvalidArgException);
    EXPECT_THROW(sizes.GetAt(-1), CInvalidArgException);
}

TEST(PageSizesTest, SizesMatchWithinAHundredthOfAnInch)
{
    const PageSizes sizes = Standard();
    const PageSize& a4 = sizes.GetAt(kA4);
    struct Case
    {
        LONG dx;
        LONG dy;
        int found;
    };
    // A hundredth of an inch is 72000 / 100 = 720. The limit itself still matches, 721 does not,
    // and one side out of range is enough to fail.
    const Case cases[] = {{700, 700, kA4},   {-700, -700, kA4}, {720, -720, kA4},
                          {721, 0, -1},      {0, -721, -1},     {721, 721, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        EXPECT_EQ(sizes.FindBySize(a4.GetWidth() + c.dx, a4.GetHeight() + c.dy), c.found);
    }
    // Only the custom entry matches a size near its own; nothing near
    // no paper at all.
    EXPECT_EQ(sizes.FindBySize(300, 300), kCustom);
    EXPECT_EQ(sizes.FindBySize(100000, 100000), -1);
    EXPECT_EQ(sizes.FindBySize(sizes.GetAt(3)), 3);
}

TEST(PageSizesTest, ACustomEntryGivesWayToANamedOne)
{
    PageSizes sizes;
    sizes.Add(PageSize(CString(u"Custom 1"), 1000, 1000));
    sizes.Add(PageSize(CString(u"Custom 2"), 1000, 1000));
    // Both entries fit equally well, and the later one is returned.
    EXPECT_EQ(sizes.FindBySize(1000, 1000), 1);
    sizes.Add(PageSize(CString(u"Square"), 1000, 1000));
    EXPECT_EQ(sizes.FindBySize(1000, 1000), 2);
}

TEST(PageSizesTest, MakeTurnsALandscapeSizeToItsEntry)
{
    const PageSizes sizes = Standard();
    const PageSize& a4 = sizes.GetAt(kA4);
    // No entry is near 841890 by 595276 as given, so the sides are swapped and A4 fits. The result
    // has the upright sides of the entry, not the ones asked for.
    const PageSize turned = sizes.Make(a4.GetHeight(), a4.GetWidth());
    EXPECT_TRUE(turned.IsEqual(a4));
    EXPECT_EQ(turned.GetWidth(), a4.GetWidth());

    // Ledger is Tabloid turned, and is found before any turning.
    const PageSize& tabloid = sizes.GetAt(2);
    EXPECT_TRUE(sizes.Make(tabloid.GetHeight(), tabloid.GetWidth()).IsEqual(sizes.GetAt(3)));

    // Nothing fits this size either way round, so the result keeps the given sides under the name
    // Custom.
    const PageSize odd = sizes.Make(100000, 200000);
    EXPECT_EQ(odd.GetName(), CString(u"Custom"));
    EXPECT_EQ(odd.GetSize(), CSize(100000, 200000));
}

TEST(PageSizesTest, NamesMatchIgnoringCase)
{
    const PageSizes sizes = Standard();
    EXPECT_EQ(sizes.FindByName(CString(u"a4")), kA4);
    // Only case is ignored: the trailing space counts and spoils the match.
    EXPECT_EQ(sizes.FindByName(CString(u"A4 ")), -1);
    EXPECT_EQ(sizes.FindByNameId(6601), 11);
    EXPECT_EQ(sizes.FindByNameId(PageSize::kCustomNameId), kCustom);
}

TEST(PageSizesTest, OrientationAndEquality)
{
    const PageSize portrait(CString(u"P"), 10, 20);
    const PageSize landscape(CString(u"L"), 20, 10);
    const PageSize square(CString(u"S"), 10, 10);
    EXPECT_TRUE(portrait.HasSameOrientation(portrait));
    EXPECT_TRUE(portrait.HasSameOrientation(square));
    EXPECT_FALSE(portrait.HasSameOrientation(landscape));
    EXPECT_TRUE(landscape.HasSameOrientation(landscape));
    // The relation is not symmetric: a landscape size rejects a square, while the square accepts
    // the landscape size. Swapping object and argument can change the answer.
    EXPECT_FALSE(landscape.HasSameOrientation(square));
    EXPECT_TRUE(square.HasSameOrientation(landscape));

    EXPECT_TRUE(PageSize(CString(u"a4"), 10, 20).IsEqual(PageSize(CString(u"A4"), 10, 20)));
    // Equality has no tolerance, unlike FindBySize: 21 against 20 already differs.
    EXPECT_FALSE(PageSize(CString(u"A4"), 10, 21).IsEqual(PageSize(CString(u"A4"), 10, 20)));
    EXPECT_FALSE(PageSize(9).IsEqual(PageSize(CString(u"A4"), 595276, 841890)));
}

TEST(PageSizesTest, StoredFormsKeepTheSizeNameAndUnit)
{
    const PageSize a5(11);
    const std::unique_ptr<PageSize> archived = ArchiveObjectRoundTrip<PageSize>(a5);
    ASSERT_NE(archived, nullptr);
    EXPECT_TRUE(archived->IsEqual(a5));
    for (const bool writesAll : {false, true}) {
        PageSize source = a5;
        const std::unique_ptr<PageSize> read = PropertyRoundTrip<PageSize>(source, writesAll);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->IsEqual(a5));
    }

    PageSize web(CString(u"Web"), 7, 8);
    PropertyWritten plain(web);
    // The unit was left at its default, so it is stored only when all values are asked for.
    EXPECT_FALSE(plain.Holds(u"UnitType"));
    EXPECT_TRUE(plain.Holds(u"size"));
    EXPECT_TRUE(PropertyWritten(web, true).Holds(u"UnitType"));
}

TEST(PageSizesTest, AnUnknownUnitNameReadsAsDocumentUnits)
{
    PageSize inches(1);
    PropertyWritten written(inches);
    written.Root().SetValue(u"UnitType", CVariant(CString(u"Furlongs")));
    // The number given to the constructor is not a list index: 1 is Letter here, while index 1 of
    // the standard list is Legal.
    PageSize read(1);
    ASSERT_TRUE(PropertyReread(written, false).Into(read));
    EXPECT_EQ(read.GetUnitType(), VCUnit::DocumentUnits);
    EXPECT_EQ(read.GetName(), CString(u"Letter"));
}
