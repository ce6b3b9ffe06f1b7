/*
 * Puts text objects on a document page, has an HTMLExportVisitor visit them and checks the markup
 * left in the page's body. Each check builds its own TextExportFixture, makes page 0 current
 * before visiting, and then reads page.body.Text. A table of cases covers the choice between HTML
 * text, a picture or both, and the later tests cover the height of a text div and the ids of
 * columns. An object whose text or attributes change after it was made is composed again before
 * the visit. In most tests the body is also written out as a whole page and validated as HTML
 * 4.01.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/PageTextObjects.h"
#include "web/export/TextExportFixture.h"

namespace {

// Left, top, right and bottom in document units, 750 to a CSS pixel. The left edge of 100000 gives
// 133.3, written as left:133px, and the top of 400000 gives 533.3. The expected positions below
// depend on these numbers.
const CRect kBox(100000, 400000, 400000, 550000);

// A black to white gradient, its two colours at positions 0 and 10000. CSS boxes in these tests
// carry solid fills only, so a plain text frame with this fill needs a picture.
VorelGDI::CFillLinear Gradient()
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x000000));
    pairs.Add(10000, VorelGDI::CRGBColour(0xFFFFFF));
    return VorelGDI::CFillLinear(pairs);
}

// One object and what its markup must show. The two flags are checked both ways: false means the
// markup must be absent, not that it doesn't matter.
struct VisitCase
{
    const char* name;
    // Puts the object on page 0; answers it.
    std::function<DrawObject*(DornelDoc&)> make;
    // Whether the body holds an img element. Together with htmlText it tells the outcomes apart:
    // picture alone, text alone, or both when the text lies over its picture.
    bool picture;
    // Whether the body holds the exporter's own paragraph divs, whose class begins with S-P. HTML
    // frames and HTML tables have false here although they write real text, because their text
    // stands in other markup.
    bool htmlText;
    std::vector<const char*> contains;
};

} // namespace

// How each kind of text object reaches the page: HTML text inside its
// div, a picture, or a picture with the text written over it.
TEST(TextVisitsTest, TextObjectsAreHtmlTextPicturesOrTextOverPictures)
{
    // The low byte is red, so 0x0000FF comes out as #ff0000 in the CSS of the solid fill case.
    const VorelGDI::CFillSolid red(0x0000FFu);
    const std::vector<VisitCase> cases = {
        {"a plain frame: its column's div, no box",
         [](DornelDoc& d) { return AddTextFrame(d, 0, kBox, QStringLiteral("Words")); },
         false,
         true,
         {"<div id=\"txt_1\" style=\"position:absolute; left:133px; top:534px;", ">Words</span>"}},
        {"a rotated frame is a picture",
         [](DornelDoc& d) {
             Frame* frame = AddTextFrame(d, 0, kBox, QStringLiteral("Words"));
             frame->SetTransform(V2DLtRotate(1500) + V2DLtTranslate(kBox.left, kBox.top));
             return frame;
         },
         true,
         false,
         {}},
        {"a frame crossing the page edge is a picture",
         [](DornelDoc& d) {
             // Runs from about pixel 667 to pixel 1067 across, so that the page's right edge cuts
             // through the frame. Its top and bottom are those of kBox, which leaves the crossing
             // as the only difference from the plain frame.
             return AddTextFrame(d, 0, CRect(500000, 400000, 800000, 550000), QStringLiteral("Words"));
         },
         true,
         false,
         {}},
        {"a frame with a gradient is its picture under HTML text",
         [](DornelDoc& d) {
             Frame* frame = AddTextFrame(d, 0, kBox, QStringLiteral("Words"));
             const VorelGDI::CFillLinear gradient = Gradient();
             frame->SetBrushFill(&gradient);
             return frame;
         },
         true,
         true,
         {">Words</span>"}},
        {"a solid fill is a CSS box under the text",
         [&](DornelDoc& d) {
             Frame* frame = AddTextFrame(d, 0, kBox, QStringLiteral("Words"));
             frame->SetBrushFill(&red);
             return frame;
         },
         false,
         true,
         {"box-sizing:border-box;", "#ff0000", ">Words</span>"}},
        {"a line round the frame makes its picture under the text",
         [&](DornelDoc& d) {
             Frame* frame = AddTextFrame(d, 0, kBox, QStringLiteral("Words"));
             const VorelGDI::CLineStyleSolid line(1500);
             frame->SetPenFill(&red);
             frame->SetLineStyle(&line);
             return frame;
         },
         true,
         true,
         {">Words</span>"}},
        {"an HTML frame is its div with flowing text whatever its fill",
         [](DornelDoc& d) {
             Frame* frame = AddHtmlFrame(d, 0, kBox, QStringLiteral("Head"), QStringLiteral("Body"));
             const VorelGDI::CFillLinear gradient = Gradient();
             frame->SetBrushFill(&gradient);
             return frame;
         },
         false,
         false,
         {"overflow:hidden;\">", "<h1 class=", "<ul class="}},
        {"artistic text is HTML text",
         [](DornelDoc& d) {
             // Artistic text is built by hand here: the story has to exist before GetArtStory can
             // take the text, and the text is composed again once the words and the transform are
             // set. Only then does the object join the layer.
             auto* art = new ArtTextObject;
             art->CreateStory(d.GetStoryRoot());
             art->GetArtStory()->SetText(CString(u"Art"));
             art->SetTransform(V2DLtTranslate(kBox.left, kBox.top));
             art->Uncompose();
             art->Compose();
             d.GetSpreadOfPage(0)->GetNextLayer()->AddObject(art, true);
             return art;
         },
         false,
         true,
         {">Art</span>"}},
        {"a table drawn as a picture with its cells' text over it",
         [](DornelDoc& d) {
             // The same table as in the next case with its HTML setting turned off. The cell's
             // span is expected in both, so the picture flag and the S-P divs are what tell the
             // two apart.
             TableObject* table = AddMergedTable(d, 0, kBox, QStringLiteral("Cell"));
             table->SetHtmlTable(false);
             return table;
         },
         true,
         true,
         {">Cell</span>"}},
        {"an HTML table is a table",
         [](DornelDoc& d) { return AddMergedTable(d, 0, kBox, QStringLiteral("Cell")); },
         false,
         false,
         {"rowspan=\"2\" colspan=\"2\"", ">Cell</span>"}},
        {"code items stand before and after the text's markup",
         [](DornelDoc& d) {
             Frame* frame = AddTextFrame(d, 0, kBox, QStringLiteral("Words"));
             for (const auto& [placement, code] :
                  {std::pair{6831, u"<p>before</p>"}, std::pair{6832, u"<p>after</p>"}}) {
                 // The annotation has to be added before FindAnnotation can answer the place its
                 // code is stored in. The expected text shows which is which: 6831 is written
                 // ahead of the div and 6832 after its closing tag, each on a line of its own.
                 frame->GetAnnotationPart().AddAnnotation(placement);
                 *frame->GetAnnotationPart().FindAnnotation(placement) = CString(code);
             }
             return frame;
         },
         false,
         true,
         {"<p>before</p>\r\n<div id=\"txt_1\"", "</div>\r\n<p>after</p>"}},
        {"text the settings make a picture",
         [](DornelDoc& d) {
             Frame* frame = AddTextFrame(d, 0, kBox, QStringLiteral("Words"));
             frame->GetWebExportInfo(true)->SetTextExportOption(WebExportInfo::TextPicture);
             return frame;
         },
         true,
         false,
         {}},
    };
    // A new page for each case keeps ids and body text from carrying over, which is why the first
    // frame is txt_1 each time. The checks are EXPECTs, so one failing case doesn't hide the rest,
    // and the case's name goes into the message.
    for (const VisitCase& c : cases) {
        TextExportFixture page;
        page.exporter.MakePageCurrent(0);
        DrawObject* object = c.make(page.fixture.GetDocument());
        HTMLExportVisitor visitor(&page.exporter, 1);
        object->Accept(&visitor);
        const QString& body = page.body.Text;
        EXPECT_EQ(body.contains(u"<img "), c.picture) << c.name << ":\n" << body.toStdString();
        EXPECT_EQ(body.contains(u"<div class=\"S-P"), c.htmlText) << c.name << ":\n" << body.toStdString();
        for (const char* part : c.contains)
            EXPECT_TRUE(body.contains(QString::fromUtf8(part))) << c.name << ":\n" << body.toStdString();
        // Counts opening and closing tags over the whole body, so a div left open by one branch of
        // the visitor shows up even where the fragments above are all found.
        EXPECT_EQ(body.count(u"<div"), body.count(u"</div>")) << c.name;
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("visit.html")))) << c.name;
    }
}

// Leading the layout puts above a line is shared out above and below by a
// browser: a frame of exact, wide leading has its text div raised by half
// the extra, so the first line's text stays where the design has it.
TEST(TextVisitsTest, ExtraLeadingRaisesTheColumnByHalf)
{
    // Answers the top, in pixels, of the text div of a frame that is the same in both calls except
    // for its leading. Being a lambda that returns a value, it can't use ASSERT; without a match
    // it answers 0, which fails the comparisons below.
    const auto columnTop = [](bool wide) {
        TextExportFixture page;
        page.exporter.MakePageCurrent(0);
        Frame* frame = AddTextFrame(page.fixture.GetDocument(), 0, kBox, QStringLiteral("Words"));
        if (wide) {
            Story::CParaAttsDelta leading;
            leading.Add(Story::ParaInt::LeadingKind, Story::Leading::Exactly);
            // 48000 units make a line of exactly 64 pixels. The delta names just the kind and the
            // value of the leading, and is applied to a copy of the paragraph's present
            // attributes.
            leading.Add(Story::ParaInt::LeadingValue, 48000);
            Story::CParagraph* paragraph = frame->GetStory(0)->GetParagraph(0);
            paragraph->SetAtts(paragraph->GetAtts()->ApplyToCopy(leading));
            // The visitor writes positions from the composed layout, so the frame is laid out anew
            // for the leading to count.
            frame->Uncompose();
            frame->Compose();
        }
        HTMLExportVisitor visitor(&page.exporter, 1);
        frame->Accept(&visitor);
        const QRegularExpression top(
            QStringLiteral("<div id=\"txt_1\" style=\"position:absolute; left:\\d+px; top:(\\d+)px;"));
        const QRegularExpressionMatch match = top.match(page.body.Text);
        EXPECT_TRUE(match.hasMatch()) << page.body.Text.toStdString();
        return match.captured(1).toInt();
    };
    const int plain = columnTop(false);
    const int wide = columnTop(true);
    // The frame stands at 533 pixels; its first baseline lies past the
    // middle of a pixel, which the browser would round down: the div goes
    // one lower.
    EXPECT_EQ(plain, 534);
    // Half the extra leading, a fifth more: between 10 and 30 pixels here.
    EXPECT_LT(wide, plain - 10);
    // With plain at 534 the two bounds leave room for tops from 505 to 523. A range is used
    // because the exact rise depends on the font's own line height.
    EXPECT_GT(wide, plain - 30);
}

// A frame's first column carries the frame's id; each later column is named
// after the frame and its number, and none is written when the frame's
// column ids are off.
TEST(TextVisitsTest, LaterColumnsAreNamedAfterTheFrame)
{
    // Settings 0 and 1 both write the ids; 2 is the one that turns them off.
    for (const LONG setting : {0, 1, 2}) {
        TextExportFixture page;
        page.exporter.MakePageCurrent(0);
        QString text;
        // Enough words, word0 to word119, to run on through three columns in a frame only 133
        // pixels high.
        for (int i = 0; i < 120; ++i)
            text += QStringLiteral("word%1 ").arg(i);
        Frame* frame = AddTextFrame(page.fixture.GetDocument(), 0, CRect(100000, 100000, 400000, 200000), text);
        frame->SetColumnCount(3);
        frame->SetWriteIds(0, setting, 0, 0);
        frame->Uncompose();
        frame->Compose();
        HTMLExportVisitor visitor(&page.exporter, 1);
        frame->Accept(&visitor);
        const QString& body = page.body.Text;
        const bool written = setting != 2;
        EXPECT_EQ(body.contains(u"<div id=\"txt_1\" style="), written) << setting << body.toStdString();
        EXPECT_EQ(body.contains(u"<div id=\"txt_1_C02\" style="), written) << setting;
        EXPECT_EQ(body.contains(u"<div id=\"txt_1_C03\" style="), written) << setting;
        // The first column has the bare id txt_1, so the numbering in the names starts at C02
        // whatever the setting.
        EXPECT_FALSE(body.contains(u"_C01")) << setting;
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("columns.html")))) << setting;
    }
}

// A footnote's column is written after the text's and named after the
// frame like a later column: the page never holds the frame's id twice.
TEST(TextVisitsTest, ANotesColumnIsNamedAfterTheFrame)
{
    TextExportFixture page;
    page.exporter.MakePageCurrent(0);
    Frame* frame = AddTextFrame(page.fixture.GetDocument(), 0, kBox, QStringLiteral("Words with a note"));
    Story::CStory* story = frame->GetStory(0);
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(Story::Note::Footnote));
    note->GetBody()->SetText(CString(u"The note"));
    // Position 5 is just after the five letters of "Words". The note takes the attributes of the
    // state that stood there, so it looks like the text around it.
    story->Insert(5, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(note.get()),
                                            story->GetState(5).GetAttsPtr())});
    frame->Uncompose();
    frame->Compose();
    // No column count was set: the second column is the one composing added for the note. The test
    // stops here without it, since the checks below look for that column.
    ASSERT_EQ(frame->GetColumnCount(), 2);
    HTMLExportVisitor visitor(&page.exporter, 1);
    frame->Accept(&visitor);
    const QString& body = page.body.Text;
    // The closing quote is part of the search, so txt_1_C02 isn't counted as a second txt_1.
    EXPECT_EQ(body.count(u"id=\"txt_1\""), 1) << body.toStdString();
    EXPECT_TRUE(body.contains(u"<div id=\"txt_1_C02\" style=")) << body.toStdString();
    EXPECT_TRUE(body.contains(u"The note"));
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("note.html"))));
}
