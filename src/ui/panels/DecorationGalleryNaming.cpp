/*
 * Runs the two modal naming dialogs and hands their results back through the reference arguments.
 */
#include "ui/panels/DecorationGalleryNaming.h"

#include "platform/mfc/DialogResults.h"
#include "ui/panels/CategoryNameSelectDlg.h"
#include "ui/panels/DesignNameDlg.h"

IMPLEMENT_DYNCREATE(DecorationGalleryNaming, CObject)

bool DecorationGalleryNaming::AskCategory(const std::vector<CString>& names, CString& category, QWidget* parent)
{
    CategoryNameSelectDlg dialog(names, parent);
    // GetName is asked only after OK and can still refuse, which also gives false.
    return dialog.DoModal() == IDOK && dialog.GetName(category);
}

bool DecorationGalleryNaming::AskDesignName(CString& name, int& prompt, QWidget* parent)
{
    DesignNameDlg dialog(name, parent);
    dialog.SetPrompt(prompt);
    // Leaving early keeps the caller's name and prompt unchanged.
    if (dialog.DoModal() != IDOK)
        return false;
    name = dialog.GetName();
    prompt = dialog.GetPrompt();
    return true;
}
