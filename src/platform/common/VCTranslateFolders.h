#pragma once

#include "platform/mfc/CString.h"

// The folders a start asked to export the translatable texts to or import
// them from. The texts are not collected yet, so nothing is written or read.
class VCTranslateFolders
{
public:
    static void InitTranslationExport(const CString& folder);
    static void InitTranslation(const CString& folder);
    static void ExportTranslation(const CString& folder);
    static CString GetExportFolder();
    static CString GetImportFolder();
};
