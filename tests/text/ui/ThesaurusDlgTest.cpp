/*
 * Drives the thesaurus dialog directly and through the text command that replaces a word.
 * InitDialog finds the word in the given text and looks it up; the meanings list then feeds the
 * synonyms list, whose current row sets the replacement. A thesaurus object with its own
 * registries has to be alive around each dialog.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdlib>
#include <memory>

#include "document/text/LanguageList.h"
#include "platform/common/VCAppRegistry.h"
#include "support/TempDir.h"
#include "text/proofing/Thesaurus.h"
#include "text/commands/IThesaurusDlg.h"
#include "text/ui/ThesaurusDlg.h"
#include "commands/DialogByName.h"
#include "platform/ui/services/DialogService.h"
#include "text/TextCmdFixture.h"

namespace {

// The shipped English thesaurus, through registries of the test's own.
class EnglishThesaurus
{
public:
    EnglishThesaurus()
    {
        const char* data = std::getenv("TESSARY_TEST_DATA");
        // The registry files are switched before the language list and the thesaurus are made, so
        // both are created with the test's files in force. Without the environment variable the
        // path starts from the current folder.
        VCAppRegistry::Instance()->SetFiles(
            m_dir.File(QStringLiteral("user.txt")),
            QDir(QString::fromLocal8Bit(data ? data : ".")).filePath(QStringLiteral("../../resources/registry.txt")));
        m_languages = std::make_unique<LanguageList>();
        m_thesaurus = std::make_unique<Thesaurus>(m_languages->FindById(1033));
    }
    ~EnglishThesaurus()
    {
        // Members are destroyed after this body has run, so the thesaurus is released by hand
        // while the test's registries are still in force.
        m_thesaurus.reset();
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    const Thesaurus* Get() const { return m_thesaurus.get(); }

private:
    TempDir m_dir;
    // Declared before the thesaurus and so destroyed after it, because the thesaurus is made from
    // an entry of this list.
    std::unique_ptr<LanguageList> m_languages;
    std::unique_ptr<Thesaurus> m_thesaurus;
};

QStringList Texts(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

} // namespace

TEST(ThesaurusDlgTest, AWordInParenthesesIsLookedUpWithItsMeaningsAndAntonym)
{
    EnglishThesaurus thesaurus;
    ASSERT_TRUE(thesaurus.Get()->IsOpen());
    ThesaurusDlg dialog(CString(u"(happy)"), thesaurus.Get());
    // The lists, the word's position and the replacement are read after this call, since it does
    // the first look-up.
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_TRUE(dialog.IsWordPresent());
    // In "(happy)" the word starts after the parenthesis, at 1, and runs for 5 of the 7
    // characters.
    EXPECT_EQ(dialog.GetWordOffset(), 1);
    EXPECT_EQ(dialog.GetWordLength(), 5);
    EXPECT_EQ(dialog.GetLookedUp()->text(), QStringLiteral("happy"));
    EXPECT_TRUE(dialog.GetReplaceButton()->isEnabled());
    const QStringList meanings = Texts(*dialog.GetMeanings());
    // At least two meanings are needed, as row 1 is selected further down.
    ASSERT_GE(meanings.size(), 2);
    EXPECT_EQ(meanings.front(), QStringLiteral("blessed (adj.)"));
    const QStringList synonyms = Texts(*dialog.GetSynonyms());
    ASSERT_FALSE(synonyms.isEmpty());
    EXPECT_TRUE(synonyms.contains(QStringLiteral("blissful")));
    // The antonym shares the synonyms list, marked by its suffix and placed last.
    EXPECT_EQ(synonyms.back(), QStringLiteral("unhappy (Antonym)"));
    // The first synonym is chosen from the start, both as the replacement and in the edit field.
    EXPECT_EQ(dialog.GetReplacement(), CString(synonyms.front()));
    EXPECT_EQ(dialog.GetReplaceWith()->text(), synonyms.front());

    // Another synonym becomes the replacement.
    const int blissful = int(synonyms.indexOf(QStringLiteral("blissful")));
    dialog.GetSynonyms()->setCurrentRow(blissful);
    EXPECT_EQ(dialog.GetReplacement(), CString(u"blissful"));
    // Another meaning brings its own synonyms.
    dialog.GetMeanings()->setCurrentRow(1);
    // Changing the meaning refills the synonyms and takes the first of them, so the earlier choice
    // of "blissful" is dropped.
    EXPECT_EQ(dialog.GetSynonyms()->item(0)->text(), QStringLiteral("felicitous"));
    EXPECT_EQ(dialog.GetReplacement(), CString(u"felicitous"));
}

TEST(ThesaurusDlgTest, WordsItCannotHelpWithLeaveTheListsEmpty)
{
    EnglishThesaurus thesaurus;
    struct Case
    {
        const char16_t* text;
        bool present;
        const char16_t* replacement;
    };
    // "--!" holds no word, so Replace is disabled and the replacement is empty. The nonsense word
    // counts as a word without an entry: it stays its own replacement and Replace is enabled.
    const Case cases[] = {{u"--!", false, u""}, {u"zxqvbnonword", true, u"zxqvbnonword"}};
    for (const Case& c : cases) {
        ThesaurusDlg dialog(CString(c.text), thesaurus.Get());
        ASSERT_TRUE(dialog.InitDialog());
        EXPECT_EQ(dialog.IsWordPresent(), c.present);
        EXPECT_EQ(dialog.GetReplaceButton()->isEnabled(), c.present);
        EXPECT_EQ(dialog.GetMeanings()->count(), 0);
        EXPECT_EQ(dialog.GetSynonyms()->count(), 0);
        EXPECT_EQ(dialog.GetReplacement(), CString(c.replacement));
    }
}

TEST(ThesaurusDlgTest, TypedTextBecomesTheReplacementOnlyThroughLookUp)
{
    EnglishThesaurus thesaurus;
    ThesaurusDlg dialog(CString(u"zxqvbnonword"), thesaurus.Get());
    ASSERT_TRUE(dialog.InitDialog());
    dialog.GetReplaceWith()->setText(QStringLiteral("glad"));
    // Typing alone changes nothing but the field; the replacement is still the word the dialog
    // opened with.
    EXPECT_EQ(dialog.GetReplacement(), CString(u"zxqvbnonword"));
    dialog.OnLookUp();
    EXPECT_EQ(dialog.GetLookedUp()->text(), QStringLiteral("glad"));
    ASSERT_GT(dialog.GetSynonyms()->count(), 0);
    // After the look-up the replacement is the first synonym of "glad", not the typed word itself.
    EXPECT_EQ(dialog.GetReplacement(), CString(dialog.GetSynonyms()->item(0)->text()));
}

TEST(ThesaurusDlgTest, TheTextCommandsMakeItByName)
{
    EnglishThesaurus thesaurus;
    std::unique_ptr<IThesaurusDlg> dialog(CreateDialogByName<IThesaurusDlg>("ThesaurusCommandDlg"));
    ASSERT_TRUE(dialog);
    // A dialog made by name gets its thesaurus and text here instead of through the constructor.
    dialog->Setup(thesaurus.Get(), CString(u"(happy)"));
    EXPECT_FALSE(dialog->IsWordPresent()) << "nothing to replace before it ran";
}

TEST(ThesaurusDlgTest, TheCommandReplacesOnlyTheWordWithTheChosenSynonymAsOneStep)
{
    // The command is not handed this object; it stays in scope for the registries it has set.
    EnglishThesaurus thesaurus;
    TextCmdDocument doc(u"a (happy) day");
    // Positions 2 to 9, the end not included, cover "(happy)" with both parentheses.
    doc.Select(2, 9);
    ScriptedDialogs script;
    // The answer is queued before the command runs. A failed ASSERT inside the lambda leaves only
    // the lambda, not the test.
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<ThesaurusDlg&>(window);
        const QList<QListWidgetItem*> found = dialog.GetSynonyms()->findItems(QStringLiteral("blissful"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dialog.GetSynonyms()->setCurrentItem(found.front());
    });
    ASSERT_TRUE(doc.owner->Update(35275).IsEnabled());
    doc.owner->Command(35275);
    // Nothing left in the script means that the dialog did open and took its answer.
    EXPECT_EQ(script.GetRemaining(), 0);
    EXPECT_EQ(doc.Text(), CString(u"a (blissful) day")) << "the parentheses stay";
    ASSERT_EQ(doc.Stack().UndoSize(), 1);
    EXPECT_EQ(doc.Stack().GetUndoDescription(0, 100), CString(u"Replace"));
    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_EQ(doc.Text(), CString(u"a (happy) day"));

    // Cancel changes nothing.
    script.AnswerCancel();
    // An empty selection inside "happy", between its first two letters.
    doc.Select(4, 4);
    doc.owner->Command(35275);
    EXPECT_EQ(doc.Text(), CString(u"a (happy) day"));
    // The undo above emptied the stack, so an entry pushed in spite of Cancel would show here.
    EXPECT_EQ(doc.Stack().UndoSize(), 0);
}
