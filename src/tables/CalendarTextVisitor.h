#pragma once

#include "document/DNProgress.h"
#include "model/visitors/Visitor.h"

class CalendarEventManager;

// Writes the public holidays and personal events of a region from the
// program's event store into the days of every calendar it visits; all the
// event texts of a calendar end with the smallest size that fitted.
class CalendarTextVisitor : public Visitor
{
public:
    // Without a store the program's.
    CalendarTextVisitor(bool publicHolidays, bool personalEvents, int region,
                        const CalendarEventManager* store = nullptr);

    int VisitDocument(IDornelDoc* document) override;
    int VisitCalendarTableObject(CalendarTableObject* calendar) override;
    // One calendar, outside a document walk.
    void Run(CalendarTableObject* calendar) { VisitCalendarTableObject(calendar); }
    const DNProgress& GetProgress() const { return m_progress; }

private:
    bool m_bPublicHolidays;
    bool m_bPersonalEvents;
    int m_nRegion;
    const CalendarEventManager* m_pStore;
    DNProgress m_progress;
};
