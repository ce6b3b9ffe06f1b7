/*
 * Checks how ExpandTagPlaceholders replaces <|name|> in a text, in place, by the value of the tag
 * with that name, whatever the case of its letters. The table holds ordinary, unknown, nested and
 * unclosed placeholders; the second test sets a null tag list against an empty one.
 */
#include <gtest/gtest.h>

#include "gallery/albums/CImageTagList.h"
#include "gallery/objects/ExpandTagPlaceholders.h"

namespace {

TEST(ExpandTagPlaceholdersTest, PlaceholdersBecomeTheirTagsValues)
{
    CImageTagList tags;
    tags.Add(u"Exif.Image.XPTitle", u"Harbour");
    tags.Add(u"Iptc.Application2.Caption", u"Boats at dusk");
    tags.Add(u"Self", u"<|Self|>");
    tags.Add(u"Opener", u"<|Exif.Image.XPTitle");
    tags.Add(u"Closer", u"|>");
    // In the nested case the first "<|" pairs with the first "|>", so the name is "<|Closer". No
    // tag has it, it becomes nothing, and "Exif.Image.XPTitle|>" is left. In "<|>" the one bar
    // belongs to the opener, so nothing closes it, while "<||>" is a closed placeholder with an
    // empty name.
    const struct
    {
        const char16_t* format;
        const char16_t* expanded;
    } cases[] = {
        {u"<|Exif.Image.XPTitle|>: <|Iptc.Application2.Caption|>", u"Harbour: Boats at dusk"},
        {u"<|exif.image.xptitle|> and <|Exif.Image.XPTitle|>", u"Harbour and Harbour"},
        {u"[<|No.Such.Tag|>]", u"[]"},
        {u"no placeholders", u"no placeholders"},
        // Values are never expanded again, so these end.
        {u"<|Self|>!", u"<|Self|>!"},
        {u"<|Opener|>|>", u"<|Exif.Image.XPTitle|>"},
        {u"<|<|Closer|>Exif.Image.XPTitle|>", u"Exif.Image.XPTitle|>"},
        // An unclosed opener stays as typed.
        {u"open <|Exif.Image.XPTitle", u"open <|Exif.Image.XPTitle"},
        {u"<|Exif.Image.XPTitle|> then <|", u"Harbour then <|"},
        {u"<|>", u"<|>"},
        {u"<||>", u""},
        {u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.format).toStdString());
        CString text(c.format);
        ExpandTagPlaceholders(text, &tags);
        EXPECT_EQ(text, CString(c.expanded));
    }
}

TEST(ExpandTagPlaceholdersTest, WithoutTagsTheTextStays)
{
    CString text(u"<|Exif.Image.XPTitle|>");
    ExpandTagPlaceholders(text, nullptr);
    EXPECT_EQ(text, u"<|Exif.Image.XPTitle|>");
    // An empty list is not the same as none: every name is now unknown, so the placeholder the
    // null call left in text disappears.
    CImageTagList empty;
    ExpandTagPlaceholders(text, &empty);
    EXPECT_EQ(text, u"");
}

} // namespace
