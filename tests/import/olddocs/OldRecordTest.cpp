#include <gtest/gtest.h>

#include "platform/oldimport/OldRecord.h"

namespace {

TEST(OldRecord, FieldsReadLittleEndianAndZeroPastTheEnd)
{
    OldRecord record(QByteArray("\x01\x02\x03\x84\xFF\xFF", 6));
    EXPECT_EQ(record.Int32(0), std::int32_t(0x84030201));
    EXPECT_EQ(record.Int16(4), -1);
    EXPECT_EQ(record.Byte(3), 0x84);
    // A field that reaches past the record, or before it, reads as zero.
    EXPECT_EQ(record.Int32(4), 0);
    EXPECT_EQ(record.Int16(5), 0);
    EXPECT_EQ(record.Byte(6), 0);
    EXPECT_EQ(record.Int32(-1), 0);
    EXPECT_EQ(record.Int32(2147483646), 0);
    EXPECT_EQ(record.Float32(100), 0.0f);
}

TEST(OldRecord, TextFieldsStayWithinTheirSize)
{
    OldRecord record;
    record.SetChars(0, 4, "abcd").SetChars(4, 8, "efg");
    // "abcd" fills its field: no NUL, and the text stops at the field's end.
    EXPECT_EQ(record.Chars(0, 4), QByteArray("abcd"));
    EXPECT_EQ(record.Chars(4, 8), QByteArray("efg"));
    // A field cut short by the record's end reads what is there.
    EXPECT_EQ(OldRecord(QByteArray("abcd")).Chars(2, 100), QByteArray("cd"));
    EXPECT_TRUE(record.Chars(12, 4).isEmpty());
    EXPECT_TRUE(record.Chars(-4, 4).isEmpty());
}

TEST(OldRecord, TextsAreWindows1252)
{
    OldRecord record(QByteArray("\x80 \xE9t\xE9 \x9C", 8));
    EXPECT_EQ(record.Text(0, 8).ToQString(), QString::fromUtf8("€ été œ"));
    OldRecord written;
    written.SetText(0, 20, CString(QString::fromUtf8("Café €5")));
    EXPECT_EQ(written.Chars(0, 20), QByteArray("Caf\xE9 \x80" "5"));
    EXPECT_EQ(written.Text(0, 20).ToQString(), QString::fromUtf8("Café €5"));
}

TEST(OldRecord, PointerFieldsTravelAsBlocks)
{
    OldRecord record;
    record.SetInt32(0, 7).SetPointerText(4, CString(u"Title"));
    EXPECT_TRUE(record.HasPointer(4));
    EXPECT_FALSE(record.HasPointer(0));
    EXPECT_EQ(record.PointerText(4).ToQString(), QStringLiteral("Title"));
    EXPECT_TRUE(record.PointerText(8).IsEmpty());
    // A block's text ends at its end even without a NUL.
    OldRecord unterminated;
    unterminated.SetBlock(0, OldRecord(QByteArray("open", 4)));
    EXPECT_EQ(unterminated.PointerText(0).ToQString(), QStringLiteral("open"));
}

} // namespace
