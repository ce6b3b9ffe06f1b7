/*
 * Checks the visitor that collects the typefaces a document's text uses, one record per face and
 * weight class, with the place of use and whether the face can be shown. Each test builds frames
 * from runs of differently styled text, sends a visitor over the document or a spread, and reads
 * its records or its list of names. Visits add to the same visitor, so a test that wants separate
 * results makes a new one. The expectations rely on the DejaVu fonts being installed.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "document/DornelDoc.h"
#include "document/PageTypefaceVisitor.h"
#include "document/TypefaceVisitor.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "platform/gdi/fonts/VCEmbeddedFont.h"
#include "platform/gdi/fonts/VCFontEnumerator.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"

namespace {

// A piece of text in one face, weight and slant. The strings are only pointed to, so they must
// live until AddFrame returns.
struct Run
{
    const char16_t* text;
    const char16_t* face;
    int weight;
    bool italic;
};

// A frame on the page showing the runs one after another.
Frame* AddFrame(DornelDoc& document, int page, const std::vector<Run>& runs, CSize size = CSize(400000, 300000))
{
    auto* frame = new Frame;
    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    frame->SetSize(size);
    frame->SetTransform(V2DLtTranslate(50000, 50000));
    frame->SetColumnCount(1);
    document.GetSpreadOfPage(page)->GetNextLayer()->AddObject(frame, true);
    QString text;
    for (const Run& run : runs)
        text += QString::fromUtf16(run.text);
    // All the text goes in at once with default attributes, and each run's own are then laid over
    // its part. Only paragraph 0 is styled, so the runs hold no line breaks.
    Story::CStory* story = frame->GetStory(0);
    story->SetText(CString(text), Story::CGlyphAtts::GetDefault());
    int at = 0;
    for (const Run& run : runs) {
        const int length = int(QString::fromUtf16(run.text).size());
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphString::FontName, CString(run.face));
        delta.Add(Story::GlyphInt::Weight, run.weight);
        delta.Add(Story::GlyphBool::Italic, run.italic);
        // The end of the range is exclusive: "one " covers 0 to 4 and the next run begins at 4.
        story->GetParagraph(0)->ApplyGlyphDelta(at, at + length, delta);
        at += length;
    }
    // The attributes changed after the text was set, so the frame is laid out afresh; how much
    // text fits depends on the final faces.
    frame->Uncompose();
    frame->Compose();
    return frame;
}

// Keeps the order of the records, so the tests can check the order of first use as well.
std::vector<QString> StyleTexts(const TypefaceVisitor& visitor)
{
    std::vector<QString> texts;
    for (const TypefaceVisitor::UsedTypeface& used : visitor.GetTypefaces())
        texts.push_back(used.GetStyleText().ToQString());
    return texts;
}

} // namespace

// Records are one per face and weight class, letter case ignored; the
// status says whether the face can be shown and how.
TEST(TypefaceVisitorTest, DocumentRecordsFacesWithStyleAndStatus)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // Five runs give four records: the second differs from the first only in letter case and joins
    // it, while the third has the same face at another weight and stands alone.
    Frame* frame = AddFrame(document, 0,
                            {{u"one ", u"Absent Face", 700, false},
                             {u"two ", u"absent face", 700, false},
                             {u"three ", u"Absent Face", 400, false},
                             {u"four ", u"DejaVu Sans", 300, true},
                             {u"five", u"DejaVu Serif", 600, false}});
    TypefaceVisitor visitor(1, false);
    visitor.VisitDocument(&document);

    // The regular weight 400 adds no word to the style text; 300, 600 and 700 read Light, Semibold
    // and Bold.
    EXPECT_EQ(StyleTexts(visitor), (std::vector<QString>{QStringLiteral("Absent Face Bold"), QStringLiteral("Absent Face"),
                                                         QStringLiteral("DejaVu Sans Light Italic"),
                                                         QStringLiteral("DejaVu Serif Semibold")}));
    const auto& records = visitor.GetTypefaces();
    ASSERT_EQ(records.size(), 4u);
    // Not installed, not embedded: cannot be shown, no status.
    EXPECT_EQ(records[0].kind, VCEmbeddedFont::KindNotInstalled);
    EXPECT_FALSE(records[0].IsAvailable());
    EXPECT_TRUE(records[0].GetStatusText().IsEmpty());
    EXPECT_TRUE(records[2].IsAvailable());
    EXPECT_EQ(records[2].GetStatusText(), CString(u"Linked"));
    EXPECT_FALSE(visitor.AllAvailable());
    // The first use: the frame and the run "one ".
    EXPECT_EQ(records[0].object, frame);
    EXPECT_EQ(records[0].start.GetIGlyph(), 0);
    EXPECT_EQ(records[0].end.GetIGlyph(), 4);
    // "one " and "two " take up positions 0 to 7, so the first use of the regular weight begins at
    // 8.
    EXPECT_EQ(records[1].start.GetIGlyph(), 8);

    // Names are listed per face whatever the weight, so the two records of Absent Face give one
    // name and four records give three.
    std::vector<CString> names;
    visitor.GetNames(names);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], CString(u"Absent Face"));
    EXPECT_EQ(names[2], CString(u"DejaVu Serif"));
}

// A character the face has no glyph for is recorded; a later use with one
// replaces an earlier use without.
TEST(TypefaceVisitorTest, MissingCharactersPointAtTheirUse)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    AddFrame(document, 0, {{u"plain text", u"DejaVu Sans", 400, false}});
    // The ideograph stands at index 2, after "ab", and DejaVu Sans has no glyph for it.
    Frame* later = AddFrame(document, 1, {{u"ab\u4E00c", u"DejaVu Sans", 400, false}});
    TypefaceVisitor visitor(1, false);
    visitor.VisitDocument(&document);

    // Both frames use one face and weight, so they share a record, and its object moves from the
    // first frame to the later one.
    ASSERT_EQ(visitor.GetTypefaces().size(), 1u);
    const TypefaceVisitor::UsedTypeface& used = visitor.GetTypefaces()[0];
    EXPECT_TRUE(used.hasMissingChar);
    EXPECT_EQ(used.object, later);
    EXPECT_EQ(used.missingCharAt.GetIGlyph(), 2);
    EXPECT_FALSE(visitor.NoMissingCharacters());
}

// A face the document embeds is available though it is not installed.
TEST(TypefaceVisitorTest, AnEmbeddedFaceIsAvailable)
{
    // Real font data is needed for embedding, so an installed font's file is borrowed and embedded
    // under a name that is not installed.
    const std::vector<VCEnumeratedFont> installed = VCFontEnumerator::EnumerateFamily(CString(u"DejaVu Sans"));
    ASSERT_FALSE(installed.empty());
    const QByteArray bytes = VCFontEnumerator::ReadFontFile(installed.front().filePath);
    ASSERT_FALSE(bytes.isEmpty());
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    document.GetFontMap()->Embed(CString(u"Carried Face"), bytes);
    AddFrame(document, 0, {{u"carried", u"Carried Face", 400, false}});
    TypefaceVisitor visitor(1, false);
    visitor.VisitDocument(&document);

    ASSERT_EQ(visitor.GetTypefaces().size(), 1u);
    const TypefaceVisitor::UsedTypeface& used = visitor.GetTypefaces()[0];
    EXPECT_TRUE(used.embedded);
    EXPECT_TRUE(used.IsAvailable());
    // The expected text follows the record's own restricted flag, so the check holds whatever
    // embedding rights the borrowed font has.
    EXPECT_EQ(used.GetStatusText(), CString(used.restricted ? u"Protected" : u"Embedded"));
}

// Text that fits no frame counts only when asked for, from the chain's
// last frame; a page visitor sees the objects of its page alone.
TEST(TypefaceVisitorTest, OverflowAndPagesNarrowWhatIsRead)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    QString many;
    // 400 words of five characters make 2000, far more than the small frame below can show, so the
    // run after them is certain to overflow.
    for (int i = 0; i < 400; ++i)
        many += QStringLiteral("word ");
    // The run keeps only a pointer to these characters, so the string has to outlive the call.
    const std::u16string shown = many.toStdU16String();
    AddFrame(document, 0, {{shown.c_str(), u"DejaVu Sans", 400, false}, {u"hidden", u"DejaVu Serif", 400, false}},
             CSize(60000, 20000));
    AddFrame(document, 1, {{u"other page", u"DejaVu Sans Mono", 400, false}});

    TypefaceVisitor shownOnly(1, false);
    shownOnly.VisitDocument(&document);
    TypefaceVisitor withOverflow(1, true);
    withOverflow.VisitDocument(&document);
    std::vector<CString> names, overflowNames;
    shownOnly.GetNames(names);
    withOverflow.GetNames(overflowNames);
    // The names are in alphabetical order here: DejaVu Serif is used on page 0 but stands after
    // the Mono face of page 1.
    EXPECT_EQ(names, (std::vector<CString>{CString(u"DejaVu Sans"), CString(u"DejaVu Sans Mono")}));
    EXPECT_EQ(overflowNames, (std::vector<CString>{CString(u"DejaVu Sans"), CString(u"DejaVu Sans Mono"),
                                                   CString(u"DejaVu Serif")}));

    PageTypefaceVisitor page(true);
    page.SetPage(&document, 1);
    page.VisitDocument(&document); // every page
    std::vector<CString> all;
    page.GetNames(all);
    // Three names mean that the other page was read in spite of SetPage, and the overflow too,
    // since DejaVu Serif occurs only there.
    EXPECT_EQ(all.size(), 3u);
    PageTypefaceVisitor second(false);
    second.SetPage(&document, 1);
    // Objects of another page are passed over.
    second.VisitSpread(document.GetSpreadOfPage(0));
    EXPECT_TRUE(second.GetTypefaces().empty());
    // The same visitor goes on to the spread of its own page, and its records now fill from that
    // page alone.
    second.VisitSpread(document.GetSpreadOfPage(1));
    std::vector<CString> pageNames;
    second.GetNames(pageNames);
    EXPECT_EQ(pageNames, std::vector<CString>{CString(u"DejaVu Sans Mono")});
}
