/*
 * Runs the merge list as a modal dialog on the caller's provider, which is handed over before
 * DoModal, and returns true only for IDOK.
 */
#include "web/ecommerce/ui/ECommMergePreviewRequest.h"

#include "platform/mfc/DialogResults.h"
#include "web/ecommerce/ui/ECommMergePreviewDlg.h"

IMPLEMENT_DYNCREATE(ECommMergePreviewRequest, CObject)

bool ECommMergePreviewRequest::Run(IDornelDoc* document, CADO_MM_Provider& provider, int providerNumber)
{
    ECommMergePreviewDlg dialog(document, providerNumber);
    dialog.SetProvider(&provider);
    return dialog.DoModal() == IDOK;
}
