/*
 * Checks helpers that move a value through an archive in whichever direction the archive is set
 * to. StoredBytes runs a lambda on a storing archive and hands back the bytes; LoadBytes runs one
 * on a loading archive over such bytes. The same serialize call thus serves both halves of a round
 * trip. Several tests also compare the raw bytes, since two directions that agree with each other
 * could still have drifted from the stored format.
 */
#include <gtest/gtest.h>

#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "support/ArchiveBytes.h"

namespace {

QByteArray StoredSchema(LONG schema)
{
    return StoredBytes([&](CArchive& ar) { ar << schema; });
}

} // namespace

TEST(VCFF, SchemaIsFourLittleEndianBytes)
{
    const QByteArray bytes = StoredBytes([](CArchive& ar) {
        // 258 is 0x0102, so its low byte 02 comes first in the result. When storing, the call
        // returns the current schema it wrote.
        EXPECT_EQ(VCFF::SerializeSchema(ar, 0, 258), 258);
        int schema = 32;
        VCFF::SerializeSchema(ar, schema);
        EXPECT_EQ(schema, 32);
    });
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(bytes, QByteArray("\x02\x01\x00\x00\x20\x00\x00\x00", 8));
}

TEST(VCFF, LoadingAnswersTheStoredSchema)
{
    struct Case
    {
        LONG stored;
        int oldest;
        int current;
        bool readable;
    };
    // Both bounds belong to the readable range: 0 and 1 pass for 0 to 1, and 10 passes for 10 to
    // 10. Schema 2 is newer than the current 1, while -1 and 3 lie below the oldest, 0 and 4.
    const Case cases[] = {
        {1, 0, 1, true},   {0, 0, 1, true},   {2, 0, 1, false},
        {-1, 0, 1, false}, {3, 4, 10, false}, {10, 10, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        LoadBytes(StoredSchema(c.stored), [&](CArchive& ar) {
            if (c.readable) {
                EXPECT_EQ(VCFF::SerializeSchema(ar, c.oldest, c.current), c.stored);
            } else {
                // A plain catch is used because the cause has to be checked too; other exceptions
                // would not count as a bad schema.
                try {
                    VCFF::SerializeSchema(ar, c.oldest, c.current);
                    ADD_FAILURE() << "no exception";
                } catch (const CArchiveException& e) {
                    EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
                }
            }
        });
    }

    // The form by reference reads whatever was stored.
    int schema = 32;
    EXPECT_EQ(LoadBytes(StoredSchema(40), [&](CArchive& ar) { VCFF::SerializeSchema(ar, schema); }), 0);
    EXPECT_EQ(schema, 40);
}

// The narrowed int forms keep the bytes of the stored type, so a value that
// does not fit comes back as that type reads it.
TEST(VCFF, IntFormsStoreTheirOwnWidth)
{
    struct Case
    {
        void (*serialize)(CArchive&, int&);
        int value;
        QByteArray bytes;
        int readBack;
    };
    // 0x12345 needs more than 16 bits: the WORD form writes 45 23 and reads back 0x2345. The bool
    // form turns 7 into 1, and -1 keeps its value through a DWORD.
    const Case cases[] = {
        {&VCFF::SerializeAsBool, 7, QByteArray("\x01", 1), 1},
        {&VCFF::SerializeAsBool, 0, QByteArray("\x00", 1), 0},
        {&VCFF::SerializeAsWord, 0x1234, QByteArray("\x34\x12", 2), 0x1234},
        {&VCFF::SerializeAsWord, 0x12345, QByteArray("\x45\x23", 2), 0x2345},
        {&VCFF::SerializeAsDWord, -1, QByteArray("\xff\xff\xff\xff", 4), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QByteArray bytes = StoredBytes([&](CArchive& ar) {
            int v = c.value;
            c.serialize(ar, v);
        });
        EXPECT_EQ(bytes, c.bytes);
        // No row reads back as 12345, so a load that left the variable untouched would fail the
        // check.
        int back = 12345;
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { c.serialize(ar, back); }), 0);
        EXPECT_EQ(back, c.readBack);
    }
}

TEST(VCFF, ValuesRoundTripInBothDirections)
{
    // The values are picked to show narrowing: 200 does not fit a signed byte, -70000 does not fit
    // 16 bits, 0.1 would change if stored as a float, and the emoji takes two UTF-16 units.
    bool b = true;
    BYTE by = 200;
    LONG l = -70000;
    double d = 0.1;
    CString s = u"Unnamed \U0001F600";
    CRect r(1, -2, 3, 4);
    const QByteArray bytes = StoredBytes([&](CArchive& ar) {
        VCFF::Serialize(ar, b);
        VCFF::Serialize(ar, by);
        VCFF::Serialize(ar, l);
        VCFF::Serialize(ar, d);
        VCFF::Serialize(ar, s);
        VCFF::Serialize(ar, static_cast<RECT&>(r));
    });
    bool b2 = false;
    BYTE by2 = 0;
    LONG l2 = 0;
    double d2 = 0;
    CString s2;
    CRect r2;
    EXPECT_EQ(LoadBytes(bytes,
                        [&](CArchive& ar) {
                            // The archive has no field names, so the loads must follow the order
                            // of the stores exactly.
                            VCFF::Serialize(ar, b2);
                            VCFF::Serialize(ar, by2);
                            VCFF::Serialize(ar, l2);
                            VCFF::Serialize(ar, d2);
                            VCFF::Serialize(ar, s2);
                            VCFF::Serialize(ar, static_cast<RECT&>(r2));
                        }),
              0);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(by2, by);
    EXPECT_EQ(l2, l);
    EXPECT_EQ(d2, d);
    EXPECT_EQ(s2, s);
    EXPECT_EQ(r2, r);
}
