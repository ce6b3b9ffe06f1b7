/*
 * Runs the column width or row height dialog modally and keeps the accepted length for GetLength.
 */
#include "tables/ui/TableDimensionRequest.h"

#include "platform/common/ResourceStrings.h"
#include "tables/ui/CSpecDimension.h"

IMPLEMENT_DYNCREATE(TableDimensionRequest, CObject)

bool TableDimensionRequest::Run(DornelDoc* document, bool columns, int length)
{
    CSpecDimension dialog(
        LoadResString(columns ? CSpecDimension::IDS_COLUMNS_CAPTION : CSpecDimension::IDS_ROWS_CAPTION),
        LoadResString(columns ? CSpecDimension::IDS_COLUMNS_LABEL : CSpecDimension::IDS_ROWS_LABEL), document);
    dialog.m_nLength = length;
    if (dialog.DoModal() != IDOK)
        return false;
    // A cancelled dialog leaves the previous length alone; a negative one is stored but reported
    // as failure.
    m_nLength = dialog.m_nLength;
    return m_nLength >= 0;
}
