/*
 * Runs a CreateTableDlg on the stored counts and copies its answer back after OK; after Cancel,
 * Run returns false and the stored values stay unchanged.
 */
#include "tables/ui/CreateTableRequest.h"

#include "tables/ui/CreateTableDlg.h"

IMPLEMENT_DYNCREATE(CreateTableRequest, CObject)

void CreateTableRequest::SetDocument(DornelDoc* document, bool)
{
    m_pDocument = document;
}

bool CreateTableRequest::Run()
{
    CreateTableDlg dialog(m_pDocument);
    dialog.m_nRows = m_nRows;
    dialog.m_nColumns = m_nColumns;
    if (dialog.DoModal() != IDOK)
        return false;
    m_nRows = dialog.m_nRows;
    m_nColumns = dialog.m_nColumns;
    m_pFormat = dialog.m_pFormat;
    return true;
}
