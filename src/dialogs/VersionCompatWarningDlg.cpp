/*
 * Builds a row of buttons whose clicks end the dialog with a result code; the flag passed to the
 * constructor only selects the template.
 */
#include "dialogs/VersionCompatWarningDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogText.h"

VersionCompatWarningDlg::VersionCompatWarningDlg(bool older, QWidget* parent)
    : VCResourceDialog(older ? IDD_OLDER : IDD_NEWER, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(this);
    // A button with ActionRole triggers neither accepted nor rejected, so each one is connected to
    // end the dialog with its own result.
    const auto add = [this, buttons](UINT text, int result) {
        QPushButton* button = buttons->addButton(DialogText(text), QDialogButtonBox::ActionRole);
        button->setObjectName(QString::number(result));
        connect(button, &QPushButton::clicked, this, [this, result] { EndDialog(result); });
    };
    add(IDC_SAVE_TO_NEW_FILE, IDC_SAVE_TO_NEW_FILE);
    add(IDC_OVERWRITE, IDC_OVERWRITE);
    // RejectRole raises the box's rejected signal, which is what leads to OnCancel.
    buttons->addButton(DialogText(IDS_BUTTON_CANCEL), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);
}
