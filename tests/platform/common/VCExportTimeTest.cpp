/*
 * Fixes the clock at a moment with a +05:30 offset, checks that the export time keeps it, and
 * formats offsets in seconds as signed hours and minutes.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "platform/common/VCExportTime.h"
#include "platform/mfc/COleDateTime.h"

TEST(VCExportTime, ReadsTheClockWithItsZone)
{
    const QDateTime fixed(QDate(2026, 3, 4), QTime(5, 6, 7), QTimeZone(5 * 3600 + 30 * 60));
    COleDateTime::SetClock([fixed] { return fixed; });
    const QDateTime now = VCExportTime::Now();
    COleDateTime::SetClock({});
    EXPECT_EQ(now, fixed);
    EXPECT_EQ(now.offsetFromUtc(), 19800);
    EXPECT_TRUE(VCExportTime::FormatZone(now.offsetFromUtc()) == u"+05:30");

    struct Case
    {
        int seconds;
        const char16_t* zone;
    };
    // At minus 30 minutes the hour is 0, so the sign has to come from the whole offset.
    const Case cases[] = {{0, u"+00:00"}, {-3 * 3600, u"-03:00"}, {-30 * 60, u"-00:30"}, {13 * 3600 + 45 * 60, u"+13:45"}};
    for (const Case& c : cases)
        EXPECT_TRUE(VCExportTime::FormatZone(c.seconds) == c.zone) << c.seconds;
}
