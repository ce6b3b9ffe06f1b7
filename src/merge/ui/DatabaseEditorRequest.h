/*
 * Carries the input and outcome of a database editing session: call SetFile, then Run, and then
 * HasDatabase and IsModified, which tell of the last run and are false before it.
 */
#pragma once

#include "merge/IDatabaseEditor.h"
#include "platform/mfc/CObject.h"

// "Edit Database" as the merge providers ask for it by name.
class DatabaseEditorRequest : public CObject, public IDatabaseEditor
{
    DECLARE_DYNCREATE(DatabaseEditorRequest)

public:
    void SetFile(const CString& path, int mode, int initialRecord) override;
    int Run() override;
    bool HasDatabase() const override { return m_bHasDatabase; }
    bool IsModified() const override { return m_bModified; }

private:
    CString m_strPath;
    int m_nMode = 0;
    int m_nInitialRecord = 0;
    bool m_bHasDatabase = false;
    bool m_bModified = false;
};
