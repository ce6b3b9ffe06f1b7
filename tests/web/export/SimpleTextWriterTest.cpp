/*
 * Runs the simple text visitor over small stories and compares the HTML it produces with exact
 * strings, tag orders or sets of names. A test sets up a page fixture and a story frame, changes
 * paragraph or glyph attributes by position, and then has the story written into the fixture's
 * body. WritePage turns the result into a file for the HTML 4.01 validator, and the list styles
 * are looked up in the fixture's head after that call. Attributes have to be in place before the
 * story is written, because the body text is taken straight afterwards.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "model/Hyperlink.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "support/web/AttackStrings.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportSimpleTextVisitor.h"
#include "web/export/TextExportFixture.h"

#include "../../../resources/templates/DefaultTextStyles.h"

using namespace Story;

namespace {

// The link is filled in while it is still writable and then returned as a pointer to a const
// attribute. Both smart pointers are made from the same raw pointer, which relies on the reference
// count living in the object itself.
Kernel::CPtr<const CAtt> TextLink(int type, const CString& text)
{
    const Kernel::CPtr<CHyperLinkAtt> link(new CHyperLinkAtt(type));
    link->SetString(text);
    return Kernel::CPtr<const CAtt>(link.get());
}

CParaAttsDelta ParaDelta(ParaInt::Type type, int value)
{
    CParaAttsDelta delta;
    delta.Add(type, value);
    return delta;
}

// For bullet lists the marker is the bullet character, which also decides the CSS list style the
// tests expect: U+2022 gives disc and U+25A0 gives square. Numbered lists pass "." here and come
// out as decimal.
CParaAttsDelta ListDelta(int type, const char16_t* marker)
{
    CParaAttsDelta delta;
    delta.Add(ParaAtt::List, MakeList(type, CString(marker), CString(u"DejaVu Sans")));
    return delta;
}

// The visitor writes into the fixture, so the returned string is the same text that WritePage
// later puts in the file. Tests that need a link or label on the visitor build it themselves
// instead.
QString Write(TextExportFixture& page, StoryFrame& text)
{
    HTMLExportSimpleTextVisitor writer(page.exporter, text.frame.get(), text.frame.get());
    writer.WriteStory(*text.story);
    return page.body.Text;
}

// The body with every tag taken out.
QString TextOf(const QString& html)
{
    // Only real tags match. Entities are not decoded, so an escaped "&lt;" or "&nbsp;" stays in
    // the result as written.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return QString(html).remove(tag);
}

} // namespace

TEST(SimpleTextWriter, AnHtmlFrameGivesHeadingParagraphAndList)
{
    TextExportFixture page;
    StoryFrame text(page.fixture.GetDocument(), QStringLiteral("Title\nSome body text.\nOne\nTwo\nAfter"));
    // With this flag set the frame counts as an HTML frame, which the next line makes sure of
    // before the output is compared.
    text.frame->SetStoryProxyFlag(true);
    ASSERT_TRUE(text.frame->IsHtmlFrame());
    text.SetParagraph(0, ParaDelta(ParaInt::HtmlTag, 1));
    text.SetParagraph(2, ListDelta(ParaList::Bullet, u"\u2022"));
    text.SetParagraph(3, ListDelta(ParaList::Bullet, u"\u2022"));
    const QString body = Write(page, text);
    // Neighbouring items of one kind share a single list, and no line end is written between them.
    // The list and its items have classes of their own, S-P0 and S-P1, while the heading and the
    // plain paragraphs share S-P.
    EXPECT_EQ(body.toStdString(),
              "<h1 class=\"S-P\"><span class=\"DejaVu-Sans-C\">Title</span></h1>\r\n"
              "<p class=\"S-P\"><span class=\"DejaVu-Sans-C\">Some body text.</span></p>\r\n"
              "<ul class=\"S-P0\">\r\n"
              "    <li class=\"S-P1\"><span class=\"DejaVu-Sans-C\">One</span></li><li class=\"S-P1\"><span "
              "class=\"DejaVu-Sans-C\">Two</span></li></ul>\r\n"
              "<p class=\"S-P\"><span class=\"DejaVu-Sans-C\">After</span></p>");
    const QString path = page.WritePage(QStringLiteral("html-frame.html"));
    EXPECT_TRUE(IsValidHtml401(path));
    EXPECT_TRUE(page.head.Text.contains(u"list-style-type: disc;"));
}

TEST(SimpleTextWriter, ParagraphTagsFollowTheHeadingLevel)
{
    const struct
    {
        // Levels 1 to 6 map to h1 to h6. The rows with 0, 7 and -1 check that a level outside that
        // range falls back to a plain paragraph.
        int level;
        const char16_t* tag;
    } cases[] = {{0, u"p"}, {1, u"h1"}, {2, u"h2"}, {3, u"h3"}, {4, u"h4"}, {5, u"h5"}, {6, u"h6"}, {7, u"p"}, {-1, u"p"}};
    for (const auto& c : cases) {
        const auto atts = MakeParaAtts(ParaDelta(ParaInt::HtmlTag, c.level));
        EXPECT_EQ(HTMLExportSimpleTextVisitor::GetParagraphTag(*atts), CString(c.tag)) << c.level;
    }
}

// The headings a new site ships with publish as HTML headings, not as
// paragraphs that merely look like them.
TEST(SimpleTextWriter, ShippedHeadingStylesPublishAsHeadings)
{
    TextExportFixture page;
    Story::CStyleSheet& sheet = *page.fixture.GetDocument().GetStoryRoot()->GetStyleSheet();
    // The sheet has to be filled first, because the loop below resolves the paragraph attributes
    // from it by style name.
    FillDefaultTextStyles(sheet);
    StoryFrame text(page.fixture.GetDocument(), QStringLiteral("One\nTwo\nThree\nBody"));
    text.frame->SetStoryProxyFlag(true);
    const char16_t* styles[] = {u"Heading 1", u"Heading 2", u"Heading 3", u"Body"};
    for (int i = 0; i < 4; ++i)
        text.Paragraph(i).SetAtts(sheet.ResolveParaAtts(CString(styles[i])));
    const QString body = Write(page, text);
    // The four paragraphs are short enough not to be wrapped in the source, so splitting at the
    // line ends gives one string for each of them. The size check also protects the indexing
    // below.
    const QStringList tags = body.split(QStringLiteral("\r\n"));
    ASSERT_EQ(tags.size(), 4) << body.toStdString();
    EXPECT_TRUE(tags[0].startsWith(u"<h1 ") && tags[0].endsWith(u"</h1>")) << tags[0].toStdString();
    EXPECT_TRUE(tags[1].startsWith(u"<h2 ") && tags[1].endsWith(u"</h2>")) << tags[1].toStdString();
    EXPECT_TRUE(tags[2].startsWith(u"<h3 ") && tags[2].endsWith(u"</h3>")) << tags[2].toStdString();
    EXPECT_TRUE(tags[3].startsWith(u"<p ")) << tags[3].toStdString();
}

TEST(SimpleTextWriter, EmptyParagraphsHoldOneNonBreakingSpace)
{
    TextExportFixture page;
    // Two line ends in a row make a story of three paragraphs with an empty one in the middle.
    StoryFrame text(page.fixture.GetDocument(), QStringLiteral("A\n\nB"));
    const QString body = Write(page, text);
    // Browsers collapse a paragraph without content, so the blank keeps its line height. A count
    // of one shows that the paragraphs with text do not get one too.
    EXPECT_EQ(body.count(u"&nbsp;"), 1);
    EXPECT_TRUE(body.contains(u"<p class=\"S-P\"><span class=\"DejaVu-Sans-C\">&nbsp;</span></p>")) << body.toStdString();
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("empty.html"))));
}

TEST(SimpleTextWriter, ListsOpenBeforeTheirItemsAndCloseWhenTheKindChanges)
{
    TextExportFixture page;
    StoryFrame text(page.fixture.GetDocument(), QStringLiteral("intro\nb1\nb2\nn1\nn2\nend"));
    text.SetParagraph(1, ListDelta(ParaList::Bullet, u"\u25A0"));
    text.SetParagraph(2, ListDelta(ParaList::Bullet, u"\u25A0"));
    text.SetParagraph(3, ListDelta(ParaList::Number, u"."));
    text.SetParagraph(4, ListDelta(ParaList::Number, u"."));
    const QString body = Write(page, text);
    // The word boundary keeps "p" from matching the start of a longer element name. The match ends
    // before the attributes and the closing bracket, hence "<p" and "</p" in the expected order.
    static const QRegularExpression tags(QStringLiteral("</?(p|ul|ol|li)\\b"));
    QStringList order;
    for (auto it = tags.globalMatch(body); it.hasNext();)
        order << it.next().captured(0);
    // The bullet list must be closed before the numbered one opens, although no plain paragraph
    // lies between them, and the last list must be closed before the final paragraph starts.
    EXPECT_EQ(order.join(u' ').toStdString(),
              "<p </p <ul <li </li <li </li </ul <ol <li </li <li </li </ol <p </p");
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("lists.html"))));
    EXPECT_TRUE(page.head.Text.contains(u"list-style-type: square;"));
    EXPECT_TRUE(page.head.Text.contains(u"list-style-type: decimal;"));
}

TEST(SimpleTextWriter, LayoutLineEndsBecomeSpacesAndLongLinesBreakInTheSource)
{
    TextExportFixture page;
    // The text is word0 to word59, 409 characters with its blanks, which is enough to need several
    // source lines.
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << QStringLiteral("word%1").arg(i);
    // A narrow frame: the layout breaks the paragraph into many lines.
    StoryFrame text(page.fixture.GetDocument(), words.join(u' '), CSize(60000, 2000000));
    // The composed lines read below come from this layout run. The check after it makes sure the
    // layout really broke the paragraph, as otherwise there would be no line ends to turn into
    // blanks.
    text.layout->FullUpdate();
    ASSERT_GT(text.frame->GetColumn(0)->GetComposed()->lines.size(), 5u);
    const QString body = Write(page, text);
    // The words come out separated by single blanks or source line ends.
    QString flat = TextOf(body);
    // (continuation lines are indented by the target)
    flat.replace(QRegularExpression(QStringLiteral("\r\n *")), QStringLiteral(" "));
    EXPECT_EQ(flat.simplified(), words.join(u' '));
    // simplified() above folds runs of blanks, so a doubled blank would pass there. This line
    // looks at the text before folding, where a layout line end written in addition to its blank
    // would show.
    EXPECT_FALSE(flat.contains(u"  "));
    // No source line runs far past the limit.
    const QStringList lines = body.split(QStringLiteral("\r\n"));
    EXPECT_GT(lines.size(), 3);
    // Tags are taken out first, so that only the text and its indentation count against the limit.
    // The slack of 12 characters is twice the length of the longest word.
    for (const QString& line : lines)
        EXPECT_LE(TextOf(line).size(), HTMLExportSimpleTextVisitor::kLineLength + 12) << line.toStdString();
}

TEST(SimpleTextWriter, RepeatedSpacesStayVisibleAndBreaksAreKept)
{
    TextExportFixture page;
    // The three blanks become one ordinary blank and two non-breaking ones, because a browser
    // would fold ordinary ones together. The vertical tab becomes a br element and the tab a
    // single blank.
    StoryFrame text(page.fixture.GetDocument(), QStringLiteral("a   b\vc\td"));
    const QString body = Write(page, text);
    EXPECT_TRUE(body.contains(QStringLiteral("a &nbsp;&nbsp;b<br>c d"))) << body.toStdString();
}

TEST(SimpleTextWriter, ParagraphAtTheTopOfAColumnLosesItsSpaceBefore)
{
    TextExportFixture page;
    StoryFrame text(page.fixture.GetDocument(), QStringLiteral("first\nsecond"));
    // Both paragraphs ask for the same space and share a class. Only the one at the top of the
    // column gets the inline margin of 0, which overrides the class for that paragraph alone.
    text.SetParagraph(0, ParaDelta(ParaInt::SpaceBefore, 6000));
    text.SetParagraph(1, ParaDelta(ParaInt::SpaceBefore, 6000));
    const QString body = Write(page, text);
    EXPECT_EQ(body.count(u"style=\"margin-top:0px\""), 1);
    EXPECT_TRUE(body.startsWith(u"<p class=\"S-P\" style=\"margin-top:0px\">")) << body.toStdString();

    // Text the frame cannot hold goes on in the overflow column, which
    // starts no column on the page.
    TextExportFixture small;
    // The frame is too low for both paragraphs, so the second one falls into the overflow. It must
    // still be written, but without the inline margin, so the count stays at one.
    StoryFrame overflowing(small.fixture.GetDocument(), QStringLiteral("first\nsecond"), CSize(300000, 20000));
    overflowing.SetParagraph(0, ParaDelta(ParaInt::SpaceBefore, 6000));
    overflowing.SetParagraph(1, ParaDelta(ParaInt::SpaceBefore, 6000));
    overflowing.layout->FullUpdate();
    ASSERT_TRUE(overflowing.layout->IsOverflowed());
    const QString both = Write(small, overflowing);
    EXPECT_EQ(both.count(u"style=\"margin-top:0px\""), 1);
    EXPECT_TRUE(both.contains(u">second</span>")) << both.toStdString();
}

TEST(SimpleTextWriter, LinksSitInsideSpansAndScriptAddressesAreRefused)
{
    TextExportFixture page;
    StoryFrame text(page.fixture.GetDocument(), QStringLiteral("go here now bad end"));
    CGlyphAttsDelta link;
    link.Add(GlyphAtt::HyperLink, TextLink(GlyphHyperLink::Url, u"http://example.com/a?b=1&c=2"));
    // Ranges run from the first position up to, but not including, the last: 3 to 11 is "here
    // now", 8 to 11 is "now" and 12 to 15 is "bad".
    text.SetGlyphs(0, 3, 11, link);
    // A style change inside the link closes the link and the span.
    CGlyphAttsDelta bold;
    bold.Add(GlyphInt::Weight, 700);
    text.SetGlyphs(0, 8, 11, bold);
    CGlyphAttsDelta script;
    // The leading blank and the mixed case check that the scheme is recognised even when it is not
    // spelled plainly.
    script.Add(GlyphAtt::HyperLink, TextLink(GlyphHyperLink::Url, u" JavaScript:alert(1)"));
    text.SetGlyphs(0, 12, 15, script);
    const QString body = Write(page, text);
    // The link is written twice, once in each span, since a link may not reach across a change of
    // style. The refused address becomes "#", so its text stays on the page, and one warning is
    // recorded.
    EXPECT_EQ(body.toStdString(),
              "<p class=\"S-P\"><span class=\"DejaVu-Sans-C\">go <a href=\"http://example.com/a?b=1&amp;c=2\">here "
              "</a></span><span class=\"DejaVu-Sans-C0\"><a href=\"http://example.com/a?b=1&amp;c=2\">now</a></span>"
              "<span class=\"DejaVu-Sans-C\"> <a href=\"#\">bad</a> end</span></p>");
    EXPECT_EQ(page.exporter.GetWarnings().CountOfKind(WebExportWarningList::kRefused), 1);
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("links.html"))));
}

TEST(SimpleTextWriter, TheObjectLinkServesTextWithoutALinkOfItsOwn)
{
    TextExportFixture page;
    StoryFrame text(page.fixture.GetDocument(), QStringLiteral("all linked"));
    Hyperlink objectLink;
    objectLink.SetURL(CString(u"http://example.org/"));
    HTMLExportSimpleTextVisitor writer(page.exporter, text.frame.get(), text.frame.get());
    // The object's link and the label's target are set before WriteStory. The label encloses the
    // span, and the link lies inside it, as a link from the text itself would.
    writer.SetObjectLink(&objectLink);
    writer.SetLabelTarget(CString(u"field1"));
    writer.WriteStory(*text.story);
    EXPECT_EQ(page.body.Text.toStdString(),
              "<p class=\"S-P\"><label for=\"field1\"><span class=\"DejaVu-Sans-C\"><a "
              "href=\"http://example.org/\">all linked</a></span></label></p>");
}

TEST(SimpleTextWriter, AttackStringsInTextAnchorsAndLinksStayText)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    TextExportFixture page;
    StoryFrame text(page.fixture.GetDocument(), attacks.join(u'\n'));
    // The strings are joined by line ends, so one that held a line end itself would shift the
    // rest. This keeps paragraph i in step with string i.
    ASSERT_EQ(text.story->GetParagraphCount(), attacks.size());
    for (int i = 0; i < attacks.size(); ++i) {
        CParagraph& paragraph = text.Paragraph(i);
        CGlyphAttsDelta link;
        link.Add(GlyphAtt::HyperLink, TextLink(GlyphHyperLink::Url, CString(attacks[i])));
        paragraph.ApplyGlyphDelta(0, paragraph.size() - 1, link);
        // The offset is worked out anew on each pass, because every anchor inserted moves the
        // paragraphs after it. The anchor takes the attributes of the paragraph's first glyph,
        // which by then include the link.
        text.story->Insert(text.story->ToOffset(CLogPos(text.story.get(), i, 0)),
                           {CLogGlyphState(Kernel::CPtr<const CGlyph>(new CGlyphAnchor(CString(attacks[i]), i)),
                                           paragraph[0].GetAttsPtr())});
    }
    const QString body = Write(page, text);
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("attacks.html"))));
    // Only the writer's own elements and attributes are on the page.
    static const QRegularExpression tag(QStringLiteral("<(/?[a-z0-9]+)((?: [a-z]+=\"[^\"<>]*\")*)>"));
    QSet<QString> elements, attributes;
    for (auto it = tag.globalMatch(body); it.hasNext();) {
        const auto match = it.next();
        elements << match.captured(1);
        static const QRegularExpression name(QStringLiteral(" ([a-z]+)=\"[^\"]*\""));
        for (auto a = name.globalMatch(match.captured(2)); a.hasNext();)
            attributes << a.next().captured(1);
    }
    // The sets are compared whole, so an extra element fails the test and so does a missing one.
    // Closing tags are collected with their slash.
    EXPECT_EQ(elements, (QSet<QString>{QStringLiteral("p"), QStringLiteral("/p"), QStringLiteral("span"), QStringLiteral("/span"), QStringLiteral("a"), QStringLiteral("/a")}));
    EXPECT_EQ(attributes, (QSet<QString>{QStringLiteral("class"), QStringLiteral("href"), QStringLiteral("name")}));
    EXPECT_FALSE(QString(body).remove(tag).contains(u'<'));
}

TEST(SimpleTextWriter, TextIsWrittenAsShownAndHiddenTextIsLeftOut)
{
    TextExportFixture page;
    // Positions 0 to 4 are "caps", 6 is the character 0xF041 and 7 to 14 is " hidden" with its
    // blank. With the symbol character set, 0xF041 comes out as "A", whose code is its low byte
    // 0x41.
    StoryFrame text(page.fixture.GetDocument(), QStringLiteral("caps x") + QChar(0xF041) + QStringLiteral(" hidden"));
    CGlyphAttsDelta caps;
    caps.Add(GlyphBool::AllCaps, true);
    text.SetGlyphs(0, 0, 4, caps);
    CGlyphAttsDelta symbol;
    symbol.Add(GlyphInt::CharSet, 42);
    text.SetGlyphs(0, 6, 7, symbol);
    CGlyphAttsDelta hidden;
    hidden.Add(GlyphBool::HiddenForExport, true);
    text.SetGlyphs(0, 7, 14, hidden);
    EXPECT_EQ(TextOf(Write(page, text)).toStdString(), "CAPS xA");
}

TEST(SimpleTextWriter, EachKindOfTextLinkResolvesToItsAddress)
{
    struct Case
    {
        const char* name;
        int type;
        const char16_t* text;
        // The page index comes first, then the anchor's name. Index 0 is the page being written,
        // which gives "#top" alone, while -1 names no page and gives no link.
        CHyperLinkAtt::Anchor anchor;
        const char16_t* target;
        const char* start; // the start tag written, empty for none
    } cases[] = {
        {"address", GlyphHyperLink::Url, u"http://example.com/", {}, u"", "<a href=\"http://example.com/\">"},
        {"address in a new window", GlyphHyperLink::Url, u"http://example.com/", {}, u"_blank",
         "<a href=\"http://example.com/\" target=\"_blank\">"},
        {"mail", GlyphHyperLink::Email, u"me@example.com", {}, u"", "<a href=\"mailto:me@example.com\">"},
        {"anchor on this page", GlyphHyperLink::Anchor, u"", {0, CString(u"top")}, u"", "<a href=\"#top\">"},
        {"anchor without a page", GlyphHyperLink::Anchor, u"", {-1, CString(u"top")}, u"", ""},
        {"page number that is no number", GlyphHyperLink::PageIndex, u"two", {}, u"", ""},
        {"a kind without an address", GlyphHyperLink::ECommerce, u"x", {}, u"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each case keeps the body of one from running into the next.
        TextExportFixture page;
        StoryFrame text(page.fixture.GetDocument(), QStringLiteral("link"));
        const Kernel::CPtr<CHyperLinkAtt> link(new CHyperLinkAtt(c.type));
        link->SetString(CString(c.text));
        link->SetAnchor(c.anchor);
        link->SetTargetString(CString(c.target));
        CGlyphAttsDelta delta;
        delta.Add(GlyphAtt::HyperLink, Kernel::CPtr<const CAtt>(link.get()));
        text.SetGlyphs(0, 0, 4, delta);
        const QString body = Write(page, text);
        // Every start tag is collected, rather than the expected one searched for, so that a
        // second or differently written link is noticed too.
        const QStringList starts = [&] {
            QStringList found;
            static const QRegularExpression a(QStringLiteral("<a [^>]*>"));
            for (auto it = a.globalMatch(body); it.hasNext();)
                found << it.next().captured(0);
            return found;
        }();
        if (*c.start) {
            ASSERT_EQ(starts.size(), 1) << body.toStdString();
            EXPECT_EQ(starts[0].toStdString(), c.start);
            EXPECT_EQ(body.count(u"</a>"), 1);
        } else {
            EXPECT_TRUE(starts.isEmpty()) << body.toStdString();
            EXPECT_FALSE(body.contains(u"</a>"));
        }
        // The words must stay on the page even when their link leads nowhere and is dropped.
        EXPECT_TRUE(TextOf(body).contains(u"link"));
    }
}
