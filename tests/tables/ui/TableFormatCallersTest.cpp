/*
 * Opens three dialogs that hold a table format, presses the Edit button of each and checks that a
 * format made in the editor comes back as the dialog's choice. EditIntoNewFormat carries the
 * shared steps: it queues answers for the modal windows, clicks, and compares what the editor
 * showed with what the caller had. The callers differ only in how the dialog is built and where
 * its list and format are read. The last test checks when the chooser's Edit button is enabled.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

#include "commands/tables/CalendarOptions.h"
#include "document/DornelDoc.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "platform/ui/services/DialogService.h"
#include "support/document/DocumentFixture.h"
#include "tables/ui/CTableAddFormat.h"
#include "tables/ui/CTableFormatsDlg.h"
#include "tables/ui/calendar/CalendarOptionsFormatPage.h"
#include "tables/ui/calendar/CalendarOptionsSheet.h"
#include "tables/ui/CreateTableDlg.h"
#include "tables/ui/TableAutoFormatDlg.h"

void RegisterTablesClasses();
void RegisterTablesUiClasses();

namespace {

// Presses the Edit button; the editor must open on the caller's format
// (its name is given) and makes a new format from it, which OK chooses.
void EditIntoNewFormat(QPushButton& edit, const CString& current, bool calendar)
{
    ScriptedDialogs script;
    CString shown;
    // Starts as the opposite of the expected value, so the comparison at the end fails if the
    // editor never opens.
    bool mode = !calendar;
    script.AnswerOK([&](QWidget& window) {
        auto& editor = dynamic_cast<CTableFormatsDlg&>(window);
        shown = editor.GetSelectedFormat()->GetName();
        mode = editor.IsCalendarMode();
        // This answer is queued inside the first one, before OnNew, because OnNew opens the name
        // window while the editor is still running.
        script.AnswerOK([](QWidget& add) {
            static_cast<CTableAddFormat&>(add).GetNameEdit()->setText(QStringLiteral("Edited here"));
        });
        editor.OnNew();
    });
    ASSERT_TRUE(edit.isEnabled());
    edit.click();
    // Zero remaining answers means that both windows, the editor and the name window, really
    // appeared.
    EXPECT_EQ(script.GetRemaining(), 0);
    EXPECT_EQ(shown, current);
    EXPECT_EQ(mode, calendar);
}

QString Chosen(QListWidget& list)
{
    // With no current item the result is an empty string, which fails a comparison with a name
    // instead of dereferencing null.
    return list.currentItem() ? list.currentItem()->text() : QString();
}

} // namespace

TEST(TableFormatCallersTest, EachEditButtonOpensTheEditorAndChoosesItsResult)
{
    RegisterTablesClasses();
    RegisterTablesUiClasses();
    const std::function<void(DornelDoc&)> callers[] = {
        [](DornelDoc& document) {
            CreateTableDlg dialog(&document);
            dialog.InitDialog();
            // The name is read before the click, because afterwards m_pFormat is expected to be
            // the new format.
            const CString current = dialog.m_pFormat->GetName();
            EditIntoNewFormat(*dialog.findChild<QPushButton*>(QStringLiteral("24766")), current, false);
            EXPECT_EQ(Chosen(*dialog.GetFormatList()), QStringLiteral("Edited here"));
            EXPECT_EQ(dialog.m_pFormat->GetName(), CString(u"Edited here"));
        },
        [](DornelDoc& document) {
            // The same flag goes into the chooser, is expected back from the editor, and must hold
            // for the new format too.
            for (bool calendar : {false, true}) {
                TableAutoFormatDlg dialog(&document, calendar);
                dialog.InitDialog();
                const CString current = dialog.m_pFormat->GetName();
                EditIntoNewFormat(*dialog.GetEditButton(), current, calendar);
                EXPECT_EQ(Chosen(*dialog.GetFormatList()), QStringLiteral("Edited here"));
                ASSERT_NE(dialog.m_pFormat, nullptr);
                EXPECT_EQ(dialog.m_pFormat->IsCalendarFormat(), calendar);
            }
        },
        [](DornelDoc& document) {
            CalendarOptionsSheet sheet(&document, false);
            sheet.Options() = CalendarOptions::CreationDefaults();
            sheet.SetTableFormat(document.GetTableFormats()->GetDefaultFormat(true));
            ScriptedDialogs outer;
            // The page is tested while the sheet runs modally; the cancel then ends DoModal.
            // EditIntoNewFormat creates its own script inside this answer, so the two scripts have
            // to nest.
            outer.AnswerCancel([&](QWidget&) {
                CalendarOptionsFormatPage* page = nullptr;
                // The cast gives null for pages of another class, so the loop ends at the first
                // format page, wherever it sits in the sheet.
                for (int i = 0; i < sheet.GetPageCount() && !page; ++i)
                    page = dynamic_cast<CalendarOptionsFormatPage*>(sheet.GetPage(i));
                ASSERT_TRUE(page);
                page->InitDialog();
                auto* list = page->findChild<QListWidget*>(QStringLiteral("26141"));
                const CString current = sheet.GetTableFormat()->GetName();
                EditIntoNewFormat(*page->findChild<QPushButton*>(QStringLiteral("24766")), current, true);
                EXPECT_EQ(Chosen(*list), QStringLiteral("Edited here"));
                EXPECT_EQ(sheet.GetTableFormat()->GetName(), CString(u"Edited here"));
            });
            sheet.DoModal();
            EXPECT_EQ(outer.GetRemaining(), 0);
        },
    };
    for (const auto& caller : callers) {
        // A new document for each caller keeps a format named by one caller out of the next
        // caller's list.
        DocumentFixture site;
        caller(site.GetDocument());
    }
}

// With no format chosen the chooser's Edit button waits.
TEST(TableFormatCallersTest, TheChoosersEditWaitsForAFormat)
{
    DocumentFixture site;
    TableAutoFormatDlg dialog(&site.GetDocument(), false);
    dialog.InitDialog();
    // A format is already chosen after InitDialog; without this check the disabled state below
    // would prove nothing.
    EXPECT_TRUE(dialog.GetEditButton()->isEnabled());
    // Row -1 leaves the list without a current item.
    dialog.GetFormatList()->setCurrentRow(-1);
    EXPECT_FALSE(dialog.GetEditButton()->isEnabled());
}
