/*
 * Builds old-format records by hand, feeds them to the importer and checks the marquee, HTML
 * fragment, sound, video and applet objects that come out. The fixture opens a document with a
 * single page, so page 1 is the valid target and higher page numbers serve as refusal cases. An
 * Add call returns 1 on success and 0 when it refuses, and FindObject then yields the object under
 * the id passed in. Sizes come out fifty times larger than in the record, such as 2880 to 144000.
 */
#include <gtest/gtest.h>

#include <limits>

#include "OldRecords.h"
#include "document/DornelDoc.h"
#include "import/olddocs/COldDocuments.h"
#include "model/Hyperlink.h"
#include "platform/gdi/colour/CColour.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/JavaParamPair.h"
#include "model/resources/FileResourceList.h"
#include "platform/gdi/DocResource.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"

#include <QFile>

#include "support/TempDir.h"

namespace {

// The numbers are the raw codes of the record, before the importer maps them to
// AnimatedMarqueeParam values.
struct MarqueeLine
{
    int size, speed, direction, position;
    const char16_t* text;
    const char16_t* link;
    std::int32_t colour;
    const char16_t* font;
    int style;
};

// The count is written as given and need not match the lines, which lets a test declare more or
// fewer than the record holds.
OldRecord MarqueeRecord(int count, const std::vector<MarqueeLine>& lines)
{
    OldRecord record;
    record.SetInt32(8, 2880).SetInt32(12, 720).SetInt32(20, count).SetInt32(24, 0x00FFEEDD);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines start at byte 28 and take 654 bytes each, so the second begins at 682 and the
        // third at 1336. The two texts fill 300 bytes each, the colour follows at 616, the font at
        // 620, and the style at 650 ends the line.
        const int at = 28 + int(i) * 654;
        const MarqueeLine& l = lines[i];
        record.SetInt32(at, l.size).SetInt32(at + 4, l.speed).SetInt32(at + 8, l.direction).SetInt32(at + 12, l.position);
        record.SetText(at + 16, 300, CString(l.text)).SetText(at + 316, 300, CString(l.link));
        record.SetInt32(at + 616, l.colour).SetText(at + 620, 30, CString(l.font)).SetInt32(at + 650, l.style);
    }
    record.Reserve(28 + 3 * 654);
    return record;
}

class OldWebObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        importer.BeginDocument(OldRecords::Document());
        importer.SetPages(OldRecords::Pages(1));
    }

    // The importer is built from the document, so the document has to stay declared first: members
    // are constructed in this order and destroyed in reverse.
    DornelDoc document;
    COldDocuments importer{document};
};

TEST_F(OldWebObjects, MarqueeLinesAndTheirMappings)
{
    // Sizes 15 and 50 keep their values and speeds, while size 40 comes out as 75 and its speed 5
    // as 11. Direction 2 becomes LeftToRight, and 1 and 0 both become RightToLeft. Style is a set
    // of bits, 1 for bold and 2 for italic, so 3 is both.
    const std::vector<MarqueeLine> lines = {
        {15, 2, 2, 1, u"Boats today", u"https://example.org/a", 0x0000FF, u"Arial", 1},
        {40, 5, 1, 2, u"Sails", u"https://example.org/b", 0x00FF00, u"Times New Roman", 3},
        {50, 7, 0, 3, u"Last", u"", 0xFF0000, u"", 2},
    };
    ASSERT_EQ(importer.AddMarquee(1, 1, MarqueeRecord(5, lines)), 1);
    auto* marquee = dynamic_cast<AnimatedMarqueeObject*>(importer.FindObject(1));
    ASSERT_NE(marquee, nullptr);
    EXPECT_EQ(marquee->GetBackgroundColour().GetRGB(), 0xFFEEDDu);
    ASSERT_EQ(marquee->GetMessageCount(), 5);
    struct Expected
    {
        int size, speed, direction, position, style;
        const char16_t* text;
        DWORD colour;
    };
    const Expected expected[] = {
        {15, 2, AnimatedMarqueeParam::LeftToRight, AnimatedMarqueeParam::Top, AnimatedMarqueeParam::Bold,
         u"Boats today", 0x0000FF},
        {75, 11, AnimatedMarqueeParam::RightToLeft, AnimatedMarqueeParam::Middle,
         AnimatedMarqueeParam::Bold | AnimatedMarqueeParam::Italic, u"Sails", 0x00FF00},
        {50, 7, AnimatedMarqueeParam::RightToLeft, AnimatedMarqueeParam::Bottom, AnimatedMarqueeParam::Italic,
         u"Last", 0xFF0000},
        // Lines past the third repeat it.
        {50, 7, AnimatedMarqueeParam::RightToLeft, AnimatedMarqueeParam::Bottom, AnimatedMarqueeParam::Italic,
         u"Last", 0xFF0000},
        {50, 7, AnimatedMarqueeParam::RightToLeft, AnimatedMarqueeParam::Bottom, AnimatedMarqueeParam::Italic,
         u"Last", 0xFF0000},
    };
    for (int i = 0; i < 5; ++i) {
        const AnimatedMarqueeParam* message = marquee->GetMessage(i);
        EXPECT_EQ(message->GetSize(), expected[i].size) << i;
        EXPECT_EQ(message->GetSpeed(), expected[i].speed) << i;
        EXPECT_EQ(message->GetDirection(), expected[i].direction) << i;
        EXPECT_EQ(message->GetPosition(), expected[i].position) << i;
        EXPECT_EQ(message->GetStyle(), expected[i].style) << i;
        EXPECT_EQ(message->GetText(), CString(expected[i].text)) << i;
        EXPECT_EQ(message->GetColour().GetRGB(), expected[i].colour) << i;
        // The third line has an empty link text and still gets a hyperlink object.
        ASSERT_NE(message->GetHyperlink(), nullptr);
    }
    EXPECT_EQ(marquee->GetMessage(0)->GetFont(), CString(u"Arial"));
    EXPECT_EQ(marquee->GetMessage(0)->GetHyperlink()->GetURL(), CString(u"https://example.org/a"));
}

// A line count no marquee could show is cut, and a negative one gives none.
TEST_F(OldWebObjects, HostileMarqueeLineCounts)
{
    const std::vector<MarqueeLine> one = {{25, 4, 1, 2, u"Only", u"", 0, u"", 0}};
    const std::pair<int, int> cases[] = {{std::numeric_limits<int>::max(), COldDocuments::kMaxMarqueeLines},
                                         {-3, 0},
                                         {0, 0}};
    int id = 1;
    for (const auto& [count, expected] : cases) {
        // The import succeeds in each case, even when the marquee ends up with no messages: a bad
        // count costs lines, not the object.
        ASSERT_EQ(importer.AddMarquee(1, id, MarqueeRecord(count, one)), 1);
        EXPECT_EQ(dynamic_cast<AnimatedMarqueeObject*>(importer.FindObject(id))->GetMessageCount(), expected) << count;
        ++id;
    }
}

TEST_F(OldWebObjects, AnHtmlFragmentCarriesItsCode)
{
    OldRecord fragment;
    fragment.SetInt32(8, 2880).SetInt32(12, 1440).SetPointerText(16, CString(u"<b>Open</b> all week"));
    ASSERT_EQ(importer.AddHtmlFragment(1, 4, fragment), 1);
    auto* object = dynamic_cast<HTMLFragmentObject*>(importer.FindObject(4));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetCode(), CString(u"<b>Open</b> all week"));
    EXPECT_EQ(object->GetSize(), CSize(144000, 72000));
    // The same record is refused here because the document has no page 5.
    EXPECT_EQ(importer.AddHtmlFragment(5, 5, fragment), 0);
}

TEST_F(OldWebObjects, MediaPlayersByTheirCodes)
{
    TempDir dir;
    const QString sound = dir.File(QStringLiteral("harbour.wav"));
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is passed because the header contains NUL bytes; without it the QByteArray would
    // end at the first one, after five characters.
    file.write(QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
    // Closed before the first import, so the bytes are written out by the time the importer gets
    // the path.
    file.close();
    // The flags choose between sound and video, the code picks the look of the player, and the
    // four numbers from 1048 on are its rectangle. Its 1440 by 720 becomes 72000 by 36000.
    auto record = [&](int flags, int code) {
        OldRecord media;
        media.SetInt32(0, flags).SetText(4, 260, CString(sound)).SetInt32(264, code);
        media.SetInt32(1048, 0).SetInt32(1052, 0).SetInt32(1056, 1440).SetInt32(1060, 720);
        return media;
    };
    struct Case
    {
        int code;
        int soundStyle;
        int videoStyle;
        bool picture;
    };
    // Codes 2 to 4 and 5 to 7 give the same styles 0, 1 and 2. Codes 0 and 8 both give 3, the
    // style without a picture. The picture column is checked for sounds only.
    const Case cases[] = {{0, 3, 3, false}, {1, 4, 4, true}, {2, 0, 0, true}, {3, 1, 1, true},
                          {4, 2, 2, true},  {5, 0, 0, true}, {6, 1, 1, true}, {7, 2, 2, true},
                          {8, 3, 3, false}};
    int id = 1;
    // A case uses two ids, one for the sound and one for the video, so the nine cases take 1 to 18
    // and stay clear of 50 and 51 below.
    for (const Case& c : cases) {
        ASSERT_EQ(importer.AddMedia(1, id, record(0x1, c.code)), 1) << c.code;
        auto* player = dynamic_cast<SoundObject*>(importer.FindObject(id));
        ASSERT_NE(player, nullptr) << c.code;
        EXPECT_EQ(player->GetDisplayType(), c.soundStyle) << c.code;
        EXPECT_EQ(player->GetIconResource() != nullptr, c.picture) << c.code;
        EXPECT_EQ(player->GetSize(), CSize(72000, 36000));
        ++id;
        ASSERT_EQ(importer.AddMedia(1, id, record(0x2, c.code)), 1) << c.code;
        auto* movie = dynamic_cast<VideoObject*>(importer.FindObject(id));
        ASSERT_NE(movie, nullptr) << c.code;
        EXPECT_EQ(movie->GetDisplayType(), c.videoStyle) << c.code;
        ++id;
    }
    // The wide player of a video.
    ASSERT_EQ(importer.AddMedia(1, 50, record(0x2 | 0x40, 1)), 1);
    // Code 1 alone gives a video style 4, so the 5 shows that flag 0x40 overrides the code.
    EXPECT_EQ(dynamic_cast<VideoObject*>(importer.FindObject(50))->GetDisplayType(), 5);
    // Neither a sound nor a video makes nothing.
    EXPECT_EQ(importer.AddMedia(1, 51, record(0x40, 1)), 0);
    EXPECT_EQ(importer.FindObject(51), nullptr);
    EXPECT_EQ(importer.AddMedia(9, 52, record(0x1, 1)), 0);
}

// An array of texts as the reader hands it: one pointer field a text.
OldRecord TextArray(const QStringList& texts)
{
    OldRecord array;
    for (int i = 0; i < int(texts.size()); ++i)
        array.SetPointerText(4 * i, CString(texts[i]));
    return array;
}

TEST_F(OldWebObjects, AnAppletFindsItsMainClassAmongItsFiles)
{
    TempDir dir;
    QStringList paths;
    // The main class is second in the list, so taking simply the first file would fail the test.
    for (const char* name : {"Helper.class", "Ticker.class", "sounds.jar"}) {
        const QString path = dir.File(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xCA\xFE\xBA\xBE");
        paths << path;
    }
    OldRecord applet;
    applet.SetInt32(8, 1440).SetInt32(12, 720).SetPointerText(20, CString(u"Ticker.class"));
    // The count claims more files and parameters than the arrays hold.
    applet.SetInt32(24, 40).SetBlock(28, TextArray(paths)).SetInt32(36, 9);
    // The array at 40 holds the values and the one at 44 the names, paired by index: "fast"
    // belongs to "speed" and "blue" to "colour".
    applet.SetBlock(40, TextArray({QStringLiteral("fast"), QStringLiteral("blue")}));
    applet.SetBlock(44, TextArray({QStringLiteral("speed"), QStringLiteral("colour")}));
    ASSERT_EQ(importer.AddJavaApplet(1, 3, applet), 1);
    auto* object = dynamic_cast<JavaAppletObject*>(importer.FindObject(3));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetClassName(), CString(u"Ticker.class"));
    ASSERT_NE(object->GetResource(), nullptr);
    EXPECT_TRUE(object->GetResource()->GetFileName().ToQString().endsWith(QLatin1String("Ticker.class")));
    // Of the three files the main class became the object's own resource, which leaves two; the
    // declared 40 adds none.
    EXPECT_EQ(object->GetJavaResources().GetSize(), 2);
    ASSERT_EQ(object->GetParamCount(), 2);
    EXPECT_EQ(object->GetParam(0)->GetName(), CString(u"speed"));
    EXPECT_EQ(object->GetParam(0)->GetValue(), CString(u"fast"));
    EXPECT_EQ(object->GetParam(1)->GetName(), CString(u"colour"));
    EXPECT_EQ(importer.AddJavaApplet(4, 4, applet), 0);
}

} // namespace
