#include <gtest/gtest.h>

#include "platform/story/layout/BidiParagraph.h"
#include "platform/story/layout/GraphemeBoundaryFinder.h"
#include "platform/story/layout/LineBreakFinder.h"
#include "platform/story/layout/ScriptRunFinder.h"
#include "platform/story/layout/WordBoundaryFinder.h"

using namespace Story;

namespace {

// The text cut at its break opportunities, "|" between the parts of the line, "!" for
// a mandatory break.
std::string CutAtBreaks(QStringView text, const std::vector<LineBreakOpportunity>& breaks)
{
    QString out;
    int from = 0;
    for (const LineBreakOpportunity& b : breaks)
    {
        out += text.mid(from, b.position - from);
        out += b.mandatory ? QStringLiteral("!") : QStringLiteral("|");
        from = b.position;
    }
    out += text.mid(from);
    return out.toStdString();
}

} // namespace

TEST(TextAnalysisTest, LineBreakOpportunitiesFollowTheUnicodeRules)
{
    struct Case
    {
        const char16_t* text;
        const char* cut;
    };
    const Case cases[] = {
        // Spaces stay at the end of the line they end.
        {u"the quick  brown", "the |quick  |brown"},
        // No break before closing punctuation or after opening punctuation.
        {u"word, (another) end.", "word, |(another) |end."},
        {u"\u00ABquoted\u00BB text", "\u00ABquoted\u00BB |text"},
        // After a hyphen, never before a number after it.
        {u"well-known -5 value", "well-|known |-5 |value"},
        // A soft hyphen lets the word break after it.
        {u"hyphen\u00ADation", "hyphen\u00AD|ation"},
        // No break inside a number with its separators.
        {u"cost 1,234.56 euro", "cost |1,234.56 |euro"},
        // A web address breaks only after its slashes and before its
        // parts, never inside a name.
        {u"see http://example.com/a/b now", "see |http://|example.com/|a/|b |now"},
        // Each ideograph may end a line, but not before the full stop.
        {u"\u65E5\u672C\u8A9E\u3002\u6587", "\u65E5|\u672C|\u8A9E\u3002|\u6587"},
        // Line separators and new lines must end the line.
        {u"one\u2028two\nthree", "one\u2028!two\n!three"},
        // No break inside the no-break space, and none at all in one word.
        {u"10\u00A0km", "10\u00A0km"},
        {u"word", "word"},
        {u"", ""},
    };
    const LineBreakFinder finder;
    for (const Case& c : cases)
    {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(CutAtBreaks(text, finder.Find(text)), QString::fromUtf8(c.cut).toStdString());
    }
}

TEST(TextAnalysisTest, WordSegmentsTellWordsFromTheRest)
{
    const WordBoundaryFinder finder;
    const QString text = QStringLiteral("Don't stop, 42 times!");
    const std::vector<TextSegment> expected = {
        {0, 5, true},   {5, 6, false},   {6, 10, true},   {10, 11, false}, {11, 12, false},
        {12, 14, true}, {14, 15, false}, {15, 20, true},  {20, 21, false},
    };
    EXPECT_EQ(finder.Segments(text), expected);
    EXPECT_EQ(finder.SegmentAt(text, 2), (TextSegment{0, 5, true}));
    EXPECT_EQ(finder.SegmentAt(text, 5), (TextSegment{5, 6, false}));
    // At or past the end: the last segment.
    EXPECT_EQ(finder.SegmentAt(text, 21), (TextSegment{20, 21, false}));
    EXPECT_EQ(finder.SegmentAt(text, 500), (TextSegment{20, 21, false}));
    EXPECT_EQ(finder.SegmentAt(u"", 0), TextSegment());
}

TEST(TextAnalysisTest, GraphemesKeepMarksAndSurrogatePairsWhole)
{
    const GraphemeBoundaryFinder finder;
    // e + combining acute, a surrogate pair, a flag (two regional
    // indicators, four code units), CR LF.
    const QString text = QString::fromUtf16(u"e\u0301\U0001D11E\U0001F1E9\U0001F1EAx\r\n");
    EXPECT_EQ(finder.Boundaries(text), (std::vector<int>{0, 2, 4, 8, 9, 11}));
    EXPECT_EQ(finder.Next(text, 0), 2);
    EXPECT_EQ(finder.Next(text, 5), 8);
    EXPECT_EQ(finder.Next(text, 11), 11);
    EXPECT_EQ(finder.Previous(text, 8), 4);
    EXPECT_EQ(finder.Previous(text, 6), 4);
    EXPECT_EQ(finder.Previous(text, 0), 0);
    EXPECT_TRUE(finder.IsBoundary(text, 4));
    EXPECT_FALSE(finder.IsBoundary(text, 1));
    EXPECT_FALSE(finder.IsBoundary(text, 10));
}

TEST(TextAnalysisTest, AHebrewRunInALatinParagraphIsReversedOnTheScreen)
{
    // "abc " then shalom (four letters) then " def".
    const QString text = QString::fromUtf16(u"abc \u05E9\u05DC\u05D5\u05DD def");
    const BidiParagraph para(text, BidiParagraph::Base::Auto);
    EXPECT_EQ(para.GetBaseLevel(), 0);
    EXPECT_FALSE(para.IsPlainLeftToRight());
    const std::vector<std::uint8_t> levels = para.GetLevels();
    EXPECT_EQ(levels, (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));

    EXPECT_EQ(para.VisualRuns(0, int(text.size())),
              (std::vector<BidiRun>{{0, 4, 0}, {4, 8, 1}, {8, 12, 0}}));
    EXPECT_EQ(BidiParagraph::VisualOrder(levels), (std::vector<int>{0, 1, 2, 3, 7, 6, 5, 4, 8, 9, 10, 11}));
    EXPECT_EQ(para.VisualRuns(4, 8)[0].GetDirection(), TextDirection::RightToLeft);

    // A right-to-left paragraph puts the Latin word on the left of the line,
    // the Hebrew first word on the right.
    const QString hebrewFirst = QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD abc");
    const BidiParagraph rtl(hebrewFirst, BidiParagraph::Base::Auto);
    EXPECT_EQ(rtl.GetBaseLevel(), 1);
    EXPECT_EQ(rtl.VisualRuns(0, int(hebrewFirst.size())), (std::vector<BidiRun>{{5, 8, 2}, {0, 5, 1}}));
    // Forced left to right, the same text starts with the Hebrew word.
    const BidiParagraph forced(hebrewFirst, BidiParagraph::Base::LeftToRight);
    EXPECT_EQ(forced.VisualRuns(0, int(hebrewFirst.size())), (std::vector<BidiRun>{{0, 4, 1}, {4, 8, 0}}));
    // A line's trailing spaces take the paragraph's level.
    EXPECT_EQ(para.VisualRuns(4, 9), (std::vector<BidiRun>{{4, 8, 1}, {8, 9, 0}}));
    // Ranges outside the text are cut to it.
    EXPECT_EQ(para.VisualRuns(-5, 2), (std::vector<BidiRun>{{0, 2, 0}}));
    EXPECT_TRUE(para.VisualRuns(20, 30).empty());
    EXPECT_TRUE(BidiParagraph(u"", BidiParagraph::Base::Auto).GetLevels().empty());
}

TEST(TextAnalysisTest, ScriptRunsAbsorbCommonCharactersAndBrackets)
{
    struct Case
    {
        const char16_t* text;
        std::vector<ScriptRun> runs;
    };
    const Case cases[] = {
        {u"Hello, world", {{0, 12, "Latn"}}},
        // Leading punctuation takes the first script; spaces stay with the
        // run before them.
        {u"\"abc \u05D0\u05D1 def", {{0, 5, "Latn"}, {5, 8, "Hebr"}, {8, 11, "Latn"}}},
        // The closing bracket goes with its opening one.
        {u"ab (\u05D0\u05D1) c", {{0, 4, "Latn"}, {4, 6, "Hebr"}, {6, 9, "Latn"}}},
        // A combining mark stays with its letter.
        {u"\u0430\u0301b", {{0, 2, "Cyrl"}, {2, 3, "Latn"}}},
        {u"\u65E5\u672C abc", {{0, 3, "Hani"}, {3, 6, "Latn"}}},
        {u"12 34", {{0, 5, "Zyyy"}}},
        {u"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptRunFinder::Find(QString::fromUtf16(c.text)), c.runs) << QString::fromUtf16(c.text).toStdString();
}
