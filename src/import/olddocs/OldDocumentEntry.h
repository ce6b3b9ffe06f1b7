#pragma once

#include "platform/mfc/CString.h"

class CDN6Progress;
class DornelDoc;

// The entry to the old-document reader. Each turns any exception into
// failure. No reader is installed in the program, so none of them ever finds
// an old document there.
bool LoadOldDocumentImporter();
void UnloadOldDocumentImporter();
bool IsOldDocument(const CString& path);
bool PreviewOldDocument(const CString& path, CString& text);
// Builds the document from the file through the reader; false when the
// reader failed or anything it asked for could not be made.
bool ImportOldDocument(DornelDoc& document, const CString& path, CDN6Progress* progress);
