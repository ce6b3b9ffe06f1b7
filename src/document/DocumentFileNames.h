#pragma once

#include "platform/mfc/CString.h"

// The names the document's files take: the document and template
// extensions, the backup copies, and a file name proposed from a title.
class DocumentFileNames
{
public:
    // Without the dot, placeholders expanded.
    static CString GetDocumentExtension();
    static CString GetTemplateExtension();
    // The extension of the copies kept by "Save Preserves Backups".
    static CString GetBackupExtension();
    // An auto-save copy (a file in the auto-save folder) or a backup copy.
    static bool IsBackupName(const CString& path);
    // The title up to the first character that cannot stand in a file
    // name (or a full stop, which would start an extension).
    static CString CutTitleForFileName(const CString& title);
    // The path with its extension replaced (or added).
    static CString SetExtension(const CString& path, const CString& extension);
};
