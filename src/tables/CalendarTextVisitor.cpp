/*
 * Fills calendar days with event texts from a store. VisitDocument counts the calendars first to
 * set the progress range, then walks the document. Each calendar takes two passes: the first
 * writes every day and notes the size its texts came out at, the second applies the smallest of
 * those sizes to the days that reported one. Run goes straight to a single calendar and sets up no
 * progress range.
 */
#include "tables/CalendarTextVisitor.h"

#include <algorithm>
#include <vector>

#include "model/tables/CalendarDates.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/common/ResourceStrings.h"
#include "tables/CalendarBuilder.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarEventManager.h"
#include "tables/CalendarsGetYearVisitor.h"

namespace {
constexpr UINT kUpdatingCalendars = 5930;
} // namespace

CalendarTextVisitor::CalendarTextVisitor(bool publicHolidays, bool personalEvents, int region,
                                         const CalendarEventManager* store)
    : m_bPublicHolidays(publicHolidays), m_bPersonalEvents(personalEvents), m_nRegion(region), m_pStore(store)
{
}

int CalendarTextVisitor::VisitDocument(IDornelDoc* document)
{
    CalendarsGetYearVisitor counter;
    counter.VisitDocument(document);
    m_progress.SetRange(0, counter.GetCount(), 1);
    m_progress.SetStatusBar(LoadResString(kUpdatingCalendars));
    m_progress.Start();
    const int result = Visitor::VisitDocument(document);
    m_progress.Finish();
    return result;
}

int CalendarTextVisitor::VisitCalendarTableObject(CalendarTableObject* calendar)
{
    auto* builder = calendar ? dynamic_cast<CalendarBuilder*>(calendar->GetBuilder()) : nullptr;
    // A calendar whose builder is missing or of another type is left as it is, and the walk goes
    // on.
    if (!builder)
        return Continue;
    // A store passed to the constructor keeps the program's own from being touched, and so from
    // being loaded here on first use.
    const CalendarEventManager& store = m_pStore ? *m_pStore : GetCalendarEventManager();
    const int days = CalendarDates::GetDaysInMonth(calendar->GetYear(), calendar->GetMonth());
    const bool square = calendar->GetCalendarType() == CalendarTableObject::SquareDaysTop ||
                        calendar->GetCalendarType() == CalendarTableObject::SquareDaysLeft;
    // 0 means that no day has reported a size yet, so the first positive one is taken as it
    // stands. Days that report 9, 0 and 7 leave 7, since the 0 never gets past the test on used.
    int smallest = 0;
    // The max keeps a negative day count from turning into a huge size in the cast.
    std::vector<bool> written(size_t(std::max(0, days)), false);
    for (int day = 0; day < days; ++day) {
        const COleDateTime date = CalendarEvent::MakeDate(calendar->GetYear(), calendar->GetMonth() + 1, day + 1);
        std::vector<CalendarEvent*> holidays, personal;
        if (m_bPublicHolidays)
            store.GetHolidaysOn(date, m_nRegion, holidays);
        if (m_bPersonalEvents)
            store.GetUserEventsOn(date, m_nRegion, personal);
        std::vector<CString> holidayTexts, personalTexts;
        for (const CalendarEvent* event : holidays)
            holidayTexts.push_back(event->GetText());
        for (const CalendarEvent* event : personal)
            personalTexts.push_back(event->GetText());
        // A day without events is written too, so that events no longer in
        // the store leave it.
        int size = 0;
        // In the square layouts a day with events asks for a third of its date's size, rounded
        // down: 8 for a date of 25. Other layouts and empty days pass 0.
        if (square && !(holidayTexts.empty() && personalTexts.empty()))
            size = builder->GetDateSize(day) / 3;
        const int used = builder->SetDayEvents(day, holidayTexts, personalTexts, size);
        if (used > 0) {
            written[size_t(day)] = true;
            smallest = smallest == 0 ? used : std::min(smallest, used);
        }
    }
    // Runs only after every day is written, because the last day may still bring the smallest
    // size.
    if (smallest > 0)
        for (int day = 0; day < days; ++day)
            if (written[size_t(day)])
                builder->ApplyEventSize(day, std::max(1, smallest));
    // The days are drawn from their layouts: lay them out with the events.
    calendar->Recompose();
    m_progress.Step();
    return Continue;
}
