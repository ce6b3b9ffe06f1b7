/*
 * Runs the product database editor as a modal dialog; any ending other than OK returns false.
 */
#include "web/ecommerce/ui/ProductDatabaseEditorRequest.h"

#include "web/ecommerce/ui/ECommDbEditorDlg.h"

IMPLEMENT_DYNCREATE(ProductDatabaseEditorRequest, CObject)

bool ProductDatabaseEditorRequest::Run(IDornelDoc* document, EComm_MM_Provider& provider, int providerNumber)
{
    ECommDbEditorDlg dialog(document, provider, providerNumber);
    return dialog.DoModal() == IDOK;
}
