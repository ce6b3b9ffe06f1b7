/*
 * Runs the field dialog and, on OK alone, assigns its names to the caller's list and returns true.
 */
#include "merge/ui/ChooseFieldsRequest.h"

#include "merge/ui/CVDBChooseFieldsDlg.h"

IMPLEMENT_DYNCREATE(ChooseFieldsRequest, CObject)

bool ChooseFieldsRequest::Run(std::vector<CString>& names, const IsRequired& isRequired)
{
    CVDBChooseFieldsDlg dialog(names, isRequired);
    if (dialog.DoModal() != IDOK)
        return false;
    names = dialog.GetNames();
    return true;
}
