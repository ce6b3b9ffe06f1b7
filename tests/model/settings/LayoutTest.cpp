#include <gtest/gtest.h>

#include <memory>

#include "model/settings/Layout.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/PropertyTable.h"
#include "support/RoundTrip.h"

namespace {

CGridGuides Guide(bool column, LONG at, LONG gap)
{
    CGridGuides guide;
    guide.m_Column = column;
    (column ? guide.m_XCoordinate : guide.m_YCoordinate) = at;
    guide.m_Gap = gap;
    return guide;
}

// Every member away from its default.
Layout Dressed()
{
    Layout layout;
    layout.SetMargins(CRect(100, 200, 300, 400));
    layout.m_Columns = 3;
    layout.m_Rows = 2;
    layout.m_ColGap = 500;
    layout.m_RowGap = 600;
    layout.m_Mirror = true;
    layout.m_Bleed = 700;
    layout.m_CentreGuides = true;
    layout.AddGridGuide(Guide(true, 1000, 20));
    layout.AddGridGuide(Guide(false, 2000, 0));
    return layout;
}

// A layout archive of the schema, holding what that schema knows of the
// dressed layout.
QByteArray StoredSchema(int schema)
{
    return ArchiveBytes([schema](CArchive& ar) {
        Layout source = Dressed();
        int stored = schema;
        VCFF::SerializeSchema(ar, stored);
        VCFF::Serialize(ar, static_cast<RECT&>(source.m_Margins));
        VCFF::Serialize(ar, source.m_Columns);
        VCFF::Serialize(ar, source.m_Rows);
        VCFF::Serialize(ar, source.m_ColGap);
        VCFF::Serialize(ar, source.m_Mirror);
        if (schema >= 1)
            SerializeGridGuides(ar, source.m_GridGuides);
        if (schema >= 2)
            VCFF::Serialize(ar, source.m_RowGap);
        if (schema >= 3)
            VCFF::Serialize(ar, source.m_Bleed);
    });
}

} // namespace

TEST(LayoutTest, ANewLayoutWritesOnlyItsGaps)
{
    Layout layout;
    EXPECT_EQ(layout.m_Columns, 1);
    EXPECT_EQ(layout.m_Rows, 1);
    EXPECT_EQ(layout.m_ColGap, 9000);
    EXPECT_EQ(layout.m_RowGap, 9000);
    EXPECT_EQ(layout.GetMargins(), CRect(0, 0, 0, 0));
    EXPECT_EQ(layout.GetGridGuideCount(), 0);

    PropertyWritten written(layout);
    for (const char16_t* key : {u"ColGap", u"RowGap"})
        EXPECT_TRUE(written.Holds(key)) << QString::fromUtf16(key).toStdString();
    for (const char16_t* key : {u"Margins", u"Columns", u"Rows", u"Mirror", u"Bleed", u"CentreGuides", u"GridGuides"})
        EXPECT_FALSE(written.Holds(key)) << QString::fromUtf16(key).toStdString();
}

TEST(LayoutTest, MissingPropertiesGiveThePropertyDefaultsOnlyWhenLoadingAWholeObject)
{
    Layout empty;
    empty.m_ColGap = 0;
    empty.m_RowGap = 0;
    PropertyWritten nothing(empty);
    for (const bool fillsDefaults : {false, true}) {
        SCOPED_TRACE(fillsDefaults);
        Layout layout = Dressed();
        ASSERT_TRUE(PropertyReread(nothing, fillsDefaults).Into(layout));
        Layout expected = Dressed();
        if (fillsDefaults) {
            expected = empty;
            // A missing guide list leaves the guides as they were.
            expected.m_GridGuides = Dressed().m_GridGuides;
        }
        EXPECT_EQ(layout, expected);
    }
}

TEST(LayoutTest, PropertiesKeepEveryMember)
{
    for (const bool writesAll : {false, true}) {
        Layout layout = Dressed();
        const std::unique_ptr<Layout> read = PropertyRoundTrip<Layout>(layout, writesAll);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(*read, layout);
    }
}

TEST(LayoutTest, ArchiveKeepsEveryMemberButTheCentreGuides)
{
    const std::unique_ptr<Layout> read = ArchiveObjectRoundTrip<Layout>(Dressed());
    ASSERT_NE(read, nullptr);
    Layout expected = Dressed();
    expected.m_CentreGuides = false;
    EXPECT_EQ(*read, expected);
}

TEST(LayoutTest, OlderSchemasKeepWhatTheyLack)
{
    struct Case
    {
        int schema;
        bool guides;
        bool rowGap;
        bool bleed;
    };
    const Case cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false}, {3, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        Layout layout;
        layout.m_RowGap = 1234;
        layout.AddGridGuide(Guide(true, 5, 5));
        const Layout before = layout;
        ArchiveLoad(StoredSchema(c.schema), [&](CArchive& ar) { layout.Serialize(ar); });
        const Layout source = Dressed();
        EXPECT_EQ(layout.GetMargins(), source.GetMargins());
        EXPECT_EQ(layout.m_Columns, source.m_Columns);
        EXPECT_EQ(layout.m_Rows, source.m_Rows);
        EXPECT_EQ(layout.m_ColGap, source.m_ColGap);
        EXPECT_EQ(layout.m_Mirror, source.m_Mirror);
        EXPECT_EQ(layout.m_GridGuides, c.guides ? source.m_GridGuides : before.m_GridGuides);
        EXPECT_EQ(layout.m_RowGap, c.rowGap ? source.m_RowGap : 1234);
        EXPECT_EQ(layout.m_Bleed, c.bleed ? source.m_Bleed : 0);
        EXPECT_FALSE(layout.m_CentreGuides);
    }
    EXPECT_NE(ArchiveLoadCause(ArchiveBytes([](CArchive& ar) { VCFF::SerializeSchema(ar, 0, 4); }),
                               [](CArchive& ar) { Layout().Serialize(ar); }),
              CArchiveException::none);
}

TEST(LayoutTest, AGridGuideCountBeyondTheInputIsRefused)
{
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        VCFF::SerializeSchema(ar, 0, 1);
        RECT margins{0, 0, 0, 0};
        VCFF::Serialize(ar, margins);
        for (int i = 0; i < 3; ++i)
            ar << LONG(0);
        ar << false;
        VCFF::SerializeSchema(ar, 0, 0);
        ar << DWORD(100000);
        ar << LONG(0);
    });
    Layout layout;
    layout.AddGridGuide(Guide(true, 1, 1));
    EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { layout.Serialize(ar); }), CArchiveException::badIndex);
    EXPECT_EQ(layout.GetGridGuideCount(), 1);
}

TEST(LayoutTest, EqualityComparesEveryGuideInOrder)
{
    const Layout base = Dressed();
    Layout gap = base;
    gap.GetGridGuide(1)->m_Gap = 1;
    Layout swapped = base;
    std::swap(swapped.m_GridGuides[0], swapped.m_GridGuides[1]);
    Layout centre = base;
    centre.m_CentreGuides = false;
    for (const Layout* other : {&gap, &swapped, &centre}) {
        EXPECT_FALSE(base == *other);
        EXPECT_TRUE(base != *other);
    }
    Layout copy;
    copy = base;
    const Layout& alias = copy;
    copy = alias;
    EXPECT_EQ(copy, base);
    EXPECT_EQ(Layout(base), base);
}

TEST(LayoutTest, GridGuidesAreInsertedAndRemovedByIndex)
{
    Layout layout;
    layout.InsertGridGuide(Guide(true, 1, 0), 0);
    layout.InsertGridGuide(Guide(true, 3, 0), 1);
    layout.InsertGridGuide(Guide(true, 2, 0), 1);
    ASSERT_EQ(layout.GetGridGuideCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(layout.GetGridGuide(i)->m_XCoordinate, i + 1);
    EXPECT_EQ(layout.GetGridGuide(3), nullptr);
    EXPECT_EQ(layout.GetGridGuide(-1), nullptr);

    layout.RemoveGridGuide(0);
    EXPECT_EQ(layout.GetGridGuide(0)->m_XCoordinate, 2);
    EXPECT_THROW(layout.RemoveGridGuide(2), CInvalidArgException);
    EXPECT_THROW(layout.RemoveGridGuide(-1), CInvalidArgException);
    EXPECT_THROW(layout.InsertGridGuide(Guide(true, 9, 0), 3), CInvalidArgException);
    EXPECT_EQ(layout.GetGridGuideCount(), 2);
}

TEST(LayoutTest, ColumnsAndRowsMakeGuidesOnTheirGaps)
{
    Layout layout;
    layout.SetMargins(CRect(36000, 10000, 36000, 20000));
    layout.m_Columns = 3;
    layout.m_Rows = 2;
    layout.m_RowGap = 7001;
    layout.AddGridGuide(Guide(true, 1, 1));
    layout.MakeGridGuides(612000, 792000);
    // Rows: (1 * (792000 + 7001 - 20000 - 10000)) / 2 - 7001 / 2 + 10000.
    const CGridGuidesArray expected = {Guide(true, 214500, 9000), Guide(true, 397500, 9000),
                                       Guide(false, 391000, 7001)};
    EXPECT_EQ(layout.m_GridGuides, expected);

    layout.m_Columns = 1;
    layout.m_Rows = 1;
    layout.MakeGridGuides(612000, 792000);
    EXPECT_EQ(layout.GetGridGuideCount(), 0);
}
