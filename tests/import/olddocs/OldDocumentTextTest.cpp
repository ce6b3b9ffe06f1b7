/*
 * Plays short scripts of old-document records into a text importer and checks the stories, styles
 * and frames they leave in a new document. Small builders fill records at fixed byte offsets, and
 * a fixture joins a document, a document importer and a text importer that works through it. A
 * script opens a target with BeginText, sends paragraphs, attributes and text, and closes it with
 * EndText; the results are then read back through the importer's id maps. Attribute order matters,
 * since paragraph attributes sent after text wait for the paragraph's end. Lengths and sizes
 * arrive in old units and are expected back multiplied by 50, so 240 becomes 12000. The later
 * cases compare whole stories with a textual dump.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sstream>
#include <cmath>
#include <limits>
#include <memory>

#include "OldRecords.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "import/olddocs/COldDocuments.h"
#include "import/olddocs/COldText.h"
#include "model/Spread.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/fields/GlyphFieldDocInfo.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/atts/CAttValue.h"
#include "platform/story/atts/CColorAtt.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/story/StoryDump.h"

namespace {

// The highest story id the fixture records, so the first text block added afterwards gets story 2.
constexpr int kStory = 1;
// The frame id of the fixture's own frame; tests that add a second linked frame use the next id,
// 11.
constexpr int kFrame = 10;

// A text frame's geometry: the rectangle in old page coordinates and one
// column over its width.
OldRecord Geometry(int left, int top, int right, int bottom, int columns = 1)
{
    // The column count divides the width, so it must not be zero. The division drops a remainder.
    OldRecord record;
    record.SetInt32(0, left).SetInt32(4, top).SetInt32(8, right).SetInt32(12, bottom);
    record.SetInt32(28, columns);
    const int width = (right - left) / columns;
    // Column entries start at byte 32 and take 12 bytes apiece: a width, then two offsets that
    // stay unset here. The record is therefore 44 bytes long for one column and 56 for two.
    for (int i = 0; i < columns; ++i)
        record.SetInt32(32 + 12 * i, width);
    record.Reserve(32 + 12 * columns);
    return record;
}

OldRecord Attributes()
{
    OldRecord record;
    record.Reserve(56);
    record.SetInt32(52, -1).SetInt32(16, -1);
    return record;
}

// Builds a 36-byte paragraph record. Its fields are packed, not aligned: 25 bytes of style name,
// then a 32-bit flags value at byte 25, the space before at byte 30 and the percent switch at byte
// 34. Without arguments it names no style and asks for no space, which is what most scripts here
// need.
OldRecord Paragraph(const QByteArray& style = {}, int flags = 0, int spaceBefore = 0, bool percent = false)
{
    OldRecord record;
    record.SetChars(0, 25, style).SetInt32(25, flags).SetInt32(30, spaceBefore).SetByte(34, percent ? 1 : 0);
    record.Reserve(36);
    return record;
}

// Builds a 566-byte link record with 300 bytes of target, the page at byte 300 and the kind at
// byte 304. The kind is stored in 16 bits, so a larger value would be cut.
OldRecord OldLink(int kind, const QByteArray& target, int page = 0)
{
    OldRecord record;
    record.SetChars(0, 300, target).SetInt32(300, page).SetInt16(304, std::int16_t(kind));
    record.Reserve(566);
    return record;
}

// A two-page document with a story in a frame on page 1, and the text
// importer on it.
struct TextFixture
{
    // The members are declared in order of dependence: the importer is built on the document and
    // the text importer on the importer. The document must come first so that it is destroyed
    // last.
    DornelDoc document;
    std::unique_ptr<COldDocuments> importer;
    std::unique_ptr<COldText> text;

    // Two pages are the default because several tests need a second page to link to, place a frame
    // on or move a frame to. The fitted-block and dump tests pass 1.
    explicit TextFixture(int pages = 2)
    {
        document.SetQuiet(true);
        document.OnNewDocument();
        importer = std::make_unique<COldDocuments>(document);
        // The document record and the pages go in before anything is placed, and the story is
        // added before the frame, because AddTextFrame names both page 1 and the story id.
        importer->BeginDocument(OldRecords::Document());
        importer->SetPages(OldRecords::Pages(pages));
        text = std::make_unique<COldText>(*importer);
        importer->AddStory(kStory, "Main");
        // An EXPECT and not an ASSERT, because a fatal assertion returns from its function and so
        // cannot be used in a constructor. If placing the frame fails, the failure is reported and
        // the test body still runs.
        EXPECT_EQ(importer->AddTextFrame(1, kStory, kFrame, 0, Geometry(-4000, -6000, 4000, 6000), Attributes(), 0),
                  1);
    }
    ~TextFixture()
    {
        // The text importer goes before the importer it was built on, and both go before the
        // document.
        text.reset();
        importer.reset();
    }

    // Looks an imported id up in the id maps, which are read through a static accessor and not
    // through this fixture's importer. An id that was not recorded gives null.
    Story::CStory* StoryOf(int id = kStory) const
    {
        const auto& stories = COldDocuments::GetIdMaps().stories;
        const auto found = stories.find(id);
        return found == stories.end() ? nullptr : found->second;
    }
    // Para, Glyph and Text dereference the result of StoryOf unchecked, so the id must be one that
    // has been recorded and the index or offset must lie inside the story.
    const Story::CParaAtts& Para(int index, int id = kStory) const
    {
        return *StoryOf(id)->GetParagraph(index)->GetAtts();
    }
    // The offset counts glyphs from the start of the story: after the runs "Big" and "bold",
    // offset 3 is the "b" of "bold".
    const Story::CGlyphAtts& Glyph(int offset, int id = kStory) const
    {
        return *StoryOf(id)->GetState(offset).GetAtts();
    }
    QString Text(int id = kStory) const { return StoryOf(id)->GetText().ToQString(); }
    // One paragraph of running text.
    void Run(const QByteArray& words, int id = kStory)
    {
        // The smallest complete script. EndParagraph(1) closes the paragraph without leaving an
        // empty one behind, so playing "kept" gives a story of exactly one paragraph.
        text->BeginText(id, 0, COldText::StoryText);
        text->BeginParagraph(Paragraph());
        text->InsertText(words);
        text->EndParagraph(1);
        text->EndText();
    }
};

// Flattens a story to one comparable line, with the paragraphs joined by a bar. It shows structure
// as well as text: two paragraphs, the second with a break in it, read "Harbour
// news|tide<glyph>low".
QString Paragraphs(const Story::CStory& story)
{
    QStringList texts;
    for (int i = 0; i < story.GetParagraphCount(); ++i) {
        QString text;
        const Story::CParagraph* paragraph = story.GetParagraph(i);
        // Stops one short of the size because a paragraph's last glyph is its end mark, which
        // would otherwise show up in every text. The sum g + 1 also keeps the loop from running on
        // an empty paragraph.
        for (int g = 0; g + 1 < paragraph->size(); ++g) {
            const char32_t c = (*paragraph)[g].GetGlyph()->Get();
            // A glyph that is not a character returns 0, so breaks and fields appear as a visible
            // placeholder and cannot vanish from the comparison unnoticed.
            text += c ? QString::fromUcs4(&c, 1) : QStringLiteral("<glyph>");
        }
        texts << text;
    }
    return texts.join(u'|');
}

// Scripts more than one test plays.
void PlayLeadingSpaces(TextFixture& f)
{
    f.text->BeginText(kStory, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph());
    // The leading spaces are split over two runs on purpose: the dropping has to last across
    // InsertText calls until the first character that is not a space. The spaces before "news"
    // come after such a character and are kept.
    f.text->InsertText("   ");
    f.text->InsertText("  Harbour");
    f.text->InsertText("   news");
    f.text->EndParagraph(1);
    f.text->BeginParagraph(Paragraph());
    f.text->InsertText(" tide");
    // EndParagraph(2) puts a break inside the paragraph where EndParagraph(1) would start a new
    // one. The text after the break counts as leading again, so "  low" also loses its spaces.
    f.text->EndParagraph(2);
    f.text->InsertText("  low");
    f.text->EndText();
}

// A three-line drop cap, a paragraph after a break, and a paragraph whose
// drop cap a one-line record takes away.
void PlayDropCaps(TextFixture& f)
{
    OldRecord drop;
    // Three lines and a gap of 100, which is expected back as 5000. The record is 42 bytes long.
    drop.SetInt32(0, 3).SetInt32(4, 100).SetByte(8, 1).SetByte(9, 1);
    drop.Reserve(42);
    OldRecord one;
    // A line count of 1 is what takes the drop cap away; the other fields are left unset.
    one.SetInt32(0, 1);
    one.Reserve(42);
    f.text->BeginText(kStory, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph());
    f.text->SetDropCap(&drop);
    f.text->InsertText("Once");
    f.text->EndParagraph(1);
    f.text->BeginParagraph(Paragraph());
    f.text->InsertText("Twice");
    f.text->EndParagraph(1);
    f.text->BeginParagraph(Paragraph());
    // The cap is set and then withdrawn within one paragraph, before any text, so the later record
    // has to win over the earlier one.
    f.text->SetDropCap(&drop);
    f.text->SetDropCap(&one);
    f.text->InsertText("Thrice");
    // The last paragraph gets no EndParagraph; EndText closes it.
    f.text->EndText();
}

void PlayIntoStoryMinusOne(TextFixture& f)
{
    // Story id -1 has no story behind it. Text, a field and a paragraph end are all played so that
    // each kind of insertion meets the dropped mode.
    f.text->BeginText(-1, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph());
    f.text->InsertText("lost");
    f.text->InsertField(0, 0, 0, 0, 0);
    f.text->EndParagraph(1);
    f.text->EndText();
}

// Codes 0 to 18 and 255, then a soft hyphen.
void PlaySpecialCharacters(TextFixture& f)
{
    f.text->BeginText(kStory, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph());
    // Runs two codes past the last one that has a character: 0 to 16 each insert one, while 17, 18
    // and 255 insert nothing.
    for (int code = 0; code <= 18; ++code)
        f.text->InsertSpecialCharacter(std::uint8_t(code));
    f.text->InsertSpecialCharacter(255);
    // Comes last so that its position shows whether the codes without a character left something
    // behind: it must stand at index 17, directly after the 17 characters.
    f.text->InsertSoftHyphen(0);
    f.text->EndText();
}

} // namespace

// Checks the dropping at a paragraph's start, across two runs, and after a break.
TEST(OldDocumentText, LeadingSpacesOfAParagraphAreDroppedAndLaterOnesKept)
{
    TextFixture f;
    PlayLeadingSpaces(f);
    EXPECT_EQ(Paragraphs(*f.StoryOf()).toStdString(), "Harbour   news|tide<glyph>low");
}

TEST(OldDocumentText, ParagraphAttributesAfterTextTakeEffectAtTheParagraphsEnd)
{
    TextFixture f;
    f.text->BeginText(kStory, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph());
    // Nothing has been inserted yet, so this alignment applies at once: old value 5 is read back
    // as 2 before the paragraph ends.
    f.text->SetAlignment(5);
    f.text->InsertText("One");
    // After text: kept until the end of the paragraph, then applied.
    f.text->SetAlignment(6);
    f.text->SetSpaceAfter(100);
    // The alignment 6 sent after "One" must not show yet. Once the paragraph ends it replaces the
    // 2 with 1, and the space of 100 arrives as 5000.
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::Alignment), 2);
    f.text->EndParagraph(1);
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::Alignment), 1);
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::SpaceAfter), 5000);
    f.text->BeginParagraph(Paragraph());
    f.text->InsertText("Two");
    f.text->SetIndent(2, 200);
    // No EndParagraph follows the late indent, so EndText has to apply what is still waiting. The
    // indent of 200 becomes 10000 on the second paragraph.
    f.text->EndText();
    EXPECT_EQ(f.Para(1).Get(Story::ParaInt::LeftIndent), 10000);
    // The first paragraph was already closed, so a later indent must not reach back into it.
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::LeftIndent), 0);
}

// Glyph attributes, unlike late paragraph attributes, take effect at once for the text that
// follows and leave earlier runs alone.
TEST(OldDocumentText, GlyphChangesReachTheRunsThatFollowThem)
{
    TextFixture f;
    f.text->BeginText(kStory, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph());
    f.text->SetFontSize(240);
    f.text->InsertText("Big");
    f.text->SetFontStyle(0x8 | 0x10);
    f.text->SetFontSize(160);
    f.text->InsertText("bold");
    f.text->EndText();
    // Offsets 0 to 2 are "Big" at 240 times 50, and 3 to 6 are "bold" at 160 times 50. Reading
    // offset 6 as well shows that the style holds to the end of the run.
    EXPECT_EQ(f.Glyph(0).Get(Story::GlyphInt::Size), 12000);
    EXPECT_FALSE(f.Glyph(0).Get(Story::GlyphBool::Bold));
    EXPECT_EQ(f.Glyph(3).Get(Story::GlyphInt::Size), 8000);
    EXPECT_TRUE(f.Glyph(3).Get(Story::GlyphBool::Bold));
    EXPECT_TRUE(f.Glyph(6).Get(Story::GlyphBool::Italic));
}

// Checks both the mode and the switch, since clearing only the mode would still leave a cap drawn.
// The line count and the gap are not cleared: the dump of the same script still shows 3 and 5000
// on the later paragraphs.
TEST(OldDocumentText, ADropCapOfOneLineRemovesTheOneInherited)
{
    TextFixture f;
    PlayDropCaps(f);
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::DropCapMode), 2);
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::DropCapLines), 3);
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::DropCapGap), 5000);
    EXPECT_TRUE(f.Para(0).Get(Story::ParaBool::DropCap));
    // A paragraph after a break starts without the drop cap it inherited.
    EXPECT_EQ(f.Para(1).Get(Story::ParaInt::DropCapMode), 0);
    EXPECT_EQ(f.Para(2).Get(Story::ParaInt::DropCapMode), 0);
    // The layout draws a cap while the switch is on, whatever the mode.
    EXPECT_FALSE(f.Para(1).Get(Story::ParaBool::DropCap));
    EXPECT_FALSE(f.Para(2).Get(Story::ParaBool::DropCap));
}

TEST(OldDocumentText, SpaceBeforeInPercentWaitsForTheFontSize)
{
    TextFixture f;
    f.text->BeginText(kStory, 0, COldText::StoryText);
    // The last argument turns 150 from a length into a percentage. No font size has been set in
    // this paragraph yet, so the space has to stay 0 for now.
    f.text->BeginParagraph(Paragraph({}, 0, 150, true));
    f.text->SetSpaceAfterPercent(50);
    f.text->SetSpaceAfterRelative(1);
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::SpaceBefore), 0);
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::SpaceAfter), 0);
    f.text->SetFontSize(240);
    // The size 240 is 12000 after conversion; 150 percent of that is 18000 before the paragraph
    // and 50 percent is 6000 after it.
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::SpaceBefore), 18000);
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::SpaceAfter), 6000);
    f.text->InsertText("Sized");
    f.text->EndText();
}

TEST(OldDocumentText, TextOfStoryMinusOneIsDroppedUntilTheNextTarget)
{
    TextFixture f;
    PlayIntoStoryMinusOne(f);
    // The mode stays Dropped after EndText; it is the next BeginText, inside Run, that ends it.
    EXPECT_EQ(f.text->GetMode(), COldText::Dropped);
    f.Run("kept");
    // Nothing of the dropped script may have leaked into the main story, neither "lost" nor the
    // field nor a further paragraph.
    EXPECT_EQ(Paragraphs(*f.StoryOf()).toStdString(), "kept");
}

TEST(OldDocumentText, SpecialCharactersByCode)
{
    // Indexed by character code, so the order of the entries is the mapping under test.
    const char32_t expected[] = {0x22,   0x27,   0x2018, 0x2019, 0x201C, 0x201D, 0xA9,   0xAE,  0x2122,
                                 0x2020, 0x2021, 0x2022, 0x2013, 0x2008, 0x2002, 0x2003, 0x2007};
    TextFixture f;
    PlaySpecialCharacters(f);
    const Story::CParagraph* paragraph = f.StoryOf()->GetParagraph(0);
    // 17 characters, the soft hyphen and the paragraph's end mark. The check is fatal because the
    // loop below indexes by these positions.
    ASSERT_EQ(paragraph->size(), 17 + 1 + 1);
    for (int code = 0; code < 17; ++code)
        EXPECT_EQ((*paragraph)[code].GetGlyph()->Get(), expected[code]) << code;
    EXPECT_EQ((*paragraph)[17].GetGlyph()->Get(), char32_t(0xAD));
}

TEST(OldDocumentText, FieldsByTypeAndFormat)
{
    // One field code and what it should become. The value is the format for a date and the item
    // kind for document and user fields; it goes unchecked for a page number and for none.
    struct FieldCase
    {
        int type, format;
        const char* kind; // date, doc, user, page or none
        int value;
    };
    // Type 1 formats are offset by 100, and one past the last, 9, falls back to 100; for type 2,
    // format 4 falls back to 0 in the same way. The user items skip a number: type 25 gives 16,
    // but 26 gives 18. Types 30 and -1 lie outside the known range at either end and insert
    // nothing.
    const FieldCase cases[] = {
        {0, 0, "page", 0},  {1, 0, "date", 100}, {1, 1, "date", 101}, {1, 8, "date", 108}, {1, 9, "date", 100},
        {2, 3, "date", 3},  {2, 4, "date", 0},   {3, 0, "doc", 0},    {8, 0, "doc", 5},    {9, 0, "user", 0},
        {25, 0, "user", 16}, {26, 0, "user", 18}, {29, 0, "user", 21}, {30, 0, "none", 0}, {-1, 0, "none", 0},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.format);
        // A new fixture for each case keeps the field at index 0 of paragraph 0. A failed ASSERT
        // in the loop ends the whole test, so the cases after it do not run.
        TextFixture f;
        f.text->BeginText(kStory, 0, COldText::StoryText);
        f.text->BeginParagraph(Paragraph());
        f.text->InsertField(c.type, c.format, 0, 0, 0);
        f.text->EndText();
        const Story::CParagraph* paragraph = f.StoryOf()->GetParagraph(0);
        if (std::string(c.kind) == "none") {
            // Only the end mark is left: an unknown type adds no placeholder glyph.
            EXPECT_EQ(paragraph->size(), 1);
            continue;
        }
        ASSERT_EQ(paragraph->size(), 2);
        const Story::CGlyph* glyph = (*paragraph)[0].GetGlyph();
        const std::string kind = c.kind;
        if (kind == "page") {
            EXPECT_NE(dynamic_cast<const GlyphFieldPageNumber*>(glyph), nullptr);
        } else if (kind == "date") {
            auto* date = dynamic_cast<const GlyphFieldDateTime*>(glyph);
            ASSERT_NE(date, nullptr);
            EXPECT_EQ(date->GetFormat(), c.value);
        } else if (kind == "doc") {
            auto* info = dynamic_cast<const GlyphFieldDocInfo*>(glyph);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->GetKind(), c.value);
        } else {
            auto* user = dynamic_cast<const GlyphFieldUserDetails*>(glyph);
            ASSERT_NE(user, nullptr);
            EXPECT_EQ(user->GetKind(), c.value);
        }
    }
}

TEST(OldDocumentText, UserFieldsByCode)
{
    // The codes are not in the order of the items: 30 gives 27, while 32 to 35 give 23 to 26. Code
    // 0 gives the same item as 31, which makes 22 the fallback.
    const std::pair<int, int> cases[] = {{30, 27}, {32, 23}, {33, 24}, {34, 25}, {35, 26}, {31, 22}, {0, 22}};
    for (const auto& [code, item] : cases) {
        TextFixture f;
        f.text->BeginText(kStory, 0, COldText::StoryText);
        f.text->BeginParagraph(Paragraph());
        f.text->InsertUserField(0, code, 0, 0, 0);
        f.text->EndText();
        auto* user = dynamic_cast<const GlyphFieldUserDetails*>(f.StoryOf()->GetParagraph(0)->operator[](0).GetGlyph());
        ASSERT_NE(user, nullptr) << code;
        EXPECT_EQ(user->GetKind(), item) << code;
    }
}

namespace {

// Builds a 52-byte list record. In the cases below, flag 0x1 asks for a bullet and 0x2 for a
// number; the character is the bullet itself or the text after the number.
OldRecord List(int flags, int character, const QByteArray& font = {}, int bulletSize = 0, int textIndent = 0,
               int firstIndent = 0)
{
    OldRecord record;
    record.SetInt32(0, flags).SetInt32(4, character).SetChars(8, 32, font).SetInt32(40, bulletSize);
    record.SetInt32(44, textIndent).SetInt32(48, firstIndent);
    record.Reserve(52);
    return record;
}

// Returns the paragraph's first list, or null when it has no list attribute. Null and a list of
// type None both mean "no list", and callers have to accept either one.
const Story::CListAtt* ListOf(const Story::CParaAtts& atts)
{
    auto* lists = dynamic_cast<const Story::CListAtts*>(atts.Get(Story::ParaAtt::List));
    return lists ? lists->GetAt(0) : nullptr;
}

} // namespace

TEST(OldDocumentText, ABulletBelowThirtyTwoShowsAMiddleDot)
{
    TextFixture f;
    f.text->BeginText(kStory, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph());
    // Sent before the list because the list record gives a bullet size of 0, and the marker then
    // takes the size of the text.
    f.text->SetFontSize(200);
    // Character 9 is a control code below 32, which could not be shown as a bullet. The text
    // indent is 360 and the first-line indent 0.
    const OldRecord list = List(0x1, 9, "DejaVu Sans", 0, 360, 0);
    f.text->SetList(&list);
    // Closes the attribute part of the paragraph before the text starts; the list scripts send it
    // right after SetList.
    f.text->EndParagraphAttributes();
    f.text->InsertText("Item");
    f.text->EndText();
    const Story::CListAtt* bullet = ListOf(f.Para(0));
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->GetType(), int(Story::ParaList::Bullet));
    EXPECT_EQ(bullet->GetMarkerText().ToQString(), QString(QChar(0xB7)));
    const Story::CGlyphAttsDelta* marker = bullet->GetGlyphAttsDelta();
    ASSERT_NE(marker, nullptr);
    Story::CAttValue value;
    ASSERT_TRUE(marker->Get(Story::CAttKey(Story::GlyphString::FontName), value));
    EXPECT_EQ(value.GetString().ToQString(), QStringLiteral("DejaVu Sans"));
    ASSERT_TRUE(marker->Get(Story::CAttKey(Story::GlyphInt::Size), value));
    // The marker carries its own size, 200 times 50, taken from the text because the record had
    // none.
    EXPECT_EQ(value.GetInt(), 10000);
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::LeftIndent), 18000);
    // The first-line indent is relative to the left indent: the record's 0 less 360, times 50,
    // gives -18000, so the marker hangs at the margin.
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::FirstIndent), -18000);
}

TEST(OldDocumentText, NumberFormatsFromTheListBits)
{
    // Bits 0x10 and 0x20 select formats 2 and 4, and adding 0x40 lowers each by one, so 0x52 gives
    // 1 and 0x62 gives 3. With neither of them set, 0x40 changes nothing and the format stays 0.
    const std::pair<int, int> cases[] = {{0x02, 0}, {0x12, 2}, {0x52, 1}, {0x22, 4}, {0x62, 3}, {0x42, 0}};
    for (const auto& [flags, format] : cases) {
        TextFixture f;
        f.text->BeginText(kStory, 0, COldText::StoryText);
        f.text->BeginParagraph(Paragraph());
        const OldRecord list = List(flags, '.');
        f.text->SetList(&list);
        f.text->EndParagraphAttributes();
        f.text->InsertText("Numbered");
        f.text->EndText();
        const Story::CListAtt* number = ListOf(f.Para(0));
        ASSERT_NE(number, nullptr) << flags;
        EXPECT_EQ(number->GetType(), int(Story::ParaList::Number)) << flags;
        EXPECT_EQ(number->GetNumberFormat(), format) << flags;
        // The marker has two pieces, the number of level 0 and then the literal text from the
        // record's character.
        ASSERT_EQ(number->GetMarker().size(), 2u) << flags;
        EXPECT_EQ(number->GetMarker()[0].level, 0);
        EXPECT_EQ(number->GetMarker()[1].text.ToQString(), QStringLiteral("."));
    }
}

TEST(OldDocumentText, AListWithoutFlagsRemovesTheList)
{
    TextFixture f;
    f.text->BeginText(kStory, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph());
    const OldRecord list = List(0x2, 0);
    f.text->SetList(&list);
    f.text->EndParagraphAttributes();
    f.text->InsertText("One");
    f.text->EndParagraph(1);
    f.text->BeginParagraph(Paragraph());
    // The list is removed by a null record, not by one whose flags are zero. Without this call the
    // second paragraph would be free to inherit the numbering of the first.
    f.text->SetList(nullptr);
    f.text->EndParagraphAttributes();
    f.text->InsertText("Two");
    f.text->EndText();
    ASSERT_NE(ListOf(f.Para(0)), nullptr);
    const Story::CListAtt* none = ListOf(f.Para(1));
    EXPECT_TRUE(!none || none->GetType() == int(Story::ParaList::None));
}

TEST(OldDocumentText, HyperlinksCoverTheirRunAndAPageTheSiteLacksLinksNowhere)
{
    // The target serves twice, as the text put into the record and as the string expected back. An
    // expected type of 0 means that no link may result.
    struct LinkCase
    {
        int kind, page;
        int type;
        const char* target;
    };
    // With two pages in the fixture, page 2 is valid while 0 and 3 fall just outside on either
    // side. Kind 9 is unknown and must behave like no link.
    const LinkCase cases[] = {
        {1, 0, 1, "http://example.com/"}, {2, 2, 2, "1"}, {2, 0, 0, ""}, {2, 3, 0, ""}, {3, 0, 3, "a@b.c"},
        {9, 0, 0, ""},
    };
    for (const LinkCase& c : cases) {
        // Labels a failure with one number: 203 is kind 2 with page 3.
        SCOPED_TRACE(c.kind * 100 + c.page);
        TextFixture f;
        f.text->BeginText(kStory, 0, COldText::StoryText);
        f.text->BeginParagraph(Paragraph());
        f.text->InsertText("See ");
        f.text->BeginHyperlink(0, OldLink(c.kind, c.target, c.page));
        f.text->InsertText("here");
        f.text->EndHyperlink(0);
        f.text->InsertText(" now");
        f.text->EndText();
        auto* before = dynamic_cast<const Story::CHyperLinkAtt*>(f.Glyph(0).Get(Story::GlyphAtt::HyperLink));
        EXPECT_TRUE(!before || before->GetType() == 0);
        // "See " takes offsets 0 to 3, "here" 4 to 7 and " now" begins at 8, so the checks sit on
        // both edges of the link.
        auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(f.Glyph(4).Get(Story::GlyphAtt::HyperLink));
        if (c.type == 0) {
            EXPECT_TRUE(!link || link->GetType() == 0);
            continue;
        }
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetType(), c.type);
        EXPECT_EQ(link->GetString().ToQString().toStdString(), c.target);
        // Compares pointers: the first and last glyph of the run must share one attribute object,
        // not hold two equal ones.
        EXPECT_EQ(f.Glyph(7).Get(Story::GlyphAtt::HyperLink), link);
        auto* after = dynamic_cast<const Story::CHyperLinkAtt*>(f.Glyph(8).Get(Story::GlyphAtt::HyperLink));
        EXPECT_TRUE(!after || after->GetType() == 0);
    }
}

TEST(OldDocumentText, ADefinedStyleTakesItsAttributesAndTextOfItsNameShowsThem)
{
    TextFixture f;
    f.text->DefineStyle("Heading");
    // In this mode the attributes go to the style just defined and not to a story, so the story id
    // is 0. DefineStyle has to come first.
    f.text->BeginText(0, 0, COldText::StyleAttributes);
    f.text->BeginParagraph(Paragraph());
    f.text->SetFontSize(360);
    f.text->SetAlignment(6);
    f.text->EndText();
    Story::CStyleSheet* sheet = f.document.GetTextRoot().GetStyleSheet();
    // Looked up only after EndText, when the attributes have been handed over.
    const Story::CStyle* heading = sheet->Get(CString(u"Heading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->GetBasedOn().ToQString(), sheet->GetDefaultParaStyleName().ToQString());

    f.text->BeginText(kStory, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph("Heading"));
    f.text->InsertText("Title");
    f.text->EndText();
    EXPECT_EQ(f.StoryOf()->GetParagraph(0)->GetStyleName().ToQString(), QStringLiteral("Heading"));
    // Neither value was set on the paragraph itself. Both come through the style: alignment 6 as
    // 1, and size 360 as 18000.
    EXPECT_EQ(f.Para(0).Get(Story::ParaInt::Alignment), 1);
    EXPECT_EQ(f.Glyph(0).Get(Story::GlyphInt::Size), 18000);
}

TEST(OldDocumentText, DefaultAttributesOpenEveryParagraphOfRunningText)
{
    TextFixture f;
    // Default attributes are played without a BeginParagraph, since they belong to no paragraph.
    // They outlast this EndText and reach the story that Run opens next.
    f.text->BeginText(0, 0, COldText::DefaultAttributes);
    f.text->SetFontName("DejaVu Serif");
    f.text->SetFontSize(220);
    f.text->EndText();
    f.Run("Body");
    EXPECT_EQ(f.Glyph(0).Get(Story::GlyphString::FontName).ToQString(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(f.Glyph(0).Get(Story::GlyphInt::Size), 11000);
    // The script never sets a language, so the text must carry the importer's own.
    EXPECT_EQ(f.Glyph(0).Get(Story::GlyphInt::Language), f.importer->GetLanguage());
}

// A hostile slant converts without undefined behaviour: it saturates.
TEST(OldDocumentText, SlantOfAnyFloatStaysWithinTheIntRange)
{
    const float inf = std::numeric_limits<float>::infinity();
    // The slant is held in tenths of a degree with the sign turned: 12.34 gives -123, and -0.05
    // gives half a tenth, which rounds to 1. The turned sign is also why positive infinity ends at
    // INT_MIN. NaN has no direction to saturate in and becomes 0.
    const std::pair<float, int> cases[] = {
        {12.34f, -123}, {-0.05f, 1}, {0.0f, 0}, {std::nanf(""), 0}, {inf, INT_MIN}, {-inf, INT_MAX},
        {1e30f, INT_MIN}, {-1e30f, INT_MAX},
    };
    for (const auto& [degrees, slant] : cases) {
        EXPECT_EQ(COldText::SlantFromDegrees(degrees), slant) << degrees;
        TextFixture f;
        f.text->BeginText(kStory, 0, COldText::StoryText);
        f.text->BeginParagraph(Paragraph());
        // Sends the same value through a script as well, so the conversion and the attribute that
        // reaches the text must agree.
        f.text->SetGlyphInt18(degrees);
        f.text->InsertText("Leaning");
        f.text->EndText();
        EXPECT_EQ(f.Glyph(0).Get(Story::GlyphInt::Slant), slant) << degrees;
    }
}

TEST(OldDocumentText, TextColourFollowsPatternAndShade)
{
    TextFixture f;
    f.text->BeginText(kStory, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph());
    f.text->SetTextColour(0x0000FF);
    // A shade is the complement of a tint: 40 is expected as a tint of 60.
    f.text->SetTextShade(40);
    f.text->InsertText("Red");
    f.text->SetTextPattern(800);
    f.text->InsertText("White");
    // Pattern 800 made the text white whatever its colour. Going back to 0 must bring the colour
    // 0x0000FF back, so the pattern may not have overwritten it.
    f.text->SetTextPattern(0);
    // Far out of range. The expected tint is -100, where 100 less the shade would run to -999900,
    // so the shade has to be held at a limit.
    f.text->SetTextShade(1000000);
    f.text->InsertText("Held");
    f.text->EndText();
    auto colour = [&](int offset) {
        const Story::CColorAtt* att = dynamic_cast<const Story::CColorAtt*>(f.Glyph(offset).Get(Story::GlyphAtt::Colour));
        // A missing attribute gives a value with the high byte set, which cannot equal any of the
        // 24-bit colours expected here.
        return att ? att->GetRGB() : DWORD(0xFFFFFFFF);
    };
    EXPECT_EQ(colour(0), VorelGDI::CColour::GetTintedRGB(0x0000FF, 60));
    EXPECT_EQ(colour(3), DWORD(0xFFFFFF));
    EXPECT_EQ(colour(8), VorelGDI::CColour::GetTintedRGB(0x0000FF, -100));
}

// ---------------------------------------------------------------- frames and blocks

TEST(OldDocumentText, AStoryOverTwoFramesContinuesItsLayout)
{
    TextFixture f;
    // The same story id with a new frame id is what links the frames; the new one goes after the
    // one the fixture placed.
    ASSERT_EQ(f.importer->AddTextFrame(2, kStory, kFrame + 1, 0, Geometry(-4000, -6000, 4000, -5000), Attributes(), 0),
              1);
    Frame* first = f.importer->FindFrame(kFrame);
    Frame* second = f.importer->FindFrame(kFrame + 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first->GetFrameLayout(), nullptr);
    EXPECT_EQ(first->GetFrameLayout(), second->GetFrameLayout());
    EXPECT_EQ(second->GetPrevFrame(), first);
    EXPECT_EQ(first->GetStory(0), f.StoryOf());
    EXPECT_EQ(second->GetStory(0), f.StoryOf());
    // The second frame stands on page 2's spread.
    EXPECT_NE(f.importer->PageSpread(2), nullptr);
    // Text too long for the first frame goes on in the second.
    f.text->BeginText(kStory, 0, COldText::StoryText);
    // The first frame is 12000 old units high, which is 600000. Eighty lines at size 12000 need at
    // least 960000, so the text has to run over into the second frame.
    for (int i = 0; i < 80; ++i) {
        f.text->BeginParagraph(Paragraph());
        f.text->SetFontSize(240);
        f.text->InsertText("A line of the harbour news");
        f.text->EndParagraph(1);
    }
    f.text->EndText();
    // The first frame is composed before the second, whose text starts where the first one stops.
    first->Compose();
    second->Compose();
    EXPECT_TRUE(first->GetLayout(0)->IsComposed());
    EXPECT_FALSE(second->GetTextStart().IsOverflow());
}

// The text wrap is made once the objects are all there, not as each one is
// placed: a frame placed over a wrapping shape flows around it whether the
// document ends or the reader stops early.
TEST(OldDocumentText, AFramePlacedOverAWrappingShapeFlowsAroundIt)
{
    for (const bool ended : {true, false}) {
        SCOPED_TRACE(ended ? "document ended" : "reader stopped");
        TextFixture f;
        OldRecord shape;
        shape.Reserve(56);
        shape.SetInt32(0, -1000).SetInt32(4, -1000).SetInt32(8, 1000).SetInt32(12, 1000).SetInt32(52, 0x00336699);
        ASSERT_EQ(f.importer->AddShape(1, 40, 0, shape, nullptr), 1);
        OldRecord rectangle;
        // The outline runs 100 units inside the shape on all sides. It is set before the text
        // frame exists, so the wrap cannot be complete at this point.
        rectangle.SetInt32(8, 0x4).SetInt32(12, -900).SetInt32(16, 900).SetInt32(20, -900).SetInt32(24, 900);
        f.importer->SetWrapOutline(1, 40, rectangle, 0);
        f.importer->AddStory(2, "Second");
        ASSERT_EQ(f.importer->AddTextFrame(1, 2, 21, 0, Geometry(-3000, -3000, 3000, 3000), Attributes(), 0), 1);
        Frame* frame = f.importer->FindFrame(21);
        ASSERT_NE(frame, nullptr);
        // Both ways of finishing have to make the wrap: the explicit end, and the importer's
        // destruction when no end is sent. The frame is read afterwards, so it belongs to the
        // document and not to the importer.
        if (ended)
            f.importer->EndDocument();
        else
            f.importer.reset();
        ASSERT_EQ(frame->GetWrapShapes().size(), 1u);
        EXPECT_EQ(int(frame->GetWrapShapes()[0]->GetWrapStyle()), 2);
    }
}

TEST(OldDocumentText, AFrameColumnsComeFromTheGeometryRecord)
{
    TextFixture f;
    // The helper's equal columns are then overwritten with unequal ones, and the margins and the
    // gap are filled in.
    OldRecord geometry = Geometry(-2000, -2000, 2000, 2000, 2);
    geometry.SetInt32(16, 100).SetInt32(20, -50).SetInt32(24, 200);
    geometry.SetInt32(32, 1000).SetInt32(36, 40).SetInt32(40, -10);
    geometry.SetInt32(44, 1500).SetInt32(48, 0).SetInt32(52, 60);
    f.importer->AddStory(2, "Second");
    ASSERT_EQ(f.importer->AddTextFrame(1, 2, 20, 0, geometry, Attributes(), 0), 1);
    Frame* frame = f.importer->FindFrame(20);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GetTextWrap());
    EXPECT_EQ(frame->GetLeftMargin(), 5000);
    // The record's right margin is -50, and a negative margin is held at 0.
    EXPECT_EQ(frame->GetRightMargin(), 0);
    EXPECT_EQ(frame->GetColumnGap(), 10000);
    ASSERT_EQ(frame->GetColumnCount(), 2);
    // The column starts at the left margin, 5000, and is 1000 times 50 wide. Its top moves down by
    // 40 times 50, and the negative bottom offset counts as 0, which leaves the full height of
    // 200000.
    EXPECT_EQ(frame->GetColumnFlowBox(0), CRect(5000, 2000, 55000, 200000));
    // Starts one gap of 10000 after the first column's right edge. The bottom offset of 60 takes
    // 3000 off the height of 200000.
    EXPECT_EQ(frame->GetColumnFlowBox(1), CRect(65000, 0, 140000, 197000));
}

TEST(OldDocumentText, AShapedTextFrameThatGrowsClipsToItsRectangle)
{
    TextFixture f;
    f.importer->AddStory(2, "Shaped");
    ASSERT_EQ(f.importer->AddTextFrame(1, 2, 20, 410, Geometry(-3000, -1000, 3000, 1000), Attributes(), 0), 1);
    Frame* frame = f.importer->FindFrame(20);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->HasClipArea());
    // The rectangle grew a third of its width to the left: the column
    // starts where the record's rectangle does.
    EXPECT_EQ(frame->GetColumnFlowBox(0).left, 100000);
}

TEST(OldDocumentText, ATextBlockOfHeightOneAndItsNewStoryIds)
{
    TextFixture f;
    OldRecord block;
    block.SetInt32(0, -1000).SetInt32(4, 0).SetInt32(8, 1000).SetInt32(12, 400).SetInt32(20, 500);
    block.Reserve(24);
    // The story above the highest recorded one.
    EXPECT_EQ(f.importer->AddTextBlock(1, 30, block), kStory + 1);
    EXPECT_EQ(f.importer->AddTextBlock(1, 31, block), kStory + 2);
    DrawObject* object = f.importer->FindObject(30);
    auto* frame = dynamic_cast<Frame*>(object);
    ASSERT_NE(frame, nullptr);
    // The width is 2000 times 50. The height of 50 is a single old unit, since the block has no
    // text yet to give it one.
    EXPECT_EQ(frame->GetSize(), CSize(100000, 50));
    EXPECT_TRUE(frame->GetTextWrap());
    EXPECT_EQ(COldDocuments::GetIdMaps().textBlocks.at(kStory + 1), frame);
}

namespace {

// One fitting case. The last two fields are how far the left and right edges should move, negative
// meaning to the left.
struct FitCase
{
    int alignment;
    int paragraphs;
    int dLeft, dRight;
};

} // namespace

// A text block grows to its first line: up by the line's size, down by a
// tenth of it, and sideways by its alignment when its width was given
// smaller than the block.
TEST(OldDocumentText, ATextBlockFitsItsFirstLineByAlignment)
{
    // Alignment 4 grows to the right, 5 to the left, and 6 by half on either side. With two
    // paragraphs the sideways growth is dropped, while the growth up and down is still expected.
    const FitCase cases[] = {
        {4, 1, 0, 1200}, {5, 1, -1200, 0}, {6, 1, -600, 600}, {6, 2, 0, 0},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.alignment * 10 + c.paragraphs);
        TextFixture f(1);
        OldRecord block;
        block.SetInt32(0, -1000).SetInt32(8, 1000).SetInt32(12, 400).SetInt32(20, 400);
        block.Reserve(24);
        const int story = f.importer->AddTextBlock(1, 30, block);
        auto* frame = dynamic_cast<Frame*>(f.importer->FindObject(30));
        ASSERT_NE(frame, nullptr);
        // Taken before any text is played, because the fit is measured against the empty block.
        const CRect before = frame->GetViewBBox(nullptr);
        f.text->BeginText(story, 0, COldText::BlockText);
        for (int p = 0; p < c.paragraphs; ++p) {
            f.text->BeginParagraph(Paragraph());
            // 500 is smaller than the block's width of 2000, which is the condition for growing
            // sideways at all.
            f.text->SetTextBlockWidth(500);
            f.text->SetFontSize(240);
            f.text->SetAlignment(c.alignment);
            f.text->InsertText("Fit");
            f.text->EndParagraphAttributes();
            f.text->EndParagraph(1);
        }
        f.text->EndText();
        const CRect after = frame->GetViewBBox(nullptr);
        // The size 240 is 12000, and a tenth of it is 1200. Smaller values lie higher, so growing
        // upwards lowers the top.
        EXPECT_EQ(after.top, before.top - 12000);
        EXPECT_EQ(after.bottom, before.bottom + 1200);
        EXPECT_EQ(after.left, before.left + c.dLeft);
        EXPECT_EQ(after.right, before.right + c.dRight);
        EXPECT_EQ(frame->GetColumnGap(), 0);
    }
}

TEST(OldDocumentText, IndexAndContentsStoriesLabelTheirFrames)
{
    TextFixture f;
    f.importer->MarkIndexStory(kStory);
    EXPECT_EQ(f.importer->FindFrame(kFrame)->GetLabel().ToQString(), QStringLiteral("Index"));
    f.importer->MarkContentsStory(kStory);
    EXPECT_EQ(f.importer->FindFrame(kFrame)->GetLabel().ToQString(), QStringLiteral("TableOfContents"));
    // No story has this id. The call has no result to check; it only has to return without harm to
    // the test.
    f.importer->MarkIndexStory(99);
}

TEST(OldDocumentText, AFrameMovesToTheSpreadOfItsPage)
{
    TextFixture f;
    Frame* frame = f.importer->FindFrame(kFrame);
    Spread* second = f.importer->PageSpread(2);
    ASSERT_NE(second, nullptr);
    // Makes sure that the pages stand on different spreads, as otherwise the move below would
    // prove nothing.
    ASSERT_NE(f.importer->PageSpread(1), second);
    f.importer->MoveFrameToPage(2, kFrame);
    EXPECT_TRUE(frame->HasAncestor(second));
}

// The imported text, its styles and its frames come back from a saved site
// as they were played.
TEST(OldDocumentText, ImportedTextSavesAndOpensAgainUnchanged)
{
    // Declared first so that the folder outlives both documents that use the file in it.
    TempDir folder;
    TextFixture f;
    ASSERT_EQ(f.importer->AddTextFrame(2, kStory, kFrame + 1, 0, Geometry(-4000, -6000, 4000, 0), Attributes(), 0), 1);
    f.text->BeginText(0, 0, COldText::DefaultAttributes);
    f.text->SetFontName("DejaVu Sans");
    f.text->SetFontSize(200);
    f.text->EndText();
    f.text->DefineStyle("Heading");
    f.text->BeginText(0, 0, COldText::StyleAttributes);
    f.text->BeginParagraph(Paragraph());
    f.text->SetFontStyle(0x8);
    f.text->EndText();
    f.text->BeginText(kStory, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph("Heading"));
    f.text->InsertText("Harbour news");
    f.text->EndParagraph(1);
    f.text->BeginParagraph(Paragraph());
    const OldRecord list = List(0x12, ')');
    f.text->SetList(&list);
    f.text->EndParagraphAttributes();
    f.text->SetTextColour(0x0000FF);
    f.text->InsertText("Boats ");
    f.text->BeginHyperlink(0, OldLink(1, "http://example.com/"));
    f.text->InsertText("come in");
    f.text->EndHyperlink(0);
    f.text->InsertField(1, 2, 0, 0, 0);
    f.text->EndText();
    // Dumped before saving, so a change that saving itself made to the story would also show up as
    // a difference.
    const std::string played = StoryDump::Story(*f.StoryOf());

    const QString saved = folder.Path() + QStringLiteral("/text.tsy");
    ASSERT_TRUE(f.document.SavePackageFile(CString(saved)));
    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(CString(saved)));
    const Story::CRoot& root = reopened.GetTextRoot();
    // The import ids lead to the first document's stories, so the reopened one has to be found by
    // its name.
    const Story::CStory* found = nullptr;
    for (int i = 0; i < root.GetStoryCount(); ++i)
        if (root.GetStory(i)->GetName().ToQString() == QStringLiteral("Main"))
            found = root.GetStory(i);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(StoryDump::Story(*found), played);
    EXPECT_EQ(StoryDump::StyleSheet(*reopened.GetTextRoot().GetStyleSheet()),
              StoryDump::StyleSheet(*f.document.GetTextRoot().GetStyleSheet()));
}

// ---------------------------------------------------------------- whole stories

namespace {

// The story as the canonical dump, then what the dump leaves out that the
// cases decide: each date field's format and, for a text block, its box.
std::string Dumped(const TextFixture& f, int id = kStory, Frame* block = nullptr)
{
    std::ostringstream out;
    out << StoryDump::Story(*f.StoryOf(id));
    const Story::CStory& story = *f.StoryOf(id);
    for (int p = 0; p < story.GetParagraphCount(); ++p) {
        const Story::CParagraph& paragraph = *story.GetParagraph(p);
        // The position is paragraph and glyph: a date after "On " in the first paragraph is listed
        // as 0.3.
        for (int g = 0; g < paragraph.size(); ++g)
            if (auto* date = dynamic_cast<const GlyphFieldDateTime*>(paragraph[g].GetGlyph()))
                out << "date field " << p << '.' << g << " format " << date->GetFormat() << '\n';
    }
    if (block) {
        const CRect box = block->GetViewBBox(nullptr);
        out << "block " << box.left << ' ' << box.top << ' ' << box.right << ' ' << box.bottom << '\n';
    }
    return out.str();
}

// A named script together with the full dump it must give. The script returns the dump itself, so
// a case can choose which story to dump and whether to add a block's box.
struct DumpCase
{
    const char* name;
    std::function<std::string(TextFixture&)> play;
    const char* expected;
};

// Wraps the calls that differ between cases in the same opening and closing. The function passed
// in runs before this returns, so lambdas may capture their locals by reference.
std::string PlayParagraph(TextFixture& f, const std::function<void()>& inside)
{
    f.text->BeginText(kStory, 0, COldText::StoryText);
    f.text->BeginParagraph(Paragraph());
    inside();
    f.text->EndText();
    return Dumped(f);
}

std::string NumberedList(TextFixture& f, int flags)
{
    return PlayParagraph(f, [&] {
        const OldRecord list = List(flags, '.');
        f.text->SetList(&list);
        f.text->EndParagraphAttributes();
        f.text->InsertText("Numbered");
    });
}

std::string FittedBlock(TextFixture& f, int alignment)
{
    OldRecord record;
    record.SetInt32(0, -1000).SetInt32(8, 1000).SetInt32(12, 400).SetInt32(20, 400);
    record.Reserve(24);
    const int story = f.importer->AddTextBlock(1, 30, record);
    // If the object were not a frame, this would be null and the dump would lack its block line,
    // so the comparison would fail without a separate check.
    auto* block = dynamic_cast<Frame*>(f.importer->FindObject(30));
    f.text->BeginText(story, 0, COldText::BlockText);
    f.text->BeginParagraph(Paragraph());
    f.text->SetTextBlockWidth(500);
    f.text->SetFontSize(240);
    f.text->SetAlignment(alignment);
    f.text->InsertText("Fit");
    f.text->EndParagraphAttributes();
    f.text->EndParagraph(1);
    f.text->EndText();
    return Dumped(f, story, block);
}

// Expected dumps leave out values equal to the default: size 240 becomes 12000 and the run's
// braces stay empty, while 200 shows as 0.0=10000. The paragraph keys match the checks above, for
// example 5.0 for the alignment, 5.4 for the space after and 5.6 for the left indent. A change to
// the dump's format therefore has to be carried through all of these strings.
const DumpCase kDumpCases[] = {
    {"leading spaces",
     [](TextFixture& f) {
         PlayLeadingSpaces(f);
         return Dumped(f);
     },
     "story \"Main\"\n"
     "  para { 8.0=\"Normal\" }\n"
     "    run { } [Harbour   news<CGlyphEop >]\n"
     "  para { 8.0=\"Normal\" }\n"
     "    run { } [tide<CGlyphBreak >low<CGlyphEop >]\n"},
    {"deferred paragraph attributes",
     [](TextFixture& f) {
         f.text->BeginText(kStory, 0, COldText::StoryText);
         f.text->BeginParagraph(Paragraph());
         f.text->SetAlignment(5);
         f.text->InsertText("One");
         f.text->SetAlignment(6);
         f.text->SetSpaceAfter(100);
         f.text->EndParagraph(1);
         f.text->BeginParagraph(Paragraph());
         // The second paragraph sets only an indent, yet its dump also shows alignment 1 and space
         // 5000: it starts from what the first paragraph ended with.
         f.text->InsertText("Two");
         f.text->SetIndent(2, 200);
         f.text->EndText();
         return Dumped(f);
     },
     "story \"Main\"\n"
     "  para { 5.0=1 5.4=5000 8.0=\"Normal\" }\n"
     "    run { } [One<CGlyphEop >]\n"
     "  para { 5.0=1 5.4=5000 5.6=10000 8.0=\"Normal\" }\n"
     "    run { } [Two<CGlyphEop >]\n"},
    {"a one-line drop cap",
     [](TextFixture& f) {
         // The later paragraphs keep 5.13 and 5.14, the inherited lines and gap, but have lost the
         // mode 5.12 and the switch 7.6.
         PlayDropCaps(f);
         return Dumped(f);
     },
     "story \"Main\"\n"
     "  para { 5.12=2 5.13=3 5.14=5000 7.6=true 8.0=\"Normal\" }\n"
     "    run { } [Once<CGlyphEop >]\n"
     "  para { 5.13=3 5.14=5000 8.0=\"Normal\" }\n"
     "    run { } [Twice<CGlyphEop >]\n"
     "  para { 5.13=3 5.14=5000 8.0=\"Normal\" }\n"
     "    run { } [Thrice<CGlyphEop >]\n"},
    {"space before 150 percent",
     [](TextFixture& f) {
         f.text->BeginText(kStory, 0, COldText::StoryText);
         f.text->BeginParagraph(Paragraph({}, 0, 150, true));
         f.text->SetSpaceAfterPercent(50);
         f.text->SetSpaceAfterRelative(1);
         f.text->SetFontSize(240);
         f.text->InsertText("Sized");
         f.text->EndText();
         return Dumped(f);
     },
     "story \"Main\"\n"
     "  para { 5.3=18000 5.4=6000 8.0=\"Normal\" }\n"
     "    run { } [Sized<CGlyphEop >]\n"},
    {"story -1",
     [](TextFixture& f) {
         PlayIntoStoryMinusOne(f);
         f.Run("kept");
         return Dumped(f);
     },
     "story \"Main\"\n"
     "  para { 8.0=\"Normal\" }\n"
     "    run { } [kept<CGlyphEop >]\n"},
    {"bullet 9 as a middle dot",
     [](TextFixture& f) {
         return PlayParagraph(f, [&] {
             f.text->SetFontSize(200);
             const OldRecord list = List(0x1, 9, "DejaVu Sans", 0, 360, 0);
             f.text->SetList(&list);
             f.text->EndParagraphAttributes();
             f.text->InsertText("Item");
         });
     },
     "story \"Main\"\n"
     "  para { 5.5=-18000 5.6=18000 8.0=\"Normal\" 9.0=list[ type 1 format 0 start 1 align 0 indents 0,0 tab "
     "0 gap 0 marker -1:\"\xC2\xB7\" glyph { 0.0:0=10000 0.5:0=1 0.9:0=34 0.10:2=false 2.0:0=false "
     "2.11:0=true 2.12:0=true 3.1:0=\"DejaVu Sans\" } ] }\n"
     "    run { 0.0=10000 } [Item<CGlyphEop >]\n"},
    {"field type 1 format 0 as 100",
     [](TextFixture& f) {
         return PlayParagraph(f, [&] {
             f.text->InsertText("On ");
             f.text->InsertField(1, 0, 0, 0, 0);
             // Format 9 is past the end and falls back to 100 like format 0, while 8 is the last
             // valid one and gives 108.
             f.text->InsertField(1, 9, 0, 0, 0);
             f.text->InsertField(1, 8, 0, 0, 0);
         });
     },
     "story \"Main\"\n"
     "  para { 8.0=\"Normal\" }\n"
     "    run { } [On <GlyphFieldDateTime {Date Modified}><GlyphFieldDateTime {Date "
     "Modified}><GlyphFieldDateTime {Date Modified}><CGlyphEop >]\n"
     "date field 0.3 format 100\n"
     "date field 0.4 format 100\n"
     "date field 0.5 format 108\n"},
    {"special characters",
     [](TextFixture& f) {
         PlaySpecialCharacters(f);
         return Dumped(f);
     },
     "story \"Main\"\n"
     "  para { 8.0=\"Normal\" }\n"
     "    run { } "
     "[\"'"
     "\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xC2\xA9\xC2\xAE\xE2\x84\xA2\xE2\x80\xA0\xE2\x80\xA1"
     "\xE2\x80\xA2\xE2\x80\x93\xE2\x80\x88\xE2\x80\x82\xE2\x80\x83\xE2\x80\x87\xC2\xAD<CGlyphEop >]\n"},
    {"numbers, bits 0x02", [](TextFixture& f) { return NumberedList(f, 0x02); },
     "story \"Main\"\n"
     "  para { 8.0=\"Normal\" 9.0=list[ type 2 format 0 start 1 align 0 indents 0,0 tab 0 gap 0 marker "
     "0:\"\" -1:\".\" glyph { 0.0:0=12000 0.5:0=0 0.9:0=0 0.10:2=false 2.0:0=false 2.11:0=true 2.12:0=true "
     "3.1:0=\"Times New Roman\" } ] }\n"
     "    run { } [Numbered<CGlyphEop >]\n"},
    {"numbers, bits 0x12", [](TextFixture& f) { return NumberedList(f, 0x12); },
     "story \"Main\"\n"
     "  para { 8.0=\"Normal\" 9.0=list[ type 2 format 2 start 1 align 0 indents 0,0 tab 0 gap 0 marker "
     "0:\"\" -1:\".\" glyph { 0.0:0=12000 0.5:0=0 0.9:0=0 0.10:2=false 2.0:0=false 2.11:0=true 2.12:0=true "
     "3.1:0=\"Times New Roman\" } ] }\n"
     "    run { } [Numbered<CGlyphEop >]\n"},
    {"numbers, bits 0x52", [](TextFixture& f) { return NumberedList(f, 0x52); },
     "story \"Main\"\n"
     "  para { 8.0=\"Normal\" 9.0=list[ type 2 format 1 start 1 align 0 indents 0,0 tab 0 gap 0 marker "
     "0:\"\" -1:\".\" glyph { 0.0:0=12000 0.5:0=0 0.9:0=0 0.10:2=false 2.0:0=false 2.11:0=true 2.12:0=true "
     "3.1:0=\"Times New Roman\" } ] }\n"
     "    run { } [Numbered<CGlyphEop >]\n"},
    {"numbers, bits 0x22", [](TextFixture& f) { return NumberedList(f, 0x22); },
     "story \"Main\"\n"
     "  para { 8.0=\"Normal\" 9.0=list[ type 2 format 4 start 1 align 0 indents 0,0 tab 0 gap 0 marker "
     "0:\"\" -1:\".\" glyph { 0.0:0=12000 0.5:0=0 0.9:0=0 0.10:2=false 2.0:0=false 2.11:0=true 2.12:0=true "
     "3.1:0=\"Times New Roman\" } ] }\n"
     "    run { } [Numbered<CGlyphEop >]\n"},
    {"numbers, bits 0x62", [](TextFixture& f) { return NumberedList(f, 0x62); },
     "story \"Main\"\n"
     "  para { 8.0=\"Normal\" 9.0=list[ type 2 format 3 start 1 align 0 indents 0,0 tab 0 gap 0 marker "
     "0:\"\" -1:\".\" glyph { 0.0:0=12000 0.5:0=0 0.9:0=0 0.10:2=false 2.0:0=false 2.11:0=true 2.12:0=true "
     "3.1:0=\"Times New Roman\" } ] }\n"
     "    run { } [Numbered<CGlyphEop >]\n"},
    {"numbers, bits 0x42", [](TextFixture& f) { return NumberedList(f, 0x42); },
     "story \"Main\"\n"
     "  para { 8.0=\"Normal\" 9.0=list[ type 2 format 0 start 1 align 0 indents 0,0 tab 0 gap 0 marker "
     "0:\"\" -1:\".\" glyph { 0.0:0=12000 0.5:0=0 0.9:0=0 0.10:2=false 2.0:0=false 2.11:0=true 2.12:0=true "
     "3.1:0=\"Times New Roman\" } ] }\n"
     "    run { } [Numbered<CGlyphEop >]\n"},
    {"fitted, alignment 4", [](TextFixture& f) { return FittedBlock(f, 4); },
     "story \"\"\n"
     "  para { 8.0=\"Normal\" }\n"
     "    run { } [Fit<CGlyphEop >]\n"
     "block 256000 404000 357200 417250\n"},
    {"fitted, alignment 5", [](TextFixture& f) { return FittedBlock(f, 5); },
     "story \"\"\n"
     "  para { 5.0=2 8.0=\"Normal\" }\n"
     "    run { } [Fit<CGlyphEop >]\n"
     "block 254800 404000 356000 417250\n"},
    {"fitted, alignment 6", [](TextFixture& f) { return FittedBlock(f, 6); },
     "story \"\"\n"
     "  para { 5.0=1 8.0=\"Normal\" }\n"
     "    run { } [Fit<CGlyphEop >]\n"
     "block 255400 404000 356600 417250\n"},
};

} // namespace

TEST(OldDocumentText, PlayedStoriesDumpAsExpected)
{
    for (const DumpCase& c : kDumpCases) {
        SCOPED_TRACE(c.name);
        // A new one-page fixture for every case, so default attributes, styles and story ids from
        // one script cannot reach the next.
        TextFixture f(1);
        EXPECT_EQ(c.play(f), c.expected);
    }
}
