/*
 * Pastes img tags, links around them and our own mouse-over calls through WebImportHtml, and
 * checks how the pictures come back: as rollovers on the page, or as bitmaps inside a text frame
 * or a table cell. Pictures writes small images for the snippets to name, and Paste runs the
 * engine on the first spread of a new site. The tests then search that spread and follow a
 * picture's link, id, published name, folder and alignment. One test also undoes the paste and
 * compares the whole document with its earlier state.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "HtmlImportFixture.h"
#include "import/DNFilterManager.h"
#include "import/html/WebImportHtml.h"
#include "model/Hyperlink.h"
#include "model/pictures/BitmapObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CColour.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"

namespace
{
using HtmlImportFixture::NewSite;
using HtmlImportFixture::InlineIn;
using HtmlImportFixture::ObjectsIn;
using HtmlImportFixture::ObjectsOn;

constexpr int k = WebImportHtml::kUnitsPerPixel;

// A local page's folder with a few pictures of known sizes.
struct Pictures
{
    TempDir dir;
    QString page;
    Pictures()
    {
        page = dir.File(QStringLiteral("page.html"));
        // The tests rely on these names and sizes: plain.png is 8 pixels wide for the size check,
        // and tzpic[1].png has a [1] that must be gone from its published name.
        const struct
        {
            const char* name;
            int width, height;
        } pictures[] = {{"normal.png", 40, 30}, {"over.png", 60, 50}, {"tzpic[1].png", 20, 10}, {"plain.png", 8, 8}};
        for (const auto& picture : pictures) {
            // These are real images, because one of the cases turns on whether a file can be read
            // as a picture at all.
            QImage image(picture.width, picture.height, QImage::Format_RGB32);
            image.fill(Qt::blue);
            image.save(dir.File(QString::fromLatin1(picture.name)));
        }
        // Opening for writing creates the file and leaves it empty. It has to exist, so that the
        // row naming it tests a file that is no picture and not a missing one.
        QFile(dir.File(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    }
};

void Paste(DornelDoc& document, const Pictures& pictures, const QString& html)
{
    // No owner is passed, so nothing records problems here. The script option stays off, yet the
    // mouse-over code on img and a tags is still expected to come through.
    WebImportHtml engine(&document, nullptr, true, document.GetSpread(0));
    engine.SetOptions(HtmlParser::OptionImages | HtmlParser::OptionText);
    engine.SetLocation(CString(pictures.page));
    // Element 3, the first in the body, gets left 10 and top 20 with 40 by 30 pixels, the size of
    // normal.png.
    engine.SetBoxTable(HtmlBoxTable::FromText("e\t3\t10\t20\t40\t30\n"));
    ASSERT_EQ(engine.RunFromString(CString(html)), 0);
}

// The order is the picture, its left 100 and top 120, the text, its left 30 and top 40, the text
// colour, the font, the size, three flags, the background colour and two more numbers. The checks
// at the end of the rollover test expect these values, so change both together.
const char kFifteen[] = "PopupRolloverShow('over.png',100,120,'Hello there',30,40,'#ff0000','Arial',15,1,0,1,"
                        "'#00ff00',80,0)";

struct RolloverCase
{
    const char* name;
    const char* html;
    bool rollover;  // else one ordinary picture
    bool linked;
};

// %1 stands for the full call. The other rows each miss it in one way: 13 arguments, 12 arguments,
// 15 with a file that is no picture, and another function altogether. They must still give an
// ordinary picture, not nothing.
const RolloverCase kRollovers[] = {
    {"FifteenArgumentsOnThePicture", "<img src='normal.png' onmouseover=\"%1\">", true, false},
    {"FifteenArgumentsOnTheLink", "<a href='next.html' onmouseover=\"%1\"><img src='normal.png'></a>", true, true},
    {"ThirteenArguments",
     "<img src='normal.png' onmouseover=\"PopupRolloverShow('over.png',1,2,'t',3,4,'#ff0000','Arial',15,1,0,1,"
     "'#00ff00')\">",
     false, false},
    {"AnArgumentShort",
     "<img src='normal.png' onmouseover=\"PopupRolloverShow('over.png',1,2,'t',3,4,'#ff0000','Arial',15,1,0,1)\">",
     false, false},
    {"PopupThatIsNoPicture",
     "<img src='normal.png' onmouseover=\"PopupRolloverShow('notes.txt',1,2,'t',3,4,'#ff0000','Arial',15,1,0,1,"
     "'#00ff00',80,0)\">",
     false, false},
    {"OtherMouseOverCode", "<a href='next.html' onmouseover=\"swap(1)\"><img src='normal.png'></a>", false, true},
};

class Rollovers : public ::testing::TestWithParam<RolloverCase>
{
};

TEST_P(Rollovers, OurPopUpCallComesBackAsARolloverAndAnythingElseAsAPicture)
{
    DNFilterManager filters;
    Pictures pictures;
    auto document = NewSite();
    // Rows without a %1 come out of arg unchanged.
    Paste(*document, pictures, QString::fromLatin1(GetParam().html).arg(QString::fromLatin1(kFifteen)));
    Spread* spread = document->GetSpread(0);
    // Rollovers are searched for on the page itself, ordinary pictures with ObjectsIn, which also
    // reaches those standing inside a frame's text.
    const std::vector<PopupRolloverObject*> rollovers = ObjectsOn<PopupRolloverObject>(spread);
    const std::vector<BitmapObject*> plain = ObjectsIn<BitmapObject>(spread);
    ASSERT_EQ(rollovers.size(), GetParam().rollover ? 1u : 0u);
    ASSERT_EQ(plain.size(), GetParam().rollover ? 0u : 1u);
    // Both arms of the choice need one type, hence the cast to the common base class.
    DrawObject* made = GetParam().rollover ? static_cast<DrawObject*>(rollovers[0]) : plain[0];
    // A rollover stands on the page with its link; a picture in the text
    // carries its link as its character's.
    QString address;
    if (Hyperlink* link = made->GetHyperlink())
        address = link->GetURL().ToQString();
    // Walks each story to find the character that holds the picture. A state without a glyph, or
    // with another kind of glyph, gives null from the cast and is passed over.
    for (Frame* frame : ObjectsOn<Frame>(spread)) {
        Story::CStory* story = frame->GetStory(0);
        for (int i = 0; i < story->size(); ++i) {
            const auto* glyph = dynamic_cast<const GlyphObject*>(story->GetState(i).GetGlyph());
            if (!glyph || glyph->GetDrawObject() != made)
                continue;
            EXPECT_TRUE(address.isEmpty()) << "one link, not two";
            const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(
                story->GetState(i).GetAtts()->Get(Story::GlyphAtt::HyperLink));
            if (link && link->GetType() == Story::GlyphHyperLink::Url)
                address = link->GetString().ToQString();
        }
    }
    // Compared as yes or no, so a link on an unlinked row fails just as a lost link on a linked
    // row does.
    ASSERT_EQ(!address.isEmpty(), GetParam().linked);
    if (!address.isEmpty())
        EXPECT_TRUE(address.endsWith(u"next.html")) << address.toStdString();
    if (!GetParam().rollover) {
        // The page's own mouse-over code goes along inside the link tag.
        const CString* code = plain[0]->GetAnnotationPart().FindAnnotation(6834);
        const bool hasCode = QString::fromLatin1(GetParam().html).contains(u"onmouseover");
        ASSERT_EQ(code != nullptr, hasCode);
        if (code)
            EXPECT_TRUE(code->ToQString().startsWith(u"PopupRolloverShow") || code->ToQString() == u"swap(1)");
        return;
    }
    PopupRolloverObject* rollover = rollovers[0];
    EXPECT_TRUE(rollover->GetIsInitialised());
    ASSERT_TRUE(rollover->GetPopupResource());
    PopupRolloverDrawObject& popup = rollover->GetPopupDrawObject();
    ASSERT_TRUE(popup.GetPopupResource());
    // The rollover and its pop-up each hold a resource, and the two must not be one and the same.
    EXPECT_NE(popup.GetPopupResource(), rollover->GetPopupResource());
    EXPECT_EQ(popup.GetPixelLeft(), 100);
    EXPECT_EQ(popup.GetPixelTop(), 120);
    const PopupRolloverTextObject& text = rollover->GetPopupTextObject();
    EXPECT_TRUE(text.GetIncludeText());
    EXPECT_EQ(text.GetTextDescription(), CString(u"Hello there"));
    EXPECT_EQ(text.GetFontType(), CString(u"Arial"));
    EXPECT_EQ(text.GetTextSize(), 15);
    EXPECT_TRUE(text.GetIsItalic());
    EXPECT_FALSE(text.GetIsBold());
    EXPECT_TRUE(text.GetUseBackgroundColour());
    // COLORREF keeps red in the lowest byte, so #ff0000 reads as 0x0000ff. Green sits in the
    // middle byte and looks the same either way.
    EXPECT_EQ(text.GetTextColour().GetRGB(), 0x0000ffu);
    EXPECT_EQ(text.GetBackgroundColour().GetRGB(), 0x00ff00u);
    EXPECT_EQ(text.GetPixelLeft(), 30);
    EXPECT_EQ(text.GetPixelTop(), 40);
    EXPECT_GT(text.GetPixelWidth(), 0);
    // Published again, the companions stay where the page had them.
    rollover->SetIsPositionRelative(true);
    rollover->PositionPopupsRelative();
    EXPECT_EQ(popup.GetPixelLeft(), 100);
    EXPECT_EQ(text.GetPixelTop(), 40);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Rollovers, ::testing::ValuesIn(kRollovers),
                         [](const auto& info) { return std::string(info.param.name); });

struct NameCase
{
    const char* name;
    const char* comment;
    const char* picture;
    const char* output;  // empty: no name of its own
    bool ownFolder;      // in "_tz_generated", else the default folder
};

// The prefix is tz, the main version number and an underscore, so 9.0 gives tz9_. A page without
// our comment counts as 0 and uses the default folder. The name plain.png does not start with tz
// and gets no published name, even on our own page.
const NameCase kNames[] = {
    {"Version10", "<!-- Vorel Tessary 10 -->", "tzpic[1].png", "tz10_tzpic.png", true},
    {"Version9", "<!-- Vorel Tessary 9.0 -->", "tzpic[1].png", "tz9_tzpic.png", true},
    {"NotOurPage", "<!-- made by hand -->", "tzpic[1].png", "tz0_tzpic.png", false},
    {"NotATzName", "<!-- Vorel Tessary 10 -->", "plain.png", "", false},
};

class PublishedNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(PublishedNames, OurPicturesKeepTheirNamesInTheGeneratedFolder)
{
    DNFilterManager filters;
    Pictures pictures;
    auto document = NewSite();
    // Taken before the paste, so the undo can be measured against the whole document and not just
    // the folder.
    const std::string before = DocumentDump::DumpDocument(*document);
    // Passing both texts to one arg call fills %1 and %2 in a single pass, so nothing in the first
    // text can be taken for a marker.
    Paste(*document, pictures,
          QStringLiteral("%1<img src='%2' name='logo'>")
              .arg(QString::fromLatin1(GetParam().comment), QString::fromLatin1(GetParam().picture)));
    const std::vector<BitmapObject*> plain = ObjectsIn<BitmapObject>(document->GetSpread(0));
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]->GetObjectID(), CString(u"logo"));
    const WebOutputFile& output = plain[0]->GetWebExportInfo(true)->GetUserOutputFile();
    EXPECT_EQ(output.GetName().ToQString().toStdString(), GetParam().output);
    WebSiteDirectory* own = document->GetWebRootDir()->FindChild(CString(u"_tz_generated"));
    // In the other rows the folder must not exist at all, since an import that does not need it
    // must not create it.
    ASSERT_EQ(own != nullptr, GetParam().ownFolder);
    if (*GetParam().output)
        EXPECT_EQ(output.GetDirectory(document->GetWebRootDir()),
                  GetParam().ownFolder ? own : document->GetWebGeneratedDir());
    // The folder is part of the one Paste step.
    ASSERT_TRUE(document->GetCmdStack()->Undo());
    EXPECT_FALSE(document->GetWebRootDir()->FindChild(CString(u"_tz_generated")));
    EXPECT_EQ(DocumentDump::Difference(before, DocumentDump::DumpDocument(*document)), "");
}

TEST(WebImportHtmlPictures, APictureKeepsItsPagesNameOnlyWhenItIsAValidUnusedId)
{
    DNFilterManager filters;
    Pictures pictures;
    auto document = NewSite();
    // The first logo is kept and the second is left blank as a duplicate, even though it comes
    // from id and not name. The space and quote make the fourth invalid, and the empty name of the
    // fifth gives way to its id.
    Paste(*document, pictures,
          QStringLiteral("<img src='plain.png' name='logo'><img src='plain.png' id='logo'>"
                         "<img src='plain.png' id='side'><img src='plain.png' name='a b\"c'>"
                         "<img src='plain.png' name='' id='last'>"));
    const std::vector<BitmapObject*> plain = ObjectsIn<BitmapObject>(document->GetSpread(0));
    ASSERT_EQ(plain.size(), 5u);
    const char16_t* expected[] = {u"logo", u"", u"side", u"", u"last"};
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(plain[i]->GetObjectID(), CString(expected[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PublishedNames, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture in the flow of the text stands inside it, in the line or
// floating at the side its alignment names, and keeps its size; in a
// table it stands in its cell's text. None is left on the page.
TEST(WebImportHtmlPictures, APictureInTheTextOrACellStandsInsideIt)
{
    struct Case
    {
        const char* align;
        bool floating;
        InlineAlign line;
        AnchorAlign side;
    };
    // Only the field that applies is compared: the line alignment for pictures in the line, the
    // side for floating ones. The other value in a row is a filler. Each align text starts with a
    // space to part it from the src before it.
    const Case cases[] = {
        {"", false, InlineAlign::Bottom, AnchorAlign::InsideLeft},
        {" align='middle'", false, InlineAlign::Middle, AnchorAlign::InsideLeft},
        {" align='top'", false, InlineAlign::Top, AnchorAlign::InsideLeft},
        {" align='left'", true, InlineAlign::Top, AnchorAlign::InsideLeft},
        {" align='right'", true, InlineAlign::Top, AnchorAlign::InsideRight},
    };
    DNFilterManager filters;
    Pictures pictures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        auto document = NewSite();
        Paste(*document, pictures,
              QStringLiteral("<p>Before <img src='plain.png'%1> after</p>").arg(QString::fromLatin1(c.align)));
        Spread* spread = document->GetSpread(0);
        EXPECT_TRUE(ObjectsOn<BitmapObject>(spread).empty()) << "nothing on the page";
        const std::vector<Frame*> frames = ObjectsOn<Frame>(spread);
        ASSERT_EQ(frames.size(), 1u);
        // U+FFFC is the character that holds an object's place in the text, so this also checks
        // that the picture stands between the right words.
        EXPECT_TRUE(frames[0]->GetStory(0)->GetText().ToQString().startsWith(u"Before \uFFFC after"))
            << frames[0]->GetStory(0)->GetText().ToQString().toStdString();
        const std::vector<BitmapObject*> held = InlineIn<BitmapObject>(frames[0]);
        ASSERT_EQ(held.size(), 1u);
        // The width shown is the object's size times its scale, here the 8 pixels of plain.png in
        // document units.
        EXPECT_DOUBLE_EQ(held[0]->GetSize().cx * held[0]->GetScale().GetX(), 8 * k);
        Story::CStory* story = frames[0]->GetStory(0);
        const GlyphObject* glyph = nullptr;
        // Stops at the first glyph that holds an object, which is the picture, as the frame has
        // just been shown to hold only one.
        for (int i = 0; i < story->size() && !glyph; ++i)
            glyph = dynamic_cast<const GlyphObject*>(story->GetState(i).GetGlyph());
        ASSERT_TRUE(glyph);
        EXPECT_EQ(glyph->GetSettings().isFloating, c.floating);
        if (c.floating)
            EXPECT_EQ(glyph->GetSettings().hAlign, c.side);
        else
            EXPECT_EQ(glyph->GetSettings().inlineAlign, c.line);
    }

    auto document = NewSite();
    {
        // Paste cannot be used here, because tables have to be switched on before the run. The box
        // row is for the table, element 3.
        WebImportHtml engine(document.get(), nullptr, true, document->GetSpread(0));
        engine.SetOptions(HtmlParser::OptionImages | HtmlParser::OptionText);
        engine.SetImportWithTables(true);
        engine.SetLocation(CString(pictures.page));
        engine.SetBoxTable(HtmlBoxTable::FromText("e\t3\t10\t20\t200\t40\n"));
        ASSERT_EQ(engine.RunFromString(CString(u"<table><tr><td>Cell <img src='plain.png'></td><td>b</td></tr></table>")), 0);
    }
    Spread* spread = document->GetSpread(0);
    EXPECT_TRUE(ObjectsOn<BitmapObject>(spread).empty()) << "nothing on the page";
    const std::vector<TableObject*> tables = ObjectsOn<TableObject>(spread);
    ASSERT_EQ(tables.size(), 1u);
    // The column comes first in GetCell: (1, 0) is the second cell of the first row.
    EXPECT_EQ(tables[0]->GetTable()->GetCell(0, 0)->GetText(), CString(u"Cell \uFFFC"));
    EXPECT_EQ(tables[0]->GetTable()->GetCell(1, 0)->GetText(), CString(u"b"));
}

} // namespace
