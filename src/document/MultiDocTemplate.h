#pragma once

#include "document/MultiDocTemplateBase.h"

class DornelDoc;

// Opens site files with the program's rules: an untouched empty window is
// reused, an empty file becomes a new document bound to it, and a file
// that cannot be written (read only, or in use by another document or
// program) or a backup copy may be opened untitled.
class MultiDocTemplate : public MultiDocTemplateBase
{
public:
    using MultiDocTemplateBase::MultiDocTemplateBase;

    // The open dialog's "Open as untitled" choice, for the next open.
    static bool OpenAsUntitledRequested;

    CDocument* OpenDocumentFile(const CString* path, bool makeVisible = true) override;
    // Null when the file cannot be opened.
    CDocument* OpenDocumentFileEx(const CString* path, bool makeVisible, bool addToRecent, bool sendOpenCommand);
    // Opens the file detached from it (design templates are opened so).
    DornelDoc* OpenAsUntitled(const CString& path);

    bool IsOpenAsUntitledMode() const { return m_bOpenAsUntitled; }

private:
    bool AsksOpenUntitled(const CString& path, int writeError) const;

    bool m_bOpenAsUntitled = false;
};
