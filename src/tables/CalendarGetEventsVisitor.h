#pragma once

#include <memory>
#include <vector>

#include "model/visitors/Visitor.h"

class CalendarEvent;

// Reads the personal events back out of the day cells of a document's
// calendars, each dated on its day and marked as coming from a document.
class CalendarGetEventsVisitor : public Visitor
{
public:
    CalendarGetEventsVisitor();
    ~CalendarGetEventsVisitor() override;

    int VisitDocument(IDornelDoc* document) override;
    int VisitCalendarTableObject(CalendarTableObject* calendar) override;

    // The events found, in table order; the caller takes them.
    std::vector<std::unique_ptr<CalendarEvent>>& GetEvents() { return m_events; }

private:
    IDornelDoc* m_pDocument = nullptr;
    std::vector<std::unique_ptr<CalendarEvent>> m_events;
};
