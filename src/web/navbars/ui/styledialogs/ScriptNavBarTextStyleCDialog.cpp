/*
 * Hosts the shared text style controls in a dialog with OK and Cancel, and holds the font filter
 * that its instances have in common.
 */
#include "web/navbars/ui/styledialogs/ScriptNavBarTextStyleCDialog.h"

#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

int& ScriptNavBarTextStyleFontFilter()
{
    // One variable for the whole process, returned by reference so that ApplyFontFilter can write
    // it; a later dialog starts with the filter left by the one before.
    static int filter = 2;
    return filter;
}

ScriptNavBarTextStyleCDialog::ScriptNavBarTextStyleCDialog(DornelDoc* document, const ScriptNavBarTextStyle* style,
                                                           DWORD allowed, const CString* caption, QWidget* parent)
    : ScriptNavBarTextStyleDlg<VCResourceDialog>(document, style, IDD, parent), m_dwAllowed(allowed),
      m_pCaption(caption)
{
}

BOOL ScriptNavBarTextStyleCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Text Style"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    AddStyleControls(*grid, 0, 0);
    layout->addLayout(grid);
    layout->addWidget(MakeOkCancelButtons(*this));
    return answer;
}

void ScriptNavBarTextStyleCDialog::OnOK()
{
    // UpdateValue also decides whether GetResult returns a style or null, so it has to run before
    // the dialog closes.
    if (UpdateValue())
        VCResourceDialog::OnOK();
}
