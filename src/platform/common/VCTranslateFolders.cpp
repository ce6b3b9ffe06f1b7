/*
 * Remembers one export folder and one import folder for the whole program; both export setters
 * write the same variable, so the later call wins.
 */
#include "platform/common/VCTranslateFolders.h"

namespace {

CString g_export;
CString g_import;

} // namespace

void VCTranslateFolders::InitTranslationExport(const CString& folder)
{
    g_export = folder;
}

void VCTranslateFolders::InitTranslation(const CString& folder)
{
    g_import = folder;
}

void VCTranslateFolders::ExportTranslation(const CString& folder)
{
    g_export = folder;
}

CString VCTranslateFolders::GetExportFolder()
{
    return g_export;
}

CString VCTranslateFolders::GetImportFolder()
{
    return g_import;
}
