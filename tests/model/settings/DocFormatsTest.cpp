#include <gtest/gtest.h>

#include "model/settings/DocFormats.h"
#include "platform/common/VCRegistry.h"

TEST(DocFormatTest, LengthsAreTwentiethsOfAPointOrANumberWithItsUnit)
{
    struct Row
    {
        const char16_t* text;
        int units;
    };
    const Row rows[] = {
        {u"1440", 72000},   // 72 points
        {u"", 0},           // empty counts as digits
        {u"20", 1000},      // one point
        {u"1in", 72000},    {u"2.54 cm", 72000}, {u"12pt", 12000}, {u"9", 450},
        {u"7.5", 7500},     // a bare number with a point is in points
        {u"-3pt", -3000},   {u"wide", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DocFormat::ParseLength(CString(row.text)), row.units) << CString(row.text).ToUtf8().constData();
}

TEST(DocFormatTest, KindsCategoriesAndTheLengthsEachFormReads)
{
    // A kind code outside the table keeps a new format's kind and sub-kind.
    DocFormat plain;
    plain.Parse(CString(u"5, 4, 0, 20, 40, 12240, 15840, 60, 80"), false);
    EXPECT_EQ(plain.GetKind(), 2);
    EXPECT_EQ(plain.GetSubKind(), 0);
    EXPECT_EQ(plain.GetCategory(), 0);
    EXPECT_EQ(plain.GetFirst(0), 1000);
    EXPECT_EQ(plain.GetFirst(1), 2000);
    EXPECT_EQ(plain.GetPageSize().GetWidth(), 612000);
    EXPECT_EQ(plain.GetPageSize().GetHeight(), 792000);
    EXPECT_EQ(plain.GetSecond(0), 3000);
    EXPECT_EQ(plain.GetSecond(1), 4000);
    EXPECT_EQ(plain.GetExtra(1), -1);
    EXPECT_EQ(plain.GetValid(), 1);

    // Category 1 reads four extra lengths, unless its template code is 21.
    DocFormat labels;
    labels.Parse(CString(u"73, 1, 3, 0, 0, 12240, 15840, 0, 0, 20, 40, 60, 80"), false);
    EXPECT_EQ(labels.GetKind(), 4);
    EXPECT_EQ(labels.GetSubKind(), 5);
    EXPECT_FALSE(labels.GetFlagA());
    EXPECT_TRUE(labels.GetFlagB());
    EXPECT_EQ(labels.GetExtra(1), 1000);
    EXPECT_EQ(labels.GetExtra(4), 4000);
    DocFormat own;
    own.Parse(CString(u"80, 1, 21, 0, 0, 12240, 15840, 0, 0, 20, 40, 60, 80"), false);
    EXPECT_EQ(own.GetKind(), 3);
    EXPECT_EQ(own.GetSubKind(), 2);
    EXPECT_TRUE(own.GetFlagA());
    EXPECT_FALSE(own.GetFlagB());
    EXPECT_EQ(own.GetExtra(1), -1);
    EXPECT_EQ(own.GetExtra(3), 0);

    // A large publication: width, height and its third length.
    DocFormat banner;
    banner.Parse(CString(u"81, 2, 0, 1in, 2in, 3in"), true);
    EXPECT_EQ(banner.GetPageSize().GetWidth(), 72000);
    EXPECT_EQ(banner.GetPageSize().GetHeight(), 144000);
    EXPECT_EQ(banner.GetLargeLength(), 216000);
    EXPECT_EQ(banner.GetFirst(0), -1);

    // A copy keeps its own name when the source has none.
    DocFormat named;
    named.SetName(CString(u"Mine"));
    named = banner;
    EXPECT_EQ(named.GetName(), CString(u"Mine"));
    EXPECT_EQ(named.GetLargeLength(), 216000);
}

TEST(DocFormatsTest, LoadsEveryValueOfEveryCategoryWithItsLargeFlag)
{
    VCRegistry registry(0);
    ASSERT_TRUE(registry.Set(u"Publication Types\\Banners", u"Large Publication", 1));
    ASSERT_TRUE(registry.Set(u"Publication Types\\Banners\\Wide", u"Long banner", CString(u"81, 2, 0, 1in, 2in, 3in")));
    ASSERT_TRUE(registry.Set(u"Publication Types\\Cards\\Folded", u"Greeting", CString(u"5, 4, 0, 0, 0, 1440, 2880, 0, 0")));
    ASSERT_TRUE(registry.Set(u"Publication Types\\Cards\\Folded", u"Note", CString(u"5, 4, 0, 0, 0, 2880, 1440, 0, 0")));
    DocFormats formats;
    EXPECT_GT(formats.GetPageSizes().GetSize(), 0) << "the standard sizes come with it";
    formats.Load(registry);
    ASSERT_EQ(formats.size(), 3u);
    const auto find = [&](const char16_t* name) -> const DocFormat* {
        for (const DocFormat* format : formats)
            if (format->GetName() == CString(name))
                return format;
        return nullptr;
    };
    ASSERT_NE(find(u"Long banner"), nullptr);
    EXPECT_EQ(find(u"Long banner")->GetLargeLength(), 216000);
    ASSERT_NE(find(u"Greeting"), nullptr);
    // A category without the value gives normal publications.
    EXPECT_EQ(find(u"Greeting")->GetPageSize().GetWidth(), 72000);
    EXPECT_EQ(find(u"Note")->GetPageSize().GetHeight(), 72000);
}
