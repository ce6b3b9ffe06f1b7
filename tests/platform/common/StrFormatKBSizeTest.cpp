/*
 * Checks the kilobyte text from zero to the largest 64-bit size, with English and then German
 * grouping; the default locale is process-wide, so it is put back at the end.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/common/strings/StrFormatKBSize.h"

// Bytes rounded up to whole kilobytes, grouped, " KB"; cut to the buffer.
TEST(StrFormatKBSize, RoundsUpToKilobytesAndGroupsThem)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        std::uint64_t bytes;
        int buffer;
        const char* text;
    };
    // 1234567 / 1024 is about 1205.6, hence 1,206; a buffer of 6 leaves five characters beside the
    // terminator.
    const Case cases[] = {
        {0, 32, "0 KB"},          {1, 32, "1 KB"},       {1024, 32, "1 KB"},     {1025, 32, "2 KB"},
        {1000000, 32, "977 KB"},  {1234567, 32, "1,206 KB"}, {10000000, 32, "9,766 KB"},
        {UINT64_MAX, 32, "18,014,398,509,481,984 KB"},
        {1234567, 6, "1,206"}, {1234567, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromLatin1(c.text), StrFormatKBSizeW(c.bytes, c.buffer).ToQString()) << c.bytes;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(QStringLiteral("1.206 KB"), StrFormatKBSizeW(1234567).ToQString());
    QLocale::setDefault(before);
}
