/*
 * Checks how story attributes become CSS classes for the exported page, first through the style
 * classes directly and then through the exporter's lists. Glyph and Para build attribute sets from
 * fixed defaults plus one change, so a case states just what differs. The comparison tests settle
 * when two sets may share a class, and the text tests pin the exact declarations for given scales
 * and units. The last tests use a whole page, where the exporter looks up or adds a class for each
 * request and the style element is written from what has gathered, so classes must be requested
 * before the page is written.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "support/web/AttackStrings.h"
#include "support/web/HtmlValidation.h"
#include "web/export/text/HTMLExportCharStyle.h"
#include "web/export/text/HTMLExportParaStyle.h"
#include "web/export/TextExportFixture.h"

using namespace Story;

namespace {

using GlyphChange = std::function<void(CGlyphAttsDelta&)>;
using ParaChange = std::function<void(CParaAttsDelta&)>;

// The change is applied after the default typeface, so it can replace it. Calling an empty
// std::function throws, hence the test for cases that pass none.
Kernel::CPtr<const CGlyphAtts> Glyph(const GlyphChange& change = {})
{
    CGlyphAttsDelta delta;
    delta.Add(GlyphString::FontName, CString(u"DejaVu Sans"));
    if (change)
        change(delta);
    return MakeGlyphAtts(delta);
}

// Five different lengths, so exchanged margins show up. They are in thousandths of a point, 750 to
// a pixel: the left indent of 7200 is 7.2pt or 9.6px, the space before of 6000 is 6pt or 8px.
Kernel::CPtr<const CParaAtts> Para(const ParaChange& change = {})
{
    CParaAttsDelta delta;
    delta.Add(ParaInt::LeftIndent, 7200);
    delta.Add(ParaInt::RightIndent, 3600);
    delta.Add(ParaInt::FirstIndent, 1800);
    delta.Add(ParaInt::SpaceBefore, 6000);
    delta.Add(ParaInt::SpaceAfter, 3000);
    if (change)
        change(delta);
    return MakeParaAtts(delta);
}

// Yields the complete rule with selector and braces, where GetDeclarations gives the part between
// the braces.
QString Css(const HTMLExportCharStyle& style)
{
    StringTarget target;
    style.WriteCss(target, 65001);
    return target.Text;
}

QString Css(const HTMLExportParaStyle& style)
{
    StringTarget target;
    style.WriteCss(target, 65001);
    return target.Text;
}

// Builds a list with one bullet at level 0. The marker has a typeface and size of its own, so a
// test can tell its font from the paragraph's text.
Kernel::CPtr<const CAtt> BulletList(const CString& bullet, const CString& font)
{
    const Kernel::CPtr<CListAtt> list(new CListAtt(ParaList::Bullet));
    list->SetMarker({{bullet, -1}});
    CGlyphAttsDelta marker;
    marker.Add(GlyphString::FontName, font);
    marker.Add(GlyphInt::Size, 9000);
    list->SetGlyphAttsDelta(&marker);
    // A bare pointer until the return statement puts it into the smart pointer that the caller
    // receives.
    auto* lists = new CListAtts;
    lists->SetAt(0, list.get());
    return Kernel::CPtr<const CAtt>(lists);
}

} // namespace

TEST(TextStyles, CharStylesMatchOnlyWhenEveryShownAttributeIsEqual)
{
    const V2DLtScale one;
    struct Case
    {
        const char* name;
        GlyphChange change;
        bool same;
    };
    // The style's name is not a shown attribute, so changing it alone still matches. The size of
    // 12001 is one unit over the default 12000, and typefaces that differ in case alone count as
    // different.
    const Case cases[] = {
        {"equal", [](CGlyphAttsDelta&) {}, true},
        {"style name only", [](CGlyphAttsDelta& d) { d.Add(GlyphString::CharStyleName, CString(u"Other")); }, true},
        {"typeface", [](CGlyphAttsDelta& d) { d.Add(GlyphString::FontName, CString(u"DejaVu Serif")); }, false},
        {"typeface case", [](CGlyphAttsDelta& d) { d.Add(GlyphString::FontName, CString(u"dejavu sans")); }, false},
        {"size", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Size, 12001); }, false},
        {"italic", [](CGlyphAttsDelta& d) { d.Add(GlyphBool::Italic, true); }, false},
        {"weight", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Weight, 500); }, false},
        {"small caps", [](CGlyphAttsDelta& d) { d.Add(GlyphBool::SmallCaps, true); }, false},
        {"superscript", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Script, 2); }, false},
        {"letter spacing", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::LetterSpacing, 10); }, false},
        {"glyph float 4", [](CGlyphAttsDelta& d) { d.Add(GlyphFloat::Type(4), 0.5); }, false},
        {"colour", [](CGlyphAttsDelta& d) { d.Add(GlyphAtt::Colour, Rgb(0x0000FF)); }, false},
        {"background", [](CGlyphAttsDelta& d) { d.Add(GlyphAtt::Highlight, Rgb(0x00FFFF)); }, false},
        {"strike-through", [](CGlyphAttsDelta& d) { d.Add(GlyphBool::Strikeout, true); }, false},
        {"underline", [](CGlyphAttsDelta& d) { d.Add(GlyphBool::Underline, true); }, false},
    };
    const auto base = Glyph();
    const auto para = Para();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto other = Glyph(c.change);
        // Asked both ways round, because a match must not depend on which style came first.
        EXPECT_EQ(HTMLExportCharStyle::IsSameCharStyle(*base, *other, *para, *para, one, one), c.same);
        EXPECT_EQ(HTMLExportCharStyle::IsSameCharStyle(*other, *base, *para, *para, one, one), c.same);
    }
    // Identical attributes still differ when one text is stretched to double width, since lengths
    // on the page then differ.
    EXPECT_FALSE(HTMLExportCharStyle::IsSameCharStyle(*base, *base, *para, *para, one, V2DLtScale(2, 1)));
}

// Line height is written with the character style, so two runs of equal glyphs need separate
// classes when their paragraphs' leading differs.
TEST(TextStyles, CharStylesCompareTheLeadingOfTheirParagraphs)
{
    const V2DLtScale one;
    const auto glyph = Glyph();
    struct Case
    {
        const char* name;
        ParaChange first, second;
        bool same;
    };
    // Returns a change that carries its factor by value, so it stays usable after this call has
    // ended.
    const auto spacing = [](double factor) { return [factor](CParaAttsDelta& d) { d.Add(ParaFloat::LineSpacing, factor); }; };
    const auto exactly = [](int value) {
        return [value](CParaAttsDelta& d) {
            // Kind and value are set together; the value has a meaning only under its kind.
            d.Add(ParaInt::LeadingKind, int(Leading::Exactly));
            d.Add(ParaInt::LeadingValue, value);
        };
    };
    // 1.5 and 1.5000005 are half a millionth apart and match, 1.5 and 1.501 do not. Exactly 12000
    // equals the default font size but is another kind than single spacing, so those differ too.
    const Case cases[] = {
        {"multiple, factors within a millionth", spacing(1.5), spacing(1.5000005), true},
        {"multiple, factors apart", spacing(1.5), spacing(1.501), false},
        {"exactly, same leading", exactly(14000), exactly(14000), true},
        {"exactly, other leading", exactly(14000), exactly(15000), false},
        {"other kinds", spacing(1.0), exactly(12000), false},
        {"indents do not count", spacing(1.0), [](CParaAttsDelta& d) { d.Add(ParaInt::LeftIndent, 99); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HTMLExportCharStyle::IsSameCharStyle(*glyph, *glyph, *Para(c.first), *Para(c.second), one, one),
                  c.same);
    }
}

TEST(TextStyles, ParaStylesMatchOnTheirLayoutInPageLengths)
{
    const V2DLtScale one;
    struct Case
    {
        const char* name;
        ParaChange change;
        bool same;
    };
    // Leading is left to the character style and does not count here. The left indent of 7201 is a
    // single unit off and already makes another layout.
    const Case cases[] = {
        {"equal", [](CParaAttsDelta&) {}, true},
        {"style name only", [](CParaAttsDelta& d) { d.Add(ParaString::StyleName, CString(u"Other")); }, true},
        {"leading only", [](CParaAttsDelta& d) { d.Add(ParaFloat::LineSpacing, 2.0); }, true},
        {"left indent", [](CParaAttsDelta& d) { d.Add(ParaInt::LeftIndent, 7201); }, false},
        {"right indent", [](CParaAttsDelta& d) { d.Add(ParaInt::RightIndent, 0); }, false},
        {"first-line indent", [](CParaAttsDelta& d) { d.Add(ParaInt::FirstIndent, -1800); }, false},
        {"space before", [](CParaAttsDelta& d) { d.Add(ParaInt::SpaceBefore, 0); }, false},
        {"space after", [](CParaAttsDelta& d) { d.Add(ParaInt::SpaceAfter, 1); }, false},
        {"alignment", [](CParaAttsDelta& d) { d.Add(ParaInt::Alignment, 1); }, false},
        {"paragraph float 6", [](CParaAttsDelta& d) { d.Add(ParaFloat::Type(6), 1.0); }, false},
    };
    const auto base = Para();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HTMLExportParaStyle::IsSameParaLayout(*base, one, *Para(c.change), one), c.same);
    }

    // Text in an object scaled by two across and three down shows half and a
    // third of those lengths on the page as the same layout.
    const auto scaled = Para([](CParaAttsDelta& d) {
        // Across, 14400, 7200 and 3600 are halved to 7200, 3600 and 1800; down, 18000 and 9000 are
        // divided by three to 6000 and 3000. These are the defaults of Para.
        d.Add(ParaInt::LeftIndent, 14400);
        d.Add(ParaInt::RightIndent, 7200);
        d.Add(ParaInt::FirstIndent, 3600);
        d.Add(ParaInt::SpaceBefore, 18000);
        d.Add(ParaInt::SpaceAfter, 9000);
    });
    const V2DLtScale objectScale(0.5, 1.0 / 3);
    EXPECT_TRUE(HTMLExportParaStyle::IsSameParaLayout(*base, one, *scaled, objectScale));
    EXPECT_TRUE(HTMLExportParaStyle::IsSameParaLayout(*scaled, objectScale, *base, one));
    // With the scales exchanged the left indents are 3600 and 14400 on the page, so the scale has
    // to go with its own paragraph.
    EXPECT_FALSE(HTMLExportParaStyle::IsSameParaLayout(*base, objectScale, *scaled, one));
    // What matches writes the same CSS.
    const auto glyph = Glyph();
    // Both get the name A, so that any difference in the text comes from the layout.
    EXPECT_EQ(Css(HTMLExportParaStyle(u"A", *base, *glyph, 0, one, true)),
              Css(HTMLExportParaStyle(u"A", *scaled, *glyph, 0, objectScale, true)));
}

TEST(TextStyles, CharStyleCssText)
{
    struct Case
    {
        const char* name;
        GlyphChange change;
        ParaChange para;
        // Chooses the unit of the lengths: the default size of 12000 is written as 16.0px when set
        // and as 12.0pt when not.
        bool pixels;
        V2DLtScale scale;
        const char* declarations;
    };
    // An empty change leaves the defaults of Glyph and Para. The texts are compared whole,
    // including the blank after the last semicolon.
    const Case cases[] = {
        {"plain black text, weight 400, single spacing: the face's own line pitch", {}, {}, true, V2DLtScale(),
         "font-family:\"DejaVu Sans\", sans-serif; font-size:16.0px; line-height:1.16em; "},
        {"100 % of the size writes no line height",
         {},
         [](CParaAttsDelta& d) { d.Add(ParaInt::LeadingKind, int(Leading::PercentOfSize)); },
         true, V2DLtScale(), "font-family:\"DejaVu Sans\", sans-serif; font-size:16.0px; "},
        {"everything, in points",
         [](CGlyphAttsDelta& d) {
             d.Add(GlyphString::FontName, CString(u"DejaVu Sans Mono"));
             d.Add(GlyphBool::Italic, true);
             d.Add(GlyphInt::Weight, 700);
             // Heights follow the vertical scale and spacing the horizontal one: 10000 × 0.5 gives
             // 5.0pt, and the letter spacing of 500 × 2 gives 1.00pt.
             d.Add(GlyphInt::Size, 10000);
             d.Add(GlyphInt::LetterSpacing, 500);
             // The colour value keeps red in its lowest byte, so 0x0000FF comes out as #ff0000.
             d.Add(GlyphAtt::Colour, Rgb(0x0000FF));
             d.Add(GlyphAtt::Highlight, Rgb(0x00FF00));
             d.Add(GlyphBool::Strikeout, true);
             d.Add(GlyphBool::Underline, true);
         },
         [](CParaAttsDelta& d) {
             d.Add(ParaInt::LeadingKind, int(Leading::Exactly));
             // Exact leading is scaled downwards like the size: 14000 × 0.5 is 7.0pt.
             d.Add(ParaInt::LeadingValue, 14000);
         },
         false, V2DLtScale(2, 0.5),
         "font-family:\"DejaVu Sans Mono\", monospace; font-style:italic; font-weight:700; font-size:5.0pt; "
         "line-height:7.0pt; letter-spacing:1.00pt; color:#ff0000; background:#00ff00; "
         "text-decoration:line-through underline; "},
        {"missing font, subscript at 1.5 spacing, black background",
         [](CGlyphAttsDelta& d) {
             // The missing face stays first in the list and is followed by the one it is drawn
             // with. Subscript turns the line height into a pixel length: a pitch of about 18.63px
             // times 1.5 is 27.94px.
             d.Add(GlyphString::FontName, CString(u"No Such Face"));
             d.Add(GlyphInt::Script, 1);
             d.Add(GlyphAtt::Highlight, Rgb(0));
         },
         [](CParaAttsDelta& d) { d.Add(ParaFloat::LineSpacing, 1.5); }, true, V2DLtScale(),
         "font-family:\"No Such Face\", \"DejaVu Sans\", sans-serif; font-size:16.0px; line-height:27.94px; vertical-align:-5%; "},
        {"serif face, superscript, strike-through only, 1.25 spacing",
         [](CGlyphAttsDelta& d) {
             d.Add(GlyphString::FontName, CString(u"DejaVu Serif"));
             d.Add(GlyphBool::Strikeout, true);
         },
         [](CParaAttsDelta& d) { d.Add(ParaFloat::LineSpacing, 1.25); }, true, V2DLtScale(),
         "font-family:\"DejaVu Serif\", serif; font-size:16.0px; line-height:1.46em; text-decoration:line-through ; "},
        {"superscript in points",
         [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Script, 2); },
         [](CParaAttsDelta& d) { d.Add(ParaFloat::LineSpacing, 2.0); }, false, V2DLtScale(),
         "font-family:\"DejaVu Sans\", sans-serif; font-size:12.0pt; line-height:37.25px; vertical-align:40%; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The attribute sets are temporaries that end with this statement, while the style is
        // still asked for its text below.
        const HTMLExportCharStyle style(u"Body-C", *Glyph(c.change), *Para(c.para), c.scale, c.pixels);
        EXPECT_EQ(style.GetDeclarations(65001).ToQString().toStdString(), c.declarations);
        // The declarations sit unchanged between selector and braces; the page test relies on the
        // carriage return that directly follows the class name.
        EXPECT_EQ(Css(style).toStdString(),
                  std::string(".Body-C\r\n        {\r\n        ") + c.declarations + "\r\n        }");
    }
}

TEST(TextStyles, ParaStyleCssText)
{
    const auto glyph = Glyph();
    // A negative first-line indent hangs the marker out to the left of the text, and the square
    // bullet has a CSS list type of its own. Alignment 3 is justified.
    const auto bulleted = [](CParaAttsDelta& d) {
        d.Add(ParaAtt::List, BulletList(CString(u"\u25A0"), u"DejaVu Serif"));
        d.Add(ParaInt::FirstIndent, -1800);
        d.Add(ParaInt::Alignment, 3);
    };
    struct Case
    {
        const char* name;
        ParaChange change;
        // What the class is for: 0 is a paragraph, 1 the list's container, 2 an item in the list.
        // The same attributes give different declarations for each.
        int kind;
        bool pixels;
        V2DLtScale scale;
        const char* declarations;
    };
    // Margins run top, right, bottom, left. In the first case the scale of 2 across and 0.5 down
    // turns 8, 4.8, 4 and 9.6 pixels into 4.0, 9.6, 2.0 and 19.2, and the first-line indent from
    // 2.4 into 4.8.
    const Case cases[] = {
        {"paragraph, scaled", [](CParaAttsDelta& d) { d.Add(ParaInt::Alignment, 1); }, 0, true, V2DLtScale(2, 0.5),
         "margin:4.0px 9.6px 2.0px 19.2px; text-align:center; font-weight:400; text-indent:4.8px; "},
        {"paragraph without first-line indent, in points", [](CParaAttsDelta& d) {
             // A first-line indent of zero writes no text-indent at all.
             d.Add(ParaInt::FirstIndent, 0);
             d.Add(ParaInt::Alignment, 2);
         }, 0, false, V2DLtScale(),
         "margin:6.0pt 3.6pt 3.0pt 7.2pt; text-align:right; font-weight:400; "},
        {"list container, hanging marker, in points", bulleted, 1, false, V2DLtScale(2, 1),
         "margin:6.0pt 7.2pt 3.0pt 0.0pt; padding-left:9.6px;\r\n"
         "font-family:\"DejaVu Serif\", serif; font-size:9.0pt; line-height:1.16em; text-align:justify; font-weight:400; "},
        {"list item", bulleted, 2, true, V2DLtScale(),
         "margin:8.0px 4.8px 4.0px 0.0px; list-style-type: square;\r\ntext-align:justify; font-weight:400; "},
        {"list container, marker inside",
         [](CParaAttsDelta& d) { d.Add(ParaAtt::List, BulletList(CString(u"\u25CB"), u"DejaVu Sans")); }, 1, true,
         V2DLtScale(),
         "margin:8.0px 4.8px 4.0px 0.0px; padding-left:9.6px;\r\nlist-style-position: inside;\r\n"
         "font-family:\"DejaVu Sans\", sans-serif; font-size:12.0px; line-height:1.16em; text-align:left; font-weight:400; "},
    };
    // For the lists, the container takes the marker's font and size, 9000 being 9.0pt or 12.0px,
    // while the item writes no font. A positive first-line indent puts the marker inside the text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HTMLExportParaStyle style(u"Body-P", *Para(c.change), *glyph, c.kind, c.scale, c.pixels);
        EXPECT_EQ(style.GetDeclarations(65001).ToQString().toStdString(), c.declarations);
    }
}

TEST(TextStyles, PageListsFindEqualStylesAndNameNewOnesUniquely)
{
    TextExportFixture page;
    HTMLExport& exporter = page.exporter;
    const V2DLtScale one;
    const auto glyph = Glyph();
    // Equal arguments make separate but equal attribute sets, so a match further down comes from
    // comparing values and not from meeting the same object again.
    const auto named = [](const char16_t* name, int indent) {
        return Para([name, indent](CParaAttsDelta& d) {
            d.Add(ParaString::StyleName, CString(name));
            d.Add(ParaInt::LeftIndent, indent);
        });
    };
    const auto body = named(u"Body Text", 0);
    const CString first = exporter.GetParaClassName(*body, 0, one, *glyph);
    // The blank of the style name becomes a hyphen, and a paragraph class ends in P.
    EXPECT_EQ(first, u"Body-Text-P");
    // Same layout, same name: the same class; a list item is another style.
    EXPECT_EQ(exporter.GetParaClassName(*named(u"Body Text", 0), 0, one, *glyph), first);
    EXPECT_EQ(exporter.GetParaClassName(*body, 2, one, *glyph), u"Body-Text-P0");
    // Another layout under the same name gets the next free class.
    EXPECT_EQ(exporter.GetParaClassName(*named(u"Body Text", 100), 0, one, *glyph), u"Body-Text-P1");
    // Same layout under another name: the first match serves, until a
    // style of that very name is on the page.
    EXPECT_EQ(exporter.GetParaClassName(*named(u"Quote", 0), 0, one, *glyph), first);
    // The plain paragraph, the list item and the indented paragraph; the other requests found a
    // class already there.
    EXPECT_EQ(exporter.GetParaStyles().size(), 3u);

    const auto para = Para();
    const auto plain = Glyph();
    const auto emphasis = Glyph([](CGlyphAttsDelta& d) { d.Add(GlyphString::CharStyleName, CString(u"Emphasis")); });
    // Character classes take their stem from the typeface and end in C. Weight and scale then each
    // need a class of their own, numbered C0 and C1.
    EXPECT_EQ(exporter.GetCharClassName(*plain, *para, one), u"DejaVu-Sans-C");
    // Equal formatting under a style name of its own reuses the class.
    EXPECT_EQ(exporter.GetCharClassName(*emphasis, *para, one), u"DejaVu-Sans-C");
    const auto bold = Glyph([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Weight, 700); });
    EXPECT_EQ(exporter.GetCharClassName(*bold, *para, one), u"DejaVu-Sans-C0");
    EXPECT_EQ(exporter.GetCharClassName(*plain, *para, V2DLtScale(2)), u"DejaVu-Sans-C1");

    // The style element lists each class once, paragraphs first.
    page.WritePage(QStringLiteral("styles.html"));
    const QString& css = page.head.Text;
    // The carriage return is part of the search because .Body-Text-P alone would also be found
    // inside .Body-Text-P0 and .Body-Text-P1.
    for (const char* cls : {".Body-Text-P\r", ".Body-Text-P0\r", ".Body-Text-P1\r", ".DejaVu-Sans-C\r",
                            ".DejaVu-Sans-C0\r", ".DejaVu-Sans-C1\r"})
        EXPECT_EQ(css.count(QString::fromLatin1(cls)), 1) << cls;
    EXPECT_LT(css.indexOf(u".Body-Text-P1"), css.indexOf(u".DejaVu-Sans-C"));

    // List items share a class only when their bullets are the same.
    const auto item = [](const char16_t* bullet) {
        return Para([bullet](CParaAttsDelta& d) { d.Add(ParaAtt::List, BulletList(CString(bullet), u"DejaVu Sans")); });
    };
    const CString disc = exporter.GetParaClassName(*item(u"\u2022"), 2, one, *glyph);
    EXPECT_EQ(exporter.GetParaClassName(*item(u"\u2022"), 2, one, *glyph), disc);
    EXPECT_NE(exporter.GetParaClassName(*item(u"\u25A0"), 2, one, *glyph), disc);

    // The lists belong to one page and must be emptied before the next, which would otherwise
    // write out classes it does not use.
    exporter.ResetPageState();
    EXPECT_TRUE(exporter.GetParaStyles().empty());
    EXPECT_TRUE(exporter.GetCharStyles().empty());
}

TEST(TextStyles, LengthsFollowTheSitesPixelSetting)
{
    TextExportFixture page;
    // Set before the first style is requested, since the unit is taken up when the style is made:
    // 12000 then reads 12.0pt instead of 16.0px.
    page.fixture.GetDocument().GetAttributes().Set(CString(u"WebTextAsPix"), false);
    const auto& style = page.exporter.GetCharStyle(*Glyph(), *Para(), V2DLtScale());
    EXPECT_FALSE(style.IsPixelSize());
    EXPECT_TRUE(style.GetDeclarations(65001).ToQString().contains(u"font-size:12.0pt;"));
}

TEST(TextStyles, AttackStringsInTypefaceAndStyleNamesStayInsideTheStyleElement)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    TextExportFixture page;
    const V2DLtScale one;
    for (const QString& attack : attacks) {
        // One text serves as typeface and style name, so it reaches both the font-family string
        // and the class names.
        const auto glyph = Glyph([&](CGlyphAttsDelta& d) {
            d.Add(GlyphString::FontName, CString(attack));
            d.Add(GlyphString::CharStyleName, CString(attack));
        });
        const auto para = Para([&](CParaAttsDelta& d) { d.Add(ParaString::StyleName, CString(attack)); });
        const CString paraClass = page.exporter.GetParaClassName(*para, 0, one, *glyph);
        const CString charClass = page.exporter.GetCharClassName(*glyph, *para, one);
        // A class name starts with a letter and goes on with letters, digits, underscores and
        // hyphens, so it needs no escaping in the selector or in the class attribute.
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*$"));
        EXPECT_TRUE(plain.match(paraClass.ToQString()).hasMatch()) << paraClass.ToUtf8().constData();
        EXPECT_TRUE(plain.match(charClass.ToQString()).hasMatch()) << charClass.ToUtf8().constData();
        // Uses both classes in the body, so the validated page holds the names in its markup as
        // well as in its style element.
        page.body.Text += QStringLiteral("<p class=\"%1\"><span class=\"%2\">x</span></p>\r\n")
                              .arg(paraClass.ToQString(), charClass.ToQString());
    }
    const QString path = page.WritePage(QStringLiteral("attacks.html"));
    EXPECT_TRUE(IsValidHtml401(path));
    // Every family name is one CSS string: the style element holds no markup
    // and no quote of its own beyond the strings' delimiters.
    const QString& head = page.head.Text;
    // Starts after the four characters of the comment opener and ends at the last closer. Were a
    // typeface to bring a closer of its own, it would lie inside the slice and fail the check
    // below.
    const qsizetype start = head.indexOf(u"<!--") + 4;
    const QString css = head.mid(start, head.lastIndexOf(u"-->") - start);
    EXPECT_FALSE(css.contains(u'<'));
    EXPECT_FALSE(css.contains(u"-->"));
    // A face the machine lacks is followed by the one it is drawn with.
    static const QRegularExpression family(
        QStringLiteral("font-family:\"([^\"\\\\\r\n]|\\\\[0-9A-Fa-f]+ )*\", (\"[A-Za-z ]+\", )?[a-z-]+; "));
    // Equal counts mean that each font-family declaration has the full form: a quoted name in
    // which a backslash may only start a hex escape ended by a blank, perhaps one fallback face,
    // then a generic family. A name that closed its string early would break the pattern and lower
    // the second count.
    EXPECT_EQ(css.count(u"font-family:"), css.count(family));
}
