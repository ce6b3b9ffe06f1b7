/*
 * Shows the insert dialog and copies its answer out; cancelling leaves the earlier count and side
 * unchanged.
 */
#include "tables/ui/TableInsertRequest.h"

#include "tables/ui/TableInsertDlg.h"

IMPLEMENT_DYNCREATE(TableInsertRequest, CObject)

bool TableInsertRequest::Run()
{
    TableInsertDlg dialog(m_bColumns);
    if (dialog.DoModal() != IDOK)
        return false;
    m_nCount = dialog.m_nCount;
    m_bBefore = dialog.m_nPosition == 0;
    return true;
}
