/*
 * Exercises the SSCE_ functions with the installed US English dictionary, with small dictionaries
 * written to a temporary directory and with user word files, then tests the UserLexiconFile parser
 * directly. A session is opened first, lexicons are opened within it, and a word is checked
 * against what that session has open. Failures come back as negative numbers. Added words go to
 * the user file at once, but another session that already has the file open sees them after
 * reopening it. Word lists are returned in one buffer as strings that each end in a zero byte,
 * with an empty string closing the list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "support/TempDir.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/proof/SSCE.h"
#include "platform/proof/UserLexiconFile.h"

namespace {

const char* const kEnglish = "/usr/share/hunspell/en_US.dic";

// The marker text tells a missing file from an empty one, which would otherwise both read as an
// empty array.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A session on the US English dictionary, closed at the end.
class EnglishSession
{
public:
    // The lexicon is opened in the body because it needs the session id. A failure leaves a
    // negative number in id or lex, which a test can assert on.
    EnglishSession() : id(SSCE_OpenSession()) { lex = SSCE_OpenLex(id, kEnglish, 0); }
    ~EnglishSession() { SSCE_CloseSession(id); }
    bool Accepts(const std::string& word) const
    {
        // The result is a set of flags, so the misspelled bit is tested alone.
        return (SSCE_CheckWord(id, word.c_str(), nullptr, 0) & SSCE_MISSPELLED_WORD_RSLT) == 0;
    }
    std::vector<std::string> Suggest(const std::string& word, short count, long size = 1024) const
    {
        // Filling with 'x' instead of zeros means that a missing terminator is not hidden by the
        // buffer's own contents.
        std::vector<char> buffer(size_t(size), 'x');
        const short n = SSCE_Suggest(id, word.c_str(), 100, buffer.data(), size, nullptr, count);
        std::vector<std::string> out;
        // Steps from string to string past each zero byte until the empty one: "ab\0cd\0\0" yields
        // two words. The count returned must agree with the number of strings found.
        for (const char* p = buffer.data(); n > 0 && *p; p += std::strlen(p) + 1)
            out.emplace_back(p);
        EXPECT_EQ(n, short(out.size()));
        return out;
    }
    short id;
    short lex;
};

std::vector<std::string> ReadLex(short session, short lex)
{
    long size = 0;
    EXPECT_EQ(SSCE_GetLexInfo(session, lex, &size, nullptr, nullptr), 0);
    // The size is asked for first and the buffer made to fit. At least one zeroed byte is
    // allocated, so the loop below can read *p even when the size is 0.
    std::vector<char> buffer(size_t(std::max(size, 1L)));
    EXPECT_GT(SSCE_GetLex(session, lex, buffer.data(), size), 0);
    std::vector<std::string> out;
    for (const char* p = buffer.data(); *p; p += std::strlen(p) + 1)
        out.emplace_back(p);
    return out;
}

} // namespace

TEST(SpellEngineTest, RealDictionaryChecksAndSuggestsBestFirst)
{
    EnglishSession session;
    ASSERT_GE(session.id, 0);
    ASSERT_GE(session.lex, 0) << "hunspell-en-us is installed";
    EXPECT_FALSE(session.Accepts("recieve"));
    EXPECT_TRUE(session.Accepts("receive"));
    EXPECT_TRUE(session.Accepts("don't"));
    EXPECT_TRUE(session.Accepts("Receive")) << "a capitalised dictionary word";

    const std::vector<std::string> all = session.Suggest("recieve", 10);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), "receive");
    EXPECT_EQ(session.Suggest("recieve", 1), std::vector<std::string>{"receive"}) << "cut to the number asked";
    // A buffer with room for nothing but the end gives no suggestion and
    // is never overrun.
    EXPECT_TRUE(session.Suggest("recieve", 10, 3).empty());
}

TEST(SpellEngineTest, OptionBitsAcceptWordsBeforeHunspellIsAsked)
{
    struct Case
    {
        const char* word;
        unsigned long option;
        bool acceptedWithOption;
    };
    // Rows with false mark where an option stops. One leading capital counts as capped but ZXQVB
    // does not; Zxqvb is not mixed case, while a capital further in, as in ZxqvB, is; and a dot
    // with nothing after it makes no domain name.
    const Case cases[] = {
        {"Zxqvb", SSCE_IGNORE_CAPPED_WORD_OPT, true},
        {"ZXQVB", SSCE_IGNORE_CAPPED_WORD_OPT, false},
        {"zxQvb", SSCE_IGNORE_MIXED_CASE_OPT, true},
        {"ZxqvB", SSCE_IGNORE_MIXED_CASE_OPT, true},
        {"Zxqvb", SSCE_IGNORE_MIXED_CASE_OPT, false},
        {"zxq4vb", SSCE_IGNORE_NUMERIC_OPT, true},
        {"zxqvb", SSCE_IGNORE_NUMERIC_OPT, false},
        {"ZXQVB", SSCE_IGNORE_ALL_CAPS_OPT, true},
        {"Zxqvb", SSCE_IGNORE_ALL_CAPS_OPT, false},
        {"zxqvb.com", SSCE_IGNORE_DOMAIN_NAMES_OPT, true},
        {"zxqvb.", SSCE_IGNORE_DOMAIN_NAMES_OPT, false},
        // Words beyond ASCII are tested on their characters, not bytes.
        {"Zxqvé", SSCE_IGNORE_CAPPED_WORD_OPT, true},
        {"ZXQVÉ", SSCE_IGNORE_ALL_CAPS_OPT, true},
        {"ZXQVé", SSCE_IGNORE_ALL_CAPS_OPT, false},
        {"éxQvb", SSCE_IGNORE_MIXED_CASE_OPT, true},
        {"zxqvé4", SSCE_IGNORE_NUMERIC_OPT, true},
        {"zxqvé.com", SSCE_IGNORE_DOMAIN_NAMES_OPT, true},
    };
    for (const Case& c : cases) {
        // A new session for each row keeps an option set for one word from affecting the next.
        EnglishSession session;
        // The word must be refused beforehand, or its acceptance under the option would prove
        // nothing.
        EXPECT_FALSE(session.Accepts(c.word)) << c.word;
        EXPECT_EQ(SSCE_SetOption(session.id, c.option, 1), 0);
        EXPECT_EQ(session.Accepts(c.word), c.acceptedWithOption) << c.word << " option " << c.option;
        // SSCE_SetOption returns the previous setting: 0 when the bit is first turned on, then 1
        // when it is turned off again.
        EXPECT_EQ(SSCE_SetOption(session.id, c.option, 0), 1);
        EXPECT_FALSE(session.Accepts(c.word)) << c.word << " after the option is off";
    }
}

TEST(SpellEngineTest, UserDictionaryIsCreatedSharedAndWrittenWhole)
{
    QTemporaryDir dir;
    // The data directory does not exist yet, so opening the lexicon has to create it along with
    // the file.
    const QString path = dir.filePath(QStringLiteral("data/User Dictionary.txt"));
    const QByteArray name = path.toUtf8();
    EnglishSession first;
    EnglishSession second;
    const short lex1 = SSCE_OpenLex(first.id, name.constData(), 0);
    ASSERT_GE(lex1, 0);
    EXPECT_EQ(ReadFile(path), QByteArray()) << "made empty when missing";
    // Opened before any word is added, so this session holds the empty list while the first one
    // fills the file.
    const short lex2 = SSCE_OpenLex(second.id, name.constData(), 0);
    ASSERT_GE(lex2, 0);

    EXPECT_FALSE(first.Accepts("Tessaryish"));
    EXPECT_EQ(SSCE_AddToLex(first.id, lex1, "Tessaryish", 'i', ""), 0);
    EXPECT_EQ(SSCE_AddToLex(first.id, lex1, "naïveté", 'i', ""), 0);
    EXPECT_EQ(SSCE_AddToLex(first.id, lex1, "zxqvb", 'i', ""), 0);
    EXPECT_TRUE(first.Accepts("Tessaryish"));
    EXPECT_TRUE(first.Accepts("naïveté"));
    EXPECT_TRUE(first.Accepts("Zxqvb")) << "a lower-case word also stands for its capitalised form";
    EXPECT_FALSE(first.Accepts("tessaryish")) << "a capitalised word does not stand for its lower-case form";
    // Each entry is the word, a tab and the action letter passed to SSCE_AddToLex, in the order of
    // adding. The file is read while the lexicon is still open, so nothing waits for the close.
    EXPECT_EQ(ReadFile(path), QByteArray("Tessaryish\ti\nnaïveté\ti\nzxqvb\ti\n"));
    EXPECT_EQ(ReadLex(first.id, lex1), (std::vector<std::string>{"Tessaryish\ti", "naïveté\ti", "zxqvb\ti"}));

    // The other session sees the words once it reopens the file.
    EXPECT_FALSE(second.Accepts("Tessaryish"));
    SSCE_CloseLex(second.id, lex2);
    // Reopening gives the id that the calls below must use, since lex2 has been closed.
    const short again = SSCE_OpenLex(second.id, name.constData(), 0);
    EXPECT_TRUE(second.Accepts("Tessaryish"));

    // Words that would make new entries of the file are refused.
    EXPECT_LT(SSCE_AddToLex(first.id, lex1, "bad\tword", 'i', ""), 0);
    // A tab parts the word from its action and a newline ends an entry, so this word would be read
    // back as two entries, "bad" and "word".
    EXPECT_LT(SSCE_AddToLex(first.id, lex1, "bad\nword", 'i', ""), 0);
    EXPECT_LT(SSCE_AddToLex(first.id, lex1, "", 'i', ""), 0);
    EXPECT_LT(SSCE_AddToLex(first.id, first.lex, "word", 'i', ""), 0) << "the dictionary takes no words";

    // Clearing through the second session empties the shared file, including the words the first
    // session added.
    EXPECT_EQ(SSCE_ClearLex(second.id, again), 0);
    EXPECT_EQ(ReadFile(path), QByteArray());
    EXPECT_TRUE(ReadLex(second.id, again).empty());
}

TEST(SpellEngineTest, FailedWriteLeavesFileAndWordsAsTheyWere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.txt"));
    // The second line is no word entry. It has to survive failed writes and is still listed by
    // SSCE_GetLex.
    WriteAll(path, "alpha\ti\n# a note the program keeps\n");
    const QByteArray name = path.toUtf8();
    EnglishSession session;
    const short lex = SSCE_OpenLex(session.id, name.constData(), 0);
    ASSERT_GE(lex, 0);
    // Fails each stage of replacing the file in turn. An add or a clear must then change neither
    // the file nor the words in memory, so that the two never disagree.
    for (AtomicReplace::Step step : {AtomicReplace::Step::Create, AtomicReplace::Step::Write, AtomicReplace::Step::Rename}) {
        AtomicReplace::SetFailingStepForTest(step);
        EXPECT_LT(SSCE_AddToLex(session.id, lex, "zxqvb", 'i', ""), 0);
        EXPECT_LT(SSCE_ClearLex(session.id, lex), 0);
        // The failing step stays set across calls until it is reset, and would otherwise break
        // writes made later in the process.
        AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
        EXPECT_EQ(ReadFile(path), QByteArray("alpha\ti\n# a note the program keeps\n"));
        EXPECT_FALSE(session.Accepts("zxqvb"));
        EXPECT_TRUE(session.Accepts("alpha"));
        EXPECT_EQ(ReadLex(session.id, lex), (std::vector<std::string>{"alpha\ti", "# a note the program keeps"}));
    }
}

TEST(SpellEngineTest, UnreadableUserDictionaryDoesNotOpenAndIsKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.txt"));
    // The bytes ff fe cannot occur in UTF-8. The file is refused as a whole, although its first
    // line is sound, and its bytes stay as they are.
    const QByteArray bad("good\ti\n\xff\xfe broken\ti\n");
    WriteAll(path, bad);
    EnglishSession session;
    EXPECT_LT(SSCE_OpenLex(session.id, path.toUtf8().constData(), 0), 0);
    EXPECT_EQ(ReadFile(path), bad);
}

TEST(SpellEngineTest, WordsReachTheDictionaryInItsOwnEncoding)
{
    QTemporaryDir dir;
    // Hunspell takes the encoding from the .aff file, which is found by sharing the base name of
    // the .dic file; just the latter is passed to SSCE_OpenLex.
    WriteAll(dir.filePath(QStringLiteral("latin.aff")), "SET ISO8859-1\nTRY e\n");
    // The first line of a .dic file is its word count. The bytes e9 and ef are é and ï in ISO
    // 8859-1.
    WriteAll(dir.filePath(QStringLiteral("latin.dic")), QByteArray("2\ncaf\xe9\nna\xefve\n"));
    const short session = SSCE_OpenSession();
    ASSERT_GE(SSCE_OpenLex(session, dir.filePath(QStringLiteral("latin.dic")).toUtf8().constData(), 0), 0);
    EXPECT_EQ(SSCE_CheckWord(session, "café", nullptr, 0), 0);
    EXPECT_EQ(SSCE_CheckWord(session, "naïve", nullptr, 0), 0);
    // This is "cafè" in UTF-8, a letter the set does hold but a different word, so the accent must
    // not be lost in conversion.
    EXPECT_EQ(SSCE_CheckWord(session, "caf\xc3\xa8", nullptr, 0), SSCE_MISSPELLED_WORD_RSLT);
    // A character the set cannot hold is misspelt, never a lookalike.
    EXPECT_EQ(SSCE_CheckWord(session, "caf\xe2\x82\xac", nullptr, 0), SSCE_MISSPELLED_WORD_RSLT);
    char buffer[64];
    // The suggestion is turned back from the dictionary's encoding into UTF-8 before it reaches
    // the caller.
    ASSERT_EQ(SSCE_Suggest(session, "cafe", 100, buffer, sizeof buffer, nullptr, 5), 1);
    EXPECT_STREQ(buffer, "café");
    SSCE_CloseSession(session);
}

TEST(SpellEngineTest, BadIdsAndMissingFilesFail)
{
    EXPECT_LT(SSCE_CheckWord(-7, "word", nullptr, 0), 0);
    EXPECT_LT(SSCE_OpenLex(-7, kEnglish, 0), 0);
    const short session = SSCE_OpenSession();
    EXPECT_LT(SSCE_OpenLex(session, "/nonexistent/en_XX.dic", 0), 0);
    EXPECT_LT(SSCE_CloseLex(session, 99), 0);
    EXPECT_EQ(SSCE_CloseSession(session), 0);
    // The first close ended the session, so its id is refused like one that was never given out.
    EXPECT_LT(SSCE_CloseSession(session), 0);
}

TEST(UserLexiconFileTest, ParsesLinesAndRefusesWhatIsNotText)
{
    struct Case
    {
        QByteArray bytes;
        bool ok;
        std::vector<QString> entries;
    };
    // Line ends may be LF or CRLF, even with extra CRs, blank lines are dropped, and a leading
    // byte order mark is not part of the first word. A zero byte or malformed UTF-8 refuses the
    // whole input and leaves no entries. The length 7 is given because the array would otherwise
    // stop at the zero after "one".
    const Case cases[] = {
        {"", true, {}},
        {"one\ti\r\ntwo\ti\n\n", true, {QStringLiteral("one\ti"), QStringLiteral("two\ti")}},
        {"\xef\xbb\xbfone\ti", true, {QStringLiteral("one\ti")}},
        {"one\ti\r\r\n\r\r\r\n", true, {QStringLiteral("one\ti")}},
        {QByteArray("one\0two", 7), false, {}},
        {"\xc3\x28", false, {}},
    };
    for (const Case& c : cases) {
        UserLexiconFile file;
        EXPECT_EQ(file.Parse(c.bytes), c.ok) << c.bytes.toStdString();
        EXPECT_EQ(file.GetEntries(), c.entries) << c.bytes.toStdString();
    }
    // An entry yields its word when the action is "i"; another action, a missing word or a missing
    // action yields a null string.
    EXPECT_EQ(UserLexiconFile::AcceptedWord(QStringLiteral("word\ti")), QStringLiteral("word"));
    EXPECT_EQ(UserLexiconFile::AcceptedWord(QStringLiteral("word\tx\tother")), QString());
    EXPECT_EQ(UserLexiconFile::AcceptedWord(QStringLiteral("\ti")), QString());
    EXPECT_EQ(UserLexiconFile::AcceptedWord(QStringLiteral("word")), QString());
}
