/*
 * Tests the page that edits a calendar format's cell roles, known in the code as designations 1 to
 * 9. A format is loaded into the page, a role is picked in the list, the fill, border and font
 * boxes are read or clicked, and WriteFormat puts the result into a format that the test then
 * inspects. Clicking a box or its button may open a modal sheet, so the answer is queued before
 * the click. One test goes all the way through the formats dialog and builds a calendar table from
 * the saved format.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

#include "commands/tables/CalendarOptions.h"
#include "document/DornelDoc.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/table/CCell.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentFixture.h"
#include "tables/ui/CTableAddFormat.h"
#include "tables/ui/CTableFormatsDlg.h"
#include "tables/ui/calendar/CalendarFormatPage.h"
#include "tables/ui/TableCellFillDlg.h"
#include "tables/ui/TableFontPage.h"

void RegisterTablesClasses();
void RegisterTablesUiClasses();

namespace {

// The colour has red in its low byte, as in a Windows COLORREF.
const VorelGDI::CFillSolid kRed(0x0000ff);

// The rows are sorted by name, so a designation is found through the number in the item's user
// data and not by its row. FAIL leaves this helper alone; the calling test runs on after it.
void Choose(CalendarFormatPage& page, int designation)
{
    QListWidget& list = *page.GetCellList();
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->data(Qt::UserRole).toInt() == designation) {
            list.setCurrentRow(i);
            list.item(i)->setSelected(true);
            return;
        }
    FAIL() << "no designation " << designation;
}

// Presses the control; the fill sheet that opens is answered, red chosen
// on OK.
void FillThrough(QAbstractButton& control, bool confirm)
{
    ScriptedDialogs script;
    // The lambda sets red for Cancel too, so a cancelled sheet shows that the page drops a fill
    // that was really chosen. The reference casts throw if another window or page turns up.
    script.Answer(confirm ? IDOK : IDCANCEL, [](QWidget& window) {
        auto& sheet = dynamic_cast<CPropertySheet&>(window);
        dynamic_cast<TableCellFillDlg&>(*sheet.GetPage(0)).SetFill(&kRed);
    });
    control.click();
    // Nothing left in the script proves that the click did open the sheet; without this check, a
    // control that does nothing could pass the Cancel case.
    EXPECT_EQ(script.GetRemaining(), 0);
}

void TickFill(CalendarFormatPage& page, bool confirm)
{
    FillThrough(*page.GetFillBox(), confirm);
}

// Designation 8 has a fill and no border, designation 1 a border and no fill, so a test can tell
// whether the page mixes up the two boxes or the two roles.
Table::TableFormat CalendarWithSundays()
{
    Table::TableFormat format(CString(u"Sundays"));
    format.SetCalendarFormat(true);
    Table::CellFormat sunday;
    sunday.SetBrushFill(&kRed);
    format.SetCellFormat(8, sunday);
    Table::CellFormat heading;
    const VorelGDI::CLineStyleSolid line(1500);
    heading.GetBorder(1).SetLineStyle(&line);
    heading.GetBorder(1).SetPenFill(&kRed);
    format.SetCellFormat(1, heading);
    return format;
}

} // namespace

TEST(CalendarFormatPageTest, ThePageListsTheNineCellRoles)
{
    CalendarFormatPage page(nullptr);
    ASSERT_EQ(page.GetCellList()->count(), 9);
    std::vector<int> values;
    for (int i = 0; i < 9; ++i)
        values.push_back(page.GetCellList()->item(i)->data(Qt::UserRole).toInt());
    // The list order follows the names, so the numbers are sorted before they are compared.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Sorted by name: the Saturday cells first.
    EXPECT_EQ(page.GetCellList()->item(0)->text(), QStringLiteral("Saturday heading"));
    // No format has been loaded and no role chosen yet, so there is nothing to tick.
    EXPECT_FALSE(page.GetFillBox()->isEnabled());
}

TEST(CalendarFormatPageTest, LoadingAndWritingBackKeepsTheDesignations)
{
    CalendarFormatPage page(nullptr);
    const Table::TableFormat format = CalendarWithSundays();
    page.LoadFormat(format);
    Choose(page, 1);
    EXPECT_TRUE(page.GetBorderBox()->isChecked());
    EXPECT_FALSE(page.GetFillBox()->isChecked());
    Choose(page, 8);
    EXPECT_TRUE(page.GetFillBox()->isChecked());
    Table::TableFormat written(format);
    // Blanks the Sunday cells in the target first, so the red found after WriteFormat can only
    // have come from the page.
    written.SetCellFormat(8, Table::CellFormat());
    page.WriteFormat(written);
    EXPECT_TRUE(Table::SameFill(written.GetCellFormat(8).GetBrushFill(), &kRed));
    EXPECT_NE(written.GetCellFormat(1).GetBorder(1).GetLineStyle(), nullptr);
    // Designations that had no style must not gain one from being written back.
    for (int designation : {2, 3, 4, 5, 6, 7, 9})
        EXPECT_FALSE(Table::TableFormat::IsValidDesignatedFormat(written.GetCellFormat(designation))) << designation;
}

// Ticking Fill opens its sheet: Cancel leaves the box clear, OK ticks it
// with the fill chosen.
TEST(CalendarFormatPageTest, TickingFillAsksForTheFill)
{
    Table::TableFormat format(CString(u"Empty"));
    format.SetCalendarFormat(true);
    CalendarFormatPage page(nullptr);
    page.LoadFormat(format);
    Choose(page, 5);
    // Cancel comes first, so the second press starts again from a clear box and opens the sheet
    // once more.
    TickFill(page, false);
    EXPECT_FALSE(page.GetFillBox()->isChecked());
    TickFill(page, true);
    EXPECT_TRUE(page.GetFillBox()->isChecked());
    page.WriteFormat(format);
    EXPECT_TRUE(Table::SameFill(format.GetCellFormat(5).GetBrushFill(), &kRed));
}

// A designation shown with nothing ticked keeps no style; unticking drops
// what it had when it is stored.
TEST(CalendarFormatPageTest, NothingTickedLeavesNoStyle)
{
    CalendarFormatPage page(nullptr);
    Table::TableFormat format = CalendarWithSundays();
    page.LoadFormat(format);
    Choose(page, 3);
    // Moving on to 8 is the step that stores what was shown for 3, here nothing.
    Choose(page, 8);
    EXPECT_EQ(page.GetDesignatedStyle(3), nullptr);
    page.GetFillBox()->click();
    EXPECT_FALSE(page.GetFillBox()->isChecked());
    // Leaves 8 so that its unticked state is stored; the check on the next line depends on this
    // move.
    Choose(page, 4);
    EXPECT_EQ(page.GetDesignatedStyle(8), nullptr);
    // The target still holds the red Sunday fill, so WriteFormat has to clear a style as well as
    // set one. Designation 1 was never chosen and keeps its border.
    page.WriteFormat(format);
    EXPECT_EQ(format.GetCellFormat(8).GetBrushFill(), nullptr);
    EXPECT_NE(format.GetCellFormat(1).GetBorder(1).GetLineStyle(), nullptr);
}

TEST(CalendarFormatPageTest, AProtectedFormatIsOnlyBrowsed)
{
    Table::TableFormat format = CalendarWithSundays();
    format.SetProtected(true);
    CalendarFormatPage page(nullptr);
    page.LoadFormat(format);
    Choose(page, 8);
    // The box still shows that the role has a fill, although it can't be changed.
    EXPECT_TRUE(page.GetFillBox()->isChecked());
    EXPECT_FALSE(page.GetFillBox()->isEnabled());
    EXPECT_FALSE(page.GetBorderBox()->isEnabled());
    EXPECT_FALSE(page.GetFillButton()->isEnabled());
    EXPECT_FALSE(page.GetBorderButton()->isEnabled());
    EXPECT_FALSE(page.GetFontBox()->isEnabled());
    EXPECT_FALSE(page.GetFontButton()->isEnabled());
}

// Styled in the editor, Sunday numbers show red in a calendar made with
// the format after OK.
TEST(CalendarFormatPageTest, ASundayNumberStyledInTheEditorShowsInANewCalendar)
{
    RegisterTablesClasses();
    RegisterTablesUiClasses();
    DocumentFixture site;
    DornelDoc& document = site.GetDocument();
    // The cast gives the null pointer a type, which settles the constructor meant; no format is
    // passed in to start with.
    CTableFormatsDlg dialog(&document, true, static_cast<const Table::TableFormat*>(nullptr));
    ScriptedDialogs script;
    // OK asks to keep the edits of the format shown.
    ScriptedMessageBoxes boxes;
    // Queued before DoModal, since the question comes up during the OK that ends the dialog.
    boxes.Answer(IDYES);
    script.AnswerOK([&](QWidget&) {
        // Queued from inside the outer answer, because the name dialog opens while the formats
        // dialog is still running. OnNew returns once it has been answered.
        script.AnswerOK([](QWidget& add) {
            static_cast<CTableAddFormat&>(add).GetNameEdit()->setText(QStringLiteral("Red Sundays"));
        });
        dialog.OnNew();
        // An ASSERT in a lambda returns from the lambda alone, so the scripted OK may still follow
        // a failure here.
        ASSERT_EQ(dialog.GetTabs()->count(), 2);
        dialog.GetTabs()->setCurrentIndex(1);
        Choose(*dialog.GetCalendarPage(), 8);
        // The base gives the numbers a fill already: "..." changes it.
        FillThrough(*dialog.GetCalendarPage()->GetFillButton(), true);
        EXPECT_TRUE(dialog.GetCalendarPage()->GetFillBox()->isChecked());
        EXPECT_TRUE(dialog.IsModified());
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const Table::TableFormats& list = *document.GetTableFormats();
    const int index = list.Find(CString(u"Red Sundays"));
    ASSERT_GE(index, 0);
    const Table::TableFormat* format = list.GetAt(index);
    ASSERT_TRUE(format->IsCalendarFormat());

    CalendarTableObject calendar;
    CalendarOptions::CreationDefaults().WriteTo(calendar);
    // The format and the size are set before CreateContent, which builds the table inspected
    // below.
    calendar.SetTableFormat(format, false);
    calendar.SetSize(calendar.GetDefaultSize());
    calendar.CreateContent(&document);
    const CTableProxy& table = *calendar.GetTable();
    int sundays = 0;
    for (int y = 0; y < table.GetRowCount(); ++y)
        for (int x = 0; x < table.GetColumnCount(); ++x) {
            const Table::CCell* cell = table.GetCell(x, y);
            const bool sunday = cell->GetDesignation() == 8;
            sundays += sunday;
            // Checks both directions: a Sunday number must be red and any other cell must not be.
            EXPECT_EQ(Table::SameFill(cell->GetBrushFill(), &kRed), sunday) << x << "," << y;
        }
    // A month has at least 28 days and so at least four Sundays. This also keeps the loop from
    // passing on a table with no such cells.
    EXPECT_GE(sundays, 4);
}

// Ticking Font opens the font sheet: Cancel leaves the box clear, a style
// chosen ticks it and reaches the format. Unticking Font drops a
// designation's vertical alignment with its text attributes.
TEST(CalendarFormatPageTest, TheFontBoxCarriesTextAttributesAndTheAlignment)
{
    Table::TableFormat format(CString(u"Fonts"));
    format.SetCalendarFormat(true);
    Table::CellFormat note;
    // Designation 3 carries both an alignment and italic, so that unticking Font can be seen to
    // drop the two together.
    note.SetVAlign(1);
    Story::CGlyphAttsDelta italic;
    italic.Add(Story::GlyphBool::Italic, true);
    note.SetGlyphAtts(&italic);
    format.SetCellFormat(3, note);
    CalendarFormatPage page(nullptr);
    page.LoadFormat(format);
    Choose(page, 2);
    EXPECT_FALSE(page.GetFontBox()->isChecked());
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        page.GetFontBox()->click();
    }
    EXPECT_FALSE(page.GetFontBox()->isChecked());
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& sheet = dynamic_cast<CPropertySheet&>(window);
            QComboBox* styles = dynamic_cast<TableFontPage&>(*sheet.GetPage(0)).GetStyleList();
            styles->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so the test emits it itself.
            emit styles->activated(1);
        });
        page.GetFontBox()->click();
        EXPECT_EQ(script.GetRemaining(), 0);
    }
    EXPECT_TRUE(page.GetFontBox()->isChecked());
    Choose(page, 3);
    EXPECT_TRUE(page.GetFontBox()->isChecked());
    page.GetFontBox()->click();
    EXPECT_FALSE(page.GetFontBox()->isChecked());
    // Leaves designation 3 so that its unticked Font is stored before WriteFormat.
    Choose(page, 2);
    page.WriteFormat(format);
    const Table::CellFormat& number = format.GetCellFormat(2);
    ASSERT_NE(number.GetGlyphAtts(), nullptr);
    Story::CAttValue weight;
    ASSERT_TRUE(number.GetGlyphAtts()->Get(Story::CAttKey(Story::GlyphInt::Weight), weight));
    // 700 is the usual weight for bold; it comes from the style picked at index 1 and shows that
    // the choice reached the format.
    EXPECT_EQ(weight.GetInt(), 700);
    int align = 0;
    // GetVAlign returns false when no alignment is set, so align is not looked at.
    EXPECT_FALSE(format.GetCellFormat(3).GetVAlign(align));
    EXPECT_FALSE(Table::TableFormat::IsValidDesignatedFormat(format.GetCellFormat(3)));
}
