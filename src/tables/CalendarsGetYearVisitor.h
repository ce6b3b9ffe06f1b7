#pragma once

#include <map>

#include "model/visitors/Visitor.h"

// Counts the calendars of a document and the years they show.
class CalendarsGetYearVisitor : public Visitor
{
public:
    int VisitDocument(IDornelDoc* document) override;
    int VisitCalendarTableObject(CalendarTableObject* calendar) override;

    int GetCount() const { return m_nCount; }
    // The year most calendars show (the earliest of tied years); 0 without
    // calendars.
    int GetMostCommonYear() const;

private:
    int m_nCount = 0;
    std::map<int, int> m_yearCounts;
};
