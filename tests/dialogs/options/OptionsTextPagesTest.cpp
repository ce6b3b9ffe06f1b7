/*
 * Drives pages of the options dialog with scripted users and checks when changes take effect: at
 * once, on OK, or not at all. A test sets the starting state, opens the dialog modally with an
 * action that finds controls by id and works them, and compares the program's settings or the
 * fixture's document once the dialog has closed. Those settings are global to the process, so the
 * test class takes copies before a test and puts them back afterwards. The last test stands apart
 * and checks the disabling of other main windows.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "dialogs/options/AppWindowsDisabler.h"
#include "dialogs/options/AtListBox.h"
#include "dialogs/options/OptionsManagerAutoCorrect.h"
#include "dialogs/options/OptionsManagerDictionary.h"
#include "dialogs/options/OptionsManagerRulers.h"
#include "dialogs/options/OptionsManagerTextImport.h"
#include "dialogs/options/OptionsUIPage.h"
#include "document/DornelDoc.h"
#include "document/text/LanguageList.h"
#include "document/text/SpellChecker.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/grids/VUIPageTree.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "support/TempDir.h"
#include "text/TextFilterManager.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/AtCorrectReplacementText.h"
#include "ui/RulerMan.h"

#include "dialogs/options/OptionsFixture.h"

namespace {

// The program's AutoCorrect table and switches as the test found them.
class KeptAutoCorrect
{
public:
    // Empties the live table before refilling it from the copy, because adding alone would leave
    // behind entries that a test created. The walk goes over a copy of its own, so the removals
    // cannot disturb the iteration.
    ~KeptAutoCorrect()
    {
        AppAutoCorrectCfgOptions& options = GetAutoCorrectOptions();
        const AppAutoCorrectCfgOptions::ReplacementMap now = options.GetReplacementMap();
        for (const auto& entry : now)
            options.Remove(entry.first);
        for (const auto& [key, entry] : m_map)
            options.Add(key, entry);
        options.SetApplySmartQuotes(m_bQuotes);
        options.SetCorrectCapsLock(m_bCapsLock);
    }

private:
    // The initialisers read the live options as the object is built, so it has to exist before a
    // test changes anything; as a fixture member it does.
    AppAutoCorrectCfgOptions::ReplacementMap m_map = GetAutoCorrectOptions().GetReplacementMap();
    bool m_bQuotes = GetAutoCorrectOptions().GetApplySmartQuotes();
    bool m_bCapsLock = GetAutoCorrectOptions().GetCorrectCapsLock();
};

class OptionsTextPagesTest : public OptionsDialogFixture
{
protected:
    // Restores in its destructor, which runs with the fixture's, so the old table also comes back
    // when a failed ASSERT leaves a test early.
    KeptAutoCorrect m_keptAutoCorrect;
    KeptAppSettings m_keptUi{{u"UI Theme", u"UI Animate Tabs", u"Recently Used Files", u"Kernava Sample Text",
                              u"Solid Drag", u"AutoSpell Enabled"}};
};

QStringList Keys(const QListWidget& list)
{
    QStringList keys;
    for (int i = 0; i < list.count(); ++i)
        keys << list.item(i)->text();
    return keys;
}

} // namespace

TEST_F(OptionsTextPagesTest, AutoCorrectReplacesAKeyOfAnyCaseAndDeletesExactlyTheKeyGiven)
{
    using A = OptionsManagerAutoCorrect;
    AppAutoCorrectCfgOptions& options = GetAutoCorrectOptions();
    // One key begins with the other, so a lookup that settled for a matching beginning could find
    // the wrong entry.
    options.Add(CString(u"teh"), AtCorrectReplacementText(CString(u"the")));
    options.Add(CString(u"te"), AtCorrectReplacementText(CString(u"to")));
    Run(OptionsManager::IDD_AUTO_CORRECT, IDCANCEL, [](OptionsManager& dialog) {
        auto* list = Find<AtListBox>(dialog, A::IDC_LIST);
        EXPECT_TRUE(Keys(*list).contains(QStringLiteral("teh")));
        EXPECT_EQ(AtListBox::ReplacementOf(list->FindKey(QStringLiteral("teh"))), QStringLiteral("the"));
        auto* key = Find<QLineEdit>(dialog, A::IDC_KEY);
        auto* with = Find<QLineEdit>(dialog, A::IDC_WITH);
        auto* add = Find<QPushButton>(dialog, A::IDC_ADD);
        // The stored key is "teh": the button turning to Replace shows that the match ignores
        // case.
        key->setText(QStringLiteral("TEH"));
        EXPECT_EQ(add->text(), QStringLiteral("&Replace"));
        // No replacement text: nothing to add.
        EXPECT_FALSE(add->isEnabled());
        with->setText(QStringLiteral("THE"));
        EXPECT_TRUE(add->isEnabled());
        add->click();
        key->setText(QStringLiteral("tehx"));
        EXPECT_EQ(add->text(), QStringLiteral("&Add"));
        // Deleting "te" leaves "teh", which begins with it.
        list->setCurrentItem(list->FindKey(QStringLiteral("te")));
        EXPECT_EQ(key->text(), QStringLiteral("te"));
        EXPECT_EQ(with->text(), QStringLiteral("to"));
        Find<QPushButton>(dialog, A::IDC_DELETE)->click();
        EXPECT_EQ(list->FindKey(QStringLiteral("te")), nullptr);
        EXPECT_NE(list->FindKey(QStringLiteral("teh")), nullptr);
    });
    // Made at once and kept after Cancel.
    AtCorrectReplacementText entry;
    ASSERT_TRUE(options.Lookup(CString(u"teh"), entry));
    EXPECT_EQ(entry.GetText(), CString(u"THE"));
    EXPECT_FALSE(options.Lookup(CString(u"te"), entry));
}

TEST_F(OptionsTextPagesTest, AutoCorrectSwitchesAreSetOnOkOnly)
{
    using A = OptionsManagerAutoCorrect;
    // Both start switched on, so an unticked box is a visible change and the untouched one must
    // come through OK still on.
    GetAutoCorrectOptions().SetApplySmartQuotes(true);
    GetAutoCorrectOptions().SetCorrectCapsLock(true);
    Run(OptionsManager::IDD_AUTO_CORRECT, IDCANCEL,
        [](OptionsManager& dialog) { Find<QCheckBox>(dialog, A::IDC_SMART_QUOTES)->setChecked(false); });
    EXPECT_TRUE(GetAutoCorrectOptions().GetApplySmartQuotes());
    Run(OptionsManager::IDD_AUTO_CORRECT, IDOK, [](OptionsManager& dialog) {
        EXPECT_TRUE(Find<QCheckBox>(dialog, A::IDC_CAPS_LOCK)->isChecked());
        Find<QCheckBox>(dialog, A::IDC_SMART_QUOTES)->setChecked(false);
    });
    EXPECT_FALSE(GetAutoCorrectOptions().GetApplySmartQuotes());
    EXPECT_TRUE(GetAutoCorrectOptions().GetCorrectCapsLock());
}

TEST_F(OptionsTextPagesTest, TheDictionaryRefusesTwoWordsAndOverLongWords)
{
    using D = OptionsManagerDictionary;
    ScriptedMessageBoxes boxes;
    // One answer for the one message box expected, the one for two words; the over-long word is
    // stopped earlier, by the disabled button.
    boxes.Answer(IDOK);
    Run(OptionsManager::IDD_PROOFREADING, IDOK, [](OptionsManager& dialog) {
        auto* word = Find<QLineEdit>(dialog, D::IDC_WORD);
        auto* add = Find<QPushButton>(dialog, D::IDC_ADD);
        auto* words = Find<QListWidget>(dialog, D::IDC_WORDS);
        // QLineEdit emits textEdited for a user's typing but not for setText, so the signal is
        // sent by hand to make the page react.
        auto type = [word](const QString& text) {
            word->setText(text);
            emit word->textEdited(text);
        };
        type(QString(81, u'a'));
        EXPECT_FALSE(add->isEnabled());
        // Forty letters are accepted and 81 are not. The word is only typed, never added, which is
        // why the list is still empty below.
        type(QString(40, u'a'));
        EXPECT_TRUE(add->isEnabled());
        type(QStringLiteral("two words"));
        add->click();
        EXPECT_EQ(words->count(), 0);
        type(QStringLiteral("Tessaryish"));
        add->click();
        EXPECT_EQ(Keys(*words), QStringList{QStringLiteral("Tessaryish")});
        // Listed now: Delete instead of Add.
        EXPECT_FALSE(add->isEnabled());
        EXPECT_TRUE(Find<QPushButton>(dialog, D::IDC_DELETE)->isEnabled());
    });
    ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{D::IDS_MULTIPLE_WORDS});
    std::vector<CString> stored;
    m_fixture.GetDocument().GetSpellChecker()->GetUserDictionaryWords(stored);
    EXPECT_EQ(stored, std::vector<CString>{CString(u"Tessaryish")});
}

TEST_F(OptionsTextPagesTest, ChangingOnlyTheLanguageRechecksTheSite)
{
    using D = OptionsManagerDictionary;
    const LanguageList* languages = m_fixture.GetDocument().GetLanguageList();
    ASSERT_NE(languages, nullptr);
    // The site in the first language after None; the other chosen.
    const std::vector<LanguageList::Entry>& entries = languages->GetEntries();
    // Indexes 1 and 2 are used below, so the list must reach at least that far; the test pins it
    // to exactly three.
    ASSERT_EQ(entries.size(), 3u);
    m_fixture.GetDocument().SetDefaultLanguage(entries[1].id);
    const CString before = entries[1].displayName;
    const QString other = entries[2].displayName.ToQString();
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto* language = Find<QComboBox>(window, D::IDC_LANGUAGE);
        EXPECT_EQ(language->currentText(), before.ToQString());
        language->setCurrentText(other);
    });
    // The dialog is a local of the test, so its page still exists when it is asked for its result
    // after DoModal has returned.
    OptionsManager dialog(&m_fixture.GetDocument(), nullptr, OptionsManager::IDD_PROOFREADING);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const bool rechecked =
        static_cast<OptionsManagerDictionary*>(dialog.GetPage(OptionsManager::IDD_PROOFREADING))
            ->GetRechecked();
    EXPECT_TRUE(rechecked);
    CString after;
    // The attribute holds the language's display name, not its id.
    m_fixture.GetDocument().GetAttributes().Get(CString(u"DefaultLanguage"), after);
    EXPECT_EQ(after.ToQString(), other);
}

TEST_F(OptionsTextPagesTest, TextImportOffersTheConvertersAndCancelReadsTheStoredChoicesBack)
{
    using T = OptionsManagerTextImport;
    TempDir folder;
    // The module is copied to a folder of its own, which the manager is then pointed at, so the
    // test decides what there is to load.
    ASSERT_TRUE(QFile::copy(
        QDir(QStringLiteral(TESSARY_TEXT_FILTERS_DIR)).filePath(QStringLiteral("libsample_text_filter.so")),
        folder.File(QStringLiteral("libsample_text_filter.so"))));
    // RTF imported by the module's second converter, as chosen before.
    ScopedRegistryFiles::User().Set(CString(u"TextFilters"),
                                    CString(u"{EA90E74D-CDDB-45E7-B7F8-5723CFD01B02}"),
                                    CString(u"{33333333-2222-3333-4444-555555555555}"));
    TextFilterManager* manager = TextFilterManager::GetInstance(true, false);
    manager->SetFolder(CString(folder.Path()));
    manager->Load();
    // Index 2 here is also row 2 of the page's format list, which the calls of show below rely on.
    const QUuid rtf = manager->GetFormatId(2);
    // Selects a format and returns the names of its converters with the index of the chosen one,
    // which is -1 when none is current.
    auto show = [](OptionsManager& dialog, int format) {
        Find<QListWidget>(dialog, T::IDC_FORMATS)->setCurrentRow(format);
        QComboBox* converters = Find<QComboBox>(dialog, T::IDC_CONVERTERS);
        QStringList items;
        for (int i = 0; i < converters->count(); ++i)
            items << converters->itemText(i);
        return std::pair(items, converters->currentIndex());
    };
    Run(OptionsManager::IDD_TEXT_IMPORT, IDCANCEL, [&](OptionsManager& dialog) {
        EXPECT_EQ(Find<QListWidget>(dialog, T::IDC_FORMATS)->count(), 4);
        // The program's own format has no converters of its own.
        EXPECT_EQ(show(dialog, 0).first, QStringList{QStringLiteral("Native import")});
        const auto [items, chosen] = show(dialog, 2);
        EXPECT_EQ(items, (QStringList{"Capitals RTF and Text", "Capitals RTF"}));
        QComboBox* converters = Find<QComboBox>(dialog, T::IDC_CONVERTERS);
        // Switches to the other of the two converters: 1 - 0 gives 1 and 1 - 1 gives 0, while max
        // turns -1, nothing current, into 0 and so also gives 1.
        converters->setCurrentIndex(1 - std::max(chosen, 0));
        // Setting the index in code does not emit activated, which Qt keeps for a user's choice,
        // so it is sent by hand.
        emit converters->activated(converters->currentIndex());
    });
    const QUuid kept = manager->GetChoice(rtf);
    QUuid chosen;
    Run(OptionsManager::IDD_TEXT_IMPORT, IDOK, [&](OptionsManager& dialog) {
        const int shown = show(dialog, 2).second;
        QComboBox* converters = Find<QComboBox>(dialog, T::IDC_CONVERTERS);
        converters->setCurrentIndex(1 - std::max(shown, 0));
        emit converters->activated(converters->currentIndex());
        // Taken while the dialog is still open: the manager already holds the new choice before
        // OK.
        chosen = manager->GetChoice(rtf);
    });
    EXPECT_NE(chosen, kept);
    manager->Load();
    EXPECT_EQ(manager->GetChoice(rtf), chosen);
    // The manager is shared and outlives this test, so it is turned away from the temporary folder
    // before that goes.
    manager->SetFolder(CString());
    manager->Load();
}

TEST_F(OptionsTextPagesTest, TheChosenThemeStaysAfterCancelAndTheFileCountOnOk)
{
    using U = OptionsUIPage;
    // After Cancel both settings are expected to be 4 for opposite reasons: the theme moved from 3
    // to 4, while the file count ignored the 9 typed in.
    SetAppSetting(u"UI Theme", 3);
    SetAppSetting(u"Recently Used Files", 4);
    Run(OptionsManager::IDD_UI_SETTINGS, IDCANCEL, [](OptionsManager& dialog) {
        auto* theme = Find<QComboBox>(dialog, U::IDC_THEME);
        ASSERT_EQ(theme->itemText(4), QStringLiteral("Classic"));
        theme->setCurrentIndex(4);
        emit theme->activated(4);
        Find<QSpinBox>(dialog, U::IDC_RECENT_FILES)->setValue(9);
        EXPECT_FALSE(Find<QWidget>(dialog, U::IDC_SAMPLE_GROUP)->isVisibleTo(&dialog));
    });
    EXPECT_EQ(Stored<int>(u"UI Theme"), 4);
    EXPECT_EQ(Stored<int>(u"Recently Used Files"), 4);
    Run(OptionsManager::IDD_UI_SETTINGS, IDOK, [](OptionsManager& dialog) {
        EXPECT_EQ(Find<QComboBox>(dialog, U::IDC_THEME)->currentIndex(), 4);
        Find<QSpinBox>(dialog, U::IDC_RECENT_FILES)->setValue(9);
        Find<QComboBox>(dialog, U::IDC_ANIMATION)->setCurrentIndex(3);
    });
    EXPECT_EQ(Stored<int>(u"Recently Used Files"), 9);
    EXPECT_EQ(Stored<int>(u"UI Animate Tabs"), 3);
    EXPECT_EQ(Stored<int>(u"Kernava Sample Text"), 0);
}

TEST_F(OptionsTextPagesTest, TheRulersPageIsThereOnlyWithRulersAndSetsThem)
{
    RulerMan rulers;
    rulers.SetOrigin(0, 0);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<OptionsManager&>(window);
        ASSERT_NE(dialog.GetPage(OptionsManager::IDD_RULERS), nullptr);
        // The dialog is opened with 0 instead of a page id, so the script goes to the page through
        // the tree. That also makes it the last page, which the final check reads.
        ASSERT_TRUE(dialog.GetTree()->SelectItem(dialog.GetPage(OptionsManager::IDD_RULERS)->GetTreeItem()));
        Find<VUIUnitEdit>(dialog, OptionsManagerRulers::IDC_HORIZONTAL)->SetValue(72000);
        Find<QCheckBox>(dialog, OptionsManagerRulers::IDC_LOCK)->setChecked(true);
    });
    OptionsManager dialog(&m_fixture.GetDocument(), &rulers, 0);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(rulers.GetOrigin().x, 72000);
    EXPECT_TRUE(rulers.IsLocked());
    EXPECT_EQ(OptionsManager::GetLastPage(), UINT(OptionsManager::IDD_RULERS));
}

TEST(AppWindowsDisabler, DisablesTheOtherMainWindowsWhileItLives)
{
    QMainWindow main;
    QMainWindow editor;
    QMainWindow hidden;
    main.show();
    editor.show();
    {
        // The window given is spared, and the hidden one is left alone since it is not showing.
        // Leaving the braces destroys the object, which enables main again.
        AppWindowsDisabler disabler(&editor);
        EXPECT_FALSE(main.isEnabled());
        EXPECT_TRUE(editor.isEnabled());
        EXPECT_TRUE(hidden.isEnabled());
        EXPECT_EQ(disabler.GetDisabled(), std::vector<QWidget*>{&main});
    }
    EXPECT_TRUE(main.isEnabled());
}
