/*
 * Drives the spelling, proofing and rule dialogs through their own buttons and check boxes, then
 * compares what they left in the live objects and in the user registry. The fixture points the
 * shared registry at a temporary user file before a test and back at the default files after it.
 * Storage is checked in two ways: the registry text must be unchanged after a cancelled dialog,
 * and a newly made options or rules object must show the values after a confirmed one.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <map>

#include "dialogs/proofing/ProofReaderOptionsCustomiseDlg.h"
#include "dialogs/proofing/ProofReaderOptionsDlg.h"
#include "dialogs/proofing/SpellCheckerOptionsDlg.h"
#include "document/text/LanguageList.h"
#include "document/text/SpellChecker.h"
#include "document/text/SpellCheckerOptions.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/kernel/CPtr.h"
#include "support/TempDir.h"
#include "text/proofing/ProofReader.h"

namespace {

// A user registry of the test's own behind the shipped installation's.
class ProofingOptionsDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without the variable the shipped registry is looked up from the working directory, so
        // the result then depends on where the tests are started.
        const char* data = std::getenv("TESSARY_TEST_DATA");
        VCAppRegistry::Instance()->SetFiles(
            m_dir.File(QStringLiteral("user.txt")),
            QDir(QString::fromLocal8Bit(data ? data : ".")).filePath(QStringLiteral("../../resources/registry.txt")));
    }
    void TearDown() override
    {
        // The registry object is shared by the whole process, so it must stop using files in m_dir
        // before that member is destroyed.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    VCRegistry& User() { return *VCAppRegistry::Instance()->GetRegistry(0); }
    static void Click(QWidget& dialog, UINT id)
    {
        // Buttons are found by object name, which is the control id in decimal: IDCANCEL is looked
        // up as "2".
        auto* button = dialog.findChild<QPushButton*>(QString::number(id));
        ASSERT_TRUE(button) << id;
        button->click();
    }
    // Name to checked, for every item of the rule list.
    static std::map<QString, bool> Checked(const ProofReaderOptionsCustomiseDlg& dialog)
    {
        // Looking up a name with at() throws if the rule is not listed, so a missing rule cannot
        // pass for an unchecked one.
        std::map<QString, bool> checked;
        for (int row = 0; row < dialog.GetList()->count(); ++row)
            checked[dialog.GetList()->item(row)->text()] = dialog.GetList()->item(row)->checkState() == Qt::Checked;
        return checked;
    }

    TempDir m_dir;
};

// The options dialog with the rule dialog run in place, not modally.
class RecordingOptionsDlg : public ProofReaderOptionsDlg
{
public:
    using ProofReaderOptionsDlg::ProofReaderOptionsDlg;
    std::map<QString, bool> shown;
    int level = -1;

protected:
    // Copies the level and check marks while the rule dialog is alive, and lets it go without
    // pressing OK or Cancel.
    void RunRuleDialog() override
    {
        ProofReaderOptionsCustomiseDlg rules(m_reader, this);
        rules.InitDialog();
        level = rules.GetLevel();
        for (int row = 0; row < rules.GetList()->count(); ++row)
            shown[rules.GetList()->item(row)->text()] = rules.GetList()->item(row)->checkState() == Qt::Checked;
    }

public:
    // The inherited constructors leave this null, so a test sets it before clicking Customize.
    ProofReader* m_reader = nullptr;
};

} // namespace

TEST_F(ProofingOptionsDlgTest, SpellingOptionsOkSavesAndCancelLeavesTheRegistry)
{
    const LanguageList languages;
    Kernel::CPtr<SpellChecker> checker(new SpellChecker(&languages));
    const QByteArray before = User().WriteText();
    {
        SpellCheckerOptionsDlg dialog(checker.get());
        dialog.InitDialog();
        // Domain names and links are ignored by default.
        EXPECT_FALSE(dialog.GetCheck(0)->isChecked());
        EXPECT_TRUE(dialog.GetCheck(4)->isChecked());
        EXPECT_TRUE(dialog.GetCheck(5)->isChecked());
        dialog.GetCheck(0)->setChecked(true);
        Click(dialog, IDCANCEL);
    }
    // Compared once the dialog is destroyed, so that a write made while closing would show as
    // well.
    EXPECT_EQ(User().WriteText(), before);
    EXPECT_FALSE(checker->GetOptions()->GetIgnoreNumbers());
    {
        SpellCheckerOptionsDlg dialog(checker.get());
        dialog.InitDialog();
        // One box goes on and another off, so that storing only ticked boxes would not be enough.
        dialog.GetCheck(0)->setChecked(true);
        dialog.GetCheck(5)->setChecked(false);
        Click(dialog, IDOK);
    }
    EXPECT_TRUE(checker->GetOptions()->GetIgnoreNumbers());
    EXPECT_FALSE(checker->GetOptions()->GetIgnoreLinks());
    // A default-made object takes its values from the registry, so this tests the stored copy
    // apart from the checker's own.
    const SpellCheckerOptions saved;
    EXPECT_TRUE(saved.GetIgnoreNumbers());
    EXPECT_FALSE(saved.GetIgnoreLinks());
}

TEST_F(ProofingOptionsDlgTest, CustomizeShowsTheChosenLevelAndStaysSavedAfterCancel)
{
    const LanguageList languages;
    ProofReader reader(&languages);
    RecordingOptionsDlg dialog(&reader);
    dialog.m_reader = &reader;
    dialog.InitDialog();
    EXPECT_TRUE(dialog.GetLevel(0)->isChecked());
    dialog.GetLevel(2)->setChecked(true);
    // The new level has not been confirmed with OK. The rule dialog can show 2 only because this
    // click passes the choice on first, and the later Cancel does not take it back.
    dialog.GetCustomize()->click();
    EXPECT_EQ(dialog.level, 2);
    for (const char* off : {"Contractions", "Jargon", "Clich\xc3\xa9s"})
        EXPECT_FALSE(dialog.shown.at(QString::fromUtf8(off))) << off;
    EXPECT_TRUE(dialog.shown.at(QStringLiteral("Doubled words")));
    Click(dialog, IDCANCEL);
    EXPECT_EQ(ProofReaderOptions().GetFormality(), 2);
}

TEST_F(ProofingOptionsDlgTest, RulesAreListedByNameAndResetAllTouchesOnlyTheLevel)
{
    const LanguageList languages;
    ProofReader reader(&languages);
    ProofReaderOptions standard = reader.GetOptions();
    standard.SetFormality(1);
    reader.SetOptions(standard);
    // Every rule off at every level to begin with.
    ProofReaderRules off = reader.GetRules();
    // With all bits cleared, a bit found set at the end can only come from Reset All.
    for (ProofReaderRule& rule : off)
        rule.SetBits(0);
    reader.SetRules(off);

    ProofReaderOptionsCustomiseDlg dialog(&reader);
    dialog.InitDialog();
    ASSERT_EQ(dialog.GetList()->count(), 30);
    EXPECT_EQ(dialog.GetList()->item(0)->text(), QStringLiteral("Abbreviations"));
    for (int row = 1; row < dialog.GetList()->count(); ++row)
        EXPECT_LT(dialog.GetList()->item(row - 1)->text(), dialog.GetList()->item(row)->text());
    EXPECT_EQ(dialog.GetDescription()->toPlainText(),
              QStringLiteral("Missing or unnecessary punctuation in abbreviations."));
    Click(dialog, ProofReaderOptionsCustomiseDlg::IDC_RESET_ALL);
    EXPECT_TRUE(Checked(dialog).at(QStringLiteral("Jargon")));
    EXPECT_FALSE(Checked(dialog).at(QStringLiteral("Contractions")));
    Click(dialog, IDOK);
    const ProofReaderRules saved;
    // Standard took the defaults; Formal and Informal stayed off.
    EXPECT_EQ(saved.FindRule(7)->GetBits(), 2);
    // A rule holds one bit for each level, 1 << level. The reset ran at level 1, which gives 2; a
    // change at level 0 would have added 1 and at level 2 would have added 4. A value of 0 is a
    // rule whose default at level 1 is off.
    EXPECT_EQ(saved.FindRule(24)->GetBits(), 0);
    EXPECT_EQ(saved.FindRule(29)->GetBits(), 2);
}

TEST_F(ProofingOptionsDlgTest, CancelDropsTheRuleChanges)
{
    const LanguageList languages;
    ProofReader reader(&languages);
    const QByteArray before = User().WriteText();
    ProofReaderOptionsCustomiseDlg dialog(&reader);
    dialog.InitDialog();
    dialog.GetList()->item(0)->setCheckState(Qt::Unchecked);
    Click(dialog, IDCANCEL);
    // The unticked box lived only in the dialog's list, so neither the stored text nor the
    // reader's rules may show it.
    EXPECT_EQ(User().WriteText(), before);
    EXPECT_TRUE(reader.GetRules().FindRule(27)->IsOn(0));
}
