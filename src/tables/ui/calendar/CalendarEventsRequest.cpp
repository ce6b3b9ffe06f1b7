/*
 * Runs the event dialog modally on the document from SetUp; true means it ended with IDOK.
 */
#include "tables/ui/calendar/CalendarEventsRequest.h"

#include "tables/ui/calendar/CalendarEventsDlg.h"

IMPLEMENT_DYNCREATE(CalendarEventsRequest, CObject)

bool CalendarEventsRequest::Run(QWidget* parent)
{
    CalendarEventsDlg dialog(m_pDocument, parent);
    return dialog.DoModal() == IDOK;
}
