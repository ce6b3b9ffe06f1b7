/*
 * Opens the scheme designer through its run-time class name, so this code needs only the dialog's
 * interface and a build without that class still links.
 */
#include "app/cmdtargets/ColourSchemeDesignerCommand.h"

#include <memory>

#include "commands/DialogByName.h"
#include "commands/styles/IColourSchemeDesignerDlg.h"

namespace {

constexpr const char* kDesignerClass = "ColourSchemeDesignerRequest";

} // namespace

bool HasColourSchemeDesigner()
{
    return CRuntimeClass::FromName(kDesignerClass) != nullptr;
}

bool RunColourSchemeDesigner(DornelDoc* document, bool startOnSchemeList, QWidget* parent)
{
    if (!document)
        return false;
    std::unique_ptr<IColourSchemeDesignerDlg> dialog(CreateDialogByName<IColourSchemeDesignerDlg>(kDesignerClass));
    // Null when no dialog could be made under that name; the caller sees the same false as for a
    // cancel.
    if (!dialog)
        return false;
    dialog->SetUp(document, startOnSchemeList);
    return dialog->Run(parent);
}
