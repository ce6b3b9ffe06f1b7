/*
 * Drives the find and replace dialog through its controls and checks the engine, the document and
 * the message boxes behind it. The fixture connects a real FindReplaceTool to the dialog and to a
 * test view, whose selection decides what the dialog picks up and shows where a match was found.
 * Commands from the extra menu act on the box for which BuildExtraMenu was last called, so tests
 * build the menu before they send a command. Message boxes and modal dialogs are answered by
 * scripts, so nothing waits for a user.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/InsertSymbolDlg.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "dialogs/text/TextStylesOptionsManagerPage.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "ui/SymbolPickerCtrl.h"
#include "text/find/FindReplaceTool.h"
#include "text/find/FindTestDocument.h"
#include "text/ui/FindReplaceToolDlg.h"

namespace {

using Dlg = FindReplaceToolDlg;

struct FindDialogFixture : ::testing::Test
{
    // In the first story "cat" begins at offsets 4, 12, 22 and 31, paragraph ends and the tab
    // counting as one character each; in the second it begins at 0. The offsets in the tests below
    // depend on these texts.
    FindDialogFixture() : document(CString(u"one cat two\ncat\tthree cat\nlast cat"), CString(u"cat four"))
    {
        // Made in the body, when the view and the engine it points to both exist.
        dialog = std::make_unique<Dlg>(document.view.get(), &engine);
        dialog->Attach(true);
    }

    bool Enabled(UINT id) { return dialog->GetButton(id)->isEnabled(); }
    void Select(int from, int to)
    {
        // Offsets refer to the chained story, and the end is exclusive: 4 to 7 selects the first
        // "cat".
        Story::CStory* story = document.Chained();
        document.view->m_selection.SetLayout(document.frames[0]->GetFrameLayout());
        document.view->m_selection.SetRange(story->ToLogPos(from), story->ToLogPos(to));
    }
    // Every command of the menu and its submenus.
    static std::vector<QString> MenuTitles(QMenu* menu)
    {
        // Collects just the titles of entries that open a submenu. Plain commands are skipped, and
        // submenus are not searched in turn.
        std::vector<QString> titles;
        for (QAction* action : menu->actions())
            if (action->menu())
                titles.push_back(action->menu()->title());
        return titles;
    }

    // The order of these members matters: the dialog is destroyed first, while the engine, the
    // document's view and the scripted boxes it may use still exist.
    ScriptedMessageBoxes boxes;
    FindTestDocument document;
    FindReplaceTool engine;
    std::unique_ptr<Dlg> dialog;
};

} // namespace

TEST_F(FindDialogFixture, ShowingPutsTheSelectedWordIntoTheFindBox)
{
    struct Row
    {
        int from, to;
        const char16_t* expected;
    };
    // Rows run in order, and the last one relies on the one before: 8 to 14 reaches from "two"
    // over the paragraph end into "cat", so the box still shows "cat^tthr". That text came from 12
    // to 19, "cat", a tab and "thr".
    const Row rows[] = {
        {4, 7, u"cat"},         // one word
        {3, 8, u"cat"},         // trimmed of the spaces round it
        {12, 19, u"cat^tthr"},  // a tab as its code
        {8, 14, u"cat^tthr"},   // over two paragraphs: the box keeps its text
    };
    for (const Row& row : rows) {
        Select(row.from, row.to);
        dialog->Show(true);
        EXPECT_EQ(dialog->GetFindBox()->currentText(), QString::fromUtf16(row.expected)) << row.from;
        // Hidden again so that the next row is a new showing, which is when the selection is taken
        // over.
        dialog->Show(false);
    }
}

TEST_F(FindDialogFixture, TheHistoryKeepsTwentyTextsAndOneOfEachIgnoringCase)
{
    QComboBox& box = *dialog->GetFindBox();
    dialog->AddToHistory(box, CString(u"Cat"));
    dialog->AddToHistory(box, CString(u"dog"));
    // Equal to "Cat" but for case, so it replaces that entry and moves to the top in its new
    // spelling, leaving two entries.
    dialog->AddToHistory(box, CString(u"CAT"));
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(0), QStringLiteral("CAT"));
    EXPECT_EQ(box.itemText(1), QStringLiteral("dog"));
    // Adds w0 to w18. With "CAT" and "dog" that would make 21, one over the limit, so "dog" at the
    // bottom drops out and "CAT" becomes the last.
    for (int i = 0; i < 19; ++i)
        dialog->AddToHistory(box, CString(QStringLiteral("w%1").arg(i)));
    ASSERT_EQ(box.count(), 20);
    EXPECT_EQ(box.itemText(0), QStringLiteral("w18"));
    EXPECT_EQ(box.findText(QStringLiteral("dog")), -1) << "the oldest entry goes";
    // An empty text is not remembered.
    dialog->AddToHistory(box, CString());
    EXPECT_EQ(box.count(), 20);
    // The engine's own history matches the box, newest entry first.
    EXPECT_EQ(engine.GetFindHistory().front(), CString(u"w18"));
}

TEST_F(FindDialogFixture, AnEmptySearchEnablesNothingUntilAFormatIsChosen)
{
    dialog->Show(true);
    dialog->GetFindBox()->setEditText(QString());
    dialog->UpdateButtons();
    for (UINT id : {Dlg::IDC_FIND_NEXT, Dlg::IDC_FIND_PREVIOUS, Dlg::IDC_SELECT_ALL, Dlg::IDC_REPLACE_ONE,
                    Dlg::IDC_REPLACE_ALL})
        EXPECT_FALSE(Enabled(id)) << id;
    // Building the Find box's menu makes that box the target of the command below.
    dialog->BuildExtraMenu(true);
    dialog->OnExtraCommand(34407);
    // The hyperlink command sets a flag that is enough to search for without any text. Matching
    // case and whole words stay disabled here, as the box is empty.
    EXPECT_EQ(dialog->GetSpecialFlags(), 1);
    EXPECT_TRUE(Enabled(Dlg::IDC_FIND_NEXT));
    EXPECT_TRUE(Enabled(Dlg::IDC_REPLACE_ALL));
    EXPECT_FALSE(dialog->GetCheck(Dlg::IDC_MATCH_CASE)->isEnabled());
    EXPECT_FALSE(dialog->GetCheck(Dlg::IDC_WHOLE_WORD)->isEnabled());
    EXPECT_EQ(dialog->GetFindFormatLabel()->text(), QStringLiteral("[Hyperlink]; "));
    // Clears the box's format, flags included, so with the text still empty there is again nothing
    // to search for.
    dialog->OnExtraCommand(34412);
    EXPECT_EQ(dialog->GetSpecialFlags(), 0);
    EXPECT_FALSE(Enabled(Dlg::IDC_FIND_NEXT));
}

TEST_F(FindDialogFixture, CurrentSelectionLeavesOnlyReplaceAll)
{
    Select(0, 20);
    dialog->Show(true);
    dialog->GetFindBox()->setEditText(QStringLiteral("cat"));
    dialog->GetRange(Dlg::IDC_CURRENT_SELECTION)->setChecked(true);
    dialog->UpdateButtons();
    EXPECT_FALSE(Enabled(Dlg::IDC_FIND_NEXT));
    EXPECT_FALSE(Enabled(Dlg::IDC_FIND_PREVIOUS));
    EXPECT_FALSE(Enabled(Dlg::IDC_SELECT_ALL));
    EXPECT_FALSE(Enabled(Dlg::IDC_REPLACE_ONE));
    EXPECT_TRUE(Enabled(Dlg::IDC_REPLACE_ALL));
    // The selection goes: the range falls back to the current story.
    document.view->m_selection.SetEmpty();
    // The dialog learns of the lost selection through this call. The range option it had checked
    // is no longer available, so it checks another and enables the search buttons again.
    dialog->OnDocumentChanged();
    EXPECT_TRUE(dialog->GetRange(Dlg::IDC_CURRENT_STORY)->isChecked());
    EXPECT_FALSE(dialog->GetRange(Dlg::IDC_CURRENT_SELECTION)->isEnabled());
    EXPECT_TRUE(Enabled(Dlg::IDC_FIND_NEXT));
}

TEST_F(FindDialogFixture, AnotherWindowAndBackKeepsTheDialogAsItWas)
{
    dialog->Show(true);
    dialog->GetFindBox()->setEditText(QStringLiteral("cat"));
    dialog->GetReplaceBox()->setEditText(QStringLiteral("dog"));
    dialog->GetCheck(Dlg::IDC_MATCH_CASE)->setChecked(true);
    dialog->GetRange(Dlg::IDC_ALL_STORIES)->setChecked(true);
    dialog->BuildExtraMenu(true);
    dialog->OnExtraCommand(34408);
    dialog->setGeometry(40, 50, 500, 260);
    // Read back from the window instead of repeating the numbers, as Qt may adjust the size asked
    // for to the widget's minimum.
    const QRect placed = dialog->geometry();

    // Detaching hides the dialog and stores its state, which a later dialog on the same engine
    // takes up.
    dialog->Attach(false);
    EXPECT_FALSE(dialog->isVisible());
    // The other window's dialog works the engine in between.
    FindTestView otherView(document.Doc());
    Dlg other(&otherView, &engine);
    // Attaching and detaching a dialog in which nothing was changed must pass the stored state on
    // unaltered.
    other.Attach(true);
    other.Attach(false);

    // A new object, so the values checked below can't be left over in the widgets of the first
    // dialog.
    Dlg again(document.view.get(), &engine);
    again.Attach(true);
    EXPECT_EQ(again.GetFindBox()->currentText(), QStringLiteral("cat"));
    EXPECT_EQ(again.GetReplaceBox()->currentText(), QStringLiteral("dog"));
    EXPECT_TRUE(again.GetCheck(Dlg::IDC_MATCH_CASE)->isChecked());
    EXPECT_TRUE(again.GetRange(Dlg::IDC_ALL_STORIES)->isChecked());
    EXPECT_EQ(again.GetSpecialFlags(), 2);
    EXPECT_EQ(again.geometry(), placed);
    EXPECT_TRUE(again.isVisible());
    again.Attach(false);
}

TEST_F(FindDialogFixture, EachBoxOffersItsOwnCodes)
{
    QMenu* find = dialog->BuildExtraMenu(true);
    // The titles are copied out before the other menu is built, so the checks don't depend on the
    // first menu still existing.
    std::vector<QString> titles = MenuTitles(find);
    EXPECT_NE(std::find(titles.begin(), titles.end(), QStringLiteral("&Regular Expression")), titles.end());
    EXPECT_EQ(std::find(titles.begin(), titles.end(), QStringLiteral("&Insert")), titles.end());
    QMenu* replace = dialog->BuildExtraMenu(false);
    titles = MenuTitles(replace);
    EXPECT_EQ(std::find(titles.begin(), titles.end(), QStringLiteral("&Regular Expression")), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), QStringLiteral("&Insert")), titles.end());
    // Actions carry their command number as object name, by which findChild finds them. The
    // hyperlink search is not offered for replacing.
    EXPECT_EQ(replace->findChild<QAction*>(QStringLiteral("34407")), nullptr);

    // A code goes in at the caret; a pattern code also turns patterns on.
    dialog->BuildExtraMenu(true);
    dialog->GetFindBox()->setEditText(QStringLiteral("ab"));
    // Set after the text, because setting the text moves the caret. At position 1 the code goes
    // between the letters, "ab" becoming "a^#b".
    dialog->GetFindBox()->lineEdit()->setCursorPosition(1);
    dialog->OnExtraCommand(34436);
    EXPECT_EQ(dialog->GetFindBox()->currentText(), QStringLiteral("a^#b"));
    EXPECT_TRUE(dialog->GetCheck(Dlg::IDC_REGEXP)->isChecked());
    // Now the Replace box is the target, and since it is empty the code is all it holds.
    dialog->BuildExtraMenu(false);
    dialog->OnExtraCommand(34451);
    EXPECT_EQ(dialog->GetReplaceBox()->currentText(), QStringLiteral("^Bp"));
}

// "Other..." chooses any character in the modal Insert Symbol dialog and
// puts in its code; a cancelled choice puts in nothing.
TEST_F(FindDialogFixture, OtherPutsInTheCodeOfAChosenCharacter)
{
    TempDir dir;
    // Both files lie in the empty temporary directory, so the symbol dialog starts without stored
    // settings.
    VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")), dir.File(QStringLiteral("install.txt")));
    // The dialog keeps state shared between its instances. It is reset before the test and again
    // at the end, so that neither this test nor a later one depends on what ran earlier.
    InsertSymbolDlg::ResetSharedState();
    QMenu* replace = dialog->BuildExtraMenu(false);
    QAction* other = replace->findChild<QAction*>(QStringLiteral("34463"));
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isEnabled());
    ScriptedDialogs dialogs;
    // Runs on the open dialog before it is accepted. The cast holds because command 34463 opens
    // the symbol dialog and no other. The character chosen, 0x263A, becomes the code ^U+263A.
    dialogs.AnswerOK([](QWidget& window) {
        static_cast<InsertSymbolDlg&>(window).GetPicker()->SelectChar(0x263A, false);
    });
    dialog->GetReplaceBox()->setEditText(QStringLiteral("x"));
    dialog->OnExtraCommand(34463);
    EXPECT_EQ(dialog->GetReplaceBox()->currentText(), QStringLiteral("x^U+263A"));
    dialogs.AnswerCancel();
    dialog->OnExtraCommand(34463);
    EXPECT_EQ(dialog->GetReplaceBox()->currentText(), QStringLiteral("x^U+263A"));
    // No answer is left over, so the dialog really opened both times. Without this check, a second
    // command that did nothing would look like a cancelled choice.
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    InsertSymbolDlg::ResetSharedState();
    // Done while dir still exists, since the singleton would otherwise keep paths into a deleted
    // directory.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

TEST_F(FindDialogFixture, TheButtonsDriveTheEngineAndShowItsReports)
{
    // Offset 8 is behind the first "cat" at 4, so the next match is the one at 12.
    document.Caret(document.Chained(), 8);
    dialog->Show(true);
    dialog->GetFindBox()->setEditText(QStringLiteral("cat"));
    dialog->GetRange(Dlg::IDC_CURRENT_STORY)->setChecked(true);
    dialog->OnFindNext();
    EXPECT_EQ(document.Selected(), "1:12-15");
    EXPECT_FALSE(dialog->IsRestartPending());
    dialog->GetReplaceBox()->setEditText(QStringLiteral("dog"));
    // Starts from the match just found but replaces the one at 4 as well, so the whole story is
    // covered: four occurrences.
    dialog->OnReplaceAll();
    EXPECT_EQ(document.Chained()->GetText(), CString(u"one dog two\ndog\tthree dog\nlast dog"));
    // Not a valid pattern, so with patterns on the search ends in message 2517 instead of a
    // result.
    dialog->GetFindBox()->setEditText(QStringLiteral("a**"));
    dialog->GetCheck(Dlg::IDC_REGEXP)->setChecked(true);
    dialog->OnFindNext();
    dialog->GetFindBox()->setEditText(QStringLiteral("zebra"));
    dialog->GetCheck(Dlg::IDC_REGEXP)->setChecked(false);
    dialog->OnFindNext();
    // The successful search for "cat" showed no box. What remains, in order, is the replacement
    // report, the bad pattern and the text not found.
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{2524, 2517, 2510}));
    EXPECT_EQ(boxes.GetShown()[0].text, CString(u"Replaced 4 occurrences"));
}

// Replace All reports what it replaced with the information icon; finding
// nothing keeps the program's default (the warning icon).
TEST_F(FindDialogFixture, ReplaceAllReportsItsReplacementsAsInformation)
{
    struct Case
    {
        const char16_t* find;
        UINT message;
        UINT icon;
    };
    // One match has a message of its own: "four" occurs once, "cat" five times over both stories.
    // The cases share one document, but replacing "four" leaves every "cat" in place for the next
    // case.
    const Case cases[] = {
        {u"four", 2523, MB_ICONINFORMATION},
        {u"cat", 2524, MB_ICONINFORMATION},
        {u"zebra", 2510, 0},
    };
    dialog->Show(true);
    dialog->GetRange(Dlg::IDC_ALL_STORIES)->setChecked(true);
    dialog->GetReplaceBox()->setEditText(QStringLiteral("dog"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        document.Caret(document.Chained(), 0);
        dialog->GetFindBox()->setEditText(QString::fromUtf16(c.find));
        dialog->OnReplaceAll();
        ASSERT_FALSE(boxes.GetShown().empty());
        EXPECT_EQ(boxes.GetShown().back().stringId, c.message);
        // The type holds the buttons as well, so just the icon bits are compared; 0 means that no
        // icon was asked for.
        EXPECT_EQ(boxes.GetShown().back().type & MB_ICONMASK, c.icon);
    }
}

// The Format entries open the text format dialog on their page, starting from
// the box's format; what it gives on OK is what the box searches for or
// replaces with, and Cancel leaves the box as it was.
TEST_F(FindDialogFixture, TheFormatEntriesEditTheBoxesFormatInTheTextFormatDialog)
{
    // Menu commands with the id of the page each must open on; the last two share a page.
    const struct
    {
        UINT command;
        UINT page;
    } pages[] = {{34411, 20147}, {34414, 20340}, {34409, 20141}, {34410, 20141}};
    for (const auto& row : pages) {
        ScriptedDialogs dialogs;
        UINT shown = 0;
        // Runs while the dialog is open and notes the page shown. If there is none, shown stays 0
        // and the comparison below fails.
        dialogs.AnswerCancel([&](QWidget& window) {
            if (TextStylesOptionsManagerPage* page = static_cast<TextStyleOptionsManager&>(window).GetShownPage())
                shown = page->GetID();
        });
        dialog->BuildExtraMenu(true);
        QAction* entry = dialog->BuildExtraMenu(true)->findChild<QAction*>(QString::number(row.command));
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isEnabled());
        dialog->OnExtraCommand(row.command);
        EXPECT_EQ(shown, row.page) << row.command;
        EXPECT_EQ(dialogs.GetRemaining(), 0);
        EXPECT_TRUE(dialog->GetFindFormatLabel()->text().isEmpty()) << "Cancel keeps the box's format";
    }

    // One cat underlined; the Find box asks for underlined text.
    Story::CGlyphAttsDelta underline;
    underline.Add(Story::GlyphInt::Underline, 1);
    // Offsets count from the paragraph's start, which is 12 in the story, so 10 to 13 is the "cat"
    // at 22 to 25.
    document.Chained()->GetParagraph(1)->ApplyGlyphDelta(10, 13, underline);
    // Queues an answer that checks the underline box's state before clicking it, so the test also
    // sees which format the dialog was opened with. An ASSERT inside leaves just the callback, not
    // the test.
    const auto clickUnderline = [this](ScriptedDialogs& dialogs, Qt::CheckState expected) {
        dialogs.AnswerOK([expected](QWidget& window) {
            auto* box = window.findChild<QCheckBox*>(QStringLiteral("26688"));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->checkState(), expected);
            box->click();
        });
    };
    dialog->Show(true);
    dialog->GetFindBox()->setEditText(QString());
    {
        ScriptedDialogs dialogs;
        clickUnderline(dialogs, Qt::Unchecked);
        dialog->BuildExtraMenu(true);
        dialog->OnExtraCommand(34411);
    }
    EXPECT_FALSE(dialog->GetFindFormatLabel()->text().isEmpty());
    // The changed format makes this a different search, so the next one has to begin anew.
    EXPECT_TRUE(dialog->IsRestartPending());
    EXPECT_TRUE(Enabled(Dlg::IDC_FIND_NEXT)) << "a format alone is something to search for";
    dialog->GetFindBox()->setEditText(QStringLiteral("cat"));
    document.Caret(document.Chained(), 0);
    dialog->OnFindNext();
    // From offset 0, a search by text alone would stop at 4 to 7.
    EXPECT_EQ(document.Selected(), "1:22-25") << "only the underlined cat";
    {
        // Opened again, the dialog shows the box's underline.
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel([](QWidget& window) {
            auto* box = window.findChild<QCheckBox*>(QStringLiteral("26688"));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->checkState(), Qt::Checked);
        });
        dialog->BuildExtraMenu(true);
        dialog->OnExtraCommand(34411);
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }

    // The Replace box's format is put on every replaced match.
    dialog->BuildExtraMenu(true);
    // Clears the Find box's format; otherwise Replace All would reach just the one underlined
    // "cat".
    dialog->OnExtraCommand(34412);
    {
        ScriptedDialogs dialogs;
        clickUnderline(dialogs, Qt::Unchecked);
        // With false, the format chosen next goes to the Replace box. Its underline starts
        // unchecked, which shows that the two boxes keep separate formats.
        dialog->BuildExtraMenu(false);
        dialog->OnExtraCommand(34411);
    }
    EXPECT_TRUE(dialog->GetFindFormatLabel()->text().isEmpty());
    EXPECT_FALSE(dialog->findChild<QLabel*>(QString::number(Dlg::IDC_REPLACE_FORMAT))->text().isEmpty());
    dialog->GetReplaceBox()->setEditText(QStringLiteral("dog"));
    dialog->GetRange(Dlg::IDC_ALL_STORIES)->setChecked(true);
    dialog->OnReplaceAll();
    EXPECT_EQ(document.Chained()->GetText(), CString(u"one dog two\ndog\tthree dog\nlast dog"));
    EXPECT_EQ(document.Second()->GetText(), CString(u"dog four"));
    for (Story::CStory* story : {document.Chained(), document.Second()}) {
        const CString text = story->GetText();
        // Goes through both stories character by character, so underlining that spilled over to
        // neighbouring text would be noticed as well as underlining that is missing.
        for (int offset = 0; offset < text.GetLength(); ++offset) {
            bool inDog = false;
            // A character is part of a "dog" if the word starts at it or up to two places before.
            // At offset 5 of "one dog two" the second step looks at 4 and finds it. The bound on
            // back keeps the start from going below 0.
            for (int back = 0; back < 3 && back <= offset; ++back)
                inDog = inDog || text.Mid(offset - back, 3) == CString(u"dog");
            EXPECT_EQ(underline.IsContainedIn(story->GetState(offset).GetAtts()->GetValues()), inDog) << offset;
        }
    }
}
