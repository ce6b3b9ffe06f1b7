#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;

// The import library for the sibling program's old documents. It does not
// exist on this platform: it reports itself unavailable, recognises no
// file and imports nothing.
class OldDocumentLibrary
{
public:
    static bool IsAvailable();
    // Whether the file is a version-6 document of the sibling program.
    static bool IsVersion6Document(const CString& path);
    // Reads the file into the document showing a progress with that text;
    // true on success.
    static bool Import(const CString& path, DornelDoc& document, const CString& progressText);
    static void Unload();
};
