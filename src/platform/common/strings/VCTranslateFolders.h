#pragma once

#include <QString>

#include "platform/mfc/CString.h"

// The translation folders a start asks for. An export start collects every
// text that passes the translation hook (VCTranslate) and writes them, with
// their kinds, into the folder's translation file at exit; an import start
// reads that file back and the hook then answers its translations.
class VCTranslateFolders
{
public:
    // The file in a translation folder (docs/formats.md).
    static constexpr const char16_t* kFileName = u"Translation.tsv";
    // Files larger than this are not read.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    // Starts collecting the texts for the folder.
    static void InitTranslationExport(const CString& folder);
    // Reads the folder's translations; a missing or unreadable file leaves
    // every text as it is.
    static void InitTranslation(const CString& folder);
    // Writes what was collected, each text once in the order first seen,
    // with any translation read for it. Nothing without a collection.
    static void ExportTranslation(const CString& folder);

    static CString GetExportFolder();
    static CString GetImportFolder();
    // The folder on this system: a drive path ("c:\translation") names a
    // folder under the user's data folder, made of checked components.
    static QString LocalFolder(const CString& folder);
    // Stops collecting and forgets every translation.
    static void Reset();
};
