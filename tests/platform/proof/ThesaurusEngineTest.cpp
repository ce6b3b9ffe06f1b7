/*
 * Tests the ThesDB_ functions on the installed English thesaurus: a word leads to its categories,
 * and a category leads to its synonyms and its antonym. The GetFirst functions start a walk and
 * the GetNext functions continue it from a position kept in the session, as they are given no
 * word. A positive result means the buffer was filled, 0 that there is nothing more, and a
 * negative one that the call failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/proof/ThesDB.h"

namespace {

const char* const kEnglish = "/usr/share/mythes/th_en_US_v2.dat";

struct Category
{
    std::string name;
    long partOfSpeech;
};

// Each full name, such as "blessed (adj)", is split into bare name and part of speech, then put
// together again to show that nothing is lost. An error ends the loop just as the end of the list
// does.
std::vector<Category> Categories(short session, const char* word)
{
    std::vector<Category> out;
    char buffer[128];
    for (int r = ThesDB_GetFirstCategory(session, word, buffer, 128); r > 0;
         r = ThesDB_GetNextCategory(session, buffer, 128)) {
        char bare[128];
        long part = 0;
        EXPECT_GT(ThesDB_SplitCategoryName(buffer, bare, 128, &part), 0);
        char again[128];
        EXPECT_GT(ThesDB_MakeCategoryName(bare, part, again, 128), 0);
        EXPECT_STREQ(again, buffer) << "split and made again";
        out.push_back({bare, part});
    }
    return out;
}

// Takes the full category name including its part of speech, not the bare name that Categories
// stores.
std::vector<std::string> Synonyms(short session, const std::string& category)
{
    std::vector<std::string> out;
    char buffer[128];
    for (int r = ThesDB_GetFirstSynonym(session, category.c_str(), buffer, 128); r > 0;
         r = ThesDB_GetNextSynonym(session, buffer, 128))
        out.emplace_back(buffer);
    return out;
}

bool Holds(const std::vector<std::string>& list, const std::string& word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}

} // namespace

TEST(ThesaurusEngineTest, HappyHasMeaningsSynonymsAndAnAntonym)
{
    const short session = ThesDB_OpenSession();
    ASSERT_GE(session, 0);
    ASSERT_EQ(ThesDB_OpenThesaurus(session, kEnglish), 0) << "mythes-en-us is installed";
    const std::vector<Category> meanings = Categories(session, "happy");
    ASSERT_GE(meanings.size(), 2u);
    EXPECT_EQ(meanings.front().name, "blessed") << "the markers of the data are not part of a name";
    for (const Category& meaning : meanings)
        EXPECT_EQ(meaning.partOfSpeech, THESDB_POS_ADJ) << meaning.name;
    EXPECT_EQ(Categories(session, "Happy").size(), meanings.size()) << "a capitalised word finds its meanings";

    const std::vector<std::string> synonyms = Synonyms(session, "blessed (adj)");
    EXPECT_TRUE(Holds(synonyms, "blissful"));
    EXPECT_TRUE(Holds(synonyms, "cheerful"));
    EXPECT_FALSE(Holds(synonyms, "unhappy")) << "an antonym is no synonym";

    char antonym[128];
    ASSERT_GT(ThesDB_GetCategoryAntonym(session, "blessed (adj)", antonym, 128), 0);
    EXPECT_STREQ(antonym, "unhappy (adj)");
    // The antonym comes back as a full category name, so it can be looked up directly.
    EXPECT_TRUE(Holds(Synonyms(session, antonym), "unhappy"));
    // A category without an antonym gives 0, which is not an error.
    EXPECT_EQ(ThesDB_GetCategoryAntonym(session, "felicitous (adj)", antonym, 128), 0);

    // Nouns and verbs get their own codes.
    const std::vector<Category> run = Categories(session, "run");
    bool noun = false, verb = false;
    for (const Category& c : run) {
        noun |= c.partOfSpeech == THESDB_POS_NOUN;
        verb |= c.partOfSpeech == THESDB_POS_VERB;
    }
    EXPECT_TRUE(noun && verb);
    EXPECT_TRUE(Categories(session, "zxqvbnonword").empty());
    EXPECT_EQ(ThesDB_CloseSession(session), 0);
}

TEST(ThesaurusEngineTest, MissingFilesAndSmallBuffersFail)
{
    const short session = ThesDB_OpenSession();
    EXPECT_LT(ThesDB_OpenThesaurus(session, "/nonexistent/th.dat"), 0);
    EXPECT_LT(ThesDB_GetFirstCategory(session, "happy", nullptr, 0), 0) << "no thesaurus open";
    // The failed open above leaves the session usable, so the same id can still open a thesaurus.
    ASSERT_EQ(ThesDB_OpenThesaurus(session, kEnglish), 0);
    char tiny[4];
    // Four bytes cannot hold the first name: "blessed (adj)" needs 14 with its terminator. The
    // call fails instead of cutting the name short.
    EXPECT_LT(ThesDB_GetFirstCategory(session, "happy", tiny, 4), 0);
    ThesDB_CloseSession(session);
}
