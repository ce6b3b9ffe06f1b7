/*
 * Lays out the underline controls in a dialog with OK and Cancel. It needs no OK handler of its
 * own, because the controls write to the dialog's border copy as they change.
 */
#include "web/navbars/ui/styledialogs/ScriptNavBarUnderlineCDialog.h"

#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

ScriptNavBarUnderlineCDialog::ScriptNavBarUnderlineCDialog(DornelDoc* document, const ScriptNavBarBorder* border,
                                                           const CString* caption, QWidget* parent)
    : ScriptNavBarUnderlineDlg<VCResourceDialog>(document, border, IDD, parent), m_pCaption(caption)
{
}

BOOL ScriptNavBarUnderlineCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    // The caption pointer is kept rather than copied, so its string must last until this point.
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Underline"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    AddUnderlineControls(*form);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
    return answer;
}
