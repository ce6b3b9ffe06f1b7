/*
 * Runs the formats dialog modally for a command and reports whether OK closed it.
 */
#include "tables/ui/TableFormatsRequest.h"

#include "tables/ui/CTableFormatsDlg.h"

IMPLEMENT_DYNCREATE(TableFormatsRequest, CObject)

bool TableFormatsRequest::Run(DornelDoc* document, bool calendar, TableObject* table)
{
    CTableFormatsDlg dialog(document, calendar, table);
    return dialog.DoModal() == IDOK;
}
