/*
 * Runs the sliding-doors controls as a modal-style dialog with a caption, OK and Cancel; the base
 * template holds the pictures and the checks.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionSlidingDoorsCDialog.h"

#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

ScriptNavBarOptionSlidingDoorsCDialog::ScriptNavBarOptionSlidingDoorsCDialog(
    DornelDoc* document, const CString* caption, VorelGDI::DocResource* left, const WebExportInfo* leftInfo,
    VorelGDI::DocResource* right, const WebExportInfo* rightInfo, int textHeight, QWidget* parent)
    : ScriptNavBarOptionSlidingDoorsDlg<VCResourceDialog>(document, left, leftInfo, right, rightInfo, textHeight, IDD,
                                                           parent),
      m_pCaption(caption)
{
}

BOOL ScriptNavBarOptionSlidingDoorsCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    // Only the caption's pointer was stored, so the string must still exist at this point. Null
    // gives the default title.
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Image Option"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    AddDoorControls(*form, false);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
    return answer;
}

void ScriptNavBarOptionSlidingDoorsCDialog::OnOK()
{
    // A failed check skips the base call, so the dialog stays open.
    if (ValidatePictures())
        VCResourceDialog::OnOK();
}
