/*
 * Serves the calendar year page to its sheet: Applies counts the document's calendars, GetPage
 * makes the page, and TakeCommand passes on what the page's OK built.
 */
#include "tables/ui/calendar/CalendarDetailsYearRequest.h"

#include "document/DornelDoc.h"
#include "tables/CalendarsGetYearVisitor.h"
#include "tables/UpdateCalendarsCmd.h"
#include "tables/ui/calendar/CalendarDetailsYearDlg.h"

IMPLEMENT_DYNCREATE(CalendarDetailsYearRequest, CObject)

CalendarDetailsYearRequest::CalendarDetailsYearRequest() = default;
CalendarDetailsYearRequest::~CalendarDetailsYearRequest() = default;

bool CalendarDetailsYearRequest::Applies(DornelDoc* document) const
{
    if (!document)
        return false;
    CalendarsGetYearVisitor calendars;
    calendars.VisitDocument(document);
    return calendars.GetCount() > 0;
}

CPropertyPage* CalendarDetailsYearRequest::GetPage(DornelDoc* document)
{
    // Made on the first call; later calls return the same page and ignore their document argument.
    if (!m_pPage)
        m_pPage = std::make_unique<CalendarDetailsYearDlg>(document);
    return m_pPage.get();
}

Kernel::CPtr<DocumentCmd> CalendarDetailsYearRequest::TakeCommand()
{
    // Null without a page or an OK, and on a second call.
    return Kernel::CPtr<DocumentCmd>(m_pPage ? m_pPage->ReleaseCommand() : nullptr);
}
