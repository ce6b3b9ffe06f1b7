#pragma once

#include <QRect>

#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIResizeDlgUtils.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeWizardDlg.h"

// "Script Navigation Bar Option Tree": the designer as a resizable dialog
// that opens where it was last closed in this run.
class ScriptNavBarOptionTreeWizardCDialog : public ScriptNavBarOptionTreeWizardDlg<VCResourceDialog>,
                                            public VUIResizeDlgUtils
{
public:
    enum : UINT
    {
        IDD = 20630,
    };

    ScriptNavBarOptionTreeWizardCDialog(DornelDoc* document, const ScriptNavBarOptionTreeRoot* root,
                                        QWidget* parent = nullptr);
    // Derived dialogs with their own resource.
    ScriptNavBarOptionTreeWizardCDialog(UINT templateId, DornelDoc* document, const ScriptNavBarOptionTreeRoot* root,
                                        QWidget* parent = nullptr);
    ~ScriptNavBarOptionTreeWizardCDialog() override;

    static QRect& RememberedRect();

protected:
    BOOL OnInitDialog() override;
};
