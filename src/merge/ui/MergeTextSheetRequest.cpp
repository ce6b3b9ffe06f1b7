/*
 * Runs the text file wizard for one path and hands back its schema lines; a cancel returns false
 * and leaves the caller's array untouched.
 */
#include "merge/ui/MergeTextSheetRequest.h"

#include "merge/ui/MergeTextSheet.h"

IMPLEMENT_DYNCREATE(MergeTextSheetRequest, CObject)

namespace {
constexpr UINT IDS_TEXT_FILE_PROPERTIES = 3759;
}

bool MergeTextSheetRequest::Run(const CString& path, std::vector<CString>& lines)
{
    MergeTextSheet sheet(IDS_TEXT_FILE_PROPERTIES);
    sheet.SetPath(path);
    if (sheet.RunWizard() != ID_WIZFINISH)
        return false;
    sheet.GetSchemaLines(lines);
    return true;
}
