#pragma once

#include "platform/mfc/CString.h"

// The "Edit Database" dialog of an own database file ("DatabaseEditorRequest",
// made by run-time class): it edits the file in place and answers IDOK or
// IDCANCEL.
class IDatabaseEditor
{
public:
    virtual ~IDatabaseEditor() = default;
    virtual void SetFile(const CString& path, int mode, int initialRecord) = 0;
    virtual int Run() = 0;
    // After OK: whether it still holds a database, and whether it changed
    // the file.
    virtual bool HasDatabase() const = 0;
    virtual bool IsModified() const = 0;
};
