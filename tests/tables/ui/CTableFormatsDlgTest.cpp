/*
 * Runs the table formats dialog on a small site and compares the document before and after, to pin
 * down when edits reach it. Edits gather in copies inside the dialog; OK commits them as one undo
 * step, Cancel drops them, and Save Defaults commits at once without a step. Each modal case
 * queues its answers first, then edits the shown dialog from a callback, and the nested dialogs
 * get their answers queued from inside that callback. The checks afterwards look at the format
 * list, the fills of the table cells and the undo stack.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <QFile>

#include <algorithm>
#include <functional>

#include "FormatPagePainting.h"
#include "UserFormatFile.h"
#include "document/DornelDoc.h"
#include "document/TableFormats.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "commands/tables/CalendarOptions.h"
#include "model/tables/CalendarTableObject.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CWinApp.h"
#include "support/HelpTopicRecorder.h"
#include "platform/table/CCell.h"
#include "platform/table/TableFormat.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUINewNameDlg.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "tables/ui/CTableAddFormat.h"
#include "tables/ui/CTableFormatsDlg.h"
#include "tables/ui/TableFormatCtrl.h"
#include "tables/ui/TableFormatPage.h"

void RegisterTablesClasses();
void RegisterTablesUiClasses();

namespace {

// Serves both as the fill of Own A's header style and as the value to compare with, so a body cell
// that shows it must have been painted with that style.
const VorelGDI::CFillSolid kBlue(0xff0000);

// A site with two own formats, two tables in the first of them and a
// calendar.
struct FormatsSite : DocumentFixture
{
    FormatsSite()
    {
        // The classes are registered before the first table or calendar object is created.
        RegisterTablesClasses();
        RegisterTablesUiClasses();
        Table::TableFormats& list = *GetDocument().GetTableFormats();
        Table::TableFormat a(CString(u"Own A"));
        // One header row and no footer row: row 0 of each table is the header and row 1 the first
        // body row, which the tests paint.
        a.SetHeaderFooterRows(1, 0);
        Table::CellFormat head(CString(u"Head"));
        head.SetBrushFill(&kBlue);
        a.SetCellFormat(Table::Designation::Header, head);
        list.Save(a);
        // The GUIDs are kept rather than pointers to the formats, so that a test can look a format
        // up again after the dialog has changed the list.
        guidA = a.GetGuid();
        Table::TableFormat b(CString(u"Own B"));
        list.Save(b);
        guidB = b.GetGuid();
        first = AddTable();
        second = AddTable();
        auto* calendar = new CalendarTableObject;
        CalendarOptions options = CalendarOptions::CreationDefaults();
        options.WriteTo(*calendar);
        calendar->SetSize(calendar->GetDefaultSize());
        calendar->CreateContent(&GetDocument());
        GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(calendar, true);
    }
    // Builds a table of 5 rows and 4 columns that uses Own A and puts it on the first spread. The
    // size follows from the cells: 4 columns of 72000 by 5 rows of 24000. The returned pointer is
    // for looking at the table later; nothing in this fixture deletes it.
    TableObject* AddTable()
    {
        auto* table = new TableObject;
        table->SetSize(CSize(4 * 72000, 5 * 24000));
        table->InitTable(&GetDocument(), 5, 4, false);
        table->SetTableFormat(GetDocument().GetTableFormats()->GetByGuid(guidA), true);
        GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(table, true);
        return table;
    }
    std::string Dump() { return DocumentDump::DumpDocument(GetDocument()); }
    // Every format of the list: name, GUID, comment and rule count.
    std::string Formats()
    {
        // Each format ends with a newline, so the number of newlines is the number of formats; the
        // test on protected formats counts them that way.
        std::string text;
        const Table::TableFormats& list = *GetDocument().GetTableFormats();
        for (int i = 0; i < list.GetCount(); ++i) {
            const Table::TableFormat& f = *list.GetAt(i);
            text += (f.GetName().ToQString() + u'|' + f.GetGuid().ToQString() + u'|' + f.GetComment().ToQString() +
                     u'|' + QString::number(f.GetRuleCount()) + u'\n')
                        .toStdString();
        }
        return text;
    }
    int UndoSize() { return GetDocument().GetCmdStack()->UndoSize(); }
    // Takes the column first, then the row. Null means that the cell has no fill of its own, which
    // is how the tests recognise an unpainted body cell.
    static const VorelGDI::CFill* FillOf(TableObject& table, int x, int y)
    {
        return table.GetTable()->GetCell(x, y)->GetBrushFill();
    }
    CString guidA, guidB;
    TableObject* first = nullptr;
    TableObject* second = nullptr;
};

using Edit = std::function<void(CTableFormatsDlg&)>;

// Runs the dialog through the dialog service; the edit runs on the shown
// dialog before its button is pressed. Further answers (for the dialogs it
// opens) are queued by the caller's script after this one.
int RunDialog(CTableFormatsDlg& dialog, ScriptedDialogs& script, int result, const Edit& edit)
{
    // The callback holds the dialog and the edit by reference; DoModal is called before this
    // function returns, while both are still alive.
    script.Answer(result, [&](QWidget&) { edit(dialog); });
    return dialog.DoModal();
}

void Select(CTableFormatsDlg& dialog, const char* name)
{
    // A failed assertion leaves only this helper, not the test that called it. It keeps the index
    // -1 of a missing name from reaching the combo, where it would clear the selection.
    const int index = dialog.GetFormatCombo()->findText(QString::fromLatin1(name));
    ASSERT_GE(index, 0) << name;
    dialog.GetFormatCombo()->setCurrentIndex(index);
}

// Paints the first body row with the header's style (the bands of a
// format of rows open as the styles Body, Header, Footer).
void PaintFirstBodyRow(CTableFormatsDlg& dialog)
{
    // The rectangle runs from top 1 to bottom 2, so it covers row 1 alone, just below the header
    // row 0. The last argument is the style's index: Body is 0, Header 1, Footer 2.
    PaintRegion(*dialog.GetLayoutPage(), CRect(0, 1, 8, 2), 1);
}

} // namespace

// Two snapshots are compared because they show different things: the dump covers the document, the
// format text the GUIDs, comments and rule counts of the list. An OK without edits must not even
// leave an empty undo step, yet it still reports the selected format.
TEST(CTableFormatsDlgTest, OkWithoutEditsChangesNothing)
{
    FormatsSite site;
    const std::string before = site.Dump();
    const std::string formats = site.Formats();
    CTableFormatsDlg dialog(&site.GetDocument(), false, site.first);
    ScriptedDialogs script;
    ASSERT_EQ(RunDialog(dialog, script, IDOK, [](CTableFormatsDlg& d) {
                  EXPECT_EQ(d.GetSelectedFormat()->GetName(), CString(u"Own A"));
                  EXPECT_FALSE(d.GetButton(CTableFormatsDlg::IDC_SAVE)->isEnabled());
                  // Its pages are inside the dialog, not windows of their own.
                  for (QDialog* page : d.findChildren<QDialog*>())
                      EXPECT_FALSE(page->isWindow()) << page->metaObject()->className();
              }),
              IDOK);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, site.Dump());
    EXPECT_EQ(site.Formats(), formats);
    EXPECT_EQ(site.UndoSize(), 0);
    ASSERT_NE(dialog.GetFormat(), nullptr);
    EXPECT_TRUE(dialog.GetFormat()->MatchesGuid(site.guidA));
}

// The edited format and every table using it change in one undo step, and
// undo brings back the formats and the tables' look.
TEST(CTableFormatsDlgTest, OkIsOneUndoStep)
{
    FormatsSite site;
    const std::string before = site.Dump();
    const std::string formats = site.Formats();
    // Row 1 starts without a fill, so the blue found there after OK can only come from the edit.
    ASSERT_EQ(FormatsSite::FillOf(*site.first, 0, 1), nullptr);
    CTableFormatsDlg dialog(&site.GetDocument(), false, site.first);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    ASSERT_EQ(RunDialog(dialog, script, IDOK,
                  [](CTableFormatsDlg& d) {
                      PaintFirstBodyRow(d);
                      EXPECT_TRUE(d.IsModified());
                      EXPECT_TRUE(d.IsPreviewPending());
                      EXPECT_TRUE(d.GetButton(CTableFormatsDlg::IDC_SAVE)->isEnabled());
                      // Saving before OK leaves no open edits to ask about, which is why no
                      // message box may appear below.
                      d.GetButton(CTableFormatsDlg::IDC_SAVE)->click();
                  }),
              IDOK);
    EXPECT_TRUE(boxes.GetShownIds().empty());
    EXPECT_EQ(site.UndoSize(), 1);
    // The dialog was opened for the first table only, but both use Own A and both must change. Row
    // 2 stays unfilled, which shows that the edit reached just the painted row.
    for (TableObject* table : {site.first, site.second}) {
        EXPECT_TRUE(Table::SameFill(FormatsSite::FillOf(*table, 2, 1), &kBlue));
        EXPECT_EQ(FormatsSite::FillOf(*table, 2, 2), nullptr);
    }
    EXPECT_GT(site.GetDocument().GetTableFormats()->GetByGuid(site.guidA)->GetRuleCount(), 0);
    ASSERT_TRUE(site.GetDocument().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, site.Dump());
    EXPECT_EQ(site.Formats(), formats);
}

// Switching to another format asks whether to keep the edits: No drops
// them, Yes keeps them for OK, which restyles every table of the format.
TEST(CTableFormatsDlgTest, SwitchingFormatsAsksAboutTheEdits)
{
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        FormatsSite site;
        const std::string formats = site.Formats();
        // Opened on a format instead of a table. A bound table would take the format selected at
        // OK, here Own B, and the check that both tables follow Own A would fail for it.
        CTableFormatsDlg dialog(&site.GetDocument(), false, site.GetDocument().GetTableFormats()->GetByGuid(site.guidA));
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        boxes.Answer(answer);
        ASSERT_EQ(RunDialog(dialog, script, IDOK,
                      [&](CTableFormatsDlg& d) {
                          PaintFirstBodyRow(d);
                          Select(d, "Own B");
                          // Holds for both answers: the edits are either dropped or moved into a
                          // kept copy, and the format now shown has none of its own.
                          EXPECT_FALSE(d.IsModified());
                          EXPECT_EQ(d.GetEditedCopyCount(), answer == IDYES ? 1 : 0);
                          // Own B has no header or footer rows, so its layout is a single region;
                          // more would mean that the painted layout of Own A was still shown.
                          EXPECT_EQ(d.GetLayoutPage()->GetRegionCount(), 1);
                      }),
                  IDOK);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CTableFormatsDlg::IDS_SAVE_CHANGES});
        EXPECT_TRUE(dialog.GetFormat()->MatchesGuid(site.guidB));
        const bool changed = answer == IDYES;
        // With No the list must be identical to the one before, with Yes it must differ, so each
        // answer is checked in both directions.
        EXPECT_EQ(site.Formats() == formats, !changed);
        for (TableObject* table : {site.first, site.second})
            EXPECT_EQ(Table::SameFill(FormatsSite::FillOf(*table, 0, 1), &kBlue), changed);
    }
}

// New after edits: Yes keeps the edits in the format edited so far, and
// the new format starts as a copy of it under a new GUID.
TEST(CTableFormatsDlgTest, NewAfterEditsStartsFromTheSavedBase)
{
    FormatsSite site;
    CTableFormatsDlg dialog(&site.GetDocument(), false, site.first);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    int rules = 0;
    ASSERT_EQ(RunDialog(dialog, script, IDOK,
                  [&](CTableFormatsDlg& d) {
                      PaintFirstBodyRow(d);
                      // Queued from inside the running dialog, whose own answer is already in use,
                      // so this one goes to the name dialog that OnNew opens.
                      script.AnswerOK([](QWidget& window) {
                          auto& add = static_cast<CTableAddFormat&>(window);
                          add.GetNameEdit()->setText(QStringLiteral("Made"));
                      });
                      d.OnNew();
                      EXPECT_EQ(d.GetSelectedFormat()->GetName(), CString(u"Made"));
                      EXPECT_FALSE(d.GetSelectedFormat()->MatchesGuid(site.guidA));
                      // Remembered while the dialog is open, to compare with both stored formats
                      // after OK.
                      rules = d.GetSelectedFormat()->GetRuleCount();
                      EXPECT_EQ(d.GetLayoutPage()->GetRegionCount(), 3);
                      // One copy is the edited Own A, kept by the Yes, and the other is the new
                      // format; neither is in the document yet.
                      EXPECT_EQ(d.GetEditedCopyCount(), 2);
                  }),
              IDOK);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CTableFormatsDlg::IDS_SAVE_CHANGES});
    const Table::TableFormats& list = *site.GetDocument().GetTableFormats();
    const int made = list.Find(CString(u"Made"));
    ASSERT_GE(made, 0);
    EXPECT_GT(rules, 0);
    // Equal counts in both formats show that the edits were kept in Own A first and then copied
    // into Made. Were the new format based on the unedited Own A, it would have no rules.
    EXPECT_EQ(list.GetAt(made)->GetRuleCount(), rules);
    EXPECT_EQ(list.GetByGuid(site.guidA)->GetRuleCount(), rules);
    // The bound table takes the format chosen at OK.
    EXPECT_TRUE(site.first->GetTableFormat()->MatchesGuid(list.GetAt(made)->GetGuid()));
    // The second table uses Own A as well but is not the one the dialog was opened for, so it
    // keeps its format.
    EXPECT_FALSE(site.second->GetTableFormat()->MatchesGuid(list.GetAt(made)->GetGuid()));
}

// Saving under the name of another format (told apart without case)
// overwrites that one and keeps its GUID.
TEST(CTableFormatsDlgTest, SaveAsOntoAnExistingNameKeepsItsGuid)
{
    FormatsSite site;
    const int count = site.GetDocument().GetTableFormats()->GetCount();
    CTableFormatsDlg dialog(&site.GetDocument(), false, site.first);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    ASSERT_EQ(RunDialog(dialog, script, IDOK,
                  [&](CTableFormatsDlg& d) {
                      PaintFirstBodyRow(d);
                      d.GetCommentEdit()->setText(QStringLiteral("striped head"));
                      script.AnswerOK([](QWidget& window) {
                          // Differs from the stored "Own B" in case only. The combo must show the
                          // stored spelling afterwards, so the typed one does not rename the
                          // format.
                          static_cast<VUINewNameDlg&>(window).GetNameEdit()->setText(QStringLiteral("own b"));
                      });
                      d.OnSaveAs();
                      EXPECT_EQ(d.GetFormatCombo()->currentText(), QStringLiteral("Own B"));
                      EXPECT_FALSE(d.IsModified());
                  }),
              IDOK);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CTableFormatsDlg::IDS_REPLACE});
    const Table::TableFormats& list = *site.GetDocument().GetTableFormats();
    // An overwritten format adds no entry, so the count is the same as before.
    EXPECT_EQ(list.GetCount(), count);
    const Table::TableFormat* b = list.GetByGuid(site.guidB);
    EXPECT_EQ(b->GetName(), CString(u"Own B"));
    EXPECT_GT(b->GetRuleCount(), 0);
    EXPECT_EQ(b->GetComment(), CString(u"striped head"));
    // The edits went to the target of the save only: Own A, on which they were made, still has no
    // rules.
    EXPECT_EQ(list.GetByGuid(site.guidA)->GetRuleCount(), 0);
}

// An unused name makes a separate format with the edits in it. As after New, that format is then
// the selected one, so OK gives it to the bound table, whose painted row turns blue.
TEST(CTableFormatsDlgTest, SaveAsANewNameAddsAFormat)
{
    FormatsSite site;
    CTableFormatsDlg dialog(&site.GetDocument(), false, site.first);
    ScriptedDialogs script;
    ASSERT_EQ(RunDialog(dialog, script, IDOK,
                  [&](CTableFormatsDlg& d) {
                      PaintFirstBodyRow(d);
                      script.AnswerOK([](QWidget& window) {
                          static_cast<VUINewNameDlg&>(window).GetNameEdit()->setText(QStringLiteral("Banded copy"));
                      });
                      d.OnSaveAs();
                  }),
              IDOK);
    const Table::TableFormats& list = *site.GetDocument().GetTableFormats();
    const int added = list.Find(CString(u"Banded copy"));
    ASSERT_GE(added, 0);
    EXPECT_GT(list.GetAt(added)->GetRuleCount(), 0);
    EXPECT_FALSE(list.GetAt(added)->IsCalendarFormat());
    EXPECT_TRUE(site.first->GetTableFormat()->MatchesGuid(list.GetAt(added)->GetGuid()));
    EXPECT_TRUE(Table::SameFill(FormatsSite::FillOf(*site.first, 1, 1), &kBlue));
}

TEST(CTableFormatsDlgTest, DeletedFormatsReachTheDocumentOnlyOnOk)
{
    struct Row
    {
        const char* name;
        bool makeNew;
        int result;
        // Whether Own B is missing from the document afterwards. That happens in the last row
        // alone: the first deletes the format it has just made, and the second cancels.
        bool bGone;
    };
    const Row rows[] = {{"a new format, OK", true, IDOK, false},
                        {"a stored format, Cancel", false, IDCANCEL, false},
                        {"a stored format, OK", false, IDOK, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FormatsSite site;
        const std::string formats = site.Formats();
        const std::string before = site.Dump();
        // Opened on Own B, so that is what OnDelete removes unless OnNew has selected a new format
        // before.
        CTableFormatsDlg dialog(&site.GetDocument(), false, site.GetDocument().GetTableFormats()->GetByGuid(site.guidB));
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        RunDialog(dialog, script, row.result, [&](CTableFormatsDlg& d) {
            const int count = d.GetFormatCombo()->count();
            if (row.makeNew) {
                script.AnswerOK([](QWidget& window) {
                    static_cast<CTableAddFormat&>(window).GetNameEdit()->setText(QStringLiteral("Passing"));
                });
                d.OnNew();
                // A failure here ends only this callback; the dialog is still closed with the
                // queued result and the checks after it run.
                ASSERT_EQ(d.GetFormatCombo()->count(), count + 1);
            }
            d.OnDelete();
            // A new format adds one entry and its deletion takes it away again, so the count is
            // back at the start; deleting a stored format leaves one fewer.
            EXPECT_EQ(d.GetFormatCombo()->count(), row.makeNew ? count : count - 1);
            // The copy of a new format goes with it, so OK has nothing left to write for it.
            EXPECT_EQ(d.GetEditedCopyCount(), 0);
        });
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CTableFormatsDlg::IDS_DELETE});
        const Table::TableFormats& list = *site.GetDocument().GetTableFormats();
        EXPECT_EQ(list.GetByGuid(site.guidB) == nullptr, row.bGone);
        // The new format lived and died inside the dialog, so its name must not turn up in the
        // document, not even after OK.
        EXPECT_EQ(list.Find(CString(u"Passing")), -1);
        if (!row.bGone) {
            EXPECT_EQ(site.Formats(), formats);
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, site.Dump());
        }
    }
}

// Leaves two kinds of edit behind: the painted row, already saved inside the dialog, and a comment
// changed after that save. Cancel must drop both, as OnSave writes only to the dialog's copy.
TEST(CTableFormatsDlgTest, CancelAfterEditsChangesNothing)
{
    FormatsSite site;
    const std::string before = site.Dump();
    const std::string formats = site.Formats();
    CTableFormatsDlg dialog(&site.GetDocument(), false, site.first);
    ScriptedDialogs script;
    EXPECT_EQ(RunDialog(dialog, script, IDCANCEL,
                  [](CTableFormatsDlg& d) {
                      PaintFirstBodyRow(d);
                      d.OnSave();
                      d.GetCommentEdit()->setText(QStringLiteral("never kept"));
                  }),
              IDCANCEL);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, site.Dump());
    EXPECT_EQ(site.Formats(), formats);
    EXPECT_EQ(site.UndoSize(), 0);
}

// Save Defaults commits at once, outside the undo history, and writes the
// user's file, from which a new document takes the format.
TEST(CTableFormatsDlgTest, SaveDefaultsKeepsTheFormatsForNewSites)
{
    // Declared first and so destroyed last: it is still there when the second document is created
    // below.
    UserFormatFile file;
    FormatsSite site;
    CTableFormatsDlg dialog(&site.GetDocument(), false, site.first);
    ScriptedDialogs script;
    // Ends with Cancel on purpose: what Save Defaults has committed must survive it.
    RunDialog(dialog, script, IDCANCEL, [&](CTableFormatsDlg& d) {
        script.AnswerOK([](QWidget& window) {
            static_cast<CTableAddFormat&>(window).GetNameEdit()->setText(QStringLiteral("Kept"));
        });
        d.OnNew();
        PaintFirstBodyRow(d);
        d.OnSave();
        d.OnSaveDefaults();
        EXPECT_EQ(d.GetFormatCombo()->currentText(), QStringLiteral("Kept"));
        // The copies are in the document now, so none is left for a later OK to commit again.
        EXPECT_EQ(d.GetEditedCopyCount(), 0);
        EXPECT_FALSE(d.IsModified());
    });
    EXPECT_EQ(site.UndoSize(), 0);
    const int kept = site.GetDocument().GetTableFormats()->Find(CString(u"Kept"));
    ASSERT_GE(kept, 0);
    EXPECT_GT(site.GetDocument().GetTableFormats()->GetAt(kept)->GetRuleCount(), 0);
    EXPECT_TRUE(QFile::exists(file.Path()));
    // Created only after the file was written, since a document takes its formats from there when
    // it is made. Finding the name and its rules shows that the whole format went through the
    // file.
    DocumentFixture fresh;
    const int seen = fresh.GetDocument().GetTableFormats()->Find(CString(u"Kept"));
    ASSERT_GE(seen, 0);
    EXPECT_GT(fresh.GetDocument().GetTableFormats()->GetAt(seen)->GetRuleCount(), 0);
}

TEST(CTableFormatsDlgTest, AProtectedFormatCannotBeDeletedOrSavedInto)
{
    FormatsSite site;
    const std::string formats = site.Formats();
    const Table::TableFormat* builtIn = site.GetDocument().GetTableFormats()->GetDefaultFormat(false);
    // Checks the precondition of the test: without a protected default format the refusals below
    // would prove nothing.
    ASSERT_TRUE(builtIn && builtIn->IsProtected());
    const CString name = builtIn->GetName();
    CTableFormatsDlg dialog(&site.GetDocument(), false, builtIn);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    // Yes is ready for two questions, so that a refusal below comes from the protection and not
    // from a declined question.
    boxes.Answer(IDYES);
    boxes.Answer(IDYES);
    RunDialog(dialog, script, IDOK, [&](CTableFormatsDlg& d) {
        EXPECT_FALSE(d.GetButton(CTableFormatsDlg::IDC_DELETE)->isEnabled());
        EXPECT_FALSE(d.GetCommentEdit()->isEnabled());
        EXPECT_FALSE(d.GetLayoutPage()->GetGrid()->isEnabled());
        const int count = d.GetFormatCombo()->count();
        // Called directly, past the disabled button, to show that the handler itself refuses as
        // well.
        d.OnDelete();
        EXPECT_EQ(d.GetFormatCombo()->count(), count);
        // Edits made on another format cannot be saved over it.
        Select(d, "Own A");
        PaintFirstBodyRow(d);
        script.AnswerOK([&](QWidget& window) {
            static_cast<VUINewNameDlg&>(window).GetNameEdit()->setText(name.ToQString());
        });
        d.OnSaveAs();
        // The refused save must not leave a copy of the built-in format, which OK would otherwise
        // write to the document.
        EXPECT_EQ(d.GetEditedCopyCount(), 0);
        // Keeps the painted row in Own A, the format it was made on, before OK.
        d.OnSave();
    });
    EXPECT_EQ(site.GetDocument().GetTableFormats()->GetByGuid(builtIn->GetGuid())->GetRuleCount(), 0);
    // Each line of the earlier snapshot stands for one format, so this says that none was added or
    // removed.
    EXPECT_EQ(site.GetDocument().GetTableFormats()->GetCount(), std::count(formats.begin(), formats.end(), '\n'));
}

TEST(CTableFormatsDlgTest, TheModeDecidesFamilyTabsAndType)
{
    FormatsSite site;
    for (bool calendar : {false, true}) {
        SCOPED_TRACE(calendar);
        // The cast picks the constructor that takes a format; a bare nullptr would fit the one for
        // a table just as well. With no format given, the dialog selects the default one of its
        // mode.
        CTableFormatsDlg dialog(&site.GetDocument(), calendar, static_cast<const Table::TableFormat*>(nullptr));
        dialog.InitDialog();
        EXPECT_EQ(dialog.GetTabs()->count(), calendar ? 2 : 1);
        // The dialog is initialised but never shown, so isVisible would be false in both modes;
        // isVisibleTo tells whether the combo would appear together with the dialog.
        EXPECT_EQ(dialog.GetTypeCombo()->isVisibleTo(&dialog), calendar);
        EXPECT_EQ(dialog.GetTypeCombo()->count(), 3);
        for (int i = 0; i < dialog.GetFormatCombo()->count(); ++i) {
            // The combo keeps each format as a const void pointer in its item data, so it has to
            // be read back as exactly that type before the cast.
            const auto* format =
                static_cast<const Table::TableFormat*>(dialog.GetFormatCombo()->itemData(i).value<const void*>());
            EXPECT_EQ(format->IsCalendarFormat(), calendar);
        }
        EXPECT_TRUE(dialog.GetSelectedFormat()->MatchesGuid(
            site.GetDocument().GetTableFormats()->GetDefaultFormat(calendar)->GetGuid()));
        // The list is sorted by name.
        for (int i = 1; i < dialog.GetFormatCombo()->count(); ++i)
            EXPECT_LE(QString::compare(dialog.GetFormatCombo()->itemText(i - 1), dialog.GetFormatCombo()->itemText(i),
                                       Qt::CaseInsensitive),
                      0);
    }
}

TEST(CTableFormatsDlgTest, HelpOpensTheModesTopic)
{
    FormatsSite site;
    HelpTopicRecorder app;
    for (bool calendar : {false, true}) {
        CTableFormatsDlg dialog(&site.GetDocument(), calendar, static_cast<const Table::TableFormat*>(nullptr));
        dialog.InitDialog();
        dialog.OnHelp();
    }
    // The topics are recorded in the order of the loop: 349 for tables, then 350 for calendars.
    EXPECT_EQ(app.topics, (std::vector<DWORD>{349, 350}));
}
