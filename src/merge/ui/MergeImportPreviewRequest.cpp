/*
 * Runs the merge list as a modal dialog over the active window and reports whether OK closed it.
 */
#include "merge/ui/MergeImportPreviewRequest.h"

#include <QApplication>

#include "merge/ui/MergeImportPreviewDlg.h"

IMPLEMENT_DYNCREATE(MergeImportPreviewRequest, CObject)

bool MergeImportPreviewRequest::Run(CADO_MM_Provider& provider)
{
    MergeImportPreviewDlg dialog(QApplication::activeWindow());
    dialog.SetProvider(&provider);
    return dialog.DoModal() == IDOK;
}
