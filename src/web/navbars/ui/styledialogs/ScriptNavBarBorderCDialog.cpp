/*
 * Shows the border controls in a dialog of their own with OK and Cancel. It needs no OnOK of its
 * own, because the controls write each change straight into the working copy.
 */
#include "web/navbars/ui/styledialogs/ScriptNavBarBorderCDialog.h"

#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

// Keeps the caption's address only; the string must live until OnInitDialog.
ScriptNavBarBorderCDialog::ScriptNavBarBorderCDialog(DornelDoc* document, const ScriptNavBarBorder* border,
                                                     const CString* caption, QWidget* parent)
    : ScriptNavBarBorderDlg<VCResourceDialog>(document, border, IDD, parent), m_pCaption(caption)
{
}

BOOL ScriptNavBarBorderCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Border"));
    auto* layout = new QVBoxLayout(this);
    AddBorderControls(*layout, QStringLiteral("Set border"));
    layout->addWidget(MakeOkCancelButtons(*this));
    return answer;
}
