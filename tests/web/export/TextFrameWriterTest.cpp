#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/attributes/LineAtt.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/VAlignTypes.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "support/web/HtmlValidation.h"
#include "web/export/text/HTMLExportParaStyle.h"
#include "web/export/visitors/HTMLExportTextVisitor.h"
#include "web/export/PageTextObjects.h"
#include "web/export/TextExportFixture.h"

using namespace Story;

namespace {

// A one-column text frame of the width on the fixture's first page,
// composed.
struct ColumnFrame
{
    ColumnFrame(TextExportFixture& page, const QString& text, int width = 300000, int height = 400000)
    {
        DornelDoc& document = page.fixture.GetDocument();
        frame = new Frame;
        frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
        frame->SetSize(CSize(width, height));
        frame->SetTransform(V2DLtTranslate(50000, 50000));
        frame->SetColumnCount(1);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(frame, true);
        Story()->SetText(CString(text));
        Compose();
    }
    CStory* Story() const { return frame->GetStory(0); }
    CColumn* Column() const { return frame->GetColumn(0); }
    void Compose()
    {
        frame->Uncompose();
        frame->Compose();
    }
    void SetParagraph(int index, const CParaAttsDelta& delta)
    {
        CParagraph* paragraph = Story()->GetParagraph(index);
        paragraph->SetAtts(paragraph->GetAtts()->ApplyToCopy(delta));
        Compose();
    }
    void SetGlyphs(int paragraph, int first, int last, const CGlyphAttsDelta& delta)
    {
        Story()->GetParagraph(paragraph)->ApplyGlyphDelta(first, last, delta);
        Compose();
    }
    // The writer's output for the column.
    QString Write(TextExportFixture& page, const CString& label = CString(), bool wrapper = false)
    {
        HTMLExportTextVisitor writer(page.exporter, frame, frame, frame->GetScale());
        writer.SetLabelTarget(label);
        writer.WriteColumn(*Column(), 400, true, wrapper);
        return page.body.Text;
    }

    Frame* frame = nullptr;
};

// What a browser shows of the markup, with each <br> as a line end.
QStringList ShownLines(QString html)
{
    // Source line breaks and their indentation are white space a browser
    // drops between the inline elements they stand between.
    html.remove(QRegularExpression(QStringLiteral("\r\n *")));
    html.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.split(u'\n');
}

CParaAttsDelta ParaDelta(ParaInt::Type type, int value)
{
    CParaAttsDelta delta;
    delta.Add(type, value);
    return delta;
}

} // namespace

// Every <br> stands where the layout ends a line, by a paragraph end, a
// line break or wrapping, so the text between two of them is the text of
// one of the layout's lines and a browser's measure decides no break. The
// last line of the column gets none.
TEST(TextFrameWriterTest, LineBreaksFallWhereTheLayoutEndsLines)
{
    TextExportFixture page;
    ColumnFrame text(page,
                     QStringLiteral("A first paragraph long enough to wrap over several lines of this narrow "
                                    "column, with words and more words after them\rShort one\vbroken here "
                                    "and going on for a while so it wraps too\rLast"),
                     150000);
    const auto composed = text.Column()->GetComposed();
    ASSERT_TRUE(composed);
    ASSERT_GT(composed->lines.size(), 6u);
    // The layout's own lines.
    QStringList expected;
    for (const CLinePart& line : composed->lines) {
        const CParagraph& paragraph = *line.GetParagraph();
        expected.append(QString());
        for (int i = line.GetFirst(); i < line.GetEnd(); ++i) {
            const CGlyph* glyph = paragraph[i].GetGlyph();
            if (!glyph->IsEop() && !dynamic_cast<const CGlyphBreak*>(glyph))
                expected.back() += glyph->GetText().ToQString();
        }
    }
    const QString body = text.Write(page);
    EXPECT_EQ(ShownLines(body), expected) << body.toStdString();
    EXPECT_FALSE(body.endsWith(QStringLiteral("<br></span>\r\n</div>\r\n")));
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("breaks.html"))));
}

// A browser stretches only the lines it wraps itself: a justified
// paragraph's wrapped lines get no <br>; the paragraph after it still does.
TEST(TextFrameWriterTest, AJustifiedParagraphIsWrappedByTheBrowser)
{
    TextExportFixture page;
    ColumnFrame text(page,
                     QStringLiteral("A first paragraph long enough to wrap over several lines of this narrow "
                                    "column\rA ragged one that wraps over two lines"),
                     150000);
    text.SetParagraph(0, ParaDelta(ParaInt::Alignment, 3));
    const auto composed = text.Column()->GetComposed();
    ASSERT_TRUE(composed);
    ASSERT_GT(composed->lines.size(), 4u);
    const QStringList shown = ShownLines(text.Write(page));
    ASSERT_GT(shown.size(), 2);
    EXPECT_EQ(shown.front(), QStringLiteral("A first paragraph long enough to wrap over several lines of this narrow "
                                            "column"));
    int ragged = 0;
    for (const CLinePart& line : composed->lines)
        ragged += line.GetParagraph()->GetIndex() == 1 ? 1 : 0;
    ASSERT_GT(ragged, 1);
    EXPECT_EQ(shown.size(), 1 + ragged) << shown.join(u'|').toStdString();
}

// The structure the writer gives for the formatting that decides it, one
// case a row.
TEST(TextFrameWriterTest, ParagraphGroupsSpansAndRulesFollowTheFormatting)
{
    struct Case
    {
        const char* name;
        const char* text;
        std::function<void(ColumnFrame&)> format;
        std::vector<const char*> contains;
        int paragraphDivs;
    };
    const std::vector<Case> cases = {
        {"alike paragraphs share a div",
         "One\rTwo",
         [](ColumnFrame&) {},
         {">One<br></span>", ">Two</span></div>"},
         1},
        {"space before starts a new div",
         "One\rTwo",
         [](ColumnFrame& t) { t.SetParagraph(1, ParaDelta(ParaInt::SpaceBefore, 6000)); },
         {">One<br></span></div>"},
         2},
        {"a first-line indent starts a new div",
         "One\rTwo",
         [](ColumnFrame& t) { t.SetParagraph(1, ParaDelta(ParaInt::FirstIndent, 9000)); },
         {},
         2},
        {"spaces in a row keep their width", "a   b", [](ColumnFrame&) {}, {">a &nbsp;&nbsp;b<"}, 1},
        {"a tab is a space", "a\tb", [](ColumnFrame&) {}, {">a b<"}, 1},
        {"a symbol font's private characters are its bytes",
         "x",
         [](ColumnFrame& t) {
             t.Story()->SetText(CString(u"\uF041"));
             CGlyphAttsDelta symbol;
             symbol.Add(GlyphInt::CharSet, 42);
             t.SetGlyphs(0, 0, 1, symbol);
         },
         {">A<"},
         1},
        {"text hidden from the export is left out",
         "shown hidden",
         [](ColumnFrame& t) {
             CGlyphAttsDelta hidden;
             hidden.Add(GlyphBool::HiddenForExport, true);
             t.SetGlyphs(0, 5, 12, hidden);
         },
         {">shown</span></div>"},
         1},
        {"a change of style is a new span",
         "plain bold",
         [](ColumnFrame& t) {
             CGlyphAttsDelta bold;
             bold.Add(GlyphInt::Weight, 700);
             t.SetGlyphs(0, 6, 10, bold);
         },
         {">plain </span><span class=\""},
         1},
        {"a linked word",
         "go there now",
         [](ColumnFrame& t) {
             const Kernel::CPtr<CHyperLinkAtt> link(new CHyperLinkAtt(GlyphHyperLink::Url));
             link->SetString(CString(u"http://example.com/?a=1&b=2"));
             CGlyphAttsDelta linked;
             linked.Add(GlyphAtt::HyperLink, Kernel::CPtr<const CAtt>(link.get()));
             t.SetGlyphs(0, 3, 8, linked);
         },
         {"go <a href=\"http://example.com/?a=1&amp;b=2\">there</a> now"},
         1},
        {"rules above and below",
         "Ruled",
         [](ColumnFrame& t) {
             const VorelGDI::CLineStyleSolid line(1500);
             const VorelGDI::CFillSolid red(0x0000FFu);
             CParaAttsDelta rules;
             rules.Add(ParaAtt::RuleAbove,
                       Kernel::CPtr<const CAtt>(new LineAtt(&line, &red, 0, 0, 0, 3000, 0)));
             rules.Add(ParaAtt::RuleBelow,
                       Kernel::CPtr<const CAtt>(new LineAtt(&line, &red, 0, 0, 0, 1500, 0)));
             t.SetParagraph(0, rules);
             t.frame->GetWebExportInfo(true)->SetTitleText(CString(u"A \"title\""));
         },
         {"<div style=\"border-top: 2px solid #ff0000;padding-top:4px;border-bottom: 2px solid "
          "#ff0000;padding-bottom:2px;\" title=\"A &quot;title&quot;\"><span",
          "Ruled</span></div></div>"},
         1},
    };
    for (const Case& c : cases) {
        TextExportFixture page;
        ColumnFrame text(page, QString::fromUtf8(c.text));
        c.format(text);
        const QString body = text.Write(page);
        for (const char* part : c.contains)
            EXPECT_TRUE(body.contains(QString::fromUtf8(part))) << c.name << ":\n" << body.toStdString();
        EXPECT_EQ(body.count(QStringLiteral("<div class=")), c.paragraphDivs) << c.name << ":\n"
                                                                              << body.toStdString();
        EXPECT_EQ(body.count(QStringLiteral("<div")), body.count(QStringLiteral("</div>"))) << c.name;
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("case.html")))) << c.name;
    }
}

// A label names its control once a paragraph, inside the paragraph's div
// and never around a div, also with rules; anchor names are escaped.
TEST(TextFrameWriterTest, LabelsStayInsideTheirParagraphAndAnchorsAreEscaped)
{
    TextExportFixture page;
    ColumnFrame text(page, QStringLiteral("Name\rSecond"));
    const VorelGDI::CLineStyleSolid line(1500);
    const VorelGDI::CFillSolid red(0xFF0000u);
    CParaAttsDelta rules;
    rules.Add(ParaAtt::RuleAbove, Kernel::CPtr<const CAtt>(new LineAtt(&line, &red, 0, 0, 0, 3000, 0)));
    rules.Add(ParaInt::SpaceBefore, 3000);
    text.SetParagraph(1, rules);
    const Kernel::CPtr<CGlyphAnchor> anchor(new CGlyphAnchor);
    anchor->SetAnchorName(CString(u"a\"><script>PWNED</script>"));
    CParagraph* first = text.Story()->GetParagraph(0);
    text.Story()->Insert(
        2, {CLogGlyphState(Kernel::CPtr<const CGlyph>(anchor.get()), (*first)[0].GetAttsPtr())});
    text.Compose();
    const QString body = text.Write(page, CString(u"field_1"));
    EXPECT_EQ(body.count(QStringLiteral("<label for=\"field_1\">")), 2) << body.toStdString();
    EXPECT_EQ(body.count(QStringLiteral("</label>")), 2);
    EXPECT_FALSE(body.contains(QRegularExpression(QStringLiteral("<label[^>]*>[^<]*<div"))));
    EXPECT_FALSE(body.contains(QStringLiteral("<script")));
    EXPECT_TRUE(
        body.contains(QStringLiteral("<a name=\"a&quot;&gt;&lt;script&gt;PWNED&lt;/script&gt;\"></a>")))
        << body.toStdString();
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("label.html"))));
}

// A list paragraph is a table of two cells: the marker's, as wide as the
// left indent, and the text's with the rest of the column.
TEST(TextFrameWriterTest, AListParagraphIsAMarkerCellAndATextCell)
{
    TextExportFixture page;
    ColumnFrame text(page, QStringLiteral("Intro\rItem one"));
    CParaAttsDelta list;
    const Kernel::CPtr<CListAtts> levels(new CListAtts);
    levels->SetDefaultAt(0);
    list.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(levels.get()));
    list.Add(ParaInt::LeftIndent, 18000);
    list.Add(ParaInt::FirstIndent, -18000);
    text.SetParagraph(1, list);
    const QString body = text.Write(page);
    EXPECT_TRUE(body.contains(
        QStringLiteral("<table width=\"400px\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">")))
        << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("<td width=\"24px\" valign=\"top\" align=\"left\">")));
    EXPECT_TRUE(body.contains(QStringLiteral("<td width=\"376px\" valign=\"top\" align=\"left\">")));
    // The marker stands in the first cell, the text in the second.
    const qsizetype marker = body.indexOf(QStringLiteral("<td width=\"24px\""));
    const qsizetype item = body.indexOf(QStringLiteral("<td width=\"376px\""));
    ASSERT_LT(marker, item);
    const QString markerCell = body.mid(marker, item - marker);
    EXPECT_TRUE(markerCell.contains(QStringLiteral("</span>"))) << body.toStdString();
    EXPECT_FALSE(markerCell.contains(QStringLiteral("Item")));
    EXPECT_TRUE(body.mid(item).contains(QStringLiteral(">Item one</span>")));
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("list.html"))));
}

// A justified line that ends its column inside a paragraph keeps its
// width: the room justification gave its spaces is made up with no-break
// spaces; a column that ends with its paragraph gets none.
TEST(TextFrameWriterTest, AJustifiedLineEndingTheColumnIsPaddedToItsWidth)
{
    for (const bool cut : {true, false}) {
        TextExportFixture page;
        // The long word does not fit after the two short ones: the first
        // line's one space takes the whole rest of its width.
        ColumnFrame text(page, QStringLiteral("ab cd wwwwwwwwwwwwwww end"), 150000, cut ? 20000 : 400000);
        text.SetParagraph(0, ParaDelta(ParaInt::Alignment, 3));
        const auto composed = text.Column()->GetComposed();
        ASSERT_TRUE(composed);
        ASSERT_FALSE(composed->lines.empty());
        EXPECT_EQ(composed->lines.back().EndsParagraph(), !cut);
        const QString body = text.Write(page);
        EXPECT_EQ(body.contains(QStringLiteral(" &nbsp;")), cut) << body.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("justified.html"))));
    }
}

// A paragraph that goes on from the previous column starts its div with no
// first-line indent, and a column's first paragraph with no space before.
TEST(TextFrameWriterTest, AParagraphContinuedInTheNextColumnStartsWithoutIndentOrSpace)
{
    TextExportFixture page;
    ColumnFrame text(page, ThreeHundredWords().left(900), 300000, 150000);
    text.frame->SetColumnCount(2);
    CParaAttsDelta spaced;
    spaced.Add(ParaInt::FirstIndent, 9000);
    spaced.Add(ParaInt::SpaceBefore, 6000);
    text.SetParagraph(0, spaced);
    Story::CColumn* second = text.frame->GetColumn(1);
    ASSERT_TRUE(second);
    const auto composed = second->GetComposed();
    ASSERT_TRUE(composed && !composed->lines.empty());
    ASSERT_FALSE(composed->lines.front().StartsParagraph());
    HTMLExportTextVisitor writer(page.exporter, text.frame, text.frame, text.frame->GetScale());
    writer.WriteColumn(*second, 200, true, false);
    const QRegularExpression divClass(QStringLiteral("<div class=\"([^\"]+)\">"));
    const QString className = divClass.match(page.body.Text).captured(1);
    ASSERT_FALSE(className.isEmpty()) << page.body.Text.toStdString();
    const HTMLExportParaStyle* style = nullptr;
    for (const auto& paragraph : page.exporter.GetParaStyles())
        if (paragraph->GetClassName().ToQString() == className)
            style = paragraph.get();
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetParaAtts().Get(ParaInt::FirstIndent), 0);
    EXPECT_EQ(style->GetParaAtts().Get(ParaInt::SpaceBefore), 0);
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("continued.html"))));
}

// Lines spread over the column's height keep their spacing on the page:
// the paragraphs' leading becomes exact, the line's height and its share
// of the spare height.
TEST(TextFrameWriterTest, LinesSpreadOverTheColumnTakeExactLeading)
{
    for (const bool spread : {false, true}) {
        TextExportFixture page;
        ColumnFrame text(page, QStringLiteral("One\rTwo\rThree"), 300000, 300000);
        if (spread)
            text.frame->SetVAlignment(Story::VAlign::Justify);
        text.Compose();
        text.Write(page);
        ASSERT_FALSE(page.exporter.GetParaStyles().empty());
        const CParaAtts& atts = page.exporter.GetParaStyles().front()->GetParaAtts();
        EXPECT_EQ(atts.Get(ParaInt::LeadingKind) == Leading::Exactly, spread);
        if (spread) {
            const auto composed = text.Column()->GetComposed();
            const int lineHeight = int(composed->lines.front().GetLineRect().Height());
            EXPECT_GT(atts.Get(ParaInt::LeadingValue), lineHeight * 3);
        }
    }
}

// The line height a character style writes is the layout's own line pitch
// for its font and leading rule, so the browser sets the lines as far apart
// as the design does; a percentage of exactly 100 writes none.
TEST(TextFrameWriterTest, TheWrittenLineHeightIsTheLayoutsLinePitch)
{
    struct Case
    {
        const char* name;
        const char16_t* face;
        int size;
        int kind;
        double factor;
    };
    const Case cases[] = {
        {"single spacing", u"DejaVu Sans", 12000, Leading::Multiple, 1.0},
        {"one and a half, serif", u"DejaVu Serif", 12000, Leading::Multiple, 1.5},
        {"double spacing, small", u"DejaVu Sans Mono", 7500, Leading::Multiple, 2.0},
        {"120 % of the size", u"DejaVu Sans", 15000, Leading::PercentOfSize, 1.2},
        {"100 % of the size", u"DejaVu Serif", 12000, Leading::PercentOfSize, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextExportFixture page;
        ColumnFrame text(page, QStringLiteral("words that wrap over a few lines of this column ").repeated(4), 150000);
        CGlyphAttsDelta glyphs;
        glyphs.Add(GlyphString::FontName, CString(c.face));
        glyphs.Add(GlyphInt::Size, c.size);
        text.SetGlyphs(0, 0, text.Story()->GetParagraph(0)->size(), glyphs);
        CParaAttsDelta leading;
        leading.Add(ParaInt::LeadingKind, c.kind);
        leading.Add(ParaFloat::LineSpacing, c.factor);
        text.SetParagraph(0, leading);
        const auto composed = text.Column()->GetComposed();
        ASSERT_TRUE(composed);
        ASSERT_GT(composed->lines.size(), 3u);
        const int pitch = composed->lines[2].GetLineRect().top - composed->lines[1].GetLineRect().top;
        text.Write(page);
        ASSERT_EQ(page.exporter.GetCharStyles().size(), 1u);
        const QString css = page.exporter.GetCharStyles().front()->GetDeclarations(65001).ToQString();
        const QRegularExpressionMatch em =
            QRegularExpression(QStringLiteral("line-height:([0-9.]+)em; ")).match(css);
        if (pitch == c.size) {
            EXPECT_FALSE(css.contains(QStringLiteral("line-height"))) << css.toStdString();
            continue;
        }
        ASSERT_TRUE(em.hasMatch()) << css.toStdString();
        // Two decimals of the factor: within half a hundredth of the size.
        EXPECT_NEAR(em.captured(1).toDouble() * c.size, pitch, 0.005 * c.size + 1) << css.toStdString();
    }
}

// A note's mark is written where the note stands, in the footnotes' number
// format and raised as the layout sets it; the note's own text is the
// frame's note column, which is written as a column too. The page stays
// valid.
TEST(TextFrameWriterTest, NoteMarksAreWrittenRaisedInTheirNumberFormat)
{
    TextExportFixture page;
    ColumnFrame text(page, QStringLiteral("Roses grow by the wall"));
    CNoteAtts roman(Note::Footnote);
    roman.SetNumberFormat(NumberFormat::LowerRoman);
    page.fixture.GetDocument().GetTextRoot().GetStyleSheet()->SetNoteAtts(Note::Footnote, roman);
    for (const auto& [at, body] : {std::pair{22, u"Planted & tended"}, std::pair{5, u"In spring"}}) {
        Kernel::CPtr<CGlyphNote> note(new CGlyphNote(Note::Footnote));
        note->GetBody()->SetText(CString(body));
        text.Story()->Insert(at, {CLogGlyphState(Kernel::CPtr<const CGlyph>(note.get()),
                                                 text.Story()->GetState(at).GetAttsPtr())});
    }
    text.Compose();
    const QString body = text.Write(page);
    EXPECT_EQ(ShownLines(body), QStringList{QStringLiteral("Rosesi grow by the wallii")}) << body.toStdString();
    static const QRegularExpression mark(QStringLiteral("<span class=\"([^\"]+)\">i</span>"));
    const QRegularExpressionMatch raised = mark.match(body);
    ASSERT_TRUE(raised.hasMatch()) << body.toStdString();
    ASSERT_GE(text.frame->GetColumnCount(), 2) << "the notes' columns follow the text column";
    for (int i = 1; i < text.frame->GetColumnCount(); ++i) {
        HTMLExportTextVisitor notes(page.exporter, text.frame, text.frame, text.frame->GetScale());
        notes.WriteColumn(*text.frame->GetColumn(i), 400, true, false);
    }
    EXPECT_TRUE(page.body.Text.contains(QStringLiteral("In spring")));
    EXPECT_TRUE(page.body.Text.contains(QStringLiteral("Planted &amp; tended")));
    const QString path = page.WritePage(QStringLiteral("notes.html"));
    const QString css = page.head.Text;
    const qsizetype rule = css.indexOf(QStringLiteral(".") + raised.captured(1));
    ASSERT_GE(rule, 0) << css.toStdString();
    EXPECT_TRUE(css.mid(rule, css.indexOf(u'}', rule) - rule).contains(QStringLiteral("vertical-align:40%")))
        << css.toStdString();
    EXPECT_TRUE(IsValidHtml401(path));
}
