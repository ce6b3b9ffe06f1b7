/*
 * Checks the list of image tags that captions are expanded from: how a value is tidied when it is
 * added, how a key is found, and how the cursor and a copy walk the entries in the order they were
 * added.
 */
#include <gtest/gtest.h>

#include "gallery/albums/CImageTagList.h"

namespace {

TEST(ImageTagListTest, AddedValuesLoseTheirSpacesAndOneCharsetMarker)
{
    // Spaces at both ends go first, then one marker at the start, so the first row keeps the space
    // before Hello. A second marker, or one later in the text, stays.
    const struct
    {
        const char16_t* value;
        const char16_t* stored;
    } cases[] = {
        {u" charset=Ascii Hello ", u" Hello"},
        {u"charset=\"Unicode\" Text", u" Text"},
        {u"CHARSET=JIS name", u" name"},
        {u"charset=\"Undefined\"", u""},
        {u"charset=Ascii charset=Jis twice", u" charset=Jis twice"},
        {u"later charset=Ascii stays", u"later charset=Ascii stays"},
        {u"\t plain \n", u"plain"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        CImageTagList list;
        list.Add(u"Exif.Photo.UserComment", c.value);
        EXPECT_EQ(list.GetAt(0)->GetValue(), CString(c.stored));
        EXPECT_EQ(list.GetAt(0)->GetKey(), u"Exif.Photo.UserComment");
    }
}

TEST(ImageTagListTest, FindIgnoresCaseAndTakesTheFirstOfRepeatedKeys)
{
    CImageTagList list;
    list.Add(u"xmp", u"first");
    list.Add(u"Iptc.Application2.Caption", u"caption");
    list.Add(u"XMP", u"second");
    ASSERT_NE(list.Find(u"Xmp"), nullptr);
    EXPECT_EQ(list.Find(u"Xmp")->GetValue(), u"first");
    EXPECT_EQ(list.Find(u"iptc.application2.caption")->GetValue(), u"caption");
    // The whole key must match; a leading part is not enough.
    EXPECT_EQ(list.Find(u"Iptc.Application2"), nullptr);
}

TEST(ImageTagListTest, TheCursorStopsPastTheEnd)
{
    CImageTagList list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
    list.Add(u"a", u"1");
    list.Add(u"b", u"2");
    EXPECT_EQ(list.GetAt(2), nullptr);
    ASSERT_NE(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetNext()->GetKey(), u"b");
    EXPECT_EQ(list.GetNext(), nullptr);
    // Past the end the cursor stays there and does not start over.
    EXPECT_EQ(list.GetNext(), nullptr);
    // A copy through the interface keeps order and values.
    IImageTagList& asInterface = list;
    CImageTagList copy(asInterface);
    ASSERT_EQ(copy.GetCount(), 2u);
    EXPECT_EQ(copy.GetAt(1)->GetValue(), u"2");
}

} // namespace
