/*
 * Shows the source list over the active window; true means sourceName holds a non-empty name, and
 * a cancel leaves it unchanged.
 */
#include "merge/ui/OdbcSourceRequest.h"

#include <QApplication>

#include "merge/ui/OdbcSourceDlg.h"

IMPLEMENT_DYNCREATE(OdbcSourceRequest, CObject)

bool OdbcSourceRequest::Run(CString& sourceName)
{
    OdbcSourceDlg dialog(OdbcSources::GetDataSources(), QApplication::activeWindow());
    if (dialog.DoModal() != IDOK)
        return false;
    sourceName = CString(dialog.GetSourceName());
    return !sourceName.IsEmpty();
}
