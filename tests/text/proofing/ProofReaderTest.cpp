/*
 * Tests the proof reader's rules and options, its sentence splitting and its handling of language
 * sessions. The fixture points the process-wide registry at an empty user file in a temporary
 * directory with the installation's file behind it, so defaults and saved values can be checked
 * without touching a real user's settings. Rules and options are changed, saved and then read
 * again through fresh objects. The sentence and session tests build small stories under a root and
 * pass positions or paragraphs to the code under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QDir>

#include "document/text/LanguageList.h"
#include "document/text/ProofReaderError.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/MfcTestSupport.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "text/proofing/ProofReader.h"
#include "text/proofing/ProofReaderOptions.h"
#include "text/proofing/ProofReaderRules.h"

namespace {

// A user registry of the test's own behind the shipped installation's.
class ProofReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* data = std::getenv("TESSARY_TEST_DATA");
        // The installation's file is found relative to TESSARY_TEST_DATA, or relative to the
        // working directory if that variable is unset.
        VCAppRegistry::Instance()->SetFiles(
            m_dir.File(QStringLiteral("user.txt")),
            QDir(QString::fromLocal8Bit(data ? data : ".")).filePath(QStringLiteral("../../resources/registry.txt")));
    }
    void TearDown() override
    {
        // The registry is a singleton that outlives the test, so the default files are put back.
        // This runs before m_dir is destroyed, while the temporary file's directory still exists.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // Index 0 is the user's registry, the one that saving writes to.
    VCRegistry& User() { return *VCAppRegistry::Instance()->GetRegistry(0); }
    CString RulesKey() { return ProofReaderRules().GetDefaultKey(); }

    TempDir m_dir;
};

// "on at Formal, Standard, Informal" as three digits.
std::string Levels(const ProofReaderRule& rule)
{
    // The casts are needed because '0' plus a flag is an int, which braces won't narrow to char. A
    // rule that is on at levels 0 and 1 gives "110".
    return {char('0' + rule.IsOn(0)), char('0' + rule.IsOn(1)), char('0' + rule.IsOn(2))};
}

// The reference points into the given rules, so it must not outlive them.
const ProofReaderRule& RuleNamed(const ProofReaderRules& rules, const char16_t* name)
{
    const auto found = std::find_if(rules.begin(), rules.end(),
                                    [&](const ProofReaderRule& rule) { return rule.GetName() == CString(name); });
    EXPECT_NE(found, rules.end()) << CString(name).ToUtf8().constData();
    return *found;
}

} // namespace

TEST_F(ProofReaderTest, AnEmptyRegistryGivesTheTableDefaults)
{
    const ProofReaderRules rules;
    // Asserted, because front() and back() below need a filled list. The count fits ids from 1 to
    // 31 with 23 left out.
    ASSERT_EQ(rules.size(), 30u);
    EXPECT_EQ(rules.front().GetId(), 1);
    EXPECT_EQ(rules.back().GetId(), 31);
    EXPECT_EQ(rules.FindRule(23), nullptr);
    const struct
    {
        const char16_t* name;
        const char* levels;
    } rows[] = {
        {u"Contractions", "100"}, {u"Jargon", "110"}, {u"Clichés", "110"}, {u"Doubled words", "111"},
        {u"Archaic words", "110"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Levels(RuleNamed(rules, row.name)), row.levels) << CString(row.name).ToUtf8().constData();
    EXPECT_EQ(rules.FindRule(24)->GetDescription(),
              CString(u"Contracted words such as can't and should've that should be expanded in formal writing."));
    // An id outside the table still gives a usable rule, with placeholder texts and off at every
    // level.
    const ProofReaderRule unknown(99);
    EXPECT_EQ(unknown.GetName(), CString(u"Unknown"));
    EXPECT_EQ(unknown.GetDescription(), CString(u"Unrecognized rule."));
    EXPECT_EQ(Levels(unknown), "000");
}

TEST_F(ProofReaderTest, StoredBitsSetTheFlagsAndOtherValuesSurviveSaving)
{
    // The value is a bit mask: 5 has bits 0 and 2 set, so the rule is on at the first and last
    // level, "101". The entry is named after the rule, not after its id 7.
    ASSERT_TRUE(User().Set(RulesKey(), CString(u"Jargon"), 5));
    ASSERT_TRUE(User().Set(RulesKey(), CString(u"Not a rule"), 7));
    ProofReaderRules rules;
    EXPECT_EQ(Levels(*rules.FindRule(7)), "101");
    // A rule the registry lacks has its default.
    EXPECT_EQ(Levels(*rules.FindRule(24)), "100");
    // The default "100" is bit 0; adding flag 2 makes 1 + 4 = 5, the value expected in the
    // registry below.
    rules.FindRule(24)->SetFlag(2, true);
    ASSERT_TRUE(rules.SaveDefaultConfiguration());
    // Saving must leave entries alone that belong to no rule.
    EXPECT_EQ(User().GetInt(RulesKey(), CString(u"Not a rule"), 0), 7);
    EXPECT_EQ(User().GetInt(RulesKey(), CString(u"Contractions"), 0), 5);
    // A newly built set reads the registry again, which shows that the change was stored and not
    // just held in memory.
    EXPECT_EQ(Levels(*ProofReaderRules().FindRule(24)), "101");
}

TEST_F(ProofReaderTest, ResettingALevelLeavesTheOthers)
{
    ProofReaderRules rules;
    // With every bit cleared first, whatever is on afterwards was put there by the reset.
    for (ProofReaderRule& rule : rules)
        rule.SetBits(0);
    // Brings back the defaults of level 1 alone. Rule 24 has the default "100", off at level 1,
    // and stays "000"; rule 7 has "110" and becomes "010", its first level staying off.
    rules.ResetAll(1);
    EXPECT_EQ(Levels(*rules.FindRule(24)), "000");
    EXPECT_EQ(Levels(*rules.FindRule(7)), "010");
    EXPECT_EQ(Levels(*rules.FindRule(29)), "010");
}

TEST_F(ProofReaderTest, OptionsKeepTheirValuesInTheSharedKey)
{
    ProofReaderOptions options;
    EXPECT_EQ(options.GetFormality(), 0);
    EXPECT_EQ(options.GetCheckRange(), 0);
    EXPECT_TRUE(options.GetCheckSpelling());
    // Each value differs from the default checked above, so reading it back can't succeed by
    // falling back to the default.
    options.SetFormality(2);
    options.SetCheckRange(1);
    options.SetCheckSpelling(false);
    ASSERT_TRUE(options.SaveDefaultConfiguration());
    // The fallback of -1 is none of the stored values, so a missing entry can't pass for a stored
    // one, not even for the 0 of the spelling option.
    EXPECT_EQ(User().GetInt(CString(u"Proof Reader"), CString(u"Proof Reader Formality"), -1), 2);
    EXPECT_EQ(User().GetInt(CString(u"Proof Reader"), CString(u"Check Range"), -1), 1);
    EXPECT_EQ(User().GetInt(CString(u"Proof Reader"), CString(u"Proof Reader Check Spelling"), -1), 0);
    const ProofReaderOptions read;
    EXPECT_EQ(read.GetFormality(), 2);
    EXPECT_EQ(read.GetCheckRange(), 1);
    EXPECT_FALSE(read.GetCheckSpelling());
}

TEST_F(ProofReaderTest, SentencesEndAfterTheirTerminatorAndWhatFollowsIt)
{
    // Ends are exclusive offsets. In "One. Two" the space after the full stop belongs to the first
    // sentence, which makes 5, the start of the next one. In the quoted row the closing mark is at
    // 12, so the end is 13 and the space after it stays outside. "no end here" has 11 characters,
    // and its paragraph end makes 12.
    const struct
    {
        const char16_t* text;
        int from;
        int end;
    } rows[] = {
        // A full stop without a space keeps the words in one sentence.
        {u"one.two three", 0, 13},
        {u"One. Two", 0, 5},
        {u"One. Two", 5, 8},
        {u"Why? Yes! No", 0, 5},
        {u"Why? Yes! No", 5, 10},
        // A quoted sentence ends after the closing quotation mark.
        {u"He said \"go.\" Then", 0, 13},
        // Without terminator the paragraph is one sentence, its end included.
        {u"no end here\nnext", 0, 12},
    };
    for (const auto& row : rows) {
        // Every row gets a fresh root and story, so no text or position carries over from the row
        // before.
        Story::CRoot root;
        Kernel::CPtr<Story::CStory> story(new Story::CStory);
        root.Append(story);
        story->SetText(CString(row.text));
        EXPECT_EQ(story->ToOffset(ProofReaderError::FindSentenceEnd(story->ToLogPos(row.from))), row.end)
            << CString(row.text).ToUtf8().constData() << " from " << row.from;
    }
}

TEST_F(ProofReaderTest, AProblemKnowsItsSentence)
{
    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    root.Append(story);
    story->SetText(CString(u"First one. It is the the end. Last"));
    ProofReaderError error;
    // Offsets 17 to 24 cover the doubled "the the". The sentence begins at 11, behind "First one.
    // ", so the problem lies 17 - 11 = 6 characters into it, and the sentence's text keeps its
    // trailing space.
    error.range = Story::CLogRange(story->ToLogPos(17), story->ToLogPos(24));
    EXPECT_EQ(story->ToOffset(error.GetSentenceStart()), 11);
    EXPECT_EQ(error.GetSentenceText(), CString(u"It is the the end. "));
    EXPECT_EQ(error.GetOffsetInSentence(), 6);
    EXPECT_EQ(error.GetLanguage(), 1033);
}

TEST_F(ProofReaderTest, WithoutAGrammarEngineNoProblemIsReported)
{
    // Even a language whose key names grammar files gets no session here.
    const LanguageList languages;
    const LanguageList::Entry* english = languages.FindById(1033);
    ASSERT_TRUE(english);
    // Gives English a grammar file entry in the user registry, so the lack of problems below
    // doesn't come from a missing entry.
    ASSERT_TRUE(User().Set(LanguageList::GetLanguageKey(*english), CString(u"Grammar Pos P"), CString(u"pos.p")));
    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    root.Append(story);
    story->SetText(CString(u"It is the the end. And this dont work.\nSecond paragraph."));
    ProofReader reader(&languages);
    EXPECT_TRUE(reader.IsIdle());
    reader.StartAt(story->GetParagraph(0));
    EXPECT_FALSE(reader.IsIdle());
    // The first sentence has 18 characters, and the space after it makes 19.
    EXPECT_EQ(story->ToOffset(reader.GetSentence().GetTo()), 19);
    // The caller owns the problem returned, hence the unique_ptr.
    std::unique_ptr<ProofReaderError> problem(reader.FindNextProblem());
    EXPECT_EQ(problem, nullptr);
    // The language is listed once the reader has worked on its paragraph, even though no problem
    // came of it.
    EXPECT_EQ(reader.GetSessionLanguages(), std::vector<int>{1033});
    // A null paragraph stops the reader; asking for a problem while it is idle gives null.
    reader.StartAt(nullptr);
    EXPECT_TRUE(reader.IsIdle());
    EXPECT_EQ(reader.FindNextProblem(), nullptr);
}

TEST_F(ProofReaderTest, AThirdLanguageClosesTheLeastRecentlyUsedSession)
{
    const LanguageList languages;
    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    root.Append(story);
    story->SetText(CString(u"one\ntwo\nthree\ntwo"));
    // The third language pushes out 1033, the one unused for longest. Going back to 1031 then uses
    // an open session again and moves it to the front, which leaves 1031 before 1036.
    const int ids[] = {1033, 1031, 1036, 1031};
    for (int p = 0; p < 4; ++p) {
        Story::CGlyphAttsDelta language;
        language.Add(Story::GlyphInt::Language, ids[p]);
        Story::CParagraph* paragraph = story->GetParagraph(p);
        // The language is put on the paragraph's whole length, so each paragraph counts as one
        // language throughout.
        paragraph->ApplyGlyphDelta(0, paragraph->size(), language);
    }
    ProofReader reader(&languages);
    for (int p = 0; p < 4; ++p)
        reader.StartAt(story->GetParagraph(p));
    // Languages the list lacks share the id 1024.
    std::vector<int> expected;
    // The most recently used language comes first in the session list, so the order here matters.
    for (int id : {1031, 1036}) {
        const LanguageList::Entry* entry = languages.FindById(id);
        expected.push_back(entry ? entry->id : 1024);
    }
    // If both languages are missing they share one id and can't be told apart as two sessions, so
    // just the limit below is checked.
    if (expected[0] != expected[1])
        EXPECT_EQ(reader.GetSessionLanguages(), expected);
    EXPECT_LE(reader.GetSessionCount(), ProofReader::kMaxSessions);
}
