/*
 * Checks what the importer makes of hot spots, web export options and hyperlinks. The fixture
 * prepares a document of three pages with one shape under id 1. The hyperlink test hangs its links
 * on that shape, while the other tests add objects under ids of their own. SetWebExportOptions and
 * SetHyperlink change an object that was added earlier, so the add has to come first, and the
 * result is read back through FindObject.
 */
#include <gtest/gtest.h>

#include <limits>

#include "OldRecords.h"
#include "document/DornelDoc.h"
#include "import/olddocs/COldDocuments.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/shapes/HotSpot.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/geom/V2DArrayPoint.h"

namespace {

class OldWeb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        importer.BeginDocument(OldRecords::Document());
        importer.SetPages(OldRecords::Pages(3));
        OldRecord shape;
        shape.Reserve(56);
        shape.SetInt32(8, 1000).SetInt32(12, 1000);
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can rely on
        // object 1 being there.
        ASSERT_EQ(importer.AddShape(1, 1, 0, shape, nullptr), 1);
    }

    // A hot spot on the rectangle (100, 100) to (500, 500) with the points
    // given, and the count the record declares.
    static OldRecord HotSpotRecord(const std::vector<CPoint>& points, int declared)
    {
        // The points use the same coordinates as the rectangle, not offsets from its corner, and
        // take eight bytes each, x before y. The declared count goes in unchanged even when it
        // disagrees with them.
        OldRecord record;
        record.SetInt32(0, 100).SetInt32(4, 100).SetInt32(8, 500).SetInt32(12, 500).SetInt32(16, declared);
        OldRecord block;
        for (std::size_t i = 0; i < points.size(); ++i)
            block.SetInt32(int(i) * 8, points[i].x).SetInt32(int(i) * 8 + 4, points[i].y);
        record.SetBlock(20, block);
        return record;
    }

    DornelDoc document;
    COldDocuments importer{document};
};

TEST_F(OldWeb, AHotSpotDropsItsClosingPoint)
{
    // The last point repeats the first to close the outline, so five declared points leave a
    // polygon of four.
    const std::vector<CPoint> pentagon = {{100, 100}, {500, 100}, {500, 300}, {300, 500}, {100, 100}};
    ASSERT_EQ(importer.AddHotSpot(1, 5, HotSpotRecord(pentagon, 5)), 1);
    auto* spot = dynamic_cast<HotSpot*>(importer.FindObject(5));
    ASSERT_NE(spot, nullptr);
    ASSERT_EQ(spot->GetPolygon().GetSize(), 4);
    // Relative to the rectangle's corner, scaled only.
    EXPECT_EQ(spot->GetPolygon()[0], CPoint(0, 0));
    // The second point lies 400 to the right of the corner at (100, 100), and 400 times 50 is
    // 20000. The fourth, (300, 500), lies (200, 400) from the corner and becomes (10000, 20000).
    EXPECT_EQ(spot->GetPolygon()[1], CPoint(20000, 0));
    EXPECT_EQ(spot->GetPolygon()[3], CPoint(10000, 20000));
    EXPECT_EQ(importer.AddHotSpot(7, 6, HotSpotRecord(pentagon, 5)), 0);
}

// A count below 1, or beyond the points the block holds, takes only what
// is there.
TEST_F(OldWeb, HostileHotSpotCountsTakeOnlyThePointsThere)
{
    const std::vector<CPoint> three = {{100, 100}, {500, 100}, {500, 500}};
    // The expected size is the declared count less one for the closing point, held between zero
    // and the three points present: 1 gives 0, and 40 gives 39, cut to 3. The smallest int is
    // included because subtracting one from it would overflow.
    const std::pair<int, int> cases[] = {{0, 0},
                                         {-5, 0},
                                         {std::numeric_limits<int>::min(), 0},
                                         {1, 0},
                                         {std::numeric_limits<int>::max(), 3},
                                         {40, 3}};
    int id = 10;
    for (const auto& [declared, expected] : cases) {
        ASSERT_EQ(importer.AddHotSpot(1, id, HotSpotRecord(three, declared)), 1) << declared;
        auto* spot = dynamic_cast<HotSpot*>(importer.FindObject(id));
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(spot->GetPolygon().GetSize(), expected) << declared;
        ++id;
    }
    OldRecord noPoints = HotSpotRecord({}, 5);
    noPoints.SetBlock(20, OldRecord());
    ASSERT_EQ(importer.AddHotSpot(1, 30, noPoints), 1);
}

TEST_F(OldWeb, WebExportOptions)
{
    struct Case
    {
        int flags;
        int picture;
        const char16_t* alternative;
        bool set;
        int errorAction;
        int picType;
    };
    // A -1 means the value is not checked. When bits are combined one of them wins: flags 0x6 act
    // like 0x4, and picture 0x6 acts like 0x2. The last row shows that bit 0x1 in either field
    // changes nothing.
    const Case cases[] = {
        {0x4, 0, u"", true, 0, -1},   {0x2, 0, u"", true, 1, -1},  {0x6, 0, u"", true, 0, -1},
        {0, 0x2, u"", true, -1, 1},   {0, 0x4, u"", true, -1, 2},  {0, 0x8, u"", true, -1, 0},
        {0, 0x6, u"", true, -1, 1},   {0, 0, u"A boat", true, -1, -1}, {0, 0, u"", false, -1, -1},
        {0x1, 0x1, u"", false, -1, -1},
    };
    int id = 100;
    for (const Case& c : cases) {
        OldRecord shape;
        shape.Reserve(56);
        // A new shape for each case keeps the options of one row from showing up in the next.
        ASSERT_EQ(importer.AddShape(1, id, 0, shape, nullptr), 1);
        DrawObject* object = importer.FindObject(id);
        // Copied by value, so the state from before the import is still there to compare with
        // afterwards.
        const WebExportInfo before = *object->GetWebExportInfo(true);
        OldRecord options;
        options.SetInt16(0, std::int16_t(c.flags)).SetText(2, 300, CString(c.alternative));
        options.SetByte(302, std::uint8_t(c.picture));
        importer.SetWebExportOptions(1, id, options);
        const WebExportInfo* info = object->GetWebExportInfo(false);
        ASSERT_NE(info, nullptr);
        if (!c.set) {
            EXPECT_EQ(info->GetErrorActionValue(), before.GetErrorActionValue()) << id;
            EXPECT_EQ(info->GetWebPicType(), before.GetWebPicType()) << id;
            EXPECT_EQ(info->GetUseDefaultAltText(), before.GetUseDefaultAltText()) << id;
        } else {
            if (c.errorAction >= 0) {
                // An imported action must also leave GetErrorFree false.
                EXPECT_EQ(info->GetErrorActionValue(), c.errorAction) << id;
                EXPECT_FALSE(info->GetErrorFree()) << id;
            }
            if (c.picType >= 0)
                EXPECT_EQ(info->GetWebPicType(), c.picType) << id;
            if (*c.alternative) {
                EXPECT_EQ(info->GetAltText(), CString(c.alternative)) << id;
                EXPECT_FALSE(info->GetUseDefaultAltText()) << id;
            }
        }
        ++id;
    }
    // An id that names nothing is passed over.
    importer.SetWebExportOptions(1, 999, OldRecord());
}

TEST_F(OldWeb, Hyperlinks)
{
    auto link = [](int kind, const char16_t* target, int page) {
        OldRecord record;
        record.SetText(0, 300, CString(target)).SetInt32(300, page).SetInt16(304, std::int16_t(kind));
        record.Reserve(566);
        return record;
    };
    importer.SetHyperlink(1, 1, link(1, u"https://example.org/boats", 0));
    Hyperlink* hyperlink = importer.FindObject(1)->GetHyperlink();
    ASSERT_NE(hyperlink, nullptr);
    EXPECT_EQ(hyperlink->GetType(), int(Hyperlink::InternetPage));
    EXPECT_EQ(hyperlink->GetURL().ToQString(), QStringLiteral("https://example.org/boats"));

    // The link is fetched again through FindObject after each import, not through the earlier
    // pointer, since the new record takes the place of the old link.
    importer.SetHyperlink(1, 1, link(3, u"harbour@example.org", 0));
    EXPECT_EQ(importer.FindObject(1)->GetHyperlink()->GetType(), int(Hyperlink::Email));
    EXPECT_EQ(importer.FindObject(1)->GetHyperlink()->GetEmail().ToQString(), QStringLiteral("harbour@example.org"));

    // Pages count from 1 in the record and from 0 in the Hyperlink, so 1 becomes 0 and 3 becomes
    // 2.
    importer.SetHyperlink(1, 1, link(2, u"", 1));
    EXPECT_EQ(importer.FindObject(1)->GetHyperlink()->GetType(), int(Hyperlink::SitePage));
    EXPECT_EQ(importer.FindObject(1)->GetHyperlink()->GetLinkPage(), 0);
    importer.SetHyperlink(1, 1, link(2, u"", 3));
    EXPECT_EQ(importer.FindObject(1)->GetHyperlink()->GetLinkPage(), 2);
    // A page the site does not have gives an empty link.
    for (int page : {0, -1, 4, std::numeric_limits<int>::max()}) {
        importer.SetHyperlink(1, 1, link(2, u"", page));
        EXPECT_TRUE(IsEmptyLink(importer.FindObject(1)->GetHyperlink())) << page;
    }
    // With a kind outside the known ones the link stays empty although the record carries a URL.
    for (int kind : {0, 5, -1}) {
        importer.SetHyperlink(1, 1, link(kind, u"https://example.org", 0));
        EXPECT_TRUE(IsEmptyLink(importer.FindObject(1)->GetHyperlink())) << kind;
    }
    // No object has id 999; the call only has to return.
    importer.SetHyperlink(1, 999, link(1, u"https://example.org", 0));
}

} // namespace
