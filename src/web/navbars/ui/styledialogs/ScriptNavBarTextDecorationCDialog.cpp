/*
 * Builds the decoration dialog's layout at initialisation and, on OK, reads the controls into the
 * value before the base class closes it.
 */
#include "web/navbars/ui/styledialogs/ScriptNavBarTextDecorationCDialog.h"
#include "platform/ui/services/DialogButtons.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

ScriptNavBarTextDecorationCDialog::ScriptNavBarTextDecorationCDialog(DornelDoc*, bool set, int bits,
                                                                     const CString* caption, QWidget* parent)
    : ScriptNavBarTextDecorationDlg<VCResourceDialog>(set, bits, IDD, parent), m_pCaption(caption)
{
}

BOOL ScriptNavBarTextDecorationCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    // The caption is read here, not in the constructor, so it must still exist when the dialog
    // initialises; null gives the fixed title.
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Text Decoration"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    AddDecorationControls(*form, QStringLiteral("Change Text Decoration:"));
    layout->addLayout(form);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    layout->addWidget(buttons);
    return answer;
}

void ScriptNavBarTextDecorationCDialog::OnOK()
{
    // Reading first means IsSet and GetBits are up to date by the time the base handler runs.
    if (UpdateValue())
        VCResourceDialog::OnOK();
}
