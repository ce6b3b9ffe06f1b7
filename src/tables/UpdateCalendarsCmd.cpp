/*
 * Joins the year move and the event writing into one command, whose parts are undone in reverse
 * order.
 */
#include "tables/UpdateCalendarsCmd.h"

#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT kDescription = 1408;
} // namespace

UpdateCalendarsCmd::UpdateCalendarsCmd(DornelDoc* document, int year, bool showHolidays, bool showPersonalEvents,
                                       int region, bool ask, bool reapply)
    : m_years(document, year, ask, reapply), m_events(document, showHolidays, showPersonalEvents, region)
{
}

CString UpdateCalendarsCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void UpdateCalendarsCmd::Redo()
{
    // Events are looked up by the year a calendar shows, so the years must move first; otherwise
    // the days would hold the old year's events.
    m_years.Do();
    m_events.Do();
}

void UpdateCalendarsCmd::Undo()
{
    m_events.Undo();
    m_years.Undo();
}
