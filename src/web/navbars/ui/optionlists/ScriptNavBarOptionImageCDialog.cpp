/*
 * Puts the shared image controls into a standalone dialog with OK and Cancel, and lets OK close it
 * only when the picture is accepted.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionImageCDialog.h"

#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

ScriptNavBarOptionImageCDialog::ScriptNavBarOptionImageCDialog(DornelDoc* document, VorelGDI::DocResource* picture,
                                                               const WebExportInfo* info, bool sizeEditable,
                                                               bool useOriginalSize, int width, int height,
                                                               const CString* caption, QWidget* parent)
    : ScriptNavBarOptionImageDlg<VCResourceDialog>(document, picture, info, sizeEditable, useOriginalSize, width,
                                                    height, IDD, parent),
      m_pCaption(caption)
{
}

BOOL ScriptNavBarOptionImageCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    // The caption is kept as a pointer, so the caller's string must live until this runs; null
    // selects the default title.
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Image Option"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // With false here, the resize box is enabled only if the opener passed sizeEditable.
    AddImageControls(*form, false);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
    return answer;
}

void ScriptNavBarOptionImageCDialog::OnOK()
{
    // A refused picture skips the base OnOK, so the dialog stays open for correction.
    if (ValidatePicture())
        VCResourceDialog::OnOK();
}
