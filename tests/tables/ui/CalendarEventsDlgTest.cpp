/*
 * Drives the calendar grid, its flyout and the event dialogs without a person at the screen. The
 * grid tests send key and mouse events straight to the widget and read back its year, month and
 * day, the last two counted from zero. The dialog tests queue a scripted answer first and then
 * open the window, so the lambda runs while the window is up and the checks after DoModal see the
 * outcome. The events dialog edits the program-wide event manager, so its test redirects the
 * registry files and empties the manager before and after.
 */
#include <gtest/gtest.h>

#include "MessageAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>

#include <vector>

#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarEventManager.h"
#include "tables/ui/calendar/CCalendarWnd.h"
#include "tables/ui/calendar/CalendarEventDlg.h"
#include "tables/ui/calendar/CalendarEventsDlg.h"
#include "tables/ui/calendar/CalendarEventsListDlg.h"
#include "tables/ui/calendar/CalendarFlyout.h"

void RegisterTablesClasses();

namespace {


void Press(QWidget& widget, int key)
{
    // sendEvent delivers at once, so the widget has handled the key when Press returns and the
    // caller can check the result on its next line. The release is not sent.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void ClickAt(QWidget& widget, const QPoint& at)
{
    // The point is in the widget's own coordinates, the ones DayRect answers in.
    QMouseEvent down(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &down);
}

// The program's event store on a registry of the test's own.
struct StoreFixture
{
    StoreFixture()
    {
        RegisterTablesClasses();
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        VCAppRegistry::Instance()->GetRegistry(0);
        Clear();
    }
    // The order matters: Clear commits while the registry files still lie in m_dir, and only then
    // are the default files put back. m_dir goes after this body, so the folder still exists
    // during the commit.
    ~StoreFixture()
    {
        Clear();
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // Works from a vector of pointers, so removing an event does not disturb the loop. RemoveEvent
    // takes the event out without freeing it, hence the delete. The Commit makes the empty list
    // the state a later Revert returns to.
    static void Clear()
    {
        CalendarEventManager& store = GetCalendarEventManager();
        std::vector<CalendarEvent*> events;
        store.GetUserEvents(events);
        for (CalendarEvent* event : events) {
            store.RemoveEvent(event);
            delete event;
        }
        store.Commit();
    }
    TempDir m_dir;
};

} // namespace

// The grid: a date kept within its month, picks by the day's number, and
// the arrow keys within the month; a letter key says nothing.
TEST(CalendarWndTest, PicksDaysWithinTheMonth)
{
    CCalendarWnd calendar;
    calendar.resize(210, 180);
    calendar.SetDate(2001, 1, 30);
    EXPECT_EQ(calendar.GetDay(), 27) << "30 February is the 28th";
    // All three values are out of range: year 0 rises to 1, month 14 drops to 11 (December) and
    // day -3 rises to 0.
    calendar.SetDate(0, 14, -3);
    EXPECT_EQ(calendar.GetYear(), 1);
    EXPECT_EQ(calendar.GetMonth(), 11);
    EXPECT_EQ(calendar.GetDay(), 0);

    // February 2001 began on a Thursday (column 3).
    calendar.SetDate(2001, 1, 0);
    // DayRect and HitTest must be inverses: the middle of a day's cell leads back to the same day.
    for (int day = 0; day < 28; ++day)
        EXPECT_EQ(calendar.HitTest(calendar.DayRect(day).center()), day) << day;
    const QRect first = calendar.DayRect(0);
    // Three column steps to the left of the 1st, from column 3 to column 0, where the month has no
    // day. With a font height of 15 the offset is 3 * 180 / 6 = 90 pixels. The 210 must stay equal
    // to the width given to resize.
    EXPECT_EQ(calendar.HitTest(first.center() - QPoint(3 * (210 - 2 * calendar.fontMetrics().height()) / 6, 0)), -1)
        << "left of the 1st in its row";
    // January 2001 began on a Monday: the 1st stands in column 0.
    calendar.SetDate(2001, 0, 0);
    EXPECT_LT(calendar.DayRect(0).center().x(), calendar.DayRect(1).center().x());
    EXPECT_EQ(calendar.DayRect(0).center().x(), calendar.DayRect(7).center().x());

    QSignalSpy pressed(&calendar, &CCalendarWnd::DayPressed);
    struct Case
    {
        int day;
        int key;
        int after;
    } cases[] = {
        {24, Qt::Key_Down, 24}, {23, Qt::Key_Down, 30}, {0, Qt::Key_Left, 0}, {0, Qt::Key_Right, 1},
        {10, Qt::Key_Up, 3},    {3, Qt::Key_Up, 3},
    };
    // A move that would leave January's 0 to 30 is dropped, not shortened: 23 + 7 = 30 is the
    // 31st, but 24 + 7 = 31 stays at 24, and 3 - 7 stays at 3.
    for (const Case& c : cases) {
        calendar.SetDate(2001, 0, c.day);
        // The spy keeps counting over all cases, so each one compares with the count just before
        // its key.
        const int before = int(pressed.count());
        Press(calendar, c.key);
        EXPECT_EQ(calendar.GetDay(), c.after) << c.day << " key " << c.key;
        EXPECT_EQ(pressed.count(), before + 1) << "an arrow key always tells";
    }
    const int before = int(pressed.count());
    Press(calendar, Qt::Key_A);
    EXPECT_EQ(pressed.count(), before);
    // 3 is the day the last case left behind.
    EXPECT_EQ(calendar.GetDay(), 3);
    calendar.SetDate(2001, 1, 0);
    ClickAt(calendar, calendar.DayRect(13).center());
    EXPECT_EQ(calendar.GetDay(), 13);
}

// From 31 March, "<" shows February with its last day chosen.
TEST(CalendarWndTest, FlyoutStepsTheMonth)
{
    CalendarFlyout flyout;
    flyout.SetDate(QDate(2001, 3, 31));
    ScriptedDialogs scripted;
    // The lambda runs while the flyout is open; the Cancel that follows it makes TrackFlyout
    // return false.
    scripted.AnswerCancel([&](QWidget&) {
        flyout.StepMonth(-1);
        EXPECT_EQ(flyout.GetCalendar()->GetMonth(), 1);
        EXPECT_EQ(flyout.GetCalendar()->GetDay(), 27);
        EXPECT_EQ(flyout.GetTitle().toStdString(), "February 2001");
        // Eleven steps on from February 2001 pass December, so the title must change its year as
        // well.
        for (int i = 0; i < 11; ++i)
            flyout.StepMonth(1);
        EXPECT_EQ(flyout.GetTitle().toStdString(), "January 2002");
    });
    EXPECT_FALSE(flyout.TrackFlyout(0, 0, nullptr));
}

// OK needs a description; the text keeps its line breaks as "\r\n".
TEST(CalendarEventDlgTest, NeedsADescription)
{
    MessageAnswers answers(IDOK);
    CalendarEventDlg dialog(true);
    dialog.GetEvent().SetDate(CalendarEvent::MakeDate(2026, 7, 4));
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget&) {
        EXPECT_EQ(dialog.GetDateEdit()->date(), QDate(2026, 7, 4));
        // This first accept meets the empty text and must leave the dialog open. The scripted OK
        // after the lambda accepts again, now with a text.
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded()) << "an empty description stays";
        EXPECT_EQ(answers.asked, std::vector<UINT>{CalendarEventDlg::IDS_ENTER_TEXT});
        dialog.GetTextEdit()->setPlainText(QStringLiteral("Two\nlines"));
        dialog.GetYearlyBox()->setChecked(true);
        dialog.GetDateEdit()->setDate(QDate(2026, 7, 5));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetEvent().GetText(), CString(u"Two\r\nlines"));
    EXPECT_TRUE(dialog.GetEvent().IsYearly());
    EXPECT_EQ(CalendarEvent::ToQDate(dialog.GetEvent().GetDate()), QDate(2026, 7, 5));
}

// The list page: New adds a personal event, a duplicate is refused, an
// unchanged edit changes nothing, the holiday list offers no editing, and
// closing with No goes back to the events the dialog opened with.
TEST(CalendarEventsDlgTest, ListPageEditsThePersonalEvents)
{
    StoreFixture store;
    DocumentFixture site;
    MessageAnswers answers(IDNO);
    CalendarEventsDlg dialog(&site.GetDocument());
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget&) {
        auto* page = dynamic_cast<CalendarEventsListDlg*>(dialog.GetPage());
        ASSERT_TRUE(page);
        EXPECT_FALSE(dialog.GetSaveButton()->isEnabled());
        EXPECT_FALSE(dialog.GetRegionBox()->isEnabled()) << "personal events use no region";
        // Both rounds enter the same date and text. The answer is queued before OnNew, because
        // OnNew does not return until the event dialog has closed.
        for (int attempt = 0; attempt < 2; ++attempt) {
            ScriptedDialogs event;
            event.AnswerOK([](QWidget& window) {
                auto& edit = static_cast<CalendarEventDlg&>(window);
                edit.GetDateEdit()->setDate(QDate(2026, 5, 1));
                edit.GetTextEdit()->setPlainText(QStringLiteral("Party"));
            });
            page->OnNew();
        }
        EXPECT_EQ(page->GetList()->topLevelItemCount(), 1) << "the same text on the same day is refused";
        EXPECT_TRUE(dialog.GetSaveButton()->isEnabled());
        // Saving here sets the state that No must bring back at the end: one event, "Party".
        dialog.GetSaveButton()->click();
        EXPECT_FALSE(dialog.GetSaveButton()->isEnabled());
        {
            ScriptedDialogs event;
            event.AnswerOK();
            page->OnEdit();
        }
        EXPECT_FALSE(dialog.GetSaveButton()->isEnabled()) << "an unchanged edit changes nothing";
        {
            ScriptedDialogs event;
            event.AnswerOK([](QWidget& window) {
                static_cast<CalendarEventDlg&>(window).GetTextEdit()->setPlainText(QStringLiteral("Later"));
            });
            // Renames the saved event without saving, which leaves a change for Close to ask
            // about.
            page->OnEdit();
        }
        EXPECT_EQ(page->GetList()->topLevelItem(0)->text(1).toStdString(), "Later");
        page->SetMode(CalendarEventsListDlg::PublicHolidays);
        EXPECT_FALSE(page->GetNewButton()->isEnabled());
        EXPECT_FALSE(page->GetEditButton()->isEnabled());
        EXPECT_TRUE(dialog.GetRegionBox()->isEnabled());
        dialog.GetCloseButton()->click();
    });
    dialog.DoModal();
    // Exactly one question: saving and the unchanged edit must not add any.
    EXPECT_EQ(answers.asked, std::vector<UINT>{CalendarEventsDlg::IDS_SAVE_CHANGES});
    // The events are read after the dialog has ended, so they show what No left in the manager and
    // not what the list page displayed.
    std::vector<CalendarEvent*> events;
    GetCalendarEventManager().GetUserEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->GetText(), CString(u"Party")) << "No went back to the saved event";
}
