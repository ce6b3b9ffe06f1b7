/*
 * Turns the personal event texts shown in calendar cells back into dated events. For each calendar
 * the walk meets, it scans the table row by row, has a CalendarGetCellEvents collect a cell's
 * texts, maps the cell to a day and makes one event per text. Events accumulate over visits and
 * belong to the visitor until the caller moves them out.
 */
#include "tables/CalendarGetEventsVisitor.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarDates.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/table/CCell.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarGetCellEvents.h"

CalendarGetEventsVisitor::CalendarGetEventsVisitor() = default;
CalendarGetEventsVisitor::~CalendarGetEventsVisitor() = default;

int CalendarGetEventsVisitor::VisitDocument(IDornelDoc* document)
{
    m_pDocument = document;
    return Visitor::VisitDocument(document);
}

int CalendarGetEventsVisitor::VisitCalendarTableObject(CalendarTableObject* calendar)
{
    CTableProxy* table = calendar->GetTable();
    if (!table)
        return Continue;
    const int days = CalendarDates::GetDaysInMonth(calendar->GetYear(), calendar->GetMonth());
    for (int y = 0; y < table->GetRowCount(); ++y)
        for (int x = 0; x < table->GetColumnCount(); ++x) {
            const Table::CCell* cell = table->GetCell(x, y);
            if (!cell)
                continue;
            // Made anew for each cell, because a shared one would keep the earlier texts and date
            // them again on later days.
            CalendarGetCellEvents texts;
            texts.VisitStory(cell->GetStory());
            int day = 0;
            if (texts.GetTexts().empty() || !calendar->GetDayOfCell(x, y, day) || day < 0 || day >= days)
                continue;
            for (const CString& text : texts.GetTexts()) {
                auto event = std::make_unique<CalendarEvent>();
                // Month and day count from 0 here but from 1 in MakeDate: month 0 and day 4 give 5
                // January.
                event->SetDate(CalendarEvent::MakeDate(calendar->GetYear(), calendar->GetMonth() + 1, day + 1));
                event->SetText(text);
                event->SetSource(CalendarEvent::Document);
                m_events.push_back(std::move(event));
            }
        }
    return Continue;
}
