/*
 * Drives the symbol window in its two forms: a modal chooser that answers one symbol through
 * GetChosenSymbol, and a tool window that hands symbols to an InsertSymbolDlgOwner and stays open.
 * Face, character and visibility carry over from one window object to the next, and accepted picks
 * go into the global history, so the fixture clears both before and after a test. Where DoModal is
 * not used, InitDialog has to come first. Message boxes go to a scripted service, and the tests
 * read the shown ids from it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

#include "dialogs/InsertSymbolDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "text/commands/InsertSymbolDlgOwner.h"
#include "ui/SymbolHistoryCtrl.h"
#include "ui/SymbolHistoryList.h"
#include "ui/SymbolPickerCtrl.h"

namespace {

// A text view as the window sees it: it records what it is asked to insert.
class RecordingOwner : public InsertSymbolDlgOwner
{
public:
    IInsertSymbolDlg* GetInsertSymbolDlg() override { return nullptr; }
    bool InsertSymbol(const ::InsertSymbol& symbol) override
    {
        // Recorded before the answer is given, so m_inserted counts the requests, refused ones
        // included.
        m_inserted.push_back(symbol);
        return m_bAccept;
    }
    bool CanInsertSymbol() override { return m_bCanInsert; }

    std::vector<::InsertSymbol> m_inserted;
    bool m_bAccept = true;
    bool m_bCanInsert = true;
};

class InsertSymbolDlgTest : public ::testing::Test
{
protected:
    // The registry is pointed at files in the temporary folder before the shared state is reset,
    // so the user's own settings play no part in a test.
    InsertSymbolDlgTest()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        InsertSymbolDlg::ResetSharedState();
        SymbolHistoryList::Global().RemoveAll();
    }
    ~InsertSymbolDlgTest() override
    {
        InsertSymbolDlg::ResetSharedState();
        SymbolHistoryList::Global().RemoveAll();
        // The members are destroyed after this body, so the registry leaves the temporary files
        // while their folder still exists.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    // Showing alone is not enough: a widget gets the keyboard focus only in an active window, and
    // the hex edit test depends on that focus. Running the events lets the activation arrive.
    static void Open(InsertSymbolDlg& dialog)
    {
        dialog.InitDialog();
        dialog.show();
        dialog.activateWindow();
        QCoreApplication::processEvents();
    }

    TempDir m_dir;
    ScriptedMessageBoxes m_boxes;
};

TEST_F(InsertSymbolDlgTest, TheHexCodeSelectsAndABadCodeIsRefused)
{
    InsertSymbolDlg dialog;
    dialog.SetPresetFace(CString(u"DejaVu Sans"));
    Open(dialog);
    // The names, subsets and characters expected below depend on this face, so the test stops here
    // where it is not installed.
    ASSERT_EQ(dialog.GetFontBox()->currentText(), QStringLiteral("DejaVu Sans"));
    // Return in the hex edit acts as Go.
    dialog.GetHexEdit()->setFocus();
    dialog.GetHexEdit()->setText(QStringLiteral("41"));
    // OnInsertButton looks up the code only while the hex edit has the focus, hence an assertion
    // and not an expectation.
    ASSERT_TRUE(dialog.GetHexEdit()->hasFocus());
    dialog.OnInsertButton();
    EXPECT_EQ(dialog.GetPicker()->GetSelectedChar(), u'A');
    // The typed 41 is hexadecimal, 65 in decimal, which is A; the edit is then rewritten with four
    // digits.
    EXPECT_EQ(dialog.GetHexEdit()->text(), QStringLiteral("0041"));
    EXPECT_EQ(dialog.GetNameLabel()->text(), QStringLiteral("LATIN CAPITAL LETTER A"));
    EXPECT_EQ(dialog.GetSubsetBox()->currentText(), QStringLiteral("Basic Latin"));
    EXPECT_EQ(dialog.GetChosenSymbol().m_character, 0u) << "Go chooses nothing";
    EXPECT_TRUE(m_boxes.GetShown().empty());

    // 10000 is one more than FFFF, the largest code a char16_t holds; zz is not hexadecimal; the
    // last has no digits. The message is the same for the three, and the selection stays on A.
    for (const char* bad : {"10000", "zz", ""}) {
        dialog.GetHexEdit()->setText(QString::fromLatin1(bad));
        dialog.OnGo();
        EXPECT_EQ(m_boxes.GetShownIds().back(), UINT(InsertSymbolDlg::IDS_BAD_CODE)) << bad;
        EXPECT_EQ(dialog.GetPicker()->GetSelectedChar(), u'A') << bad;
    }
}

TEST_F(InsertSymbolDlgTest, SubsetsAreThoseTheFontHas)
{
    InsertSymbolDlg dialog;
    dialog.SetPresetFace(CString(u"DejaVu Sans"));
    Open(dialog);
    QComboBox* subsets = dialog.GetSubsetBox();
    ASSERT_GT(subsets->count(), 5);
    // An item's data is its subset number, which the character set turns into a count; a subset
    // with no character in the font must not be listed.
    for (int i = 0; i < subsets->count(); ++i)
        EXPECT_GT(dialog.GetCharSet().GetSubsetCount(subsets->itemData(i).toInt()), 0) << subsets->itemText(i).toStdString();
    EXPECT_EQ(subsets->findText(QStringLiteral("CJK Unified Ideographs")), -1);
    const int arrows = subsets->findText(QStringLiteral("Arrows"));
    ASSERT_GE(arrows, 0);
    subsets->setCurrentIndex(arrows);
    // Setting the index from code does not emit activated, so the handler is called by hand.
    dialog.OnSubsetChange();
    SymbolPickerCtrl* picker = dialog.GetPicker();
    EXPECT_EQ(picker->GetSelectedChar(), 0x2190);
    // The selection index divided by the columns is its row: with 16 columns, index 35 would lie
    // in row 2.
    EXPECT_EQ(picker->GetFirstVisibleRow(), picker->GetCurSel() / picker->GetColumns()) << "its row is at the top";
    // A face that is not there shows the closest installed one.
    dialog.SelectFontByName(CString(u"No Such Face Anywhere"));
    EXPECT_GE(dialog.GetFontBox()->currentIndex(), 0);
    EXPECT_GT(dialog.GetCharSet().GetCount(), 0);
}

// The modal chooser answers one symbol and starts the next time where the
// last pick was.
TEST_F(InsertSymbolDlgTest, TheModalChooserAnswersAndRemembersThePick)
{
    ScriptedDialogs dialogs;
    // The function runs while DoModal has the window open, and the OK follows it.
    dialogs.AnswerOK([](QWidget& window) {
        auto& chooser = static_cast<InsertSymbolDlg&>(window);
        chooser.GetPicker()->SelectChar(0x263A, false);
    });
    InsertSymbolDlg first;
    first.SetPresetFace(CString(u"DejaVu Sans"));
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(first.GetChosenSymbol().m_character, char32_t(0x263A));
    EXPECT_EQ(first.GetChosenSymbol().m_strFaceName, CString(u"DejaVu Sans"));
    ASSERT_FALSE(SymbolHistoryList::Global().IsEmpty());
    // The fixture emptied the history, so entry 0 can only be this pick.
    EXPECT_EQ(SymbolHistoryList::Global().GetAt(0).m_character, 0x263A);

    char16_t shown = 0;
    dialogs.AnswerCancel([&shown](QWidget& window) {
        shown = static_cast<InsertSymbolDlg&>(window).GetPicker()->GetSelectedChar();
    });
    InsertSymbolDlg second;
    // No face or character is preset here, so what is shown comes from the first window. Cancel
    // leaves the chosen character at 0, which stands for no choice.
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    EXPECT_EQ(shown, 0x263A);
    EXPECT_EQ(second.GetFontBox()->currentText(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(second.GetChosenSymbol().m_character, 0u);

    // A preset character wins over the remembered place.
    dialogs.AnswerOK();
    InsertSymbolDlg third;
    third.SetPresetChar(u'Z');
    ASSERT_EQ(third.DoModal(), IDOK);
    EXPECT_EQ(third.GetChosenSymbol().m_character, char32_t(u'Z'));
}

TEST_F(InsertSymbolDlgTest, TheToolWindowInsertsThroughItsViewAndStays)
{
    RecordingOwner owner;
    InsertSymbolDlg window(&owner, nullptr);
    window.InitDialog();
    window.OnViewActivated(true);
    window.SelectFontByName(CString(u"DejaVu Sans"));
    window.ShowToolWindow(true);
    QCoreApplication::processEvents();
    window.GetPicker()->SelectChar(u'K', false);
    // With the focus away from the hex edit the same button inserts instead of looking up a code.
    window.GetPicker()->setFocus();
    EXPECT_TRUE(window.GetInsertButton()->isEnabled());
    window.OnInsertButton();
    ASSERT_EQ(owner.m_inserted.size(), 1u);
    EXPECT_EQ(owner.m_inserted[0].m_character, char32_t(u'K'));
    EXPECT_EQ(owner.m_inserted[0].m_strFaceName, CString(u"DejaVu Sans"));
    EXPECT_TRUE(window.isVisible()) << "the window stays for the next pick";
    ASSERT_EQ(SymbolHistoryList::Global().GetCount(), 1);

    // A view that refused the symbol adds nothing to the history.
    owner.m_bAccept = false;
    window.GetPicker()->SelectChar(u'L', false);
    window.OnInsertButton();
    // The owner was asked for L and said no, so the count is still the one from K.
    EXPECT_EQ(SymbolHistoryList::Global().GetCount(), 1);

    // The view's text cannot take a symbol: hint 3 turns Insert off.
    owner.m_bCanInsert = false;
    window.OnDocumentHint(3);
    EXPECT_FALSE(window.GetInsertButton()->isEnabled());
    owner.m_bCanInsert = true;
    // Hint 16 makes the window ask the view again as well, and Insert comes back.
    window.OnDocumentHint(16);
    EXPECT_TRUE(window.GetInsertButton()->isEnabled());

    // Close hides; switching views keeps the state.
    window.GetPicker()->SelectChar(u'M', false);
    window.OnViewActivated(false);
    EXPECT_FALSE(window.isVisible());
    // The first window was hidden by the view change and not closed by the user, so a new one for
    // the next view appears with the same face and character.
    InsertSymbolDlg other(&owner, nullptr);
    other.InitDialog();
    other.OnViewActivated(true);
    EXPECT_TRUE(other.isVisible());
    EXPECT_EQ(other.GetFontBox()->currentText(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(other.GetPicker()->GetSelectedChar(), u'M');
    // Escape counts as closing, and that is shared too: the first window stays hidden when its
    // view returns.
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_FALSE(other.isVisible());
    other.OnViewActivated(false);
    window.OnViewActivated(true);
    EXPECT_FALSE(window.isVisible()) << "closed, it stays hidden in every view";
}

} // namespace
