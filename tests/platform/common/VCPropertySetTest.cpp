/*
 * Writes property sets to a stream or bytes, reads them back, and refuses damaged ones. A set
 * holds sections found by format identifier, and a section holds typed values found by number. One
 * test fixes the byte offsets of the layout; the damage tests patch the same offsets to show that
 * lengths, counts and positions are checked before use.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "platform/common/properties/VCPropertySet.h"
#include "platform/mfc/CMemFile.h"

namespace {

const QUuid kFormat(0x609AF159, 0xC628, 0x42E2, 0xBA, 0x99, 0x48, 0xA7, 0xA7, 0x2A, 0x37, 0xD3);
const QUuid kOther(0x11111111, 0x2222, 0x3333, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB);

// Covers negative, boolean, 16-bit, 64-bit and text values. The number 132000000000000000 does not
// fit in 32 bits, so a file time cut to half its width would show. Number 2 occurs in both
// sections with different values, which catches a mix-up between them.
VCPropertySet MakeSet()
{
    VCPropertySet set;
    VCPropertySection& section = set.AddSection(kFormat);
    section.Set(2, 12, VT_I4);
    section.Set(3, -7, VT_I4);
    section.Set(5, 1, VT_BOOL);
    section.Set(6, 0, VT_BOOL);
    section.Set(7, 300, VT_I2);
    section.Set(8, QStringLiteral("Grüße"));
    section.Set(9, QStringLiteral("wide €"), VT_LPWSTR);
    section.Set(10, 132000000000000000LL, VT_FILETIME);
    set.AddSection(kOther).Set(2, 99, VT_I4);
    return set;
}

} // namespace

TEST(VCPropertySet, ValuesRoundTrip)
{
    const VCPropertySet written = MakeSet();
    CMemFile stream;
    written.WriteToStream(stream);
    VCPropertySet read;
    // Nothing rewinds the stream between writing and reading.
    ASSERT_TRUE(read.ReadFromStream(stream));
    ASSERT_EQ(read.GetSectionCount(), 2);
    VCPropertySection* section = read.GetSection(kFormat);
    ASSERT_TRUE(section);
    VCPropertySet original = MakeSet();
    for (const auto& [id, value] : original.GetSection(kFormat)->GetValues()) {
        const VCPropertyValue* got = section->Get(id);
        ASSERT_TRUE(got) << id;
        EXPECT_EQ(got->type, value.type) << id;
        EXPECT_EQ(got->number, value.number) << id;
        EXPECT_EQ(got->text, value.text) << id;
    }
    // A true boolean is held as -1, the Windows VARIANT_TRUE, although 1 was passed to Set.
    EXPECT_EQ(section->Get(5)->number, -1);
    EXPECT_EQ(section->Get(4), nullptr);
    EXPECT_EQ(read.GetSection(kOther)->Get(2)->number, 99);
    EXPECT_EQ(read.GetSection(QUuid::createUuid()), nullptr);
}

TEST(VCPropertySet, BytesFollowThePropertySetLayout)
{
    VCPropertySet set;
    set.AddSection(kFormat).Set(2, 5, VT_I4);
    const QByteArray bytes = set.WriteToBytes();
    const char* p = bytes.constData();
    EXPECT_EQ(qFromLittleEndian<quint16>(p), 0xFFFE);
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 24), 1u);
    // The format identifier in its mixed-endian form.
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 28), 0x609AF159u);
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 32), 0xC628);
    // The first three fields of the identifier are little-endian, but its last eight bytes stand
    // in order, starting at 28 + 8 = 36.
    EXPECT_EQ(static_cast<uchar>(p[36]), 0xBA);
    const quint32 offset = qFromLittleEndian<quint32>(p + 44);
    // The header takes 28 bytes and the one section's identifier and offset take 16 + 4, so the
    // section starts at 48.
    EXPECT_EQ(offset, 48u);
    // The section's first field is its own size, which here reaches to the end of the data.
    EXPECT_EQ(qFromLittleEndian<quint32>(p + offset), static_cast<quint32>(bytes.size()) - offset);
    // The code page, then the value.
    EXPECT_EQ(qFromLittleEndian<quint32>(p + offset + 4), 2u);
}

TEST(VCPropertySet, RefusesDamage)
{
    const QByteArray sound = MakeSet().WriteToBytes();
    // Overwrites four bytes in a copy, so each case carries a single fault.
    auto patched = [&](int at, quint32 value) {
        QByteArray bytes = sound;
        qToLittleEndian<quint32>(value, bytes.data() + at);
        return bytes;
    };
    // From here the size is at +0, the property count at +4, and the first property's number and
    // value offset at +8 and +12.
    const quint32 section = qFromLittleEndian<quint32>(sound.constData() + 44);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray(100, 'x')},
        {"header only", sound.left(28)},
        {"cut in the section", sound.left(static_cast<int>(section) + 20)},
        {"cut short by one", sound.left(sound.size() - 1)},
        {"section count beyond the data", patched(24, 0x7FFFFFFF)},
        {"section offset past the end", patched(44, 0xFFFFFF00)},
        {"section size beyond the data", patched(static_cast<int>(section), 0x7FFFFFF0)},
        {"property count beyond the section", patched(static_cast<int>(section) + 4, 0x10000000)},
        {"value offset past the section", patched(static_cast<int>(section) + 12, 0x00FFFFFF)},
    };
    for (const auto& c : cases) {
        VCPropertySet set;
        EXPECT_FALSE(set.ReadFromBytes(c.bytes)) << c.name;
        // A refused read leaves no section behind, not even one that was read before the fault was
        // met.
        EXPECT_EQ(set.GetSectionCount(), 0) << c.name;
    }
}

TEST(VCPropertySet, StringLengthBeyondTheSectionIsRefused)
{
    VCPropertySet set;
    set.AddSection(kFormat).Set(8, QStringLiteral("abc"));
    QByteArray bytes = set.WriteToBytes();
    // The string's length field follows its type word (last value).
    const int at = bytes.size() - 8;
    // The text "abc" with its terminator takes the last 4 bytes and the length field the 4 before
    // them, hence size - 8. The type word stays valid, so the length alone must cause the refusal.
    qToLittleEndian<quint32>(0x7FFFFFFF, bytes.data() + at);
    VCPropertySet read;
    EXPECT_FALSE(read.ReadFromBytes(bytes));
}
