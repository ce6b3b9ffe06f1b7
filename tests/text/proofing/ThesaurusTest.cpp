/*
 * Tests looking up words in the installed thesaurus and the conversion between meanings and their
 * display texts. ShippedLanguages redirects the process-wide registry for as long as it lives, so
 * it has to be created before the LanguageList that is read through it. A lookup goes from a
 * language entry to a Thesaurus, from a word to its meanings, and from one meaning to its synonyms
 * and antonym. The parsing tests use static functions and need neither registry nor thesaurus
 * data.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>

#include "document/text/LanguageList.h"
#include "platform/common/VCAppRegistry.h"
#include "support/TempDir.h"
#include "text/proofing/Thesaurus.h"

namespace {

// The shipped installation's registry behind a user registry of the
// test's own.
class ShippedLanguages
{
public:
    ShippedLanguages()
    {
        const char* data = std::getenv("TESSARY_TEST_DATA");
        VCAppRegistry::Instance()->SetFiles(
            m_dir.File(QStringLiteral("user.txt")),
            QDir(QString::fromLocal8Bit(data ? data : ".")).filePath(QStringLiteral("../../resources/registry.txt")));
    }
    // The body runs before m_dir is destroyed, so the singleton lets go of the temporary file
    // while its directory still exists. It also runs when an ASSERT leaves the test early.
    ~ShippedLanguages()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

bool Holds(const std::vector<CString>& list, const char16_t* word)
{
    return std::find(list.begin(), list.end(), CString(word)) != list.end();
}

} // namespace

TEST(ThesaurusTest, HappyHasMeaningsWithPartsOfSpeechSynonymsAndAnAntonym)
{
    ShippedLanguages registry;
    const LanguageList languages;
    const LanguageList::Entry* english = languages.FindById(1033);
    ASSERT_NE(english, nullptr);
    const Thesaurus thesaurus(english);
    ASSERT_TRUE(thesaurus.IsOpen());
    std::vector<ThesaurusMeaning> meanings;
    thesaurus.GetMeanings(meanings, CString(u"happy"));
    // Asserted, because the checks below take the first meaning from the list.
    ASSERT_GE(meanings.size(), 2u);
    EXPECT_EQ(meanings.front(), (ThesaurusMeaning{CString(u"blessed"), Thesaurus::kAdjective}));
    EXPECT_EQ(Thesaurus::GetMeaningText(meanings.front()), CString(u"blessed (adj.)"));

    std::vector<CString> synonyms;
    // Synonyms are looked up for one meaning, name and part of speech together, and not for the
    // word "happy" itself.
    thesaurus.GetSynonyms(synonyms, meanings.front());
    EXPECT_TRUE(Holds(synonyms, u"blissful"));
    EXPECT_FALSE(Holds(synonyms, u"unhappy"));

    ThesaurusMeaning antonym;
    ASSERT_TRUE(thesaurus.GetAntonym(antonym, meanings.front()));
    // An antonym comes back as a meaning whose part of speech is kAntonym, so the same text
    // function labels it "(Antonym)".
    EXPECT_EQ(antonym, (ThesaurusMeaning{CString(u"unhappy"), Thesaurus::kAntonym}));
    EXPECT_EQ(Thesaurus::GetMeaningText(antonym), CString(u"unhappy (Antonym)"));

    // The list still holds the meanings of "happy"; an unknown word must empty it.
    thesaurus.GetMeanings(meanings, CString(u"zxqvbnonword"));
    EXPECT_TRUE(meanings.empty());
}

TEST(ThesaurusTest, ALanguageWithoutThesaurusStaysClosed)
{
    ShippedLanguages registry;
    // A null entry is allowed and gives a thesaurus that isn't open.
    const Thesaurus none(nullptr);
    EXPECT_FALSE(none.IsOpen());
    const LanguageList::Entry unknown{CString(u"Klingon"), 1024, CString(u"Klingon")};
    const Thesaurus missing(&unknown);
    EXPECT_FALSE(missing.IsOpen());
    // Starts with one element, so the check below shows that a closed thesaurus clears the list
    // instead of leaving it as it was.
    std::vector<ThesaurusMeaning> meanings{ThesaurusMeaning{}};
    missing.GetMeanings(meanings, CString(u"happy"));
    EXPECT_TRUE(meanings.empty());
}

TEST(ThesaurusTest, MeaningTextsReadBackAsTheirMeanings)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* name;
        int partOfSpeech;
    };
    // The label at the end is cut from the name, so "cat (n.)" gives "cat". At the start it still
    // sets the part of speech, but the name keeps the whole text. Without a label the part of
    // speech is 0.
    const Case cases[] = {
        {u"cat (n.)", u"cat", Thesaurus::kNoun},
        {u"run (v.)", u"run", Thesaurus::kVerb},
        {u"glad (adj.)", u"glad", Thesaurus::kAdjective},
        {u"well (adv.)", u"well", Thesaurus::kAdverb},
        {u"sad (Antonym)", u"sad", Thesaurus::kAntonym},
        {u"(n.) first", u"(n.) first", Thesaurus::kNoun},
        {u"plain", u"plain", 0},
    };
    for (const Case& c : cases) {
        const ThesaurusMeaning meaning = Thesaurus::ParseMeaningText(CString(c.text));
        EXPECT_EQ(meaning.name, CString(c.name)) << CString(c.text).ToQString().toStdString();
        EXPECT_EQ(meaning.partOfSpeech, c.partOfSpeech) << CString(c.text).ToQString().toStdString();
        // Texts are written with the label at the end, so one that begins with its label can't be
        // reproduced; those without a part of speech are left out too.
        if (c.partOfSpeech != 0 && c.text[0] != u'(')
            EXPECT_EQ(Thesaurus::GetMeaningText(meaning), CString(c.text));
    }
    CString word;
    int start = -1;
    // The word is found behind the bracket, so its start is 1 and not 0.
    EXPECT_TRUE(Thesaurus::GetFirstWord(word, start, CString(u"(good) day")));
    EXPECT_EQ(word, CString(u"good"));
    EXPECT_EQ(start, 1);
    // With no word in the text, the word is cleared and the start becomes the text's length, 3
    // here.
    EXPECT_FALSE(Thesaurus::GetFirstWord(word, start, CString(u"--!")));
    EXPECT_EQ(word, CString());
    EXPECT_EQ(start, 3);
}
