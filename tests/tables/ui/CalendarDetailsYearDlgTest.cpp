/*
 * Tests the calendar page of the user details sheet: when it is present, how its year box and
 * radio buttons follow each other, and what Update does to the document and the settings. The
 * sheet runs modally with a scripted answer that works on the active page just before the button
 * is pressed. RunAndApply then tells whether the changes were applied. The settings are shared by
 * the whole application, not held by the document, so the update test sets them to a known state
 * first.
 */
#include <gtest/gtest.h>

#include "MessageAnswers.h"

#include <QCheckBox>
#include <QDate>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "dialogs/UserDetailsPropSheet.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppAttributesMgr.h"
#include "support/document/DocumentFixture.h"
#include "tables/ui/calendar/CalendarDetailsYearDlg.h"

void RegisterTablesClasses();
void RegisterTablesUiClasses();

namespace {

// Finds a control by its numeric id, which the dialogs use as the object name in decimal. The
// result is null when no child has both that name and the type asked for, so the widget type has
// to match the control.
template <typename Widget> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

struct SiteWithCalendar : DocumentFixture
{
    SiteWithCalendar()
    {
        RegisterTablesClasses();
        RegisterTablesUiClasses();
        calendar = new CalendarTableObject;
        // A fixed year in the past, so that a move to another year shows and an undo can be
        // checked against 2005.
        calendar->SetYear(2005);
        calendar->SetMonth(2);
        calendar->SetSize(calendar->GetDefaultSize());
        calendar->CreateContent(&GetDocument());
        GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(calendar, true);
    }
    CalendarTableObject* calendar = nullptr;
};

bool Setting(const char16_t* key)
{
    bool value = false;
    GetAppAttributes()->Get(CString(key), value);
    return value;
}

} // namespace

// The sheet has the page, before the user's own details, only for a site
// with calendars.
TEST(CalendarDetailsYearDlgTest, OnlyForSitesWithCalendars)
{
    DocumentFixture empty;
    RegisterTablesUiClasses();
    const auto firstIsCalendar = [](DornelDoc& document) {
        UserDetailsPropSheet sheet(&document);
        EXPECT_GE(sheet.GetPageCount(), 3) << "the user's own details are there for every site";
        // Only the type of the first page is tested: the cast gives null when another page stands
        // there.
        return dynamic_cast<CalendarDetailsYearDlg*>(sheet.GetPage(0)) != nullptr;
    };
    EXPECT_FALSE(firstIsCalendar(empty.GetDocument()));
    SiteWithCalendar site;
    EXPECT_TRUE(firstIsCalendar(site.GetDocument()));
}

// The radio buttons follow the year: two years ahead stepped down is next
// year, stepped up neither; the buttons set the year. OK is "&Update".
TEST(CalendarDetailsYearDlgTest, TheChoiceFollowsTheYear)
{
    SiteWithCalendar site;
    // Read once and used for all the checks, so that the expected years stay relative to the same
    // date.
    const int now = QDate::currentDate().year();
    ScriptedDialogs scripted;
    scripted.AnswerCancel([now](QWidget& window) {
        auto& sheet = dynamic_cast<CPropertySheet&>(window);
        auto* page = dynamic_cast<CalendarDetailsYearDlg*>(sheet.GetActivePage());
        ASSERT_TRUE(page);
        EXPECT_EQ(sheet.GetButton(IDOK)->text(), QStringLiteral("&Update"));
        auto* year = Control<QSpinBox>(*page, CalendarDetailsYearDlg::IDC_YEAR);
        // The page starts at the current year, not at the 2005 of the site's calendar.
        EXPECT_EQ(year->value(), now);
        EXPECT_TRUE(Control<QRadioButton>(*page, CalendarDetailsYearDlg::IDC_THIS_YEAR)->isChecked());
        // Starts two years ahead so that one step either way crosses the border: down gives now +
        // 1, which is choice 1, and up gives now + 3, which matches neither button and gives -1.
        year->setValue(now + 2);
        year->stepBy(-1);
        EXPECT_EQ(page->GetYearChoice(), 1);
        EXPECT_TRUE(Control<QRadioButton>(*page, CalendarDetailsYearDlg::IDC_NEXT_YEAR)->isChecked());
        year->setValue(now + 2);
        year->stepBy(1);
        EXPECT_EQ(page->GetYearChoice(), -1);
        EXPECT_FALSE(Control<QRadioButton>(*page, CalendarDetailsYearDlg::IDC_THIS_YEAR)->isChecked());
        EXPECT_FALSE(Control<QRadioButton>(*page, CalendarDetailsYearDlg::IDC_NEXT_YEAR)->isChecked());
        // A click rather than setChecked, so that the button reacts as it does to the user and
        // sets the year.
        Control<QRadioButton>(*page, CalendarDetailsYearDlg::IDC_NEXT_YEAR)->click();
        EXPECT_EQ(year->value(), now + 1);
        Control<QRadioButton>(*page, CalendarDetailsYearDlg::IDC_THIS_YEAR)->click();
        EXPECT_EQ(year->value(), now);
    });
    UserDetailsPropSheet sheet(&site.GetDocument());
    EXPECT_FALSE(sheet.RunAndApply());
}

// Cancel makes no step and leaves the settings; Update moves the
// calendars in one step and keeps the two choices as the settings.
TEST(CalendarDetailsYearDlgTest, UpdateMovesTheCalendarsInOneStep)
{
    SiteWithCalendar site;
    // Stands ready to answer No and records what is asked; the test expects that record to stay
    // empty.
    MessageAnswers answers(IDNO);
    GetAppAttributes()->Set(CString(u"Calendar Wizard Holidays"), false);
    GetAppAttributes()->Set(CString(u"Calendar Wizard Events"), false);
    VCCmdStack& stack = *site.GetDocument().GetCmdStack();
    const int steps = stack.UndoSize();
    {
        // The block ends the first script and its sheet before the second run sets up its own.
        ScriptedDialogs scripted;
        scripted.AnswerCancel([](QWidget& window) {
            auto& sheet = dynamic_cast<CPropertySheet&>(window);
            // Changes a choice before Cancel; the setting must still be false afterwards.
            Control<QCheckBox>(*sheet.GetActivePage(), CalendarDetailsYearDlg::IDC_HOLIDAYS)->setChecked(true);
        });
        UserDetailsPropSheet sheet(&site.GetDocument());
        EXPECT_FALSE(sheet.RunAndApply());
    }
    EXPECT_EQ(stack.UndoSize(), steps);
    EXPECT_FALSE(Setting(u"Calendar Wizard Holidays")) << "cancel leaves the setting";
    EXPECT_EQ(site.calendar->GetYear(), 2005);
    {
        ScriptedDialogs scripted;
        scripted.AnswerOK([](QWidget& window) {
            auto& sheet = dynamic_cast<CPropertySheet&>(window);
            Control<QSpinBox>(*sheet.GetActivePage(), CalendarDetailsYearDlg::IDC_YEAR)->setValue(2012);
            // Ticks events but not holidays, so that the two settings end up different and a
            // mix-up between them would show.
            Control<QCheckBox>(*sheet.GetActivePage(), CalendarDetailsYearDlg::IDC_EVENTS)->setChecked(true);
        });
        UserDetailsPropSheet sheet(&site.GetDocument());
        EXPECT_TRUE(sheet.RunAndApply());
    }
    EXPECT_EQ(site.calendar->GetYear(), 2012);
    EXPECT_EQ(stack.UndoSize(), steps + 1) << "one step";
    EXPECT_TRUE(answers.asked.empty()) << "the page's update does not ask about the format";
    EXPECT_TRUE(Setting(u"Calendar Wizard Events"));
    EXPECT_FALSE(Setting(u"Calendar Wizard Holidays"));
    // A single undo brings the year back from 2012 to 2005, which confirms that the move was one
    // step.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(site.calendar->GetYear(), 2005);
}
