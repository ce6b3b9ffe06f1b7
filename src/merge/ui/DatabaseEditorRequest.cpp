/*
 * Passes the stored file, mode and first record to a modal CVDBdlg and keeps its outcome.
 */
#include "merge/ui/DatabaseEditorRequest.h"

#include "merge/ui/CVDBdlg.h"

IMPLEMENT_DYNCREATE(DatabaseEditorRequest, CObject)

void DatabaseEditorRequest::SetFile(const CString& path, int mode, int initialRecord)
{
    m_strPath = path;
    m_nMode = mode;
    m_nInitialRecord = initialRecord;
}

int DatabaseEditorRequest::Run()
{
    CVDBdlg dialog(m_nMode);
    dialog.SetFileName(m_strPath);
    dialog.SetInitialRecord(m_nInitialRecord);
    const int result = int(dialog.DoModal());
    // Copied now because the dialog and its database are destroyed when Run returns.
    m_bHasDatabase = dialog.GetDatabase() != nullptr;
    m_bModified = dialog.IsModified();
    return result;
}
