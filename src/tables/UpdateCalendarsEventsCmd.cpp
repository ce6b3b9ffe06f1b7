/*
 * Writes events into a document's calendars by sending a CalendarTextVisitor over it, once in the
 * life of the command.
 */
#include "tables/UpdateCalendarsEventsCmd.h"

#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "tables/CalendarTextVisitor.h"

namespace {
constexpr UINT kDescription = 1409;
} // namespace

UpdateCalendarsEventsCmd::UpdateCalendarsEventsCmd(DornelDoc* document, bool showHolidays, bool showPersonalEvents,
                                                   int region)
    : m_pDocument(document), m_bShowHolidays(showHolidays), m_bShowPersonalEvents(showPersonalEvents),
      m_nRegion(region)
{
}

CString UpdateCalendarsEventsCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void UpdateCalendarsEventsCmd::Redo()
{
    if (!m_pDocument || m_bWritten)
        return;
    // Without a store argument the texts come from the program's events as they stand at this
    // moment; events changed later don't reach the calendars through a redo.
    CalendarTextVisitor(m_bShowHolidays, m_bShowPersonalEvents, m_nRegion).VisitDocument(m_pDocument);
    m_bWritten = true;
}
