#include <gtest/gtest.h>

#include "web/rss/RSSTimeZoneList.h"

namespace
{
using Rule = IRSSObject::TransitionRule;

// A zone's two biases are its own bias plus each shift; a zone without a
// daylight rule has no daylight bias.
TEST(RSSTimeZoneListTest, TheBiasesAreAdjustedByTheZonesBias)
{
    RSSTimeZoneList list;
    list.Add(CString(u"with daylight"), 1, -60, 0, -60, Rule{10, 0, 5, 3}, Rule{3, 0, 5, 2});
    list.Add(CString(u"without"), 2, -60, 0, -60, Rule{}, Rule{});
    ASSERT_EQ(2u, list.GetZones().size());
    EXPECT_EQ(-60, list.GetZones()[0].standardBias);
    EXPECT_EQ(-120, list.GetZones()[0].daylightBias);
    EXPECT_EQ(-60, list.GetZones()[1].standardBias);
    EXPECT_EQ(0, list.GetZones()[1].daylightBias);
}

// The zone of the reader's index wins over an earlier one of the same bias;
// without an index match the first of the bias is chosen.
TEST(RSSTimeZoneListTest, TheIndexWinsOverAnEarlierZoneOfTheSameBias)
{
    RSSTimeZoneList list;
    list.Add(CString(u"east"), 40, -120, 0, 0, Rule{}, Rule{});
    list.Add(CString(u"first"), 12, -60, 0, 0, Rule{}, Rule{});
    list.Add(CString(u"saved"), 85, -60, 0, 0, Rule{}, Rule{});
    list.Add(CString(u"west"), 3, 300, 0, 0, Rule{}, Rule{});
    list.SortByBias();
    EXPECT_EQ(2, list.FindChoice(85, -60));
    EXPECT_EQ(1, list.FindChoice(99, -60));
    EXPECT_EQ(3, list.FindChoice(99, 300));
    EXPECT_EQ(-1, list.FindChoice(99, 480));
}

// The computer's zones, read from the zone database, come smallest bias
// first; a zone with daylight saving gives its changes as month rules.
TEST(RSSTimeZoneListTest, TheComputersZonesComeSortedWithTheirRules)
{
    const RSSTimeZoneList list = RSSTimeZoneList::Load();
    const auto& zones = list.GetZones();
    ASSERT_GT(zones.size(), 100u);
    for (size_t i = 1; i < zones.size(); ++i)
        ASSERT_LE(zones[i - 1].standardBias, zones[i].standardBias) << i;
    EXPECT_GE(list.FindChoice(IRSSObject::kNoZone, IRSSObject::kNoZone), 0) << "the computer's bias is offered";

    const struct
    {
        const char16_t* id;
        int standardBias;
        int daylightBias;
        Rule toStandard;
        Rule toDaylight;
    } cases[] = {
        // Last Sunday of October at 3, last Sunday of March at 2.
        {u"(Europe/Berlin)", -60, -120, Rule{10, 0, 5, 3}, Rule{3, 0, 5, 2}},
        // First Sunday of November at 2, second Sunday of March at 2.
        {u"(America/New_York)", 300, 240, Rule{11, 0, 1, 2}, Rule{3, 0, 2, 2}},
        {u"(Asia/Tokyo)", -540, 0, Rule{}, Rule{}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(CString(expected.id).ToQString().toStdString());
        const RSSTimeZone* found = nullptr;
        for (const RSSTimeZone& zone : zones)
            if (zone.displayName.ToQString().endsWith(CString(expected.id).ToQString()))
                found = &zone;
        ASSERT_NE(nullptr, found);
        EXPECT_EQ(expected.standardBias, found->standardBias);
        EXPECT_EQ(expected.daylightBias, found->daylightBias);
        EXPECT_EQ(IRSSObject::PackRule(expected.toStandard), IRSSObject::PackRule(found->standardDate));
        EXPECT_EQ(IRSSObject::PackRule(expected.toDaylight), IRSSObject::PackRule(found->daylightDate));
    }
}
} // namespace
