/*
 * Checks how the text of a slide show settings file becomes a template of placeholders, and how a
 * gallery takes such a file over. The map ties attribute names to placeholder texts, and
 * ConvertSettingsText answers with a status, the name of an attribute it refused and the converted
 * text. The last test imports files into a FlashSlideGalleryObject and compares its template
 * before and after, so that a refused file is seen to change nothing.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "FlashGalleryFixture.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/SlideShowParamMap.h"

namespace {

SlideShowParams::Conversion Convert(const char* text)
{
    return SlideShowParams::ConvertSettingsText(QByteArray(text));
}

} // namespace

TEST(SlideShowParamMap, PairsOfAttributesShareAKeyAndTheColourKeysHaveTheirSlots)
{
    const auto map = SlideShowParams::GetMap();
    // Asserted before anything else because front, back and the row numbers below, up to 86, need
    // the rows to be there.
    ASSERT_EQ(map.size(), 100u);
    EXPECT_STREQ(map.front().attribute, "albumBackgroundColor");
    EXPECT_STREQ(map.back().placeholder, "[{IMAGEFILE|Image File|%s||}]");
    // The pairs are row numbers counted from 1, hence the - 1: {8, 51} compares map[7] with
    // map[50]. Rows with equal placeholders feed one and the same parameter.
    for (const auto& [first, second] : {std::pair{8, 51}, {9, 52}, {10, 53}, {3, 55}, {83, 86}})
        EXPECT_STREQ(map[std::size_t(first - 1)].placeholder, map[std::size_t(second - 1)].placeholder) << first;
    EXPECT_EQ(SlideShowParams::GetColourSlot(CString(u"CONTENT_BKGRNDCOL")), 0);
    EXPECT_EQ(SlideShowParams::GetColourSlot(CString(u"GALLERY_BKGRNDCOL")), 11);
    EXPECT_EQ(SlideShowParams::GetColourSlot(CString(u"MEDBAR_TEXT_COL")), 32);
    // A key without a colour slot gives -1, so a caller has to test the result before using it as
    // an index.
    EXPECT_EQ(SlideShowParams::GetColourSlot(CString(u"VOLUME")), -1);
    // Each part takes two hexadecimal digits with red first: 255 is ff, 128 is 80, and 0 keeps
    // both digits as 00.
    EXPECT_EQ(SlideShowParams::FormatColour(255, 128, 0), CString(u"0xff8000"));
}

TEST(SlideShowParamMap, ASettingsFileBecomesATemplateOfPlaceholders)
{
    const QByteArray file = FileBytes(FlashGalleryFolders::Data(QStringLiteral("slideshow/settings.xml")));
    const SlideShowParams::Conversion converted = SlideShowParams::ConvertSettingsText(file);
    ASSERT_EQ(converted.status, SlideShowParams::Conversion::Converted);
    const QByteArray& text = converted.text;
    EXPECT_TRUE(text.startsWith("<?xml")) << text.toStdString();
    // The third field of a placeholder is its default. This attribute and galleryNavTextSize share
    // the key ALBM_TEXTSIZE, yet each keeps a default of its own, 10 and 12.
    EXPECT_TRUE(text.contains("albumDescSize=\"[{ALBM_TEXTSIZE|Album Text Size|10||}]\""));
    EXPECT_TRUE(text.contains("galleryNavTextSize=\"[{ALBM_TEXTSIZE|Album Text Size|12||}]\""));
    EXPECT_TRUE(text.contains("captionTextColor=\"[{CAPTION_TEXTCOL|Caption Text Colour|0xFF8000||}]\""));
    // The media bar's rows take their fixed defaults.
    EXPECT_TRUE(text.contains("mediaPlayerScale=\"[{MEDBAR_SCALE|Media Bar Scale|0.8||}]\""));
    // This attribute is expected to come through with its plain value, with no placeholder put in
    // its place.
    EXPECT_TRUE(text.contains("newerPlayerSetting=\"kept\""));
    EXPECT_TRUE(text.contains("startup=\"[{STARTUP|Start up|Open Gallery||}]\""));
    EXPECT_TRUE(text.contains("transitionStyle=\"[{TRANSIT_STYLE|Transit Style|Cross Fade||}]\""));
}

// An empty value, a lone blank, an equals sign inside the value and missing quotes are each
// refused, and the attribute at fault is named. In several rows a sound attribute comes first, so
// the conversion can't stop at the first success.
TEST(SlideShowParamMap, AMalformedAttributeAnywhereFailsTheWholeFile)
{
    struct Case
    {
        const char* text;
        SlideShowParams::Conversion::Status status;
        const char* attribute;
    };
    const Case cases[] = {
        {"<settings a=\"1\"/>", SlideShowParams::Conversion::NotSettings, ""},
        {"<nativeParams typeface=\"Arial\" audioVolume=\"\"/>", SlideShowParams::Conversion::BadAttribute, "audioVolume"},
        {"<nativeParams typeface=\"Arial\" startup=\" \"/>", SlideShowParams::Conversion::BadAttribute, "startup"},
        {"<nativeParams typeface=\"a=b\"/>", SlideShowParams::Conversion::BadAttribute, "typeface"},
        {"<nativeParams toolColor=\"0x000000\" typeface=Arial/>", SlideShowParams::Conversion::BadAttribute, "typeface"},
        {"<nativeParams typeface=\"Arial\"/>", SlideShowParams::Conversion::Converted, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        const SlideShowParams::Conversion converted = Convert(row.text);
        EXPECT_EQ(converted.status, row.status);
        EXPECT_EQ(converted.attribute, QByteArray(row.attribute));
        // The text is empty for any status but Converted, so a partly converted file never reaches
        // the caller.
        EXPECT_EQ(converted.text.isEmpty(), row.status != SlideShowParams::Conversion::Converted);
    }
}

TEST(SlideShowParamMap, ImportReplacesTheTemplateOnlyWhenTheFileIsWhole)
{
    FlashGalleryFolders folders;
    FlashSlideGalleryObject gallery;
    gallery.LoadTemplate(CString(u"Default"), nullptr, true);
    // Gives slot 3 a value that can be recognised later, so that a failed import which reset the
    // slots would show.
    gallery.SetColourSlot(3, 2);
    const CString before = gallery.GetParamTemplate().GetText();
    ASSERT_TRUE(gallery.GetParamTemplate().HasKey(CString(u"TYPEFACE")));

    const QString bad = folders.root.dir.File(QStringLiteral("bad.xml"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first attribute is sound and the second is empty. An import that applied attributes one
    // by one would already have changed the template when it met the second.
    file.write("<nativeParams typeface=\"Arial\" transitionLength=\"\"/>");
    // Closing flushes the bytes to disk; the import opens the file by its path.
    file.close();
    EXPECT_FALSE(gallery.ImportSettingsFile(CString(bad)));
    EXPECT_FALSE(gallery.ImportSettingsFile(CString(folders.root.dir.File(QStringLiteral("missing.xml")))));
    EXPECT_EQ(gallery.GetParamTemplate().GetText(), before);
    EXPECT_EQ(gallery.GetColourSlot(3), 2);

    ASSERT_TRUE(gallery.ImportSettingsFile(CString(FlashGalleryFolders::Data(QStringLiteral("slideshow/settings.xml")))));
    EXPECT_EQ(gallery.GetParamTemplate().GetValue(CString(u"CAPTION_TEXTCOL")), CString(u"0xFF8000"));
    EXPECT_EQ(gallery.GetParamTemplate().GetValue(CString(u"TRANSIT_STYLE")), CString(u"Cross Fade"));
    // TYPEFACE was in the Default template, as asserted above. That it is gone shows that an
    // import replaces the template and does not merge into it.
    EXPECT_FALSE(gallery.GetParamTemplate().HasKey(CString(u"TYPEFACE")));
    // No colour is linked after a successful import, although the value in slot 3 outlived both
    // failed ones.
    EXPECT_FALSE(gallery.HasLinkedColours());
}
