/*
 * Shows the background controls in a dialog of their own with OK and Cancel. OK moves the controls
 * into the working copy before closing; the caller's background is not written here.
 */
#include "web/navbars/ui/styledialogs/ScriptNavBarBackgroundCDialog.h"

#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

// Only the caption's address is kept, so the string must live until OnInitDialog has run; null
// gives the standard title.
ScriptNavBarBackgroundCDialog::ScriptNavBarBackgroundCDialog(DornelDoc* document,
                                                             const ScriptNavBarBackground* background,
                                                             const CString* caption, QWidget* parent)
    : ScriptNavBarBackgroundDlg<VCResourceDialog>(document, background, IDD, parent), m_pCaption(caption)
{
}

BOOL ScriptNavBarBackgroundCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Background"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    AddBackgroundControls(*form, QStringLiteral("Set background"));
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
    return answer;
}

void ScriptNavBarBackgroundCDialog::OnOK()
{
    if (UpdateValue())
        VCResourceDialog::OnOK();
}
