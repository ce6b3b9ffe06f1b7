/*
 * Tallies calendars by year during a document walk. The counts restart with each VisitDocument, so
 * the getters describe the last document visited.
 */
#include "tables/CalendarsGetYearVisitor.h"

#include "model/tables/CalendarTableObject.h"

int CalendarsGetYearVisitor::VisitDocument(IDornelDoc* document)
{
    m_nCount = 0;
    m_yearCounts.clear();
    return Visitor::VisitDocument(document);
}

int CalendarsGetYearVisitor::VisitCalendarTableObject(CalendarTableObject* calendar)
{
    ++m_nCount;
    ++m_yearCounts[calendar->GetYear()];
    return Continue;
}

int CalendarsGetYearVisitor::GetMostCommonYear() const
{
    int year = 0, best = 0;
    // The map runs in ascending years and only a higher count replaces the best, so with 2023 and
    // 2024 twice each, 2023 stays.
    for (const auto& [shown, count] : m_yearCounts)
        if (count > best) {
            best = count;
            year = shown;
        }
    return year;
}
