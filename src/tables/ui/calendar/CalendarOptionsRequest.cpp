/*
 * Holds the options and a format clone between calls, and Run lends them to a temporary sheet and
 * takes the results back unless the user cancels.
 */
#include "tables/ui/calendar/CalendarOptionsRequest.h"

#include "platform/mfc/DialogResults.h"
#include "platform/table/TableFormat.h"
#include "tables/ui/calendar/CalendarOptionsSheet.h"

IMPLEMENT_DYNCREATE(CalendarOptionsRequest, CObject)

CalendarOptionsRequest::CalendarOptionsRequest() = default;
CalendarOptionsRequest::~CalendarOptionsRequest() = default;

void CalendarOptionsRequest::SetDocument(DornelDoc* document, bool wizard)
{
    m_pDocument = document;
    m_bWizard = wizard;
}

void CalendarOptionsRequest::SetTableFormat(const Table::TableFormat* format)
{
    // Cloned, so the caller keeps ownership of the format passed in; null clears the stored one.
    m_pFormat.reset(format ? format->Clone() : nullptr);
}

int CalendarOptionsRequest::Run()
{
    CalendarOptionsSheet sheet(m_pDocument, m_bWizard);
    sheet.Options() = m_options;
    sheet.SetTableFormat(m_pFormat.get());
    const int result = int(sheet.DoModal());
    // Cancel returns before anything is copied back, so the options and format keep their values
    // from before the run.
    if (result == IDCANCEL)
        return result;
    m_options = sheet.Options();
    SetTableFormat(sheet.GetTableFormat());
    return result;
}
