/*
 * Drives the calendar options sheet through scripted answers and checks its page order, year
 * limits and choices, then how a change reaches the document. A script given to ScriptedDialogs
 * runs while DoModal holds the sheet open, so it is set up before that call; it presses buttons
 * and sets widgets on the active page, and the results are read from sheet.Options(). The last two
 * tests change a placed calendar, one through the sheet and one through the command itself, and
 * then undo it. Months count from 0, so 1 is February and 11 December.
 */
#include <gtest/gtest.h>

#include "MessageAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

#include <string>

#include "commands/tables/CalendarTableCmd.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/table/CCell.h"
#include "platform/ui/services/DialogService.h"
#include "support/document/DocumentFixture.h"
#include "tables/ui/calendar/CalendarOptionsDatePage.h"
#include "tables/ui/calendar/CalendarOptionsGeneralPage.h"
#include "tables/ui/calendar/CalendarOptionsSheet.h"
#include "tables/ui/calendar/CalendarOptionsSquarePage.h"
#include "tables/ui/calendar/CalendarOptionsStylePage.h"

// Declared outside the unnamed namespace on purpose: inside it these lines would declare new local
// functions, not the ones the program defines.
void RegisterTablesClasses();
void RegisterTablesUiClasses();

namespace {

// Looks a control up by its id, which the widget carries in decimal as its object name. The result
// is null when no child has both that name and the type asked for, so a wrong Widget fails just
// like a wrong id.
template <typename Widget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}


// Every cell's text, row by row.
std::string Texts(const CalendarTableObject& calendar)
{
    const CTableProxy& table = *calendar.GetTable();
    // The bar ends each cell's text, empty ones too, so a text that moves to another cell changes
    // the string even when the order of the texts stays the same.
    std::string texts;
    for (int y = 0; y < table.GetRowCount(); ++y)
        for (int x = 0; x < table.GetColumnCount(); ++x)
            texts += table.GetCell(x, y)->GetText().ToQString().toStdString() + "|";
    return texts;
}

// A calendar of the month made as the options sheet's defaults make one,
// on the first page.
CalendarTableObject* PlaceCalendar(DornelDoc& document, int year, int month)
{
    auto* calendar = new CalendarTableObject;
    CalendarOptions options = CalendarOptions::CreationDefaults();
    options.year = year;
    options.month = month;
    options.WriteTo(*calendar);
    calendar->SetSize(calendar->GetDefaultSize());
    calendar->CreateContent(&document);
    document.GetSpreads().GetAt(0)->GetNextLayer()->AddObject(calendar, true);
    return calendar;
}

} // namespace

// In the wizard the day lists skip the square options both ways; Finish
// answers ID_WIZFINISH with the pages' values.
TEST(CalendarOptionsSheetTest, WizardSkipsTheSquareOptionsForDayLists)
{
    DocumentFixture site;
    CalendarOptionsSheet sheet(&site.GetDocument(), true);
    sheet.Options() = CalendarOptions::CreationDefaults();
    ScriptedDialogs scripted;
    // An ASSERT that fails in here leaves the lambda, not the test: DoModal still returns and the
    // checks after it still run.
    scripted.AnswerOK([&](QWidget&) {
        sheet.PressButton(PSBTN_NEXT);
        ASSERT_EQ(sheet.GetActiveIndex(), 1);
        Control<QRadioButton>(*sheet.GetActivePage(), CalendarOptionsStylePage::IDC_SINGLE)->setChecked(true);
        sheet.PressButton(PSBTN_NEXT);
        ASSERT_EQ(sheet.GetActiveIndex(), 3) << "Next goes past the square options";
        Control<QRadioButton>(*sheet.GetActivePage(), CalendarOptionsGeneralPage::IDC_FULL_NAME)
            ->setChecked(true);
        sheet.PressButton(PSBTN_BACK);
        EXPECT_EQ(sheet.GetActiveIndex(), 1) << "Back comes straight back to the style";
        // From the style page at 1 the three presses go to 3, 4 and 5, passing over 2 again
        // because the single column is still chosen.
        sheet.PressButton(PSBTN_NEXT);
        sheet.PressButton(PSBTN_NEXT);
        sheet.PressButton(PSBTN_NEXT);
        ASSERT_EQ(sheet.GetActiveIndex(), 5);
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
    });
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(sheet.Options().calendarType, 2);
    EXPECT_EQ(sheet.Options().dayLen, 0) << "the full name is day length 0";
    ASSERT_TRUE(sheet.GetTableFormat());
    EXPECT_TRUE(sheet.GetTableFormat()->IsCalendarFormat());
}

// A year outside 1800 to 9999 keeps the user on the date page with its
// message; a good one moves on.
TEST(CalendarOptionsSheetTest, YearsOutOfRangeStayOnTheDatePage)
{
    DocumentFixture site;
    // Keeps the id of each message in asked, in order, which lets the test count the messages as
    // well as answer them.
    MessageAnswers answers(IDOK);
    CalendarOptionsSheet sheet(&site.GetDocument(), true);
    ScriptedDialogs scripted;
    scripted.AnswerCancel([&](QWidget&) {
        QSpinBox* year = Control<QSpinBox>(*sheet.GetActivePage(), CalendarOptionsDatePage::IDC_YEAR);
        ASSERT_TRUE(year);
        // The values just outside both limits, and 0. QSpinBox clamps setValue to its own range,
        // so that range has to admit all three; otherwise the page would see a valid year and move
        // on.
        for (int bad : {1799, 10000, 0}) {
            year->setValue(bad);
            sheet.PressButton(PSBTN_NEXT);
            EXPECT_EQ(sheet.GetActiveIndex(), 0) << bad;
        }
        EXPECT_EQ(answers.asked, std::vector<UINT>(3, CalendarOptionsDatePage::IDS_BAD_YEAR));
        for (int good : {1800, 9999}) {
            // In the first round the sheet is still on page 0 and Back has to leave it there; in
            // the second it returns from page 1. Either way Next then starts from the date page.
            sheet.PressButton(PSBTN_BACK);
            year->setValue(good);
            sheet.PressButton(PSBTN_NEXT);
            EXPECT_EQ(sheet.GetActiveIndex(), 1) << good;
            // Read while the sheet is still open: the year has to reach the options when Next
            // leaves the page, not when the dialog closes.
            EXPECT_EQ(sheet.Options().year, good);
        }
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// The day-name choice and "DayLen" map both ways; in properties mode the
// square options are disabled for a day list.
TEST(CalendarOptionsSheetTest, ChoicesAndPropertiesMode)
{
    DocumentFixture site;
    CalendarOptionsSheet sheet(&site.GetDocument(), false);
    struct Row
    {
        int dayLen;
        int choice;
    } rows[] = {{1, 0}, {3, 1}, {0, 2}, {2, 0}, {7, 0}};
    // The mapping is not one to one: lengths other than 0 and 3, here 1, 2 and 7, all show as
    // choice 0. Setting choice 0 gives length 1, so a stored 2 or 7 does not survive that round
    // trip.
    for (const Row& row : rows) {
        sheet.Options().dayLen = row.dayLen;
        EXPECT_EQ(sheet.GetDayNameChoice(), row.choice) << row.dayLen;
    }
    for (auto [choice, dayLen] : {std::pair{0, 1}, std::pair{1, 3}, std::pair{2, 0}}) {
        sheet.SetDayNameChoice(choice);
        EXPECT_EQ(sheet.Options().dayLen, dayLen) << choice;
    }
    // Set before DoModal so that the square options page finds a day list when it comes up.
    sheet.Options().calendarType = 3;
    ScriptedDialogs scripted;
    scripted.AnswerCancel([&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Calendar Properties"));
        // Unlike the wizard, properties mode lets the page be opened for a day list; its controls
        // are filled but disabled.
        ASSERT_TRUE(sheet.SetActivePage(2));
        QComboBox* start =
            Control<QComboBox>(*sheet.GetActivePage(), CalendarOptionsSquarePage::IDC_START_DAY);
        ASSERT_TRUE(start);
        EXPECT_FALSE(start->isEnabled());
        EXPECT_EQ(start->count(), 7);
        EXPECT_EQ(start->itemText(0), QStringLiteral("Monday"));
        EXPECT_FALSE(Control<QCheckBox>(*sheet.GetActivePage(), CalendarOptionsSquarePage::IDC_FIVE_WEEKS)
                         ->isEnabled());
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// Edit Calendar: OK with a new month asks whether to reapply the format,
// rebuilds the calendar in one undoable step; Cancel records nothing.
TEST(CalendarOptionsSheetTest, EditingTheCalendarIsOneStep)
{
    RegisterTablesClasses();
    RegisterTablesUiClasses();
    DocumentFixture site;
    DornelDoc& document = site.GetDocument();
    CalendarTableObject* calendar = PlaceCalendar(document, 2024, 1);
    Selection selection(&document, calendar);
    const std::string february = Texts(*calendar);
    // Lives across both dialogs, so the single entry expected in asked below also shows that the
    // cancelled one put no question.
    MessageAnswers answers(IDYES);
    {
        ScriptedDialogs scripted;
        scripted.AnswerCancel();
        EXPECT_FALSE(CalendarTableCmd::EditWithOptionsSheet(&document, &selection));
        // Zero also shows that placing the calendar recorded no step, so the count of 1 further
        // down belongs to the edit alone.
        EXPECT_EQ(document.GetCmdStack()->UndoSize(), 0);
    }
    {
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget& window) {
            // The command creates this sheet itself, so the script has to get it from the window
            // it is handed instead of capturing it.
            auto* sheet = dynamic_cast<CalendarOptionsSheet*>(&window);
            ASSERT_TRUE(sheet);
            Control<QRadioButton>(*sheet->GetActivePage(), CalendarOptionsDatePage::IDC_DECEMBER)
                ->setChecked(true);
        });
        EXPECT_TRUE(CalendarTableCmd::EditWithOptionsSheet(&document, &selection));
    }
    EXPECT_EQ(answers.asked, std::vector<UINT>{4822});
    EXPECT_EQ(calendar->GetMonth(), 11);
    EXPECT_EQ(calendar->GetTable()->GetCell(0, 0)->GetText().ToQString(), QStringLiteral("December 2024"));
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), 1);
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(calendar->GetMonth(), 1);
    EXPECT_EQ(Texts(*calendar), february);
    ASSERT_TRUE(document.GetCmdStack()->Redo());
    EXPECT_EQ(calendar->GetMonth(), 11);
    EXPECT_EQ(calendar->GetTable()->GetCell(0, 0)->GetText().ToQString(), QStringLiteral("December 2024"));
}

// A new year from the bar rebuilds the calendar with its rows as they
// were: the title, fitted to its row, does not grow the row, whether or
// not the format is applied again.
TEST(CalendarOptionsSheetTest, ANewYearKeepsTheTitleRowsHeight)
{
    RegisterTablesClasses();
    RegisterTablesUiClasses();
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "format applied again" : "format kept");
        // A new document for each answer, so the second round starts with unchanged row heights
        // and its own undo stack.
        DocumentFixture site;
        DornelDoc& document = site.GetDocument();
        CalendarTableObject* calendar = PlaceCalendar(document, 2027, 0);
        Selection selection(&document, calendar);
        // Measured before the command runs; these heights and the size below are what the rebuilt
        // calendar is held to.
        const int title = calendar->GetTable()->GetRowHeight(0);
        const int days = calendar->GetTable()->GetRowHeight(1);
        MessageAnswers answers(answer);
        Kernel::CPtr<CalendarTableCmd> command(new CalendarTableCmd(&document));
        command->SetYear(2030);
        const CSize size = calendar->GetSize();
        {
            // The inner block ends the transaction before the checks, so the Undo below meets a
            // finished step.
            CmdTransaction transaction(&document, CString());
            CalendarTableCmd::ExecuteAndRebuild(command, &selection, transaction, true, true);
        }
        EXPECT_EQ(calendar->GetTable()->GetCell(0, 0)->GetText().ToQString(), QStringLiteral("January 2030"));
        EXPECT_EQ(calendar->GetTable()->GetRowHeight(0), title) << "day names' row " << days;
        EXPECT_EQ(calendar->GetSize(), size);
        ASSERT_TRUE(document.GetCmdStack()->Undo());
        EXPECT_EQ(calendar->GetTable()->GetCell(0, 0)->GetText().ToQString(), QStringLiteral("January 2027"));
        EXPECT_EQ(calendar->GetTable()->GetRowHeight(0), title);
    }
}
