/*
 * Checks spelling from single words up to whole documents: which words are accepted, how a word is
 * cut out of a paragraph, how glyphs are marked, and how ignored and added words are kept.
 * SpellingSetup first points the process-wide registry at test files, and must exist before any
 * document whose checker reads them. SpellingDocument then holds a story whose paragraphs are
 * checked by Compose and read back through Statuses as one digit per glyph. Later tests look at
 * the user dictionary file, the small cache of language sessions and the stored options.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <memory>

#include "document/DornelDoc.h"
#include "document/text/LanguageList.h"
#include "document/text/ProofReaderError.h"
#include "document/text/SpellChecker.h"
#include "document/text/SpellCheckerOptions.h"
#include "document/text/SpellSession.h"
#include "document/text/StoryRoot.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"

using Story::CLogPos;
using Story::CLogRange;

namespace {

// The path is taken relative to the folder named by TESSARY_TEST_DATA, or to the working directory
// when that is not set.
QString ShippedRegistry()
{
    const char* data = std::getenv("TESSARY_TEST_DATA");
    return QDir(QString::fromLocal8Bit(data ? data : ".")).filePath(QStringLiteral("../../resources/registry.txt"));
}

// The count is in UTF-8 bytes, as the registry text expects: "One" becomes 3:One.
QByteArray Counted(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return QByteArray::number(utf8.size()) + ':' + utf8;
}

// The test's own registries (the shipped installation's, or one it
// writes) and a user dictionary in the test's own folder.
class SpellingSetup
{
public:
    // With an empty argument the shipped registry is used. Otherwise the text goes to a file in
    // the test's folder, and the inner block closes that file before SetFiles is given its path.
    explicit SpellingSetup(const QByteArray& installText = QByteArray())
    {
        QString install = ShippedRegistry();
        if (!installText.isEmpty()) {
            install = m_dir.File(QStringLiteral("install.txt"));
            QFile file(install);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(installText);
        }
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), install);
        // Set after SetFiles, because registry 0 must already be the test's own user registry; set
        // earlier, the value would land in the one being replaced.
        VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Languages"), CString(u"User Dictionary"),
                                                       CString(DictionaryPath()));
    }
    // The registry and the failing step are shared by the whole process, so both are put back for
    // the tests that follow, also when a test returns early from a failed ASSERT. This body runs
    // before m_dir is destroyed, while the files still exist.
    ~SpellingSetup()
    {
        AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    QString DictionaryPath() const { return m_dir.File(QStringLiteral("dictionary/user.txt")); }
    QString File(const QString& name) const { return m_dir.File(name); }
    QByteArray Dictionary() const
    {
        QFile file(DictionaryPath());
        // The marker keeps a dictionary that cannot be opened apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    TempDir m_dir;
};

// A document with one story of the text, spelling checks on.
struct SpellingDocument
{
    // Checking is switched on before the story gets its text, but no glyph is marked until a test
    // calls Compose.
    explicit SpellingDocument(const char16_t* text)
    {
        document.GetTextRoot().SetSpellCheckEnabled(true);
        story = document.GetTextRoot().NewStory();
        story->SetText(CString(text));
    }
    SpellChecker& Checker() { return *document.GetSpellChecker(); }
    // Checks every paragraph, as composing them does.
    void Compose()
    {
        for (int p = 0; p < story->GetParagraphCount(); ++p)
            Checker().CheckParagraph(*story->GetParagraph(p));
    }
    // The status of each glyph of paragraph 0, as digits.
    std::string Statuses(int para = 0)
    {
        // The last glyph, which ends the paragraph, is left out, so the string is as long as the
        // text. In the tests below 0 stands for spaces and words not yet checked, 1 for correct, 2
        // for misspelt and 3 for ignored.
        std::string out;
        const Story::CParagraph& paragraph = *story->GetParagraph(para);
        for (int i = 0; i + 1 < paragraph.size(); ++i)
            out += char('0' + Story::CSpell::GetStatus(paragraph, i));
        return out;
    }
    CLogPos At(int glyph, int para = 0) { return CLogPos(story.get(), para, glyph); }
    DornelDoc document;
    Kernel::CPtr<Story::CStory> story;
};

} // namespace

TEST(SpellCheckerTest, WordTestsFollowTheirOrderOfRules)
{
    SpellingSetup setup;
    SpellingDocument site(u"");
    SpellChecker& checker = site.Checker();
    // The site's text is empty, so this only fills the ignore list. That list is matched by case:
    // "Tessaryish" passes below and "tessaryish" does not.
    checker.IgnoreAll(&site.document, CString(u"Tessaryish"));
    struct Case
    {
        const char16_t* word;
        bool correct;
    };
    // Single letters pass without being words, and so does "zzzzzq" with its five equal letters in
    // a row, while "zzzzq" with four is looked up and fails. Closing stops and quotes do not make
    // a correct word wrong, nor a wrong one right.
    const Case cases[] = {
        {u"recieve", false},   {u"receive", true},     {u"x", true},          {u"q", true},
        {u"zzzzzq", true},     {u"zzzzq", false},      {u"receive.", true},   {u"receive.'", true},
        {u"recieve.", false},  {u"don't", true},       {u"Tessaryish", true}, {u"tessaryish", false},
        {u"Receive", true},    {u"Zxqvb", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checker.IsWordCorrect(CString(c.word), 1033), c.correct) << CString(c.word).ToQString().toStdString();
    // No session for "None", an unknown language or one without lexicons.
    for (int language : {0, 1024, 0x0407})
        EXPECT_TRUE(checker.IsWordCorrect(CString(u"recieve"), language)) << language;

    std::vector<CString> suggestions;
    checker.GetSuggestions(suggestions, CString(u"recieve"), 1033);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front(), CString(u"receive"));
    EXPECT_LE(suggestions.size(), 10u);
}

TEST(SpellCheckerTest, TheWordModelNormalisesApostrophesAndSkipsSoftHyphens)
{
    SpellingSetup setup;
    struct Case
    {
        const char16_t* text;
        int glyph;       // where the word is asked for
        int from, to;    // the word's range
        const char16_t* word;
        bool misspelt;
    };
    // Ranges count glyphs, with the end one past the last. In the second row the soft hyphen is
    // glyph 2, so the range 0 to 8 spans eight glyphs while the word has seven letters. A full
    // stop stays in the word, as in 3 to 11 for "recieve.", but a comma ends it, as in 2 to 9.
    const Case cases[] = {
        {u"I don\u2019t know", 3, 2, 7, u"don't", false},
        {u"re\u00ADceive it", 1, 0, 8, u"receive", false},
        {u"re\u00ADciev it", 1, 0, 7, u"reciev", true},
        {u"...recieve. next", 6, 3, 11, u"recieve.", true},
        {u"a recieve, b", 4, 2, 9, u"recieve", true},
    };
    for (const Case& c : cases) {
        SpellingDocument site(c.text);
        // The word is asked for from a glyph inside it, so the range has to grow in both
        // directions.
        const CLogRange range = site.Checker().GetWordRange(site.At(c.glyph));
        EXPECT_EQ(range.GetFrom().GetIGlyph(), c.from) << CString(c.text).ToQString().toStdString();
        EXPECT_EQ(range.GetTo().GetIGlyph(), c.to) << CString(c.text).ToQString().toStdString();
        EXPECT_EQ(site.Checker().GetWordText(range), CString(c.word)) << CString(c.text).ToQString().toStdString();
        EXPECT_EQ(!site.Checker().IsCorrect(range), c.misspelt) << CString(c.text).ToQString().toStdString();
    }
}

// A word's range found, then its letters changed in place (same paragraph,
// same ends): the check reads the word as it now stands, and a range
// that is not the one found last is read from the text.
TEST(SpellCheckerTest, AWordChangedAfterItsRangeWasFoundIsCheckedAsItStandsNow)
{
    SpellingSetup setup;
    SpellingDocument site(u"we recieve it");
    SpellChecker& checker = site.Checker();
    const CLogRange word = checker.GetWordRange(site.At(4));
    ASSERT_EQ(checker.GetWordText(word), CString(u"recieve"));
    EXPECT_FALSE(checker.IsCorrect(word));
    // Taken before the deletion, so that the new letters get the attributes of the text around
    // them.
    const Kernel::CPtr<const Story::CGlyphAtts> atts = site.story->GetState(5).GetAttsPtr();
    site.story->Delete(6, 2);
    site.story->InsertText(6, CString(u"ei"), atts);
    // Glyphs 6 and 7 changed from "ie" to "ei", so the word still runs from 3 to 10 and the old
    // range compares equal to the new one. An answer remembered by range alone would still be
    // false.
    EXPECT_TRUE(checker.IsCorrect(word)) << "receive";
    const CLogRange found = checker.GetWordRange(site.At(4));
    EXPECT_TRUE(checker.IsCorrect(found));
    // Another range than the one just found: "we".
    EXPECT_TRUE(checker.IsCorrect(CLogRange(site.At(0), site.At(2))));
    site.story->Delete(0, 2);
    site.story->InsertText(0, CString(u"xq"), atts);
    // The last range found was that of "receive", so this one has to be read from the story, where
    // "xq" now fills the same two glyphs as "we" did.
    EXPECT_FALSE(checker.IsCorrect(CLogRange(site.At(0), site.At(2)))) << "xq";
}

TEST(SpellCheckerTest, ComposingMarksWordsAndTheContextMenuFindsThem)
{
    SpellingSetup setup;
    SpellingDocument site(u"We recieve it. Then recieve.");
    site.Compose();
    // The stop after the last word is marked 2 along with it, as it belongs to the word's range:
    // glyphs 20 to 27 make eight digits for seven letters.
    EXPECT_EQ(site.Statuses(), "1102222222011101111022222222");

    // The selection must lie inside one misspelt word.
    Story::CSelection selection(&site.document.GetTextRoot());
    selection.SetCaret(site.At(5));
    CString word;
    CLogRange range;
    std::vector<CString> suggestions;
    ASSERT_TRUE(site.Checker().GetErrorAtSelection(&word, &range, &suggestions, &selection));
    EXPECT_EQ(word, CString(u"recieve"));
    EXPECT_EQ(range.GetFrom().GetIGlyph(), 3);
    EXPECT_EQ(range.GetTo().GetIGlyph(), 10);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front(), CString(u"receive"));
    // The word ends at glyph 10, so a selection from 5 to 13 leaves it, although it starts inside
    // a misspelling.
    selection.SetRange(site.At(5), site.At(13));
    EXPECT_FALSE(site.Checker().GetErrorAtSelection(&word, nullptr, nullptr, &selection)) << "spans a space";
    selection.SetCaret(site.At(1));
    EXPECT_FALSE(site.Checker().GetErrorAtSelection(&word, nullptr, nullptr, &selection)) << "a correct word";
    // The sentence's full stop is not part of the misspelling.
    selection.SetCaret(site.At(22));
    ASSERT_TRUE(site.Checker().GetErrorAtSelection(&word, &range, nullptr, &selection));
    EXPECT_EQ(word, CString(u"recieve"));
    // The reported range ends at 27, before the stop, although the stop is marked too. Replacing
    // the range with a suggestion thus keeps the punctuation.
    EXPECT_EQ(range.GetTo().GetIGlyph(), 27);

    // With checking off, nothing is reported.
    site.document.GetTextRoot().SetSpellCheckEnabled(false);
    selection.SetCaret(site.At(5));
    EXPECT_FALSE(site.Checker().GetErrorAtSelection(&word, nullptr, nullptr, &selection));
}

// The word being typed (the caret in it or at its end) waits to be marked;
// a caret at its start, as Undo leaves it, is not typing into it.
TEST(SpellCheckerTest, OnlyTheWordTheCaretTypesIntoWaits)
{
    SpellingSetup setup;
    struct Case
    {
        int caret;
        const char* statuses;
    };
    // "recieve" covers glyphs 3 to 10. Carets at 10 and 6 touch it from its end or inside and
    // leave it at 0, while the caret at 3 stands before its first letter and lets it be marked.
    for (const Case& c : {Case{10, "1100000000011"}, Case{6, "1100000000011"}, Case{3, "1102222222011"}}) {
        SpellingDocument site(u"We recieve it");
        Story::CSelection caret(&site.document.GetTextRoot());
        // The caret has to be in place before Compose, since whether a word waits is decided while
        // its paragraph is checked.
        caret.SetCaret(site.At(c.caret));
        site.Compose();
        EXPECT_EQ(site.Statuses(), c.statuses) << "caret at " << c.caret;
    }
}

TEST(SpellCheckerTest, IgnoredWordsKeepTheirStatusThroughARecheck)
{
    SpellingSetup setup;
    SpellingDocument site(u"recieve and recieve");
    site.Compose();
    SpellChecker::SetRangeStatus(CLogRange(site.At(0), site.At(7)), Story::SpellStatus::Ignored);
    site.Checker().RecheckAll(&site.document);
    // RecheckAll only clears the old results, which leaves "and" and the second "recieve" at 0
    // until they are composed again. The 3s survive, as nothing else records that this one
    // occurrence was ignored.
    EXPECT_EQ(site.Statuses(), "3333333000000000000");
    site.Compose();
    EXPECT_EQ(site.Statuses(), "3333333011102222222");

    // The dialog's search skips the ignored word and finds the other.
    site.Checker().SetCheckParagraph(site.story->GetParagraph(0));
    // The caller owns the error returned, hence the unique_ptr.
    std::unique_ptr<ProofReaderError> error(site.Checker().FindNextError());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->range.GetFrom().GetIGlyph(), 12);
    EXPECT_EQ(error->text, CString(u"recieve"));
    EXPECT_EQ(error->message, CString(u"Spelling error.  The input word \"recieve\" is not found."));
    EXPECT_TRUE(error->isSpelling);
    EXPECT_EQ(error->ruleId, -1);
    ASSERT_FALSE(error->alternatives.empty());
    EXPECT_EQ(error->alternatives.front(), CString(u"receive"));
    // The only other misspelling has been reported, so the search ends with null and gives up its
    // position. Wrapping the result frees it if an error does come back.
    EXPECT_FALSE(std::unique_ptr<ProofReaderError>(site.Checker().FindNextError()));
    EXPECT_FALSE(site.Checker().HasCheckPosition());
}

TEST(SpellCheckerTest, IgnoreAllIsKeptWithTheSite)
{
    SpellingSetup setup;
    const QString path = setup.File(QStringLiteral("site.tsy"));
    {
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        for (int kind = 0; kind < 5; ++kind)
            if (Spread* spread = document.GetSpecialSpread(kind); spread && spread->GetPageCount() == 0)
                spread->InsertPage(new Page, nullptr, -1);
        document.GetTextRoot().SetSpellCheckEnabled(true);
        Kernel::CPtr<Story::CStory> story = document.GetTextRoot().NewStory();
        story->SetText(CString(u"zxqvb here, zxqvb there"));
        SpellChecker& checker = *document.GetSpellChecker();
        checker.CheckParagraph(*story->GetParagraph(0));
        // Reads the paragraph afresh on each call, so one lambda shows the marks before and after
        // each step.
        auto statuses = [&] {
            std::string out;
            const Story::CParagraph& paragraph = *story->GetParagraph(0);
            for (int i = 0; i + 1 < paragraph.size(); ++i)
                out += char('0' + Story::CSpell::GetStatus(paragraph, i));
            return out;
        };
        EXPECT_EQ(statuses(), "22222011110022222011111");
        // Both occurrences turn from 2 to 1 at once, without composing the paragraph again. They
        // become correct rather than ignored, unlike a single occurrence set to 3.
        checker.IgnoreAll(&document, CString(u"zxqvb"));
        EXPECT_EQ(statuses(), "11111011110011111011111");
        EXPECT_EQ(checker.GetIgnoreList(), std::vector<CString>{CString(u"zxqvb")});
        // A second time changes nothing.
        SpellChecker::SetRangeStatus(CLogRange(CLogPos(story.get(), 0, 0), CLogPos(story.get(), 0, 5)),
                                     Story::SpellStatus::Misspelt);
        checker.IgnoreAll(&document, CString(u"zxqvb"));
        EXPECT_EQ(statuses(), "22222011110011111011111") << "the document is not walked again";
        document.SetQuiet(true);
        ASSERT_TRUE(document.SavePackageFile(CString(path)));
    }
    // The first document is gone by now, so the ignore list can only have come from the saved
    // file.
    DornelDoc opened;
    opened.SetQuiet(true);
    ASSERT_TRUE(opened.OpenPackage(CString(path)));
    EXPECT_EQ(opened.GetSpellChecker()->GetIgnoreList(), std::vector<CString>{CString(u"zxqvb")});
    EXPECT_TRUE(opened.GetSpellChecker()->IsWordCorrect(CString(u"zxqvb"), 1033));
    DornelDoc fresh;
    EXPECT_FALSE(fresh.GetSpellChecker()->IsWordCorrect(CString(u"zxqvb"), 1033)) << "kept with that site only";
}

TEST(SpellCheckerTest, AddedWordsAreKeptInTheUserDictionary)
{
    SpellingSetup setup;
    {
        SpellingDocument site(u"zxqvb");
        site.Compose();
        EXPECT_EQ(site.Statuses(), "22222");
        ASSERT_TRUE(site.Checker().AddToUserDictionary(&site.document, CString(u"zxqvb")));
        // Adding a word updates the marks in the document passed in, with no further Compose.
        EXPECT_EQ(site.Statuses(), "11111");
        EXPECT_EQ(setup.Dictionary(), QByteArray("zxqvb\ti\n"));
    }
    DornelDoc other;
    EXPECT_TRUE(other.GetSpellChecker()->IsWordCorrect(CString(u"zxqvb"), 1033)) << "a new document";
    // Built apart from any document's own checker, so the word must come from the dictionary file
    // the registry names.
    SpellChecker checker(other.GetLanguageList());
    EXPECT_TRUE(checker.IsWordCorrect(CString(u"zxqvb"), 1033)) << "a new checker";
    std::vector<CString> words;
    checker.GetUserDictionaryWords(words);
    EXPECT_EQ(words, std::vector<CString>{CString(u"zxqvb")});

    // A failed write answers false, marks nothing and leaves the file.
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::Rename);
    SpellingDocument site(u"qvbzx");
    site.Compose();
    EXPECT_FALSE(site.Checker().AddToUserDictionary(&site.document, CString(u"qvbzx")));
    // Reset before the list is replaced below, which has to write the same file successfully.
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
    EXPECT_EQ(site.Statuses(), "22222");
    EXPECT_EQ(setup.Dictionary(), QByteArray("zxqvb\ti\n"));
    EXPECT_FALSE(site.Checker().IsWordCorrect(CString(u"qvbzx"), 1033));

    // The whole list is replaced at once.
    ASSERT_TRUE(checker.SetUserDictionaryWords(&other, {CString(u"alphaq"), CString(u"betaq")}));
    EXPECT_EQ(setup.Dictionary(), QByteArray("alphaq\ti\nbetaq\ti\n"));
    // This checker already opened its session for 1033 when it was asked about "zxqvb" above, so a
    // new list must reach open sessions too.
    EXPECT_FALSE(checker.IsWordCorrect(CString(u"zxqvb"), 1033));
    EXPECT_TRUE(checker.IsWordCorrect(CString(u"betaq"), 1033));
}

TEST(SpellCheckerTest, UserWordsAreBoundedAlikeWhereEnteredAndWhereStored)
{
    SpellingSetup setup;
    SpellingDocument site(u"");
    // 79 characters is the longest word taken, and 80 or none at all is refused. The same bounds
    // are tried on the static test and on the call that stores the word, so that a word passing
    // the one is not turned away by the other.
    const CString longest(QString(79, QLatin1Char('q')));
    const CString tooLong(QString(80, QLatin1Char('q')));
    EXPECT_TRUE(SpellChecker::IsValidUserWord(longest));
    EXPECT_FALSE(SpellChecker::IsValidUserWord(tooLong));
    EXPECT_FALSE(SpellChecker::IsValidUserWord(CString()));
    EXPECT_TRUE(site.Checker().AddToUserDictionary(&site.document, longest));
    EXPECT_FALSE(site.Checker().AddToUserDictionary(&site.document, tooLong));
    std::vector<CString> words;
    site.Checker().GetUserDictionaryWords(words);
    EXPECT_EQ(words, std::vector<CString>{longest});
}

TEST(SpellCheckerTest, SessionsFollowTheCacheAndRegistryRules)
{
    // Four languages on the one dictionary; the third of them lists its
    // lexicons 1 to 3, the fourth 1 and 3.
    QByteArray install("tessary-registry 1\n");
    // All the entries name the same dictionary, so the lexicon counts below depend on the registry
    // values alone. The sessions can open only where this file is installed.
    const QString dic = QStringLiteral("/usr/share/hunspell/en_US.dic");
    const struct
    {
        const char* key;
        int id;
        std::vector<int> lexicons;
        int options;
    } languages[] = {{"One", 1033, {1}, 8}, {"Two", 2057, {1}, 0}, {"Three", 3081, {1, 2, 3}, 0},
                     {"Four", 4105, {1, 3}, 0}};
    for (const auto& l : languages) {
        install += "key " + Counted(QStringLiteral("Languages\\") + QLatin1String(l.key)) + '\n';
        install += "int " + Counted(QStringLiteral("Id")) + ' ' + QByteArray::number(l.id) + ";\n";
        // Writes the numbered values exactly as listed, so Four gets "Spelling 1" and "Spelling 3"
        // with a gap between them.
        for (int n : l.lexicons)
            install += "string " + Counted(QStringLiteral("Spelling %1").arg(n)) + ' ' + Counted(dic) + '\n';
        if (l.options)
            install += "int " + Counted(QStringLiteral("Spelling Options")) + ' ' + QByteArray::number(l.options) + ";\n";
    }
    SpellingSetup setup(install);
    DornelDoc document;
    SpellChecker& checker = *document.GetSpellChecker();
    // The four languages plus "None".
    ASSERT_EQ(document.GetLanguageList()->GetEntries().size(), 5u);

    const SpellSession* one = checker.GetSession(1033);
    ASSERT_TRUE(one->IsOpen());
    EXPECT_EQ(one->GetLexiconCount(), 1);
    EXPECT_TRUE(one->HasUserDictionary());
    // Bit 3 of the language's options is overruled by the program's own.
    EXPECT_FALSE(one->CheckWord(CString(u"ZXQVB")));
    EXPECT_EQ(checker.GetSession(3081)->GetLexiconCount(), 3);
    // Reading stops at the first missing number: without "Spelling 2" the third lexicon of Four is
    // not reached, and the count is 1.
    EXPECT_EQ(checker.GetSession(4105)->GetLexiconCount(), 1);
    EXPECT_EQ(checker.GetSessionCount(), 3);
    // Slot 0 holds the session used last. After 1033, 3081 and 4105 were asked for in turn, 1033
    // has moved back to slot 2 of the three.
    EXPECT_EQ(checker.GetCachedSession(2)->GetRequestedLanguage(), 1033);

    // Asking again for a cached language makes it the most recent without
    // reopening it; a fourth closes the one used least recently.
    EXPECT_EQ(checker.GetSession(1033), one);
    EXPECT_EQ(checker.GetCachedSession(0), one);
    // The cache is full, so 3081 in the last slot is closed, which leaves 2057, 1033, 4105.
    checker.GetSession(2057);
    ASSERT_EQ(checker.GetSessionCount(), 3);
    EXPECT_EQ(checker.GetCachedSession(0)->GetRequestedLanguage(), 2057);
    EXPECT_EQ(checker.GetCachedSession(1)->GetRequestedLanguage(), 1033);
    EXPECT_EQ(checker.GetCachedSession(2)->GetRequestedLanguage(), 4105);

    // "None" and the unknown language never open a session.
    for (int language : {0, 1024}) {
        SpellSession session(document.GetLanguageList(), language);
        EXPECT_FALSE(session.IsOpen()) << language;
        // A session that is not open accepts any word, so text in such a language is not marked as
        // wrong.
        EXPECT_TRUE(session.CheckWord(CString(u"recieve")));
    }
}

TEST(SpellCheckerTest, OptionsChangeWhatSessionsAcceptAndAreStored)
{
    SpellingSetup setup;
    SpellingDocument site(u"");
    SpellChecker& checker = site.Checker();
    const CString caps80(QString(80, QLatin1Char('Q')));
    const CString caps81(QString(81, QLatin1Char('Q')) + QStringLiteral("Z"));
    // Asked before the options change, which also leaves a session open in the cache. The new
    // options must therefore act on that session and not just on later ones.
    EXPECT_FALSE(checker.IsWordCorrect(CString(u"ZXQVB"), 1033));
    // A copy is edited and handed back through SetOptions, which both applies it to the checker
    // and stores it in the user registry.
    SpellCheckerOptions options = *checker.GetOptions();
    options.SetIgnoreAllCaps(true);
    options.SetCheckRange(2);
    checker.SetOptions(options);
    EXPECT_TRUE(checker.IsWordCorrect(CString(u"ZXQVB"), 1033));
    // The length bound comes before the engine: 80 characters are asked
    // about, 81 are refused.
    EXPECT_TRUE(checker.GetSession(1033)->CheckWord(CString(QString(40, QLatin1Char('Q')) + QString(40, QLatin1Char('Z')))));
    EXPECT_TRUE(checker.GetSession(1033)->CheckWord(caps80));
    EXPECT_FALSE(checker.GetSession(1033)->CheckWord(caps81));

    const VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(0);
    EXPECT_TRUE(user->GetBool(CString(u"Proof Reader"), CString(u"Spell Checker Words With All Capital Rule")));
    EXPECT_EQ(user->GetInt(CString(u"Proof Reader"), CString(u"Check Range")), 2);
    // A default-constructed object takes its values from the registry, so this shows what a later
    // start would read. The domain name option was not changed by the test and still reads true.
    SpellCheckerOptions reread;
    EXPECT_TRUE(reread.GetIgnoreAllCaps());
    EXPECT_TRUE(reread.GetIgnoreDomainNames()) << "its default";
    EXPECT_EQ(reread.GetCheckRange(), 2);
}
