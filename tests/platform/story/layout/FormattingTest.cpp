/*
 * Gives short stories paragraph attributes, lays them out and compares where the lines and glyphs
 * land with positions worked out by hand. Each test builds its own story and layout, so none
 * depends on another having run. The expected numbers rest on the fixture's fixed metrics: a line
 * is 12000 units high, 9600 of ascent over 2400 of descent, a glyph advances 7200, and 72000 units
 * make an inch. Changing those metrics upsets the literal values here, while those written with
 * kAdvance or kLine follow. The last test also runs an indent command through a command stack and
 * undoes it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "LayoutFixture.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/layout/CHyphenator.h"
#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/cmds/CCmdIndentMore.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"

using namespace Story;
using namespace LayoutTest;

namespace {

// Breaks after "al" and "go" in any word holding "algo".
class FakeHyphenator : public CHyphenator
{
public:
    // Returns offsets counted from the start of the word it is given, so the place where "algo"
    // was found is added to each. For "algorithm" that gives 2 and 4, and a word without "algo"
    // gets no break points.
    std::vector<int> GetHyphenPoints(QStringView word, int) override
    {
        ++calls;
        const qsizetype at = word.indexOf(u"algo");
        if (at < 0)
            return {};
        return {int(at) + 2, int(at) + 4};
    }
    // Counts each request, even one that finds no break, so that a test can prove the hyphenator
    // was not asked at all.
    int calls = 0;
};

} // namespace

// 13 glyphs a line: "ab cd ef gh " then "ij kl"; 2 and 8 glyphs left over.
TEST(Formatting, AlignmentAndJustification)
{
    // The text is 17 glyphs, with "g" at index 9 and "k" at index 15. The second line starts at
    // glyph 12, so "k" is the fourth glyph on it, 3 advances from that line's start. The space
    // ending the first line does not count towards its width: 11 of the 13 glyphs are used and 2
    // are left over. Centring the last line moves it by half of its 8 spare glyphs, which puts "k"
    // at 4 + 3 = 7.
    struct Case
    {
        int align;
        int firstX, gOfFirstLine; // x of the first line and of its "g"
        int lastX, kOfLastLine;   // x of the last line and of its "k"
    } cases[] = {
        {0, 0, 9 * kAdvance, 0, 3 * kAdvance},
        {1, kAdvance, 10 * kAdvance, 4 * kAdvance, 7 * kAdvance},
        {2, 2 * kAdvance, 11 * kAdvance, 8 * kAdvance, 11 * kAdvance},
        // Three inner spaces share the two glyphs left over; the last line
        // stays as it is.
        {3, 0, 11 * kAdvance, 0, 3 * kAdvance},
        // Force-justified: the last line too.
        {4, 0, 11 * kAdvance, 0, 11 * kAdvance},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, as the checks below are the same lines of code for
        // every case.
        SCOPED_TRACE(c.align);
        OneColumn<> one({QStringLiteral("ab cd ef gh ij kl")}, 13 * kAdvance, 1000000,
                      [&](CParaAttsDelta& d) { d.Add(ParaInt::Alignment, c.align); });
        // An ASSERT rather than an EXPECT, because the lines below index both entries. When it
        // fails it leaves the whole test, so the cases after it do not run.
        ASSERT_EQ(one.Lines().size(), 2u);
        const CLinePart& first = one.Lines()[0];
        const CLinePart& last = one.Lines()[1];
        EXPECT_EQ(first.GetX(), c.firstX);
        // All three inner spaces stand before the "g", so in a justified line it moves by the full
        // two glyphs left over, from 9 to 11 advances. On the last line a single space stands
        // before the "k" and takes all 8 spare glyphs when that line is forced, from 3 to 11.
        EXPECT_EQ(first.GetGlyphX(9), c.gOfFirstLine);
        EXPECT_EQ(last.GetX(), c.lastX);
        EXPECT_EQ(last.GetGlyphX(15), c.kOfLastLine);
    }
}

TEST(Formatting, LeadingKinds)
{
    // Multiple scales the natural line height, 1.5 × 12000 = 18000, while PercentOfSize scales the
    // font size, here 12000 as well, so 2.0 gives 24000. AtLeast only raises the height: 10000 is
    // below the natural 12000 and changes nothing. Exactly also lowers it, so 8000 leaves less
    // than the 9600 of the ascent.
    struct Case
    {
        int kind;
        int value;
        double factor;
        int lineHeight;
    } cases[] = {
        {Leading::Multiple, 0, 1.5, 18000},
        {Leading::AtLeast, 15000, 1.0, 15000},
        {Leading::AtLeast, 10000, 1.0, kLine},
        {Leading::Exactly, 20000, 1.0, 20000},
        {Leading::Exactly, 8000, 1.0, 8000},
        {Leading::PercentOfSize, 0, 2.0, 24000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100000 + c.value);
        // At 14 glyphs wide the text makes two lines, "ab cd ef gh ij" and "kl", which is the
        // least needed to measure a baseline distance as well as the first line's own height.
        OneColumn<> one({QStringLiteral("ab cd ef gh ij kl")}, 14 * kAdvance, 1000000, [&](CParaAttsDelta& d) {
            d.Add(ParaInt::LeadingKind, c.kind);
            d.Add(ParaInt::LeadingValue, c.value);
            d.Add(ParaFloat::LineSpacing, c.factor);
        });
        ASSERT_EQ(one.Lines().size(), 2u);
        // The descent sits on the line's bottom.
        EXPECT_EQ(one.Lines()[0].GetBaseline(), c.lineHeight - 2400);
        // The first baseline alone would not show that the leading also applies from line to line,
        // so the distance to the second is checked too.
        EXPECT_EQ(one.Lines()[1].GetBaseline() - one.Lines()[0].GetBaseline(), c.lineHeight);
    }
}

TEST(Formatting, SpaceBeforeIsDroppedAtAColumnTop)
{
    // Three lines a column: the third paragraph starts the second column.
    FixedMetricsFontProvider fonts;
    TestFrame frame;
    CLayout layout;
    auto story = MakeStory({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    // Every paragraph asks for both spaces, so the ones at a column's top show the space before
    // being dropped, and the second paragraph shows the two being added together.
    for (int i = 0; i < 3; ++i)
        story->GetParagraph(i)->SetAtts(ParaAtts([](CParaAttsDelta& d) {
            d.Add(ParaInt::SpaceBefore, 5000);
            d.Add(ParaInt::SpaceAfter, 1000);
        }));
    layout.SetStory(story.get());
    layout.SetFontProvider(&fonts);
    auto a = MakeColumn(&frame, CRect(0, 0, 100000, 30000));
    auto b = MakeColumn(&frame, CRect(0, 0, 100000, 30000));
    layout.ClientAppend(a.get());
    layout.ClientAppend(b.get());
    layout.FullUpdate();
    // The second line's baseline is 27600, and with the 2400 of descent it ends at 30000, exactly
    // the column's height. It fits with nothing to spare, and the third paragraph has to go to the
    // next column. There its baseline is 9600 again, without the 5000 before it. The end of each
    // row counts the paragraph's closing glyph, so "one" ends at 4.
    const std::vector<Row> expected = {
        {0, 0, 0, 4, 0, 9600},
        {0, 1, 0, 4, 0, 9600 + 12000 + 1000 + 5000},
        {1, 2, 0, 6, 0, 9600},
    };
    EXPECT_EQ(Rows(layout), expected);
}

// Spaces and indents read from a file may be as large as an int holds:
// the lines of every paragraph still stand one below the other, none
// wrapped round to a negative place.
TEST(Formatting, AbsurdSpacesAndIndentsStayInRange)
{
    // Each value is the largest an int holds, so any plain sum of two of them would overflow:
    // INT_MAX + INT_MAX wraps to -2 in 32 bits. The left and first indents add up for a line's x,
    // and the spaces after and before add up between paragraphs.
    OneColumn<> one({QStringLiteral("ab cd"), QStringLiteral("ef gh"), QStringLiteral("ij kl")}, 14 * kAdvance,
                    30000, [](CParaAttsDelta& d) {
                        d.Add(ParaInt::SpaceBefore, INT_MAX);
                        d.Add(ParaInt::SpaceAfter, INT_MAX);
                        d.Add(ParaInt::LeftIndent, INT_MAX);
                        d.Add(ParaInt::FirstIndent, INT_MAX);
                    });
    int lines = 0;
    // Starts at the smallest int so that the first line passes, and is carried over from one
    // column to the next, so the order is checked over all the columns together.
    int lastTop = INT_MIN;
    for (const CComposedColumn& column : Composed(one.layout))
        for (const CLinePart& line : column.lines) {
            ++lines;
            // Equal tops are accepted, since positions held at the end of the range can coincide;
            // only a line standing above the one before it fails.
            EXPECT_GE(line.GetLineRect().top, lastTop);
            EXPECT_GE(line.GetX(), 0);
            lastTop = line.GetLineRect().top;
        }
    // Keeps the test from passing on an empty result. It asks for at least one line per paragraph
    // and not exactly three, because indents this large may break the text further.
    EXPECT_GE(lines, 3);
}

TEST(Formatting, Indents)
{
    // The first indent is added to the left one for the first line only. With 4 glyphs of first
    // indent, 10 are left: "ab cd ef" takes 8 and "gh" would need 11, so the second line starts at
    // glyph 9. In the hanging case 3 - 3 = 0, so the first line has the full 14 glyphs and breaks
    // at 15.
    struct Case
    {
        int left, right, first;
        std::vector<std::pair<int, int>> lines; // (first glyph, x)
    } cases[] = {
        {0, 0, 0, {{0, 0}, {15, 0}}},
        // 14 glyphs less 2 on the left and 1 on the right leave 11.
        {2 * kAdvance, kAdvance, 0, {{0, 2 * kAdvance}, {12, 2 * kAdvance}}},
        {0, 0, 4 * kAdvance, {{0, 4 * kAdvance}, {9, 0}}},
        // Hanging: the first line starts left of the others.
        {3 * kAdvance, 0, -3 * kAdvance, {{0, 0}, {15, 3 * kAdvance}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left + c.first);
        OneColumn<> one({QStringLiteral("ab cd ef gh ij kl")}, 14 * kAdvance, 1000000, [&](CParaAttsDelta& d) {
            d.Add(ParaInt::LeftIndent, c.left);
            d.Add(ParaInt::RightIndent, c.right);
            d.Add(ParaInt::FirstIndent, c.first);
        });
        std::vector<std::pair<int, int>> got;
        for (const CLinePart& line : one.Lines())
            got.emplace_back(line.GetFirst(), line.GetX());
        EXPECT_EQ(got, c.lines);
    }
}

TEST(Formatting, TabStops)
{
    // Glyph 2 is the first one after the tab. The stop at 50000 is off the 36000 grid, so a layout
    // that ignored it would land elsewhere. A right stop ends "bb" there, two advances back, and a
    // centred one puts its middle there, one advance back. A decimal stop puts the point of "12.5"
    // there, so its two digits come before.
    struct Case
    {
        QString text;
        int type; // -1 for no stops: the half-inch grid
        int glyph, x;
    } cases[] = {
        {QStringLiteral("a\tbb"), -1, 2, 36000},
        {QStringLiteral("a\tbb"), CTabStop::Left, 2, 50000},
        {QStringLiteral("a\tbb"), CTabStop::Right, 2, 50000 - 2 * kAdvance},
        {QStringLiteral("a\tbb"), CTabStop::Centre, 2, 50000 - kAdvance},
        {QStringLiteral("a\t12.5"), CTabStop::Decimal, 2, 50000 - 2 * kAdvance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        OneColumn<> one({c.text}, 400000, 1000000, [&](CParaAttsDelta& d) {
            // Leaves the delta without any stops, so that the tab falls back on the default grid:
            // "a" ends at 7200 and the next grid place is 36000.
            if (c.type < 0)
                return;
            Kernel::CPtr<CTabStops> stops(new CTabStops);
            stops->Add(CTabStop(50000, c.type, 1, WORD(u'.')));
            d.Add(ParaAtt::TabStops, Kernel::CPtr<const CAtt>(stops.get()));
        });
        ASSERT_EQ(one.Lines().size(), 1u);
        EXPECT_EQ(one.Lines()[0].GetGlyphX(c.glyph), c.x);
        // A leader is kept for the tab when a stop asks for one.
        EXPECT_EQ(one.Lines()[0].GetLeaders().size(), c.type < 0 ? 0u : 1u);
    }
}

TEST(Formatting, ListMarkersAreGeneratedAndFlagged)
{
    Kernel::CPtr<CListAtts> lists(new CListAtts);
    const Kernel::CPtr<CListAtt> numbers(new CListAtt(ParaList::Number));
    lists->SetAt(0, numbers.get());
    OneColumn<> one({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}, 400000, 1000000,
                  [&](CParaAttsDelta& d) { d.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(lists.get())); });
    ASSERT_EQ(one.Lines().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const CLinePart& line = one.Lines()[size_t(i)];
        // The marker is left as constructed, which gives the number and one more glyph after it;
        // only the number is checked below.
        ASSERT_EQ(line.GetGenerated().size(), 2u) << i;
        EXPECT_EQ(line.GetGenerated()[0].GetGlyph()->Get(), char32_t(u'1' + i));
        EXPECT_TRUE(line.GetGenerated()[0].GetAtts()->Get(GlyphBool::IgnorableAtLineStart));
        // Generated glyphs have x positions of their own, matched by index, and the line's x is
        // that of the text. With the marker's two glyphs the text starts at 2 × 7200 + 6000 =
        // 20400.
        EXPECT_EQ(line.GetGeneratedX()[0], 0);
        // The text starts after the marker and half an em.
        EXPECT_EQ(line.GetX(), 2 * kAdvance + 6000);
    }
}

// The numbers of a list are written in its number format.
TEST(Formatting, ListNumbersFollowTheListsFormat)
{
    const struct
    {
        int format;
        const char16_t* second; // the marker of the second paragraph
    } cases[] = {{NumberFormat::Decimal, u"2"},    {NumberFormat::UpperRoman, u"II"}, {NumberFormat::LowerRoman, u"ii"},
                 {NumberFormat::UpperLetter, u"B"}, {NumberFormat::LowerLetter, u"b"}};
    for (const auto& c : cases) {
        Kernel::CPtr<CListAtts> lists(new CListAtts);
        const Kernel::CPtr<CListAtt> numbers(new CListAtt(ParaList::Number));
        // A marker is a list of pieces. A piece with index 0 stands for the number at that list
        // level, and -1 marks literal text. With the number as the sole piece, the generated
        // glyphs can be compared whole with the expected numeral.
        numbers->SetMarker({{CString(), 0}});
        numbers->SetNumberFormat(c.format);
        lists->SetAt(0, numbers.get());
        OneColumn<> one({QStringLiteral("first"), QStringLiteral("second")}, 400000, 1000000,
                        [&](CParaAttsDelta& d) { d.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(lists.get())); });
        ASSERT_EQ(one.Lines().size(), 2u);
        QString shown;
        for (const CLogGlyphState& state : one.Lines()[1].GetGenerated())
            shown += QChar(char16_t(state.GetGlyph()->Get()));
        EXPECT_EQ(shown, QString::fromUtf16(c.second)) << c.format;
    }
}

// The marker takes the list's own character attributes over the text's.
TEST(Formatting, ListMarkersTakeTheListsCharacterAttributes)
{
    Kernel::CPtr<CListAtts> lists(new CListAtts);
    const Kernel::CPtr<CListAtt> bullets(new CListAtt(ParaList::Bullet));
    bullets->SetMarker({{CString(u"*"), -1}});
    CGlyphAttsDelta marker;
    marker.Add(GlyphInt::Size, 20000);
    marker.Add(GlyphString::FontName, CString(u"Marker Face"));
    bullets->SetGlyphAttsDelta(&marker);
    lists->SetAt(0, bullets.get());
    OneColumn<> one({QStringLiteral("text")}, 400000, 1000000,
                    [&](CParaAttsDelta& d) { d.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(lists.get())); });
    ASSERT_EQ(one.Lines().size(), 1u);
    const CLinePart& line = one.Lines()[0];
    ASSERT_EQ(line.GetGenerated().size(), 1u);
    const CGlyphAtts* atts = line.GetGenerated()[0].GetAtts();
    EXPECT_EQ(atts->Get(GlyphInt::Size), 20000);
    EXPECT_EQ(atts->Get(GlyphString::FontName), CString(u"Marker Face"));
    // The list's attributes set only the size and the font name, so this shows that the layout's
    // own flag survives being combined with them.
    EXPECT_TRUE(atts->Get(GlyphBool::IgnorableAtLineStart));
    // The text itself keeps its own size.
    EXPECT_NE((*line.GetParagraph())[0].GetAtts()->Get(GlyphInt::Size), 20000);
}

// A symbol face's bullet, the face not installed, shows as the character
// that looks like it; other faces keep the character as stored.
TEST(Formatting, MissingSymbolFaceBulletsShowAsTheirLookAlikes)
{
    // The face's name is matched without regard to case, and a Wingdings code is recognised both
    // as 0xF0xx and as the bare byte, such as 0x76. A code with no look-alike, 0xF001, stays as
    // stored, and so does a bullet that is already an ordinary character, 0x2022.
    const struct
    {
        const char16_t* face;
        char32_t stored;
        char32_t shown;
    } cases[] = {
        {u"Wingdings", 0xF09F, 0x2022}, {u"wingdings", 0xF0A7, 0x25AA}, {u"Wingdings", 0x76, 0x2756},
        {u"Symbol", 0xF0B7, 0x2022},    {u"Wingdings", 0xF001, 0xF001}, {u"Marker Face", 0xF09F, 0xF09F},
        {u"Wingdings", 0x2022, 0x2022},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.face).toStdString() + " " + std::to_string(unsigned(c.stored)));
        Kernel::CPtr<CListAtts> lists(new CListAtts);
        const Kernel::CPtr<CListAtt> bullets(new CListAtt(ParaList::Bullet));
        // The length is passed because a lone char32_t has no terminator after it.
        const QString stored = QString::fromUcs4(&c.stored, 1);
        bullets->SetMarker({{CString(stored), -1}});
        CGlyphAttsDelta marker;
        marker.Add(GlyphString::FontName, CString(c.face));
        bullets->SetGlyphAttsDelta(&marker);
        lists->SetAt(0, bullets.get());
        OneColumn<> one({QStringLiteral("text")}, 400000, 1000000,
                        [&](CParaAttsDelta& d) { d.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(lists.get())); });
        ASSERT_EQ(one.Lines().size(), 1u);
        ASSERT_EQ(one.Lines()[0].GetGenerated().size(), 1u);
        EXPECT_EQ(one.Lines()[0].GetGenerated()[0].GetGlyph()->Get(), c.shown);
    }
}

// A stored marker holding a tab or a NUL still lays out: what no character
// glyph stands for is left out of it.
TEST(Formatting, ListMarkerTextWithoutGlyphsIsLeftOut)
{
    Kernel::CPtr<CListAtts> lists(new CListAtts);
    const Kernel::CPtr<CListAtt> numbers(new CListAtt(ParaList::Number));
    // The explicit lengths keep the NUL in each string, which would otherwise end it. The first
    // piece then comes to nothing, the second gives "1", and the third keeps just its ")", so two
    // glyphs remain.
    numbers->SetMarker({{CString(u"\t\0", 2), -1}, {CString(), 0}, {CString(u")\0", 2), -1}});
    lists->SetAt(0, numbers.get());
    OneColumn<> one({QStringLiteral("first")}, 400000, 1000000,
                  [&](CParaAttsDelta& d) { d.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(lists.get())); });
    ASSERT_EQ(one.Lines().size(), 1u);
    const CLinePart& line = one.Lines()[0];
    ASSERT_EQ(line.GetGenerated().size(), 2u);
    EXPECT_EQ(line.GetGenerated()[0].GetGlyph()->Get(), char32_t(u'1'));
    EXPECT_EQ(line.GetGenerated()[1].GetGlyph()->Get(), char32_t(u')'));
}

TEST(Formatting, SoftAndAutomaticHyphens)
{
    // "xx " and "algorithm" in a line of 9 glyphs.
    const QString soft = QStringLiteral("xx algo\u00ADrithm");
    // "xx algo-" takes 3 + 4 + 1 = 8 of the 9 glyphs, and the next line starts at glyph 7. With
    // the soft hyphen, that character is itself glyph 7 and stays on the first line, so the next
    // starts at 8. "algorithm" alone fills a line exactly, which is why it can move down whole.
    struct Case
    {
        QString text;
        bool hyphenate;
        bool withHyphenator;
        std::vector<int> lineStarts;
        bool hyphenated;
    } cases[] = {
        // Without a break inside the word it moves down whole.
        {QStringLiteral("xx algorithm"), false, true, {0, 3}, false},
        {QStringLiteral("xx algorithm"), true, false, {0, 3}, false},
        // "xx algo-" fits the 9 glyphs; "xx al-" would be the shorter choice.
        {QStringLiteral("xx algorithm"), true, true, {0, 7}, true},
        // The soft hyphen breaks whatever the setting.
        {soft, false, false, {0, 8}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + (c.hyphenate ? " on" : " off"));
        // The hyphenator and the fonts are declared before the layout, which is given their
        // addresses, so they are destroyed after it.
        FakeHyphenator hyphenator;
        FixedMetricsFontProvider fonts;
        TestFrame frame;
        CLayout layout;
        auto story = MakeStory({c.text});
        story->GetParagraph(0)->SetAtts(ParaAtts([&](CParaAttsDelta& d) { d.Add(ParaBool::Hyphenate, c.hyphenate); }));
        layout.SetStory(story.get());
        layout.SetFontProvider(&fonts);
        if (c.withHyphenator)
            layout.SetHyphenator(&hyphenator);
        auto column = MakeColumn(&frame, CRect(0, 0, 9 * kAdvance, 1000000));
        layout.ClientAppend(column.get());
        layout.FullUpdate();
        std::vector<int> starts;
        for (const CLinePart& line : column->GetComposed()->lines)
            starts.push_back(line.GetFirst());
        EXPECT_EQ(starts, c.lineStarts);
        EXPECT_EQ(column->GetComposed()->lines[0].IsHyphenated(), c.hyphenated);
        // With hyphenation off the hyphenator must not be consulted at all, not merely have its
        // answer ignored.
        if (!c.hyphenate)
            EXPECT_EQ(hyphenator.calls, 0);
    }
}

TEST(Formatting, DropCapOverLines)
{
    // The cap's width follows from its scale: 3.5 × 7200 = 25200 for one glyph and 50400 for two,
    // to which the gap of 1000 adds for the text beside it. Over two lines the cap is 12000 + 9600
    // = 21600 high, 2.25 times the ascent, so it is 16200 wide.
    struct Case
    {
        int lines, glyphs, gap;
        int capWidth;
        int textX; // of the lines beside the cap
    } cases[] = {
        // Three lines: the cap's ascent reaches from the third baseline to
        // the first line's ascent, 33,600 units, so it is 3.5 times the size.
        {3, 1, 0, 25200, 25200},
        {3, 2, 1000, 50400, 51400},
        {2, 1, 0, 16200, 16200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines * 10 + c.glyphs);
        OneColumn<> one({QStringLiteral("Once upon a time there was a story that went on and on and on.")}, 20 * kAdvance,
                      1000000, [&](CParaAttsDelta& d) {
                          d.Add(ParaBool::DropCap, true);
                          d.Add(ParaInt::DropCapLines, c.lines);
                          // Despite its name, this attribute is given the number of glyphs the cap
                          // takes, which is where the cap's line is expected to end.
                          d.Add(ParaInt::DropCapMode, c.glyphs);
                          d.Add(ParaInt::DropCapGap, c.gap);
                      });
        const auto& lines = one.Lines();
        // The cap is an entry of its own at index 0, the lines beside it are 1 to c.lines, and the
        // first full-width line is c.lines + 1, which must exist to be indexed below.
        ASSERT_GT(lines.size(), size_t(c.lines + 1));
        const CLinePart& cap = lines[0];
        EXPECT_EQ(cap.GetFirst(), 0);
        EXPECT_EQ(cap.GetEnd(), c.glyphs);
        EXPECT_EQ(cap.GetX(), 0);
        EXPECT_EQ(cap.GetUsedWidth(), c.capWidth);
        EXPECT_EQ(cap.GetBaseline(), 9600 + (c.lines - 1) * kLine);
        // The cap shares its row with text to its right, so it does not close the line as a whole.
        EXPECT_FALSE(cap.IsLastInWholeLine());
        // The lines beside the cap start right of it; the next one does not.
        for (int i = 1; i <= c.lines; ++i)
            EXPECT_EQ(lines[size_t(i)].GetX(), c.textX) << i;
        EXPECT_EQ(lines[size_t(c.lines + 1)].GetX(), 0);
        EXPECT_EQ(lines[1].GetFirst(), c.glyphs);
        ExpectWholeStoryInOrder(one.layout);
    }
}

TEST(Formatting, IndentMoreStepsIndentsAndListLevels)
{
    // Indents move to the next multiple of 36000 and not by a fixed amount: 10000 goes up to 36000
    // and 40000 down to 36000. Zero is the floor, and direction 0 leaves even an off-grid 50000
    // untouched.
    struct Case
    {
        int indent, direction, expected;
    } cases[] = {
        {0, 1, 36000}, {10000, 1, 36000}, {36000, 1, 72000}, {40000, -1, 36000}, {36000, -1, 0}, {0, -1, 0},
        {50000, 0, 50000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCmdIndentMore::GetNewLeftIndent(*ParaAtts([&](CParaAttsDelta& d) { d.Add(ParaInt::LeftIndent, c.indent); }),
                                                   c.direction),
                  c.expected)
            << c.indent << " " << c.direction;

    CRoot root;
    auto story = root.NewStory();
    story->SetText(CString(u"plain\nlisted"));
    Kernel::CPtr<CListAtts> lists(new CListAtts);
    const Kernel::CPtr<CListAtt> bullets(new CListAtt(ParaList::Bullet));
    // Levels 0 and 1 both get an attribute, so the listed paragraph still has one for its level
    // after being moved from 0 to 1.
    lists->SetAt(0, bullets.get());
    lists->SetAt(1, bullets.get());
    story->GetParagraph(1)->SetAtts(ParaAtts([&](CParaAttsDelta& d) { d.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(lists.get())); }));
    CSelection selection(&root);
    // The range runs over both paragraphs, so a single command meets a plain one and a listed one.
    selection.SetRange(story->begin(), story->GetLast());
    VCCmdStack stack(10);
    stack.Open(CString());
    stack.AddDo(&selection, Kernel::CPtr<VCCmd>(new CCmdIndentMore(1, 1)));
    stack.Close();
    EXPECT_EQ(story->GetParagraph(0)->GetAtts()->Get(ParaInt::LeftIndent), 36000);
    // A listed paragraph changes its level instead of its indent, so the indent has to stay at 0.
    EXPECT_EQ(story->GetParagraph(1)->GetAtts()->Get(ParaInt::LeftIndent), 0);
    EXPECT_EQ(story->GetParagraph(1)->GetAtts()->Get(ParaInt::ListLevel), 1);
    // One undo takes back both kinds of change, the plain paragraph's indent and the listed one's
    // level.
    stack.Undo();
    EXPECT_EQ(story->GetParagraph(0)->GetAtts()->Get(ParaInt::LeftIndent), 0);
    EXPECT_EQ(story->GetParagraph(1)->GetAtts()->Get(ParaInt::ListLevel), 0);
}
