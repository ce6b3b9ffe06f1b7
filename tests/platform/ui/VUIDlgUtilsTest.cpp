/*
 * These tests cover the dialog helpers: remembered histories, combos made editable, the folder
 * browser, and anchors with saved positions. The history test runs on a fixture that points the
 * shared application registry at temporary files. The combo test drives a plain Qt combo and a
 * helper-made one through the same steps and compares them. The browser test answers its dialogs
 * from a script, so no modal loop waits for a user.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "platform/common/VCAppRegistry.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/VUIResizeDlgUtils.h"
#include "support/TempDir.h"

namespace {

// The registry is one instance for the whole process, so each test using this fixture must give it
// back its default files.
class DlgHistory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the registry has left the
        // temporary files by the time m_dir goes.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    TempDir m_dir;
};

const CString kSection(u"Web");
const CString kName(u"LastFolder%d");

// Newest first, at most ten, an entry used again moves up, an empty text
// is not kept; the values are named by the format from 1.
TEST_F(DlgHistory, KeepsTheNewestEntriesOnce)
{
    // Twelve saves into ten places push out /f1 and /f2, leaving /f12 down to /f3.
    for (int i = 1; i <= 12; ++i)
        VUIDlgUtils::SaveHistory(CString(QStringLiteral("/f%1").arg(i)), kSection, kName);
    // Moves /f5 from eighth place to first. The list keeps its ten entries, so /f3 stays last.
    VUIDlgUtils::SaveHistory(CString(u"/f5"), kSection, kName);
    VUIDlgUtils::SaveHistory(CString(), kSection, kName);
    const std::vector<CString> expected{u"/f5",  u"/f12", u"/f11", u"/f10", u"/f9",
                                        u"/f8", u"/f7",  u"/f6",  u"/f4",  u"/f3"};
    EXPECT_EQ(VUIDlgUtils::LoadHistory(kSection, kName), expected);
    // Reads the stored value directly, since loading and saving could agree with each other on a
    // wrong name.
    EXPECT_EQ(VCAppRegistry::Instance()->GetRegistry(0)->GetString(kSection, CString(u"LastFolder1")),
              CString(u"/f5"));

    QComboBox combo;
    combo.setEditable(true);
    // Qt selects the first item added to an empty combo, which would replace this text unless the
    // filling restores it.
    combo.setEditText(QStringLiteral("typed"));
    // With a limit of 3 the list /f5, /f12, /f11 and so on becomes /f3, /f5, /f12, and the combo
    // receives just those.
    VUIDlgUtils::SaveHistory(CString(u"/f3"), kSection, kName, 3, &combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("/f3"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("/f12"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("typed")) << "filling keeps the typed text";
}

// A combo made editable without its list built at once ends as one made
// editable by Qt: the same completer, insertion, focus, list delegate and
// scroll bars, whether filled before or after.
TEST(MakeEditable, EndsAsSetEditableDoes)
{
    // Two names begin with "Pr", but "pri" fits only "Prices", and only when case is ignored.
    const QStringList names{QStringLiteral("Home"), QStringLiteral("Products"), QStringLiteral("Prices")};
    for (const bool filledFirst : {false, true}) {
        SCOPED_TRACE(filledFirst ? "filled first" : "filled after");
        QWidget window;
        // The reference for every comparison below. The window owns both combos, so neither is
        // deleted here.
        auto* byQt = new QComboBox(&window);
        auto* ours = new QComboBox(&window);
        if (filledFirst) {
            byQt->addItems(names);
            ours->addItems(names);
        }
        byQt->setEditable(true);
        VUIDlgUtils::MakeEditable(*ours);
        if (!filledFirst) {
            byQt->addItems(names);
            ours->addItems(names);
        }
        window.show();
        for (QComboBox* combo : {byQt, ours}) {
            combo->setFocus();
            // A filled combo already shows its first item, so without this the keys would be added
            // to "Home".
            combo->lineEdit()->clear();
            QTest::keyClicks(combo->lineEdit(), QStringLiteral("pri"));
        }
        ASSERT_TRUE(ours->isEditable());
        // Stops the test here if the completer is missing, because the next lines dereference it.
        ASSERT_NE(ours->completer(), nullptr);
        EXPECT_EQ(ours->completer()->caseSensitivity(), byQt->completer()->caseSensitivity());
        EXPECT_EQ(ours->completer()->completionMode(), byQt->completer()->completionMode());
        EXPECT_EQ(ours->currentText(), byQt->currentText());
        EXPECT_EQ(ours->focusPolicy(), byQt->focusPolicy());
        EXPECT_EQ(ours->insertPolicy(), byQt->insertPolicy());
        // Each combo has its own delegate object, so the class names are compared and not the
        // pointers.
        EXPECT_STREQ(ours->view()->itemDelegate()->metaObject()->className(),
                     byQt->view()->itemDelegate()->metaObject()->className());
        EXPECT_EQ(ours->view()->verticalScrollBarPolicy(), byQt->view()->verticalScrollBarPolicy());
        EXPECT_EQ(ours->lineEdit()->hasFrame(), byQt->lineEdit()->hasFrame());
        EXPECT_EQ(ours->sizeHint(), byQt->sizeHint());
        // A typed name goes in as Qt's would.
        QTest::keyClick(ours->lineEdit(), Qt::Key_End);
        // End has dropped the selection of any completed tail, so the x is appended instead of
        // replacing it. The result matches no name, and Return can insert it as a new item.
        QTest::keyClicks(ours->lineEdit(), QStringLiteral("x"));
        QTest::keyClick(ours->lineEdit(), Qt::Key_Return);
        QTest::keyClick(byQt->lineEdit(), Qt::Key_End);
        QTest::keyClicks(byQt->lineEdit(), QStringLiteral("x"));
        QTest::keyClick(byQt->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(ours->count(), byQt->count());
        EXPECT_EQ(ours->itemText(ours->count() - 1), byQt->itemText(byQt->count() - 1));
    }
}

// The browser opens at the nearest existing folder of the start; a
// cancelled browser or one closed without a folder answers nothing.
TEST(BrowseForFolder, AnswersThePickedFolderOnly)
{
    TempDir dir;
    const QString existing = dir.File(QStringLiteral("site"));
    QDir().mkpath(existing);
    const QString picked = dir.File(QStringLiteral("picked"));
    QDir().mkpath(picked);

    ScriptedDialogs script;
    QString shownAt;
    // The action runs while the browser is open and before OK is pressed, so the folder it opened
    // at is noted before SetFolder changes it.
    script.AnswerOK([&](QWidget& window) {
        shownAt = window.findChild<QFileDialog*>()->directory().absolutePath();
        static_cast<VUIBrowseForFolder&>(window).SetFolder(CString(picked));
    });
    // A folder is chosen here too, so the unchanged answer below is due to Cancel and not to an
    // empty choice.
    script.AnswerCancel([&](QWidget& window) { static_cast<VUIBrowseForFolder&>(window).SetFolder(CString(picked)); });
    CString folder(u"unchanged");
    // The last two levels of the start do not exist, so the browser has to climb from
    // site/not/there to site.
    EXPECT_TRUE(VUIBrowseForFolder::Browse(CString(u"Title"), VUIBrowseForFolder::BIF_NEWDIALOGSTYLE,
                                           CString(existing + QStringLiteral("/not/there")), folder));
    EXPECT_EQ(shownAt, existing);
    EXPECT_EQ(folder, CString(picked));
    // Reset because the first call stored its pick here; otherwise a write by the cancelled call
    // would go unnoticed.
    folder = CString(u"unchanged");
    EXPECT_FALSE(VUIBrowseForFolder::Browse(CString(u"Title"), 64, CString(existing), folder));
    EXPECT_EQ(folder, CString(u"unchanged"));
    EXPECT_EQ(script.GetShown(), (std::vector<QString>{QStringLiteral("VUIBrowseForFolder"),
                                                       QStringLiteral("VUIBrowseForFolder")}));
}

TEST(ResizeDlgUtils, AnchorsStretchOnlyWhatTheyName)
{
    VUIResizeDlgUtils anchors;
    QWidget wide;
    QWidget fixed;
    anchors.RzAddControl(&wide, VUIResizeDlgUtils::StretchWidth | VUIResizeDlgUtils::StretchHeight);
    anchors.RzAddControl(&fixed, VUIResizeDlgUtils::FollowRight);
    // Flags given together read back as one combined number. A control that was never added, such
    // as null, gives -1.
    EXPECT_EQ(anchors.RzGetAnchor(&wide), 4352);
    EXPECT_EQ(anchors.RzGetAnchor(&fixed), 1);
    EXPECT_EQ(anchors.RzGetAnchor(nullptr), -1);
    EXPECT_EQ(wide.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(wide.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // Following the right edge moves a control without widening it, so its policy must not become
    // Expanding.
    EXPECT_NE(fixed.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    QWidget dialog;
    VUIResizeDlgUtils::RzLoadPosition(&dialog, QRect());
    const QRect before = dialog.geometry();
    EXPECT_EQ(VUIResizeDlgUtils::RzSavePosition(&dialog), before) << "an empty saved rectangle changes nothing";
    VUIResizeDlgUtils::RzLoadPosition(&dialog, QRect(10, 20, 300, 200));
    EXPECT_EQ(VUIResizeDlgUtils::RzSavePosition(&dialog).size(), QSize(300, 200));
}

} // namespace
