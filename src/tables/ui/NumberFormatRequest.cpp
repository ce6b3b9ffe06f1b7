/*
 * Shows the number-format dialog and keeps its result for GetFormat; Cancel returns false and
 * leaves the earlier format.
 */
#include "tables/ui/NumberFormatRequest.h"

#include "platform/ui/CNumberFormatDlg.h"

IMPLEMENT_DYNCREATE(NumberFormatRequest, CObject)

bool NumberFormatRequest::Run(const CString& pattern, int limit)
{
    Table::CNumberFormatDlg dialog(pattern.ToQString(), limit);
    if (dialog.DoModal() != IDOK)
        return false;
    m_strFormat = CString(dialog.GetFormat());
    return true;
}
