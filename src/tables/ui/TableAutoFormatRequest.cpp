/*
 * Shows the auto-format dialog starting from the current format; Run returns true only after OK
 * with a format chosen, which the getters then report.
 */
#include "tables/ui/TableAutoFormatRequest.h"

#include "tables/ui/TableAutoFormatDlg.h"

IMPLEMENT_DYNCREATE(TableAutoFormatRequest, CObject)

bool TableAutoFormatRequest::Run(DornelDoc* document, bool calendar, const Table::TableFormat* current)
{
    TableAutoFormatDlg dialog(document, calendar);
    dialog.m_pFormat = current;
    if (dialog.DoModal() != IDOK)
        return false;
    m_pFormat = dialog.m_pFormat;
    m_bApplyAll = dialog.m_bApplyAll;
    return m_pFormat != nullptr;
}
