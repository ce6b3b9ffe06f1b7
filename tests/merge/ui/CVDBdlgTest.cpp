/*
 * Exercises the database editing dialog on small files in a temporary folder. InitDialog loads the
 * file named before it, so no modal loop runs; buttons are clicked and edits filled directly, and
 * accept() saves. Results are read from the row widgets, which show the current record, or from
 * the bytes on disk. Dialogs opened by the editor are answered by a ScriptedDialogs queued
 * beforehand, and message boxes by the fixture's m_answers, which also records their ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>

#include "merge/CVDBEdit.h"
#include "merge/ui/CFocusEdit.h"
#include "merge/ui/CVDBChooseFieldsDlg.h"
#include "merge/ui/CVDBFieldDlg.h"
#include "merge/ui/CVDBdlg.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "support/MessageBoxAnswers.h"
#include "support/TempDir.h"

namespace {

// Gives the fixture a member that needs no constructor argument. Boxes are answered OK unless a
// test sets answer to something else.
class Answers : public MessageBoxAnswers
{
public:
    Answers() : MessageBoxAnswers(IDOK) {}
};

// Compares as std::string so that a failed expectation prints readable text.
std::string Text(const QString& text)
{
    return text.toStdString();
}

// A database of the given field count, field k named "Fk", with records
// whose values are "r<record>f<field>".
QByteArray Database(int fields, int records)
{
    QByteArray bytes;
    // Row -1 is the header. Database(2, 1) gives the line "F0","F1" and then "r0f0","r0f1", both
    // ended by CR LF; with no records the header stands alone.
    for (int r = -1; r < records; ++r) {
        for (int f = 0; f < fields; ++f) {
            bytes += f ? "," : "";
            bytes += r < 0 ? QByteArray("\"F") + QByteArray::number(f) + '"'
                           : QByteArray("\"r") + QByteArray::number(r) + 'f' + QByteArray::number(f) + '"';
        }
        bytes += "\r\n";
    }
    return bytes;
}

// A failed ASSERT leaves this helper but not the test that called it. click() does nothing on a
// disabled button, so a wrongly disabled one shows up in the expectations that follow.
void Press(CVDBdlg& dialog, UINT id)
{
    QPushButton* button = dialog.GetButton(id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

class CVDBdlgTest : public ::testing::Test
{
protected:
    // The default locale is shared by the whole process, so TearDown sets the system one again for
    // the tests that run afterwards.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // The name is the same on each call, so a second call within a test replaces the first file.
    // The window title check relies on it.
    QString Write(const QByteArray& bytes)
    {
        const QString path = m_dir.File(QStringLiteral("club.vdb"));
        WriteAll(path, bytes);
        return path;
    }

    Answers m_answers;
    TempDir m_dir;
};

} // namespace

// Ten fields: six rows and a scroll bar; three: three rows, no bar.
TEST_F(CVDBdlgTest, RowsAndTheScrollBarFollowTheFields)
{
    struct Case
    {
        int fields;
        int rows;
        bool scrolls;
    };
    for (const Case& c : {Case{10, 6, true}, Case{3, 3, false}}) {
        SCOPED_TRACE(c.fields);
        CVDBdlg dialog(0);
        // The name has to be set before InitDialog, which loads the file and returns false if it
        // cannot.
        dialog.SetFileName(CString(Write(Database(c.fields, 2))));
        ASSERT_TRUE(dialog.InitDialog());
        EXPECT_EQ(Text(dialog.windowTitle()), "Edit Database - club.vdb");
        EXPECT_EQ(dialog.GetRowCount(), c.rows);
        EXPECT_EQ(dialog.GetScrollBar()->isEnabled(), c.scrolls);
        EXPECT_EQ(Text(dialog.GetRowLabel(0)->text()), "F0");
        EXPECT_EQ(Text(dialog.GetRowEdit(0)->text()), "r0f0");
        // The sixth row's widgets exist even for three fields; they are just disabled.
        EXPECT_EQ(dialog.GetRowEdit(5)->isEnabled(), c.rows == 6);
    }

    CVDBdlg dialog(0);
    dialog.SetFileName(CString(Write(Database(10, 2))));
    ASSERT_TRUE(dialog.InitDialog());
    // Ten fields less six visible rows make 4 the highest first field, so asking for 9 ends there.
    // Row 5 then shows field 4 + 5 = 9.
    dialog.GetScrollBar()->setValue(9);
    EXPECT_EQ(dialog.GetFirstField(), 4) << "the last six fields";
    EXPECT_EQ(Text(dialog.GetRowLabel(5)->text()), "F9");
    // An edit typed before scrolling is kept.
    dialog.GetRowEdit(5)->setText(QStringLiteral("typed"));
    // setText clears Qt's modified flag, which real typing would set, so the test sets it by hand
    // to look like a user's edit.
    dialog.GetRowEdit(5)->setModified(true);
    // The rows are reused for other fields while scrolling, so the text survives only if it was
    // stored in the record before the row changed.
    dialog.GetScrollBar()->setValue(0);
    dialog.GetScrollBar()->setValue(4);
    EXPECT_EQ(Text(dialog.GetRowEdit(5)->text()), "typed");
}

// The navigation, "View Record:" and its bounds, add, and deleting the
// only record; OK writes the edits.
TEST_F(CVDBdlgTest, NavigationAddDeleteAndOk)
{
    const QString path = Write(Database(2, 3));
    CVDBdlg dialog(0);
    dialog.SetFileName(CString(path));
    // Records count from zero here but from one in the edit, hence "2" below.
    dialog.SetInitialRecord(1);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(Text(dialog.GetViewRecordEdit()->text()), "2");
    EXPECT_EQ(Text(dialog.findChild<QLabel*>(QString::number(CVDBdlg::IDC_TOTAL))->text()), "3");

    Press(dialog, CVDBdlg::IDC_LAST);
    EXPECT_EQ(Text(dialog.GetRowEdit(0)->text()), "r2f0");
    EXPECT_FALSE(dialog.GetButton(CVDBdlg::IDC_NEXT)->isEnabled());
    EXPECT_TRUE(dialog.GetButton(CVDBdlg::IDC_FIRST)->isEnabled());
    // One below the range, one above the three records and one that is no number. The edit goes
    // back to "3" and the record stays current.
    for (const char* typed : {"0", "4", "x"}) {
        dialog.GetViewRecordEdit()->setText(QString::fromLatin1(typed));
        // The signal is raised directly because no key event is sent.
        emit dialog.GetViewRecordEdit()->ReturnPressed();
        EXPECT_EQ(Text(dialog.GetViewRecordEdit()->text()), "3") << typed << " shows the current record again";
    }
    dialog.GetViewRecordEdit()->setText(QStringLiteral("1"));
    emit dialog.GetViewRecordEdit()->ReturnPressed();
    EXPECT_EQ(Text(dialog.GetRowEdit(0)->text()), "r0f0");

    // Left pending in the edit: Add must store it in the first record before it moves on. The
    // quotes show up doubled in the saved file.
    dialog.GetRowEdit(1)->setText(QStringLiteral("changed \"q\""));
    dialog.GetRowEdit(1)->setModified(true);
    Press(dialog, CVDBdlg::IDC_ADD);
    EXPECT_EQ(Text(dialog.GetViewRecordEdit()->text()), "4");
    EXPECT_EQ(Text(dialog.GetRowEdit(0)->text()), "");
    dialog.GetRowEdit(0)->setText(QStringLiteral("new"));
    dialog.GetRowEdit(0)->setModified(true);

    // Nothing is pressed after the last edit, so OK itself has to take over the pending text
    // before it writes.
    dialog.accept();
    ASSERT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetEndResult(), IDOK);
    EXPECT_TRUE(dialog.IsModified());
    // The new record is last, with its untouched field written as an empty quoted value.
    EXPECT_EQ(ReadAll(path), QByteArray("\"F0\",\"F1\"\r\n\"r0f0\",\"changed \"\"q\"\"\"\r\n\"r1f0\",\"r1f1\"\r\n"
                                        "\"r2f0\",\"r2f1\"\r\n\"new\",\"\"\r\n"));
}

TEST_F(CVDBdlgTest, DeletingTheOnlyRecordLeavesOneEmptyRecord)
{
    const QString path = Write(Database(2, 1));
    CVDBdlg dialog(0);
    dialog.SetFileName(CString(path));
    ASSERT_TRUE(dialog.InitDialog());
    Press(dialog, CVDBdlg::IDC_DELETE);
    // The dialog keeps a record to show, so the count stays at 1 with empty values. On saving,
    // that blank record is left out, unlike one with a single filled field.
    EXPECT_EQ(dialog.GetDatabase()->GetRecordCount(), 1);
    EXPECT_EQ(Text(dialog.GetRowEdit(0)->text()), "");
    dialog.accept();
    EXPECT_EQ(ReadAll(path), QByteArray("\"F0\",\"F1\"\r\n")) << "only the header";
}

// A save that fails says so with the error icon and keeps the dialog and
// its edits; the old file stays whole.
TEST_F(CVDBdlgTest, AFailedSaveKeepsTheDialogOpen)
{
    const QString path = Write(Database(2, 2));
    CVDBdlg dialog(0);
    dialog.SetFileName(CString(path));
    ASSERT_TRUE(dialog.InitDialog());
    dialog.GetRowEdit(0)->setText(QStringLiteral("kept"));
    dialog.GetRowEdit(0)->setModified(true);
    // The file's folder goes away: nothing can be written there.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().rmdir(m_dir.Path()));
    dialog.accept();
    ASSERT_EQ(m_answers.asked, std::vector<UINT>{CVDBdlg::IDS_UNABLE_TO_SAVE});
    // The type also holds the button flags; the mask leaves the icon bits to compare.
    EXPECT_EQ(m_answers.types[0] & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_EQ(Text(dialog.GetRowEdit(0)->text()), "kept");
    // Once the folder is back the same OK saves.
    ASSERT_TRUE(QDir().mkpath(m_dir.Path()));
    // No text is entered again: the edit must have survived the failed save for "kept" to reach
    // the file.
    dialog.accept();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_TRUE(ReadAll(path).contains("\"kept\""));
}

// The file is not created here. After the failed load there is no database behind the dialog, so
// GetDatabase() gives null.
TEST_F(CVDBdlgTest, AnUnloadableFileClosesTheDialog)
{
    CVDBdlg dialog(0);
    dialog.SetFileName(CString(m_dir.File(QStringLiteral("gone.vdb"))));
    EXPECT_FALSE(dialog.InitDialog());
    EXPECT_EQ(m_answers.asked, std::vector<UINT>{CVDBdlg::IDS_UNABLE_TO_LOAD});
    EXPECT_EQ(dialog.GetDatabase(), nullptr);
}

TEST_F(CVDBdlgTest, FindShowsTheChosenRecord)
{
    CVDBdlg dialog(0);
    // Bob has no city, so the list for that field holds Leeds and York. York is row 1 of the list
    // but record 2 of the database, shown as "3"; selecting by list row would land on Bob.
    dialog.SetFileName(CString(Write("\"Name\",\"City\"\r\n\"Ann\",\"Leeds\"\r\n\"Bob\",\"\"\r\n\"Cy\",\"York\"\r\n")));
    ASSERT_TRUE(dialog.InitDialog());
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto* fields = window.findChild<QComboBox*>(QStringLiteral("24948"));
        auto* records = window.findChild<QListWidget*>(QStringLiteral("24876"));
        ASSERT_NE(fields, nullptr);
        ASSERT_NE(records, nullptr);
        fields->setCurrentIndex(1);
        ASSERT_EQ(records->count(), 2) << "empty values are not listed";
        EXPECT_EQ(Text(records->item(1)->text()), "York");
        records->setCurrentRow(1);
    });
    Press(dialog, CVDBdlg::IDC_FIND);
    // Shows that the find dialog really opened; otherwise the checks inside the lambda would have
    // been skipped unnoticed.
    EXPECT_EQ(script.GetRemaining(), 0);
    EXPECT_EQ(Text(dialog.GetRowEdit(0)->text()), "Cy");
    EXPECT_EQ(Text(dialog.GetViewRecordEdit()->text()), "3");
}

// Customising works on the database itself; Cancel brings the fields back
// from the temporary copy, OK keeps the change. In mode 1 a field the carts
// require cannot be deleted.
TEST_F(CVDBdlgTest, CustomiseAndItsCancel)
{
    // The rows used below follow this order: product is 0 and note is 3.
    const QString path = Write("\"product\",\"price\",\"qty\",\"note\"\r\n\"Pen\",\"1\",\"2\",\"n\"\r\n");
    CVDBdlg dialog(1);
    dialog.SetFileName(CString(path));
    ASSERT_TRUE(dialog.InitDialog());
    {
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            auto* list = window.findChild<QListWidget*>(QStringLiteral("26614"));
            list->setCurrentRow(3);
            window.findChild<QPushButton*>(QStringLiteral("26613"))->click(); // Delete "note" (answered Yes)
            EXPECT_EQ(list->count(), 3);
        });
        // Deleting asks for confirmation, so the answer has to be Yes before the dialog opens.
        m_answers.answer = IDYES;
        Press(dialog, CVDBdlg::IDC_CUSTOMIZE);
        EXPECT_EQ(script.GetRemaining(), 0);
    }
    EXPECT_EQ(dialog.GetDatabase()->GetFieldCount(), 4) << "Cancel restores the deleted field";
    // The values come back with the field, not just its name.
    EXPECT_EQ(Text(dialog.GetRowEdit(3)->text()), "n");
    EXPECT_FALSE(dialog.IsModified());

    // Drops the confirmation from the first round, since the next check expects the refusal to be
    // the sole message.
    m_answers.asked.clear();
    {
        ScriptedDialogs script;
        // The refused delete leaves four fields, so row 3 is still "note". Moving it up gives
        // product, price, note, qty, and its value "n" moves along to row 2.
        script.AnswerOK([](QWidget& window) {
            auto* list = window.findChild<QListWidget*>(QStringLiteral("26614"));
            list->setCurrentRow(0);
            window.findChild<QPushButton*>(QStringLiteral("26613"))->click(); // "product" is required
            EXPECT_EQ(list->count(), 4);
            list->setCurrentRow(3);
            window.findChild<QPushButton*>(QStringLiteral("26617"))->click(); // "note" up
        });
        // The field dialog is not asked for: the refusal comes first.
        Press(dialog, CVDBdlg::IDC_CUSTOMIZE);
    }
    EXPECT_EQ(m_answers.asked, std::vector<UINT>{CVDBFieldListDlg::IDS_CANNOT_DELETE});
    EXPECT_EQ(Text(dialog.GetRowLabel(2)->text()), "note");
    EXPECT_EQ(Text(dialog.GetRowEdit(2)->text()), "n");
    EXPECT_TRUE(dialog.IsModified());
}

// The field chooser of a new database: duplicates in any case refused,
// required fields kept, OK with an empty list does nothing.
TEST_F(CVDBdlgTest, TheFieldChooser)
{
    // Takes the starting names and a test for required fields. The test ignores case, so "Price"
    // would be required as well.
    CVDBChooseFieldsDlg dialog({CString(u"price"), CString(u"note")},
                               [](const CString& name) { return name.CompareNoCase(CString(u"price")) == 0; });
    ASSERT_TRUE(dialog.InitDialog());
    {
        ScriptedDialogs script;
        // The cast to a reference throws if some other dialog turns up, so the text cannot go to
        // the wrong window.
        script.AnswerOK([](QWidget& window) { dynamic_cast<CVDBFieldDlg&>(window).GetEdit()->setText("NOTE"); });
        dialog.OnInsert();
    }
    EXPECT_EQ(m_answers.asked, std::vector<UINT>{CVDBFieldListDlg::IDS_FIELD_EXISTS});
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) { dynamic_cast<CVDBFieldDlg&>(window).GetEdit()->setText("size"); });
        // The new field goes in before the current row: with "note" selected, "size" lands between
        // the two names.
        dialog.GetList()->setCurrentRow(1);
        dialog.OnInsert();
    }
    dialog.GetList()->setCurrentRow(0);
    // No script is queued, because the refusal comes before a field dialog would open. back() is
    // compared since the duplicate message is still in the list.
    dialog.OnRename();
    EXPECT_EQ(m_answers.asked.back(), unsigned(CVDBFieldListDlg::IDS_CANNOT_RENAME));
    dialog.accept();
    ASSERT_TRUE(dialog.IsEnded());
    std::vector<std::string> names;
    for (const CString& name : dialog.GetNames())
        names.push_back(name.ToQString().toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"price", "size", "note"}));
}
