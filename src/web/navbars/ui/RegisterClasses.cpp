// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references),
// and its option editors to the option model's table.
#include "platform/mfc/CObject.h"
#include "web/navbars/ui/LinkImageTreeViewHost.h"
#include "web/navbars/ui/NavBarStyleEditDlgCDialog.h"
#include "web/navbars/ui/NavBarStyleWizardEditor.h"
#include "web/navbars/ui/NavTreeEditDlgCDialog.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionListCtrl.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionRowEditors.h"

void RegisterWebNavbarsUiClasses()
{
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(ScriptNavBarOptionListCtrl),
        RUNTIME_CLASS(NavBarStyleEditDlgCDialog),
        RUNTIME_CLASS(NavBarStyleWizardEditor),
        RUNTIME_CLASS(NavTreeEditDlgCDialog),
    };
    for (const CRuntimeClass* cls : classes)
        if (cls)
            CRuntimeClass::Register(cls);
    RegisterScriptNavBarOptionRowEditors();
    LinkImageTreeViewHost::Install();
}
