/*
 * Checks the byte layout of one cache record, an icon followed by a list of tags, by building the
 * expected bytes by hand and comparing both directions. Writing must give exactly those bytes, and
 * reading them must give back the icon and the tags. A table of damaged copies then shows that a
 * bad length is reported and never half accepted.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "gallery/albums/CImageTagList.h"
#include "gallery/caches/GalleryCacheRecord.h"

namespace {

using Result = GalleryCacheRecord::Result;

QByteArray Le32(std::uint32_t value)
{
    char b[4];
    qToLittleEndian(value, b);
    return QByteArray(b, 4);
}

// Low byte first whatever the machine's own order, without a byte order mark or an ending zero.
QByteArray Utf16(const char16_t* text)
{
    const QString s = QString::fromUtf16(text);
    QByteArray bytes;
    for (const QChar c : s) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

TEST(GalleryCacheRecordTest, ARecordWithTwoTagsHasItsBytes)
{
    CImageTagList tags;
    tags.Add(u"Exif.Image.XPTitle", u"Ölberg");
    tags.Add(u"xmp", u"");
    const QByteArray icon("\xff\xd8icon\xff\xd9", 8);
    // The marker, the icon's length and bytes, the number of tags, then a length and text for each
    // key and value. Text lengths count UTF-16 units, not bytes: the first key is stored as 18 but
    // takes 36 bytes.
    const QByteArray expected = QByteArray("VAIC") + Le32(8) + icon + Le32(2) + Le32(18) +
                                Utf16(u"Exif.Image.XPTitle") + Le32(6) + Utf16(u"Ölberg") + Le32(3) +
                                Utf16(u"xmp") + Le32(0);
    EXPECT_EQ(GalleryCacheRecord::Write(icon, &tags).toHex(), expected.toHex());

    QByteArray readIcon;
    CImageTagList readTags;
    ASSERT_EQ(GalleryCacheRecord::Read(expected, &readIcon, &readTags), Result::Ok);
    EXPECT_EQ(readIcon, icon);
    ASSERT_EQ(readTags.GetCount(), 2u);
    EXPECT_EQ(readTags.GetAt(0)->GetKey(), u"Exif.Image.XPTitle");
    EXPECT_EQ(readTags.GetAt(0)->GetValue(), u"Ölberg");
    EXPECT_EQ(readTags.GetAt(1)->GetKey(), u"xmp");
    EXPECT_EQ(readTags.GetAt(1)->GetValue(), u"");
}

TEST(GalleryCacheRecordTest, ARecordWithoutTagsEndsInACountOfNought)
{
    const QByteArray icon("JPEG");
    const QByteArray expected = QByteArray("VAIC") + Le32(4) + icon + Le32(0);
    EXPECT_EQ(GalleryCacheRecord::Write(icon, nullptr).toHex(), expected.toHex());
    CImageTagList none;
    // A null list and an empty one write the same bytes, so a reader cannot tell them apart.
    EXPECT_EQ(GalleryCacheRecord::Write(icon, &none).toHex(), expected.toHex());
    CImageTagList tags;
    EXPECT_EQ(GalleryCacheRecord::Read(expected, nullptr, &tags), Result::Ok);
    EXPECT_EQ(tags.GetCount(), 0u);
}

// The lengths inside come from a file on disk: none may send the reader
// past the record, and a record that does not read whole adds nothing.
TEST(GalleryCacheRecordTest, LengthsThatDoNotFitTheRecordMakeItDamaged)
{
    CImageTagList two;
    two.Add(u"Key", u"Value");
    two.Add(u"Other", u"x");
    const QByteArray good = GalleryCacheRecord::Write("ICON", &two);
    const auto with = [&](int offset, std::uint32_t value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + offset);
        return bytes;
    };
    // The tag count follows the marker, the icon length and the four icon bytes, at offset 12. The
    // first key's length is at 16.
    const int count = 4 + 4 + 4;
    const struct
    {
        const char* what;
        QByteArray bytes;
        // Expected when only the icon is asked for: the tags are then not looked at, so damage
        // among them goes unreported.
        Result icon;
        // Expected when the tags are wanted too. The largest lengths test the arithmetic:
        // 0x7fffffff units are 0xfffffffe bytes, and adding an offset to that in 32 bits could
        // wrap round to a small number.
        Result all;
    } cases[] = {
        {"whole", good, Result::Ok, Result::Ok},
        {"no marker", QByteArray("VAI"), Result::WrongMarker, Result::WrongMarker},
        {"another marker", QByteArray("JFIF") + good.mid(4), Result::WrongMarker, Result::WrongMarker},
        {"marker only", QByteArray("VAIC"), Result::Damaged, Result::Damaged},
        {"icon longer than the record", with(4, 1000), Result::Damaged, Result::Damaged},
        {"icon length at the top", with(4, 0xffffffffu), Result::Damaged, Result::Damaged},
        {"no tag count", good.left(count), Result::Ok, Result::Damaged},
        {"more tags than stored", with(count, 3), Result::Ok, Result::Damaged},
        {"tag count at the top", with(count, 0xffffffffu), Result::Ok, Result::Damaged},
        {"key longer than the record", with(count + 4, 0x7fffffffu), Result::Ok, Result::Damaged},
        {"value cut short", good.left(good.size() - 1), Result::Ok, Result::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray icon;
        EXPECT_EQ(GalleryCacheRecord::Read(c.bytes, &icon, nullptr), c.icon);
        CImageTagList tags;
        EXPECT_EQ(GalleryCacheRecord::Read(c.bytes, nullptr, &tags), c.all);
        // All or nothing: when the last value is cut short the first tag is still intact, yet the
        // list stays empty.
        EXPECT_EQ(tags.GetCount(), c.all == Result::Ok ? 2u : 0u);
    }
}

} // namespace
