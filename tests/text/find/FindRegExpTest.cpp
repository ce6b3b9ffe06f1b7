/*
 * Tests how Find patterns and plain Find texts are compiled and matched, and how codes in a
 * Replace text turn into glyphs. The matching cases form a table: each row builds a small story,
 * sets the text and options on a FindReplaceTool, collects the matches as one string and compares
 * that with the expected one. The remaining tests call the compiler and the parser directly, to
 * pin the message id for each kind of syntax error and the glyph that each code gives.
 */
#include <gtest/gtest.h>

#include "model/text/fields/GlyphFieldDateTime.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "text/find/FindRegExp.h"
#include "text/find/FindReplaceTool.h"

namespace {

// The glyphs of the range as text: a paragraph end as '|', any glyph that
// is no character as '{}'.
std::u16string TextOf(Story::CStory& story, const FindRange& range)
{
    std::u16string text;
    for (int i = range.begin; i < range.end; ++i) {
        const Story::CGlyph* glyph = story.GetState(i).GetGlyph();
        if (glyph->IsEop())
            text += u'|';
        else if (glyph->IsChar())
            text += char16_t(glyph->Get());
        else
            text += u"{}";
    }
    return text;
}

// Every match a run of Find Next would show, each search starting one
// glyph after the last match's start; joined by spaces.
std::u16string FindAll(FindReplaceTool& tool, Story::CStory& story)
{
    std::u16string found;
    FindRange match;
    // The search sits in the loop condition, so match is filled before the step reads it. Stepping
    // from the begin of a match and not its end lets overlaps show: "aa" in "aaaa" is found at 0,
    // 1 and 2, and the search from 3 has too few glyphs left.
    for (int at = 0; at < story.size() && tool.SearchRange(FindReplaceTool::AllStories, false,
                                                           FindRange{&story, at, story.size()}, match);
         at = match.begin + 1) {
        if (!found.empty())
            found += u' ';
        found += TextOf(story, match);
    }
    return found;
}

// A story of the text, "\n" a paragraph end and "@" a date field.
Kernel::CPtr<Story::CStory> MakeStory(const char16_t* text)
{
    // Only the first "@" becomes a field; a later one would stay a plain character.
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    std::u16string plain(text);
    const size_t field = plain.find(u'@');
    story->SetText(CString(plain.c_str()));
    if (field != std::u16string::npos) {
        Story::CStory& s = *story;
        // The placeholder is swapped for the field glyph at the same offset, so the text around it
        // keeps its positions. The field borrows the attributes of the story's first glyph, read
        // after the deletion.
        s.Delete(int(field), 1);
        s.Insert(int(field), {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new GlyphFieldDateTime(101)),
                                                    s.GetState(0).GetAttsPtr())});
    }
    return story;
}

// One search: name labels the test case, regularExpression chooses between pattern and plain text,
// and expected is what FindAll returns, with an empty string for no match.
struct MatchRow
{
    const char* name;
    const char16_t* pattern;
    bool regularExpression;
    const char16_t* text;
    bool matchCase;
    bool wholeWord;
    const char16_t* expected;
};

class FindMatchTest : public ::testing::TestWithParam<MatchRow>
{
};

} // namespace

TEST_P(FindMatchTest, FindsWhatThePatternDescribes)
{
    const MatchRow& row = GetParam();
    Kernel::CPtr<Story::CStory> story = MakeStory(row.text);
    FindReplaceTool tool;
    // A text that does not compile ends the case here, so an empty result further down means that
    // nothing matched and not that the pattern was refused.
    ASSERT_TRUE(tool.SetFindText(CString(row.pattern), row.regularExpression));
    tool.SetMatchCase(row.matchCase);
    tool.SetWholeWord(row.wholeWord);
    EXPECT_EQ(FindAll(tool, *story), std::u16string(row.expected));
}

// Some rows need the helpers in mind. "a*" on "baaa" gives "aaa aa a" because each search begins
// one glyph later, and b gives no empty match. "^$" alone describes a place, so its match takes
// the glyph that follows: a and c in "ab\ncd". A tab shows as "{}" since its glyph is no
// character. The last argument makes the row name part of the test name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, FindMatchTest,
    ::testing::Values(
        // Patterns.
        MatchRow{"StarNeverMatchesEmpty", u"a*", true, u"baaa", false, false, u"aaa aa a"},
        MatchRow{"StarOptional", u"colou*r", true, u"color colour", false, false, u"color colour"},
        MatchRow{"PlusOneOrMore", u"ab+c", true, u"abc abbc ac", false, false, u"abc abbc"},
        MatchRow{"SetIgnoresCase", u"[a-c]", true, u"xBy", false, false, u"B"},
        MatchRow{"SetKeepsCase", u"[a-c]", true, u"xBy", true, false, u""},
        MatchRow{"NegatedDigits", u"[!0-9]", true, u"1x2", false, false, u"x"},
        MatchRow{"EscapedHyphenInSet", u"[a\\-z]", true, u"b-az", false, false, u"- a z"},
        MatchRow{"TwoDigitCodes", u"^#^#", true, u"x42y", false, false, u"42"},
        MatchRow{"Punctuation", u"^p", true, u"a,b!", false, false, u", !"},
        MatchRow{"WhiteSpaceRun", u"x^wy", true, u"x   y", false, false, u"x   y"},
        MatchRow{"ApostropheFindsTypographic", u"'", true, u"don\u2019t", false, false, u"\u2019"},
        MatchRow{"QuoteFindsBothTypographic", u"\"", true, u"\u201Cx\u201D", false, false, u"\u201C \u201D"},
        MatchRow{"PlainPatternCrossesField", u"abc", true, u"ab@c", false, false, u"ab{}c"},
        MatchRow{"DateFieldCode", u"^Fdc", true, u"ab@c", false, false, u"{}c"},
        MatchRow{"ParagraphStart", u"^$word", true, u"word word\nword", false, false, u"word word"},
        MatchRow{"ParagraphEndTakesMark", u"word^.", true, u"a word\nb", false, false, u"word|"},
        MatchRow{"WholeWordPattern", u"cat", true, u"concatenate cat,", false, true, u"cat"},
        // A pattern ending on a place between glyphs ends there.
        MatchRow{"EndOfWordEndsAtWord", u"cat^>", true, u"cat, dog", false, false, u"cat"},
        MatchRow{"StartOfWord", u"^<dog", true, u"hotdog dog", false, false, u"dog"},
        MatchRow{"LonePositionIsNeverEmpty", u"^$", true, u"ab\ncd", false, false, u"a c"},
        MatchRow{"UnicodeCode", u"^U+00e9", true, u"caf\u00E9", false, false, u"\u00E9"},
        MatchRow{"CaretCaret", u"^^", true, u"a^b", false, false, u"^"},
        // Plain text.
        MatchRow{"PlainIgnoresCase", u"teh", false, u"Teh TEH teh", false, false, u"Teh TEH teh"},
        MatchRow{"PlainMatchesCase", u"teh", false, u"Teh TEH teh", true, false, u"teh"},
        MatchRow{"PlainQuote", u"\"", false, u"\u201Cx\u201D\"", false, false, u"\u201C \u201D \""},
        MatchRow{"PlainWholeWord", u"cat", false, u"concatenate cat,", false, true, u"cat"},
        MatchRow{"PlainAtParagraphEnd", u"cat", false, u"a cat\nb", false, false, u"cat"},
        MatchRow{"PlainNeverCrossesParagraphs", u"a b", false, u"a\nb", false, false, u""},
        MatchRow{"InsertCodeIsLettersInFind", u"^Bp", false, u"aBpb", false, false, u"Bp"},
        MatchRow{"PlainSoftHyphenIsPassedOver", u"concat", false, u"con\u00ADcat", false, false, u"con\u00ADcat"},
        MatchRow{"PlainTabCode", u"a^tb", false, u"a\tb", false, false, u"a{}b"},
        MatchRow{"OverlappingMatches", u"aa", false, u"aaaa", false, false, u"aa aa aa"}),
    [](const ::testing::TestParamInfo<MatchRow>& info) { return std::string(info.param.name); });

TEST(FindRegExpTest, SyntaxErrorsNameTheirMessage)
{
    struct Row
    {
        const char16_t* pattern;
        UINT stringId;
    };
    // Ids go by kind of mistake, not by position. A set that never closes is 2515 whether it stops
    // after "[", "[ab" or "[a-", while "[a-]" does close but lacks the end of its range and is
    // 2519. A missing letter after ^B or ^F reports the same id as an unknown one. "^U+12" has too
    // few digits, "^U+00Z9" a bad digit and "^U00e9" no plus, and all three give 2520.
    const Row rows[] = {
        {u"a[]", 2512},    {u"[a-", 2515},    {u"[a-]", 2519},   {u"[", 2515},      {u"[ab", 2515},
        {u"\\", 2516},     {u"[\\", 2516},    {u"[a-\\", 2516},  {u"*a", 2517},     {u"a**", 2517},
        {u"a+*", 2517},    {u"^", 2518},      {u"^U+00Z9", 2520}, {u"^U+12", 2520}, {u"^U00e9", 2520},
        {u"^Bx", 2511},    {u"^B", 2511},     {u"^Fz", 2513},    {u"^F", 2513},     {u"^Mq", 2514},
    };
    for (const Row& row : rows) {
        FindRegExp pattern;
        // A fresh pattern and error for each row keep an id left by the row before from passing as
        // this row's result.
        FindRegExp::Error error;
        EXPECT_FALSE(pattern.Compile(CString(row.pattern), &error)) << CString(row.pattern).ToUtf8().constData();
        EXPECT_EQ(error.stringId, row.stringId) << CString(row.pattern).ToUtf8().constData();
    }
    FindRegExp empty;
    // An empty text is no syntax error, and the error argument may be left out.
    EXPECT_TRUE(empty.Compile(CString()));
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(FindRegExpTest, MessagesCarryTheWholePatternAndTheRepeatCharacter)
{
    FindRegExp pattern;
    FindRegExp::Error error;
    ASSERT_FALSE(pattern.Compile(CString(u"ab+*"), &error));
    // The message quotes the pattern as typed, including the part before the mistake, and names
    // the second repeat character, since that is the one with nothing to repeat.
    EXPECT_EQ(error.text, CString(u"The regular expression ab+* is invalid :\r\n"
                                  u"The repeat character * must be preceded by another character"));
    // What came before the error stays compiled.
    EXPECT_EQ(pattern.GetElements().size(), 3u);
}

TEST(FindRegExpTest, ReplaceTextCodesInsertWhatTheyName)
{
    FindReplaceTool tool;
    Story::CGlyphString glyphs;
    // The final argument is true for a Replace text. Codes are read from left to right, so
    // "^^^U+00E9" splits into "^^", a literal caret, and "^U+00E9", a single letter.
    ASSERT_TRUE(tool.ParseSearchText(CString(u"^Bp^^^U+00E9^h^N^.^t"), glyphs, true));
    // Seven codes give seven glyphs; the count is asserted first because the lines below index
    // into the string.
    ASSERT_EQ(glyphs.GetCount(), 7);
    EXPECT_EQ(glyphs.Get(0).GetBreakType(), int(Story::Break::Page));
    EXPECT_EQ(glyphs.Get(1).Get(), U'^');
    EXPECT_EQ(glyphs.Get(2).Get(), U'\u00E9');
    EXPECT_EQ(glyphs.Get(3).Get(), U'\u00AD');
    EXPECT_EQ(FindRegExp::GlyphKindOf(glyphs.Get(4)), 9);
    EXPECT_TRUE(glyphs.Get(5).IsEop());
    EXPECT_EQ(glyphs.Get(6).GetText(), CString(u"\t"));
    // In the Find text the insert codes are their letters.
    ASSERT_TRUE(tool.ParseSearchText(CString(u"^Bp^N"), glyphs, false));
    // Three glyphs, B, p and N, and not ten: parsing replaces what the string held from the call
    // before.
    ASSERT_EQ(glyphs.GetCount(), 3);
    EXPECT_EQ(glyphs.Get(0).Get(), U'B');
    EXPECT_EQ(glyphs.Get(2).Get(), U'N');
    // A bad hexadecimal digit makes the whole parse fail, although the x before it is valid.
    EXPECT_FALSE(tool.ParseSearchText(CString(u"x^U+00Z9"), glyphs, true));
}
