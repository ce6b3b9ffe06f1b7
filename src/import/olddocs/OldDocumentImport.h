#pragma once

#include "document/IOldDocumentImport.h"

// The document layer's way to the old-document import; the program
// installs one at start-up.
class OldDocumentImport : public IOldDocumentImport
{
public:
    bool IsOldDocument(const CString& path) override;
    bool Import(DornelDoc& document, const CString& path, DNProgress& progress) override;
    void Unload() override;
};
