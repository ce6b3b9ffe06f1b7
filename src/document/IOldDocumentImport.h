#pragma once

#include "platform/mfc/CString.h"

class DNProgress;
class DornelDoc;

// The import of the sibling program's older documents, which lives above
// the document layer. The program installs it at start-up; without it no
// file is an old document.
class IOldDocumentImport
{
public:
    virtual ~IOldDocumentImport() = default;
    virtual bool IsOldDocument(const CString& path) = 0;
    // Reads the file into the new document; false when it could not.
    virtual bool Import(DornelDoc& document, const CString& path, DNProgress& progress) = 0;
    // Lets the reader go once a test or an import is done with it.
    virtual void Unload() = 0;

    // Not owned; null takes it away.
    static void Install(IOldDocumentImport* import);
    static IOldDocumentImport* Get();
};
