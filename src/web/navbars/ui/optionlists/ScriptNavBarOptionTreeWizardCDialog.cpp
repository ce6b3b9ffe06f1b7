/*
 * Puts the option-tree designer into a resizable dialog with OK and Cancel, and keeps its window
 * position and its list's column widths in function-level statics, so they last until the program
 * ends. OnInitDialog restores the position and the destructor saves it.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeWizardCDialog.h"
#include "platform/ui/services/DialogButtons.h"

#include <QDialogButtonBox>

// Being outside the designer template, the array is one for all its instantiations.
std::array<int, 7>& ScriptNavBarOptionTreeWizardColumnWidths()
{
    static std::array<int, 7> widths = {90, 100, 90, 50, 50, 50, 50};
    return widths;
}

ScriptNavBarOptionTreeWizardCDialog::ScriptNavBarOptionTreeWizardCDialog(DornelDoc* document,
                                                                         const ScriptNavBarOptionTreeRoot* root,
                                                                         QWidget* parent)
    : ScriptNavBarOptionTreeWizardCDialog(IDD, document, root, parent)
{
}

ScriptNavBarOptionTreeWizardCDialog::ScriptNavBarOptionTreeWizardCDialog(UINT templateId, DornelDoc* document,
                                                                         const ScriptNavBarOptionTreeRoot* root,
                                                                         QWidget* parent)
    : ScriptNavBarOptionTreeWizardDlg<VCResourceDialog>(document, root, templateId, parent)
{
}

ScriptNavBarOptionTreeWizardCDialog::~ScriptNavBarOptionTreeWizardCDialog()
{
    // A dialog that was never initialised has no position worth keeping and leaves the remembered
    // one alone.
    if (IsInitialised())
        RememberedRect() = RzSavePosition(this);
}

QRect& ScriptNavBarOptionTreeWizardCDialog::RememberedRect()
{
    static QRect rect;
    return rect;
}

BOOL ScriptNavBarOptionTreeWizardCDialog::OnInitDialog()
{
    // The base creates the main layout, the group tree and the option list; the getters below
    // return null before it has run.
    const BOOL answer = ScriptNavBarOptionTreeWizardDlg<VCResourceDialog>::OnInitDialog();
    setWindowTitle(QStringLiteral("Script Navigation Bar Option Tree"));
    setSizeGripEnabled(true);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    GetMainLayout()->addWidget(buttons);
    RzAddControl(GetGroupTree(), 0x1400);
    RzAddControl(GetOptionList(), 0x1804);
    RzAddControl(buttons, FollowRight | FollowBottom);
    RzLoadPosition(this, RememberedRect());
    return answer;
}
