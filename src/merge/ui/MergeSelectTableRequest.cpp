/*
 * Has the user pick one of the given names in a modal dialog.
 */
#include "merge/ui/MergeSelectTableRequest.h"

#include <QApplication>

#include "merge/ui/MergeSelectTableDlg.h"

IMPLEMENT_DYNCREATE(MergeSelectTableRequest, CObject)

bool MergeSelectTableRequest::Run(const QStringList& names, CString& chosen)
{
    MergeSelectTableDlg dialog(QApplication::activeWindow());
    for (const QString& name : names)
        dialog.AddName(name);
    // Cancel leaves chosen untouched; an empty name after OK counts as no choice.
    if (dialog.DoModal() != IDOK)
        return false;
    chosen = CString(dialog.GetName());
    return !chosen.IsEmpty();
}
