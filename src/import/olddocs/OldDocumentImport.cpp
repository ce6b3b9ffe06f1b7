/*
 * Passes the document layer's calls on to the global functions; the leading :: is needed because
 * plain IsOldDocument would call itself.
 */
#include "import/olddocs/OldDocumentImport.h"

#include "document/DNProgress.h"
#include "import/olddocs/OldDocumentEntry.h"

bool OldDocumentImport::IsOldDocument(const CString& path)
{
    return ::IsOldDocument(path);
}

bool OldDocumentImport::Import(DornelDoc& document, const CString& path, DNProgress& progress)
{
    return ::ImportOldDocument(document, path, &progress);
}

void OldDocumentImport::Unload()
{
    UnloadOldDocumentImporter();
}
