/*
 * Tests the product database editor and the functions that create and open such databases, working
 * on real files in a temporary folder. A provider is given a path, InitDialog loads its table,
 * handlers are called directly in place of mouse and keyboard, and accept writes the table back.
 * Message boxes are answered by the fixture and their ids recorded, so a test can check both what
 * was asked and what happened after the answer. Dialogs opened from within another one are
 * answered by scripts queued beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

#include "model/forms/NameValueList.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "support/MessageBoxAnswers.h"
#include "support/TempDir.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "web/ecommerce/ProductDatabaseActions.h"
#include "web/ecommerce/ui/DbEditorCtrl.h"
#include "web/ecommerce/ui/ECommDbColumnDlg.h"
#include "web/ecommerce/ui/ECommDbEditorDlg.h"
#include "web/ecommerce/ui/ECommDbFieldDlg.h"

namespace {

// Answers Yes to message boxes unless a test changes the answer field; asked collects the ids and
// types the styles, in the order the boxes came up.
class Answers : public MessageBoxAnswers
{
public:
    Answers() : MessageBoxAnswers(IDYES) {}
};

// The table as text: "h1|h2 / a|b / c|d".
std::string Show(const DbEditorCtrl& table)
{
    std::string out;
    for (int c = 0; c < table.columnCount(); ++c)
        out += (c ? "|" : "") + table.GetHeader(c).ToQString().toStdString();
    for (int r = 0; r < table.rowCount(); ++r) {
        // This slash and the space before the first cell form the " / " between rows. Empty cells
        // keep their bars, so a row with "Ink" and two empty cells shows as " / Ink||".
        out += " /";
        for (int c = 0; c < table.columnCount(); ++c)
            out += (c ? "|" : " ") + table.CellText(r, c).toStdString();
    }
    return out;
}

class ECommDbEditorDlgTest : public ::testing::Test
{
protected:
    // The default locale applies to the whole process, so it is fixed for the test to keep number
    // formats independent of the machine, and set to the system's again in TearDown.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Stores the bytes unchanged and returns the path for a provider. The name is the same in the
    // whole fixture, so a second call in one test replaces the first file.
    QString Write(const QByteArray& bytes)
    {
        const QString path = m_dir.File(QStringLiteral("shop.vdb"));
        WriteAll(path, bytes);
        return path;
    }

    Answers m_answers;
    TempDir m_dir;
};

// Fields are quoted and lines end in CR LF, the form the editor itself writes. An untouched file
// can therefore be compared with this constant byte for byte.
const QByteArray kShop = "\"product\",\"scode\",\"price\",\"qty\"\r\n"
                         "\"Pen\",\"P1\",\"1.50\",\"1\"\r\n"
                         "\"Ink\",\"I1\",\"2\",\"1\"\r\n"
                         "\"Pad\",\"D1\",\"3\",\"2\"\r\n";

} // namespace

// Rows added through the wizard (a field the database lacks becomes a
// column), copied, moved and two deleted; a cell edited in place; OK
// writes the table.
TEST_F(ECommDbEditorDlgTest, RowsAddedCopiedMovedDeletedAndWritten)
{
    const QString path = Write(kShop);
    EComm_MM_Provider provider{CString(path)};
    ECommDbEditorDlg dialog(nullptr, provider, 3);
    // Stands in for the product wizard: it fills the record and returns true for OK. "LongDesc" is
    // not among the four columns of the file, so accepting the record has to add a fifth.
    dialog.SetWizardRunner([](NameValueList& record, bool isNew) {
        EXPECT_TRUE(isNew);
        record.SetValue(CString(u"product"), CString(u"Box"));
        record.SetValue(CString(u"price"), CString(u"9"));
        record.SetValue(CString(u"LongDesc"), CString(u"two\nlines"));
        return true;
    });
    ASSERT_TRUE(dialog.InitDialog());
    DbEditorCtrl& table = *dialog.GetTable();
    EXPECT_EQ(Show(table), "product|scode|price|qty / Pen|P1|1.50|1 / Ink|I1|2|1 / Pad|D1|3|2");

    dialog.OnAdd();
    // Column 4 is the new one, since the file's own columns are 0 to 3.
    EXPECT_EQ(table.columnWidth(4), int(DbEditorCtrl::kNewColumnWidth));
    EXPECT_EQ(Show(table).substr(0, 30), "product|scode|price|qty|LongDe");
    // The line break becomes <BR> in the table already, and the saved record stays on one line.
    // The rows that were there before get an empty cell in the new column.
    EXPECT_EQ(table.CellText(3, 4).toStdString(), "two<BR>lines");
    EXPECT_EQ(table.CellText(0, 4).toStdString(), "");

    table.clearSelection();
    table.selectRow(0);
    EXPECT_TRUE(dialog.GetButton(ECommDbEditorDlg::IDC_COPY)->isEnabled());
    EXPECT_FALSE(dialog.GetButton(ECommDbEditorDlg::IDC_MOVE_UP)->isEnabled());
    // The rows are now Pen, Ink, Pad, Box. The copy goes in below its original and becomes the
    // selected row, so the move takes the copy and gives Pen, Ink, Pen, Pad, Box.
    dialog.OnCopy();
    dialog.OnMove(1);
    EXPECT_EQ(table.CellText(2, 0).toStdString(), "Pen") << "the copy moved down";

    // Two rows selected: Edit and Copy off, Delete removes both.
    table.clearSelection();
    // In this mode selectRow adds to the selection; the rows chosen are Ink at 1 and Pad at 3.
    table.setSelectionMode(QAbstractItemView::MultiSelection);
    table.selectRow(1);
    table.selectRow(3);
    EXPECT_FALSE(dialog.GetButton(ECommDbEditorDlg::IDC_EDIT_ROW)->isEnabled());
    EXPECT_FALSE(dialog.GetButton(ECommDbEditorDlg::IDC_COPY)->isEnabled());
    // The rows are not neighbours, so their numbers matter: once row 1 is gone, Pad is row 2 and
    // Box is row 3. The right result is Pen, Pen, Box, as the written file confirms.
    dialog.OnDelete();
    EXPECT_EQ(table.rowCount(), 3);

    table.BeginEdit(0, 2);
    ASSERT_TRUE(table.IsEditing());
    table.GetEditBox()->setText(QStringLiteral("say \"hi\""));
    // QLineEdit::setText clears the modified flag, so it is set by hand to make the text count as
    // typed by the user.
    table.GetEditBox()->setModified(true);
    // Ctrl+End moves the editing to the last row's last cell.
    EXPECT_TRUE(table.HandleEditKey(Qt::Key_End, Qt::ControlModifier));
    // Three rows are left after the delete and there are five columns, so the last cell is row 2,
    // column 4. Leaving the first cell also stores its text, which turns up in the file.
    EXPECT_EQ(table.GetEditRow(), 2);
    EXPECT_EQ(table.GetEditColumn(), 4);
    EXPECT_TRUE(table.HandleEditKey(Qt::Key_Tab, Qt::NoModifier)) << "stays at the last column";
    EXPECT_EQ(table.GetEditColumn(), 4);
    // False means the table did not use the key and the edit box may handle it, moving the caret
    // within the text.
    EXPECT_FALSE(table.HandleEditKey(Qt::Key_Home, Qt::NoModifier)) << "the caret's own";
    EXPECT_TRUE(table.IsModified());

    // The last cell is still being edited when OK is given; its unchanged text must come through
    // as it was.
    dialog.accept();
    ASSERT_TRUE(dialog.IsEnded());
    // Quotes inside a value are doubled, so say "hi" is written as "say ""hi""" within its own
    // quotes, and cells without a value are written as "".
    EXPECT_EQ(ReadAll(path), QByteArray("\"product\",\"scode\",\"price\",\"qty\",\"LongDesc\"\r\n"
                                        "\"Pen\",\"P1\",\"say \"\"hi\"\"\",\"1\",\"\"\r\n"
                                        "\"Pen\",\"P1\",\"1.50\",\"1\",\"\"\r\n"
                                        "\"Box\",\"\",\"9\",\"\",\"two<BR>lines\"\r\n"));
}

// A file that is there but cannot be read is reported and never written
// over: the dialog does not open.
TEST_F(ECommDbEditorDlgTest, AnUnreadableFileIsNotWrittenOver)
{
    // A folder in the file's place cannot be read as a file, whoever runs
    // the test.
    const QString folder = m_dir.File(QStringLiteral("folder.vdb"));
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteAll(folder + QStringLiteral("/inside"), "kept");
    std::vector<QString> paths{folder};
    const QString locked = m_dir.File(QStringLiteral("locked.vdb"));
    // Permission bits do not stop root from reading, so the locked file is tried for other users
    // alone; the folder covers both.
    if (geteuid() != 0) {
        WriteAll(locked, kShop);
        chmod(locked.toLocal8Bit().constData(), 0);
        paths.push_back(locked);
    }
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // Cleared for each path, so the comparison below sees the message of this attempt alone.
        m_answers.asked.clear();
        EComm_MM_Provider provider{CString(path)};
        ECommDbEditorDlg dialog(nullptr, provider, 3);
        EXPECT_FALSE(dialog.InitDialog());
        EXPECT_EQ(m_answers.asked, std::vector<UINT>{ECommDbEditorDlg::IDS_UNABLE_TO_LOAD});
    }
    EXPECT_EQ(ReadAll(folder + QStringLiteral("/inside")), QByteArray("kept"));
    if (paths.size() > 1) {
        // The mode is put back first, because the test itself could not read the file otherwise.
        chmod(locked.toLocal8Bit().constData(), 0600);
        EXPECT_EQ(ReadAll(locked), kShop);
    }

    // A missing file gives an empty table.
    EComm_MM_Provider missing{CString(m_dir.File(QStringLiteral("new.vdb")))};
    ECommDbEditorDlg dialog(nullptr, missing, 3);
    EXPECT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetTable()->columnCount(), 0);
}

// A record with fewer values than fields is kept whole, its missing values
// empty, not replaced by its neighbour's.
TEST_F(ECommDbEditorDlgTest, AShortRecordIsKept)
{
    // The record before the short one has 1 in both later fields, so values carried over from it
    // would show as "Ink|1|1".
    const QString path = Write("\"product\",\"price\",\"qty\"\r\n\"Pen\",\"1\",\"1\"\r\n\"Ink\"\r\n");
    EComm_MM_Provider provider{CString(path)};
    ECommDbEditorDlg dialog(nullptr, provider, 3);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(Show(*dialog.GetTable()), "product|price|qty / Pen|1|1 / Ink||");
}

TEST_F(ECommDbEditorDlgTest, AFailedSaveSaysSoAndStays)
{
    const QString path = Write(kShop);
    EComm_MM_Provider provider{CString(path)};
    ECommDbEditorDlg dialog(nullptr, provider, 3);
    ASSERT_TRUE(dialog.InitDialog());
    // Removing the folder along with the file makes the save fail for any user, root included;
    // rmdir works because the folder is empty by then.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().rmdir(m_dir.Path()));
    dialog.accept();
    ASSERT_EQ(m_answers.asked, std::vector<UINT>{ECommDbEditorDlg::IDS_SAVE_FAILED});
    // The mask picks the icon out of the style, so the buttons of the box do not matter here.
    EXPECT_EQ(m_answers.types[0] & MB_ICONMASK, unsigned(MB_ICONWARNING));
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetTable()->rowCount(), 3);
    // The folder is made again because m_dir still stands for it until the fixture is destroyed.
    ASSERT_TRUE(QDir().mkpath(m_dir.Path()));
}

// The fields dialog: a required field cannot be deleted, a name given
// twice is refused, an empty name does not close the field dialog, and a
// renamed field starts empty.
TEST_F(ECommDbEditorDlgTest, TheFieldsDialog)
{
    const QString path = Write(kShop);
    EComm_MM_Provider provider{CString(path)};
    ECommDbEditorDlg dialog(nullptr, provider, 3);
    ASSERT_TRUE(dialog.InitDialog());
    ScriptedDialogs script;
    // This script answers the fields dialog. The inner ones answer the name dialogs it opens, and
    // their blocks end them before the next step begins.
    script.AnswerOK([](QWidget& window) {
        auto& columns = dynamic_cast<ECommDbColumnDlg&>(window);
        QListWidget* list = columns.GetList();
        list->setCurrentRow(0);
        columns.OnDelete(); // "product" is required
        EXPECT_EQ(list->count(), 4);
        {
            ScriptedDialogs names;
            names.AnswerOK([](QWidget& field) {
                auto& typed = dynamic_cast<ECommDbFieldDlg&>(field);
                typed.GetEdit()->setText(QString());
                typed.accept();
                EXPECT_FALSE(typed.IsEnded()) << "an empty name does not close it";
                // "price" is already a column, so the refusal of "PRICE" shows that names are
                // compared without regard to case. The name dialog itself closes; the fields
                // dialog then turns the name down and its list stays at 4.
                typed.GetEdit()->setText(QStringLiteral("PRICE"));
            });
            columns.OnInsert();
        }
        EXPECT_EQ(list->count(), 4) << "a name given twice";
        {
            ScriptedDialogs names;
            names.AnswerOK([](QWidget& field) {
                dynamic_cast<ECommDbFieldDlg&>(field).GetEdit()->setText(QStringLiteral("code"));
            });
            // Row 1 is "scode". Renaming it to "code" drops its values, so P1, I1 and D1 are gone
            // from the table afterwards, while the column keeps its place.
            list->setCurrentRow(1);
            columns.OnRename();
        }
    });
    dialog.OnFields();
    EXPECT_EQ(script.GetRemaining(), 0);
    // Two messages in all: the delete and the duplicate name. The rename raised none.
    std::vector<UINT> expected{ECommDbColumnDlg::IDS_CANNOT_DELETE, ECommDbColumnDlg::IDS_FIELD_EXISTS};
    EXPECT_EQ(m_answers.asked, expected);
    EXPECT_EQ(Show(*dialog.GetTable()), "product|code|price|qty / Pen||1.50|1 / Ink||2|1 / Pad||3|2");
    EXPECT_TRUE(dialog.GetTable()->IsModified());

    // Cancel after a change asks first.
    m_answers.answer = IDNO;
    dialog.reject();
    EXPECT_FALSE(dialog.IsEnded());
    m_answers.answer = IDYES;
    dialog.reject();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(ReadAll(path), kShop);
}

// "New...": the chooser offers the cart's whole list; the new database
// holds only the header. A file that cannot be made says so.
TEST_F(ECommDbEditorDlgTest, ANewProductDatabaseHoldsTheChosenFields)
{
    const QString path = m_dir.File(QStringLiteral("new.vdb"));
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            // The dialog is created inside CreateProductDatabase, so its list is looked up by
            // object name.
            auto* list = window.findChild<QListWidget*>(QStringLiteral("26614"));
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->count(), 42);
        });
        EXPECT_TRUE(CreateProductDatabase(3, CString(path)));
    }
    const QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes.startsWith("\"product\",\"scode\",\"price\",\"tax\",\"QuantityStyle\",\"qty\","));
    EXPECT_TRUE(bytes.endsWith("\"ItemImage\",\"ShortDesc\",\"LongDesc\"\r\n"));
    // One line end in the file means the header stands alone.
    EXPECT_EQ(bytes.count("\r\n"), 1) << "no record line";

    {
        ScriptedDialogs script;
        script.AnswerCancel();
        // Cancelling returns false like a failure does, but without a message, as the empty record
        // of boxes below shows.
        EXPECT_FALSE(CreateProductDatabase(3, CString(m_dir.File(QStringLiteral("cancelled.vdb")))));
    }
    EXPECT_TRUE(m_answers.asked.empty());
    {
        ScriptedDialogs script;
        script.AnswerOK();
        // The folders in this path do not exist, so the fields are accepted and the file then
        // cannot be created.
        EXPECT_FALSE(CreateProductDatabase(1, CString(m_dir.File(QStringLiteral("no/such/folder/x.vdb")))));
    }
    ASSERT_EQ(m_answers.asked, std::vector<UINT>{1435});
    EXPECT_EQ(m_answers.types[0] & MB_ICONMASK, unsigned(MB_ICONWARNING));
}

// The row's popup menu: its five commands in order, add before and after
// the row, insert a copy, delete.
TEST_F(ECommDbEditorDlgTest, TheRowMenu)
{
    const QString path = Write(kShop);
    EComm_MM_Provider provider{CString(path)};
    ECommDbEditorDlg dialog(nullptr, provider, 3);
    int added = 0;
    dialog.SetWizardRunner([&added](NameValueList& record, bool) {
        // The number grows with each call, so the names tell which command added which row.
        record.SetValue(CString(u"product"), CString(QStringLiteral("New%1").arg(++added)));
        return true;
    });
    ASSERT_TRUE(dialog.InitDialog());
    // The file has rows 0 to 2, so 3 is the first position without a row and gives no menu.
    EXPECT_EQ(dialog.MakeRowMenu(3), nullptr) << "below the rows";
    std::unique_ptr<QMenu> menu(dialog.MakeRowMenu(1));
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> texts;
    for (QAction* action : menu->actions())
        texts.push_back(action->text().toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"&Edit...", "Insert &Copy", "Add &Before...", "Add &After...",
                                               "&Delete"}));
    // The menu was made for row 1. Adding before Ink gives Pen, New1, Ink, Pad; adding after row 0
    // gives Pen, New2, New1, Ink, Pad; copying row 3 repeats Ink; and deleting row 5 removes Pad.
    menu->actions()[2]->trigger(); // before Ink
    dialog.OnRowCommand(ECommDbEditorDlg::ID_ADD_AFTER, 0);
    dialog.OnRowCommand(ECommDbEditorDlg::ID_INSERT_COPY, 3);
    dialog.OnRowCommand(ECommDbEditorDlg::ID_DELETE_ROW, 5);
    std::vector<std::string> products;
    for (int r = 0; r < dialog.GetTable()->rowCount(); ++r)
        products.push_back(dialog.GetTable()->CellText(r, 0).toStdString());
    EXPECT_EQ(products, (std::vector<std::string>{"Pen", "New2", "New1", "Ink", "Ink"}));
}

// "Edit...": nothing without a source; a product database opens the
// product editor, whose OK is the answer.
TEST_F(ECommDbEditorDlgTest, EditingAProductDatabaseByItsKind)
{
    EComm_MM_Provider none;
    EXPECT_FALSE(EditProductDatabase(nullptr, 3, &none));
    EXPECT_FALSE(EditProductDatabase(nullptr, 3, nullptr));

    const QString path = Write(kShop);
    EComm_MM_Provider provider{CString(path)};
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& editor = dynamic_cast<ECommDbEditorDlg&>(window);
            EXPECT_EQ(editor.GetTable()->rowCount(), 3);
            // Takes Pad out of the table directly. OK then has to write the table as it stands, so
            // the name is gone from the file.
            editor.GetTable()->removeRow(2);
        });
        EXPECT_TRUE(EditProductDatabase(nullptr, 3, &provider));
        EXPECT_EQ(script.GetRemaining(), 0);
    }
    EXPECT_FALSE(ReadAll(path).contains("Pad"));
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        // Opening the editor is not enough for true: the same provider returns false when the
        // editor is cancelled.
        EXPECT_FALSE(EditProductDatabase(nullptr, 3, &provider));
    }
}
