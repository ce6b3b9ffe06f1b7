/*
 * Runs the calendar wizard with scripted answers and checks what arrives in the calendar object
 * and on the undo stack. Each test builds a WizardFixture, which loads two test styles, puts a
 * calendar into the document and selects it. The script is queued in ScriptedDialogs before
 * PictureCalendarEdit::EditWithWizard is called, because that call is what opens the dialog and
 * lets the script press its buttons. The style list is shared by the whole process, so both tests
 * see the same two styles in the same order.
 */
#include <gtest/gtest.h>

#include "MessageAnswers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "commands/tables/PictureCalendarEdit.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/pictures/CalendarObject.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "settings/CalendarMgr.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "tables/ui/calendar/CalendarWizard.h"
#include "tables/ui/calendar/CalendarWizardStep2.h"
#include "tables/ui/calendar/CalendarWizardStep3.h"
#include "tables/ui/calendar/CalendarWizardStep5.h"

void RegisterTablesUiClasses();

namespace {

// A control is found by its numeric id, which is its Qt object name in decimal digits. The result
// is null when no child has that name or when it is not of the asked type.
template <typename Widget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

// The program's calendar styles, read once from a registry of the test's
// own whose key holds two styles, one named as the start of the other.
const CalendarMgr& Styles()
{
    static bool loaded = false;
    // The first GetCalendarStyles() call has to come while the registry points at the temporary
    // files; the flag limits that swap to one time per process.
    if (!loaded) {
        TempDir dir;
        VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")), dir.File(QStringLiteral("install.txt")));
        VCRegistry* user = VCAppRegistry::User();
        // "Flowers Big" is stored before "Flowers", so it takes row 0 of the wizard's list and is
        // the first to match the start of the name "flowers".
        user->Set(CString(u"CalendarStyles"), CString(u"Flowers Big"), CString(u"1,-,Arial,Arial,Arial,ff0000,0,0,0,ffffff,1"));
        user->Set(CString(u"CalendarStyles"), CString(u"Flowers"), CString(u"1,-,Arial,Arial,Arial,0,0,0,0,ffff00,0"));
        GetCalendarStyles();
        // The default files are put back before the block ends and TempDir goes away with the
        // files read here.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
        loaded = true;
    }
    return GetCalendarStyles();
}

struct WizardFixture : DocumentFixture
{
    WizardFixture()
    {
        RegisterTablesUiClasses();
        Styles();
        calendar = new CalendarObject;
        calendar->FitToRect(CRect(0, 0, 180000, 180000), false);
        calendar->SetYear(2025);
        calendar->SetMonth(4);
        // Days count from 0 for Monday to 6 for Sunday, so 3 is Thursday, which the wizard does
        // not offer. Months count from 0 too: 4 is May.
        calendar->SetStartDay(3);
        calendar->SetDayLength(1);
        CalendarData style;
        // The lower-case name equals "Flowers" and is the start of "Flowers Big" when case is
        // ignored, so it shows which rule the list follows.
        style.SetStyleName(CString(u"flowers"));
        calendar->ApplyStyle(style);
        GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(calendar, true);
        selection = std::make_unique<Selection>(&GetDocument(), calendar);
    }
    // The tests read this pointer after the edit and again after Undo, so both must show their
    // result through the same object.
    CalendarObject* calendar = nullptr;
    std::unique_ptr<Selection> selection;
};

} // namespace

// Finishing untouched still replaces the calendar by a copy in one "Edit
// Calendar" step: a start day that is neither Monday nor Sunday becomes
// Monday, and the style is the one the list chose by the stored name's
// start (the first such entry, not the later exact one).
TEST(CalendarWizardTest, FinishUntouchedIsOneStep)
{
    WizardFixture f;
    VCCmdStack& stack = *f.GetDocument().GetCmdStack();
    const int steps = stack.UndoSize();
    ScriptedDialogs scripted;
    // The script itself never presses Finish; ID_WIZFINISH is the answer given for the dialog. An
    // ASSERT in the script leaves only the lambda, and the test body goes on after it.
    scripted.Answer(ID_WIZFINISH, [](QWidget& window) {
        auto& wizard = dynamic_cast<CalendarWizard&>(window);
        // Four Next presses lead from page 0 to page 4, the style list.
        for (int step = 0; step < 4; ++step)
            wizard.PressButton(PSBTN_NEXT);
        ASSERT_EQ(wizard.GetActiveIndex(), 4);
        auto* list = Control<QListWidget>(*wizard.GetActivePage(), CalendarWizardStep5::IDC_STYLES);
        ASSERT_TRUE(list && list->currentItem());
        EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Flowers Big"));
        wizard.PressButton(PSBTN_NEXT);
        EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
    });
    ASSERT_TRUE(PictureCalendarEdit::EditWithWizard(&f.GetDocument(), f.selection.get()));
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    EXPECT_EQ(f.calendar->GetStartDay(), 0) << "Monday";
    EXPECT_EQ(f.calendar->GetYear(), 2025);
    EXPECT_EQ(f.calendar->GetMonth(), 4);
    EXPECT_EQ(f.calendar->GetDayLength(), 1);
    EXPECT_EQ(f.calendar->GetStyle().GetStyleName().ToQString(), QStringLiteral("Flowers Big"));
    // A single Undo has to bring back both the start day and the stored spelling of the style
    // name.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(f.calendar->GetStartDay(), 3);
    EXPECT_EQ(f.calendar->GetStyle().GetStyleName().ToQString(), QStringLiteral("flowers"));
}

// The answers reach the calendar: year, month, Sunday, whole names, no
// room; a year that is not an integer keeps the date step with its
// message; Cancel changes nothing.
TEST(CalendarWizardTest, AnswersReachTheCalendar)
{
    WizardFixture f;
    // Has to exist before the wizard runs, so that the message about the bad year is answered here
    // and its id is recorded.
    MessageAnswers answers(IDOK);
    ScriptedDialogs scripted;
    scripted.Answer(ID_WIZFINISH, [](QWidget& window) {
        auto& wizard = dynamic_cast<CalendarWizard&>(window);
        wizard.PressButton(PSBTN_NEXT);
        Control<QLineEdit>(*wizard.GetActivePage(), CalendarWizardStep2::IDC_YEAR)->setText(QStringLiteral("20x"));
        wizard.PressButton(PSBTN_NEXT);
        ASSERT_EQ(wizard.GetActiveIndex(), 1) << "the step stays";
        Control<QLineEdit>(*wizard.GetActivePage(), CalendarWizardStep2::IDC_YEAR)->setText(QStringLiteral("2031"));
        Control<QRadioButton>(*wizard.GetActivePage(), CalendarWizardStep2::IDC_DECEMBER)->setChecked(true);
        wizard.PressButton(PSBTN_NEXT);
        Control<QRadioButton>(*wizard.GetActivePage(), CalendarWizardStep3::IDC_SUNDAY)->setChecked(true);
        Control<QRadioButton>(*wizard.GetActivePage(), CalendarWizardStep3::IDC_FULL_NAME)->setChecked(true);
        wizard.PressButton(PSBTN_NEXT);
        // This choice on the fourth page is the one read back below as GetRoomForText() being
        // false.
        Control<QRadioButton>(*wizard.GetActivePage(), 24297)->setChecked(true);
        // isVisibleTo() asks whether the control would show if its page did, so the answer does
        // not depend on the page being on screen.
        EXPECT_FALSE(Control<QWidget>(*wizard.GetActivePage(), 24294)->isVisibleTo(wizard.GetActivePage()))
            << "the month-name question is not asked";
        wizard.PressButton(PSBTN_NEXT);
        auto* list = Control<QListWidget>(*wizard.GetActivePage(), CalendarWizardStep5::IDC_STYLES);
        list->setCurrentRow(1);
        // The answer follows the list at once, before Next is pressed.
        EXPECT_EQ(wizard.Answers().styleName.ToQString(), QStringLiteral("Flowers"));
        wizard.PressButton(PSBTN_NEXT);
    });
    ASSERT_TRUE(PictureCalendarEdit::EditWithWizard(&f.GetDocument(), f.selection.get()));
    // Exactly one message: "20x" raised it, "2031" did not.
    EXPECT_EQ(answers.asked, std::vector<UINT>{CalendarWizardStep2::IDS_NOT_AN_INTEGER});
    EXPECT_EQ(f.calendar->GetYear(), 2031);
    // December is 11 when January is 0, and Sunday below is 6 when Monday is 0.
    EXPECT_EQ(f.calendar->GetMonth(), 11);
    EXPECT_EQ(f.calendar->GetStartDay(), 6);
    EXPECT_EQ(f.calendar->GetDayLength(), 2);
    EXPECT_FALSE(f.calendar->GetRoomForText());
    EXPECT_EQ(f.calendar->GetStyle().GetStyleName().ToQString(), QStringLiteral("Flowers"));
    // The stored text ffff00 is red and green; red sits in the low byte of the colour word, which
    // gives 0x00FFFF.
    EXPECT_EQ(f.calendar->GetStyle().GetBkColour().GetRGB(), 0x00FFFFu) << "the style found by name is applied";

    VCCmdStack& stack = *f.GetDocument().GetCmdStack();
    // Counted after the first edit, so a cancelled wizard must leave this number as it is.
    const int steps = stack.UndoSize();
    ScriptedDialogs cancelled;
    cancelled.AnswerCancel([](QWidget& window) { dynamic_cast<CalendarWizard&>(window).PressButton(PSBTN_NEXT); });
    EXPECT_FALSE(PictureCalendarEdit::EditWithWizard(&f.GetDocument(), f.selection.get()));
    EXPECT_EQ(stack.UndoSize(), steps);
    EXPECT_EQ(f.calendar->GetYear(), 2031);
}
