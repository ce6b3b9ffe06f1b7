/*
 * Types text through AutoCorrectFixture and checks what the correction rules make of it. For a
 * typed character the fixture lets the corrector look first, inserts the character as a command,
 * then lets the corrector act, so a correction lies on top of the typing in the undo stack. The
 * table covers the rules row by row; the tests after it cover undo, Caps Lock, glyphs inside a
 * word, formatted entries and the end of a list. The options are global, so a test sets its
 * switches before it types.
 */
#include <set>

#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdIndentMore.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/text/CParagraph.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "text/autocorrect/ApplyAutoCorrect.h"
#include "text/autocorrect/AtCorrectReplacementText.h"
#include "text/autocorrect/ReplaceTextKeepingGlyphs.h"
#include "AutoCorrectFixture.h"

namespace {

enum Option : unsigned
{
    Replace = 1,
    Quotes = 2,
    CapsLock = 4,
    TwoCaps = 8,
    Days = 16,
    Sentence = 32,
    All = 63,
};

// A switch whose bit is absent is turned off, not left alone. Superscript ordinals and fractions
// are not touched here and stay off from the fixture's SetDefaults.
void SetOptions(unsigned on)
{
    AppAutoCorrectCfgOptions& options = GetAutoCorrectOptions();
    options.SetReplaceTextAsYouType(on & Replace);
    options.SetApplySmartQuotes(on & Quotes);
    options.SetCorrectCapsLock(on & CapsLock);
    options.SetCorrectTwoInitialCaps(on & TwoCaps);
    options.SetCapitaliseDayNames(on & Days);
    options.SetCapitaliseFirstLetterOfSentence(on & Sentence);
}

struct TypingRow
{
    const char* name;
    unsigned options;
    const char16_t* typed;
    const char16_t* expected;
    bool capsLock = false;
};

// In x(tm) the space ends the token, no entry matches the whole of it, and the part from the
// bracket on finds (tm), so x stays in front of the sign. In TEh the list gives the, and the two
// typed capitals turn that into THE. A trigger that belongs to the entry, as in (c), is replaced
// with it; otherwise it stays after the word.
const TypingRow kTypingRows[] = {
    {"ListEntryReplacesWord", Replace, u"teh ", u"the "},
    {"ReplacementTakesTheTypedFirstCapital", Replace, u"Teh ", u"The "},
    {"SecondCapitalMakesTheReplacementUpperCase", Replace, u"TEh ", u"THE "},
    {"LookupIgnoresCase", Replace, u"TEH ", u"THE "},
    {"DelimiterTriggerIsPartOfTheToken", Replace, u"(c)", u"\u00A9"},
    {"SuffixFromTheSecondSubToken", Replace, u"x(tm) ", u"x\u2122 "},
    {"WordLeftOfTheTriggerIsTried", Replace, u"(teh ", u"(the "},
    {"DelimiterTriggerKeepsItsPlace", Replace, u"teh,", u"the,"},
    {"WordBeforeADelimiterTrigger", Replace, u"(teh) ", u"(the) "},
    {"TabTriggers", Replace, u"teh\t", u"the\t"},
    {"LineBreakTriggers", Replace, u"teh\v", u"the\v"},
    {"NoTriggerNoReplacement", Replace, u"teh", u"teh"},
    {"EnterEndsTheTokenBeforeTheParagraphEnd", Replace, u"teh\r", u"the\n"},
    {"LowerCaseDayName", Days, u"monday ", u"Monday "},
    {"DayNameOfAnotherLanguage", Days, u"dienstag ", u"Dienstag "},
    {"AllCapitalDayNameStays", Days, u"MONDAY ", u"MONDAY "},
    {"MixedCaseDayNameStays", Days, u"MonDay ", u"MonDay "},
    {"TwoInitialCapitals", TwoCaps, u"THe ", u"The "},
    {"AllCapitalsStay", TwoCaps, u"THE ", u"THE "},
    {"TwoLetterCapitalsStay", TwoCaps, u"TH ", u"TH "},
    {"CapsLockWordWithCapsLockOn", CapsLock, u"hELLO ", u"Hello ", true},
    {"CapsLockWordWithCapsLockOff", CapsLock, u"hELLO ", u"hELLO ", false},
    {"SentenceAfterFullStopAndSpace", Sentence, u"end. the ", u"End. The "},
    {"FullStopWithoutSpaceIsNoSentenceEnd", Sentence, u"end.the ", u"End.the "},
    {"SentenceAfterQuestionMark", Sentence, u"so?  yes ", u"So?  Yes "},
    {"WordAfterOnlySeparatorsStartsASentence", Sentence, u"  'go ", u"  'Go "},
    {"WebAddressWordIsNotCapitalised", Sentence, u"http:", u"http:"},
    {"MidSentenceWordStays", Sentence, u"Big dog ", u"Big dog "},
    {"QuoteAtParagraphStartOpens", Quotes, u"\"", u"\u201C"},
    {"QuoteAfterLetterCloses", Quotes, u"\"a\"", u"\u201Ca\u201D"},
    {"QuoteAfterSpaceOpens", Quotes, u"a \"", u"a \u201C"},
    {"QuoteAfterLineBreakOpens", Quotes, u"a\v'", u"a\v\u2018"},
    {"QuoteAfterPreOpeningCharacterOpens", Quotes, u"('x') [\"", u"(\u2018x\u2019) [\u201C"},
    {"ApostropheInAWordCloses", Quotes, u"it's", u"it\u2019s"},
    {"EveryRuleOffChangesNothing", 0, u"teh monday THe \"x\" end. the ", u"teh monday THe \"x\" end. the "},
};

// The parameter interface is added beside the fixture, so the table and the TEST_F cases below
// share one setup.
class AutoCorrectTypingTest : public AutoCorrectFixture, public ::testing::WithParamInterface<TypingRow>
{
};

} // namespace

TEST_P(AutoCorrectTypingTest, TypedTextIsCorrected)
{
    const TypingRow& row = GetParam();
    SetOptions(row.options);
    AppAutoCorrectCfgOptions& options = GetAutoCorrectOptions();
    // The list is filled even for rows without Replace; the last row types teh with the switch off
    // and must keep it.
    options.Add(CString(u"teh"), AtCorrectReplacementText(CString(u"the")));
    options.Add(CString(u"(c)"), AtCorrectReplacementText(CString(u"\u00A9")));
    options.Add(CString(u"(tm)"), AtCorrectReplacementText(CString(u"\u2122")));
    capsLock.on = row.capsLock;
    Type(row.typed);
    EXPECT_EQ(Text(), CString(row.expected)) << Text().ToUtf8().constData();
}

INSTANTIATE_TEST_SUITE_P(Rows, AutoCorrectTypingTest, ::testing::ValuesIn(kTypingRows),
                         [](const ::testing::TestParamInfo<TypingRow>& info) { return std::string(info.param.name); });

TEST_F(AutoCorrectFixture, OneUndoTakesTheCorrectionBackAndLeavesTheTyping)
{
    SetOptions(Replace);
    GetAutoCorrectOptions().Add(CString(u"teh"), AtCorrectReplacementText(CString(u"the")));
    Type(u"teh ");
    ASSERT_EQ(Text(), CString(u"the "));
    EXPECT_EQ(LastStep(), CString(u"Auto Correct Replace teh"));
    EXPECT_EQ(Caret(), 4);
    // The correction is a step of its own on top of the typing. The first Undo gives back teh with
    // its space; the second empties the story, so the four typed characters count as one step.
    Undo();
    EXPECT_EQ(Text(), CString(u"teh "));
    Undo();
    EXPECT_EQ(Text(), CString());
}

TEST_F(AutoCorrectFixture, EachRuleNamesItsUndoStep)
{
    const struct
    {
        unsigned options;
        const char16_t* typed;
        const char16_t* description;
    } rows[] = {
        {Quotes, u"\"", u"Auto Format"},
        {Days, u"monday ", u"Auto Format"},
        {TwoCaps, u"THe ", u"Auto Correct"},
        {Sentence, u"so ", u"Auto Correct"},
    };
    for (const auto& row : rows) {
        // Clears what the row before left, so that the word starts a paragraph and has nothing in
        // front of it.
        Story()->SetText(CString());
        document.Caret(Story(), 0);
        SetOptions(row.options);
        Type(row.typed);
        EXPECT_EQ(LastStep(), CString(row.description)) << CString(row.typed).ToQString().toStdString();
    }
}

TEST_F(AutoCorrectFixture, CapsLockIsSwitchedOffWithTheCorrection)
{
    SetOptions(CapsLock);
    capsLock.on = true;
    Type(u"hELLO ");
    EXPECT_EQ(Text(), CString(u"Hello "));
    EXPECT_FALSE(capsLock.on);
    EXPECT_EQ(capsLock.toggles, 1);
}

TEST_F(AutoCorrectFixture, TwoSpacesFormNoToken)
{
    SetOptions(0);
    // Typed with the rules off, so that teh stands uncorrected. The second space then finds an
    // empty token, and the corrector must not reach back over the first space to the word.
    Type(u"teh ");
    SetOptions(Replace);
    GetAutoCorrectOptions().Add(CString(u"teh"), AtCorrectReplacementText(CString(u"the")));
    Type(u" ");
    EXPECT_EQ(Text(), CString(u"teh  "));
}

TEST_F(AutoCorrectFixture, OptionsAreReadAtEveryCharacter)
{
    SetOptions(Days);
    Type(u"monday ");
    // The same corrector goes on working, so it may not keep the options it saw at the first word.
    SetOptions(0);
    Type(u"sunday ");
    EXPECT_EQ(Text(), CString(u"Monday sunday "));
}

TEST_F(AutoCorrectFixture, AMarkInsideAReplacedWordStaysInPlace)
{
    // An index mark neither ends a token nor is replaced with it.
    SetOptions(Replace);
    GetAutoCorrectOptions().Add(CString(u"ab"), AtCorrectReplacementText(CString(u"xyz")));
    Type(u"a");
    {
        CmdTransaction transaction(&Doc(), CString());
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertGlyphs(
                              Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphIndex), false)),
                          &Selection());
    }
    Type(u"b ");
    // The story holds x, y, mark, z, space and the paragraph end. Filling goes from the right: z
    // replaces b, y replaces a, and the x left over goes in at the start, so the mark keeps its
    // place before the last letter.
    ASSERT_EQ(Story()->size(), 6);
    EXPECT_TRUE(dynamic_cast<const Story::CGlyphIndex*>(Story()->GetState(2).GetGlyph()));
    CString chars;
    for (int offset : {0, 1, 3, 4})
        chars += Story()->GetState(offset).GetGlyph()->GetText();
    EXPECT_EQ(chars, CString(u"xyz "));
}

TEST_F(AutoCorrectFixture, AFieldEndsTheTypedToken)
{
    SetOptions(Replace);
    GetAutoCorrectOptions().Add(CString(u"b"), AtCorrectReplacementText(CString(u"B")));
    Type(u"a");
    {
        CmdTransaction transaction(&Doc(), CString());
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertGlyphs(
                              Kernel::CPtr<const Story::CGlyph>(new GlyphFieldPageNumber), false)),
                          &Selection());
    }
    Type(u"b ");
    // The field stands as U+FFFC in the text. It cuts the token, so b alone is looked up and
    // becomes B while a stays.
    EXPECT_EQ(Text(), CString(u"a\uFFFCB "));
    EXPECT_TRUE(dynamic_cast<const GlyphFieldPageNumber*>(Story()->GetState(1).GetGlyph()));
}

TEST_F(AutoCorrectFixture, RunsAreFilledFromTheRight)
{
    const struct
    {
        const char16_t* before;
        int start, end;
        const char16_t* text;
        const char16_t* after;
    } rows[] = {
        // One run of one glyph takes all five characters.
        {u"q", 0, 1, u"abcde", u"abcde"},
        // Three runs and one character: the two left runs become empty.
        {u"a\tb\tc", 0, 5, u"z", u"\t\tz"},
        // Surplus text goes in at the start.
        {u"a\tb", 0, 3, u"wxyz", u"wxy\tz"},
    };
    for (const auto& row : rows) {
        Story()->SetText(CString(row.before));
        document.Caret(Story(), 0);
        CmdTransaction transaction(&Doc(), CString());
        // Tabs split the range into runs and are kept. In a, tab, b with wxyz, z takes the place
        // of b and y that of a, then wx is put in front: wxy, tab, z.
        ReplaceTextKeepingGlyphs(row.start, row.end, CString(row.text), Selection(), transaction);
        EXPECT_EQ(Text(), CString(row.after)) << CString(row.before).ToQString().toStdString();
    }
}

TEST_F(AutoCorrectFixture, FormattedReplacementKeepsItsFormatAndMovesTheCaretUnlessLineFeed)
{
    // A bold "Tessary" becomes the entry of "tsy".
    Story()->SetText(CString(u"Tessary"));
    Kernel::CPtr<Story::CGlyphAttsDelta> bold(new Story::CGlyphAttsDelta);
    bold->Add(Story::GlyphBool::Bold, true);
    Story()->ApplyDelta(*bold);
    Selection().SetRange(Story()->ToLogPos(0), Story()->ToLogPos(7));
    // The entry is taken from the selection before the story is cleared for the rounds below, so
    // it has to hold the bold text itself.
    AtCorrectReplacementText entry(Selection());
    ASSERT_TRUE(entry.IsFormatted());
    EXPECT_EQ(entry.GetText(), CString(u"Tessary"));
    SetOptions(Replace);
    GetAutoCorrectOptions().Add(CString(u"tsy"), entry);

    for (const char16_t* trigger : {u" ", u"\v"}) {
        Story()->SetText(CString());
        document.Caret(Story(), 0);
        Type(u"tsy");
        Type(trigger);
        EXPECT_EQ(Text(), CString(u"Tessary") + CString(trigger)) << Text().ToUtf8().constData();
        EXPECT_TRUE(Story()->GetState(3).GetAtts()->Get(Story::GlyphBool::Bold));
        // The command leaves the caret after the import; with any trigger but
        // a line feed it moves on past the trigger.
        EXPECT_EQ(Caret(), trigger[0] == u'\v' ? 7 : 8);
    }
}

TEST_F(AutoCorrectFixture, FormattedBytesNoFormReadsReplaceWithNothing)
{
    SetOptions(Replace);
    AtCorrectReplacementText entry;
    // A formatted entry made by hand around bytes that are no story. The word still matches and is
    // taken out, nothing comes in its place, and the spaces on both sides remain.
    entry.SetTextType(AtCorrectReplacementText::FormattedText);
    entry.GetFormattedText().SetBuffer(QByteArray("not a story"));
    GetAutoCorrectOptions().Add(CString(u"zz"), entry);
    Type(u"a zz ");
    EXPECT_EQ(Text(), CString(u"a  "));
}

TEST_F(AutoCorrectFixture, EnterOnAnEmptyBulletedParagraphEndsTheList)
{
    Type(u"one");
    Kernel::CPtr<Story::CParaAttsDelta> bullet(new Story::CParaAttsDelta);
    Story::CListAtt list(Story::ParaList::Bullet);
    bullet->Add(&list, 1);
    bullet->Add(Story::ParaInt::ListLevel, 1);
    // Two steps of indent, so that the loss of one at the end of the list can be told from a reset
    // to zero.
    bullet->Add(Story::ParaInt::LeftIndent, 2 * Story::CCmdIndentMore::kStep);
    bullet->Add(Story::ParaInt::FirstIndent, -1000);
    {
        CmdTransaction transaction(&Doc(), CString());
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyParaDelta(bullet.get())), &Selection());
    }
    // Enter on a paragraph with text keeps the list; on the empty one it ends.
    Type(u"\r");
    ASSERT_EQ(Story()->GetParagraphCount(), 2);
    // The paragraph is empty now, so this Enter ends the list in it; a new paragraph is inserted
    // all the same, which makes three.
    Type(u"\r");
    ASSERT_EQ(Story()->GetParagraphCount(), 3);
    const Story::CParaAtts* first = Story()->GetParagraph(0)->GetAtts();
    const Story::CParaAtts* ended = Story()->GetParagraph(1)->GetAtts();
    const auto* lists = dynamic_cast<const Story::CListAtts*>(first->Get(Story::ParaAtt::List));
    ASSERT_TRUE(lists && lists->GetAt(1));
    EXPECT_EQ(lists->GetAt(1)->GetType(), Story::ParaList::Bullet);
    const auto* endedLists = dynamic_cast<const Story::CListAtts*>(ended->Get(Story::ParaAtt::List));
    // No list attribute, no entry at level 0 and an entry of type None all count as having no
    // list.
    EXPECT_TRUE(!endedLists || !endedLists->GetAt(0) || endedLists->GetAt(0)->GetType() == Story::ParaList::None);
    EXPECT_EQ(ended->Get(Story::ParaInt::ListLevel), 0);
    EXPECT_EQ(ended->Get(Story::ParaInt::LeftIndent), Story::CCmdIndentMore::kStep);
    EXPECT_EQ(ended->Get(Story::ParaInt::FirstIndent), 0);
}

TEST(AutoCorrectCase, MatchCaseTable)
{
    // The first typed letter sets the case of the first letter, and a capital second one raises
    // the whole word, so TEh gives THE. A small first letter also lowers The to the. One typed
    // letter has no second to look at, and an empty replacement stays empty.
    const struct
    {
        const char16_t* replacement;
        const char16_t* typed;
        const char16_t* expected;
    } rows[] = {
        {u"the", u"teh", u"the"},
        {u"the", u"Teh", u"The"},
        {u"the", u"TEh", u"THE"},
        {u"The", u"teh", u"the"},
        {u"the", u"t", u"the"},
        {u"", u"Teh", u""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ApplyAutoCorrect::MatchCase(CString(row.replacement), CString(row.typed)), CString(row.expected))
            << CString(row.typed).ToQString().toStdString();
}

TEST(AutoCorrectDelimiters, TheStoredSetAndTheCurlyQuotes)
{
    // The loop over a string literal also meets its closing null, which the test for c skips. 0x91
    // to 0x94 are the curly quotes as Windows-1252 codes, accepted beside the Unicode ones.
    for (char32_t c : U"!\"£$%^&*()-=_+{}[]:@~;'#\\|,./<>?`¬\u2018\u2019\u201C\u201D\x91\x92\x93\x94")
        if (c) {
            EXPECT_TRUE(AutoCorrector::IsDelimiter(c)) << int(c);
        }
    // Space and tab trigger a correction in the rows above and yet are no delimiters, so the
    // corrector has to treat them separately.
    for (char32_t c : U"a Z0 \t\u00E9\u20AC")
        if (c) {
            EXPECT_FALSE(AutoCorrector::IsDelimiter(c)) << int(c);
        }
}
