/*
 * Builds a dialog's button row and ties its clicks to the way the dialog ends. Each box is a child
 * of the dialog, which therefore deletes it; a click passes from the button's role to the box's
 * signal and on to accept or reject. Placing the returned box is left to the caller.
 */
#include "platform/ui/services/DialogButtons.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/VCResourceDialog.h"

QDialogButtonBox* MakeOkCancelButtons(VCResourceDialog& dialog, QPushButton** ok)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* okButton = buttons->addButton(DialogText(IDS_BUTTON_OK), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QString::number(IDOK));
    okButton->setDefault(true);
    buttons->addButton(DialogText(IDS_BUTTON_CANCEL), QDialogButtonBox::RejectRole)
        ->setObjectName(QString::number(IDCANCEL));
    // accept and reject are the dialog's OnOK and OnCancel.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] { dialog.accept(); });
    // The dialog is also the connection's context, so the captured reference is not used after the
    // dialog is gone.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, [&dialog] { dialog.reject(); });
    if (ok)
        *ok = okButton;
    return buttons;
}

QDialogButtonBox* MakeYesNoButtons(VCResourceDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    // Yes is named IDOK, so code that looks a button up by its result finds it as it would find
    // OK.
    buttons->addButton(QStringLiteral("Yes"), QDialogButtonBox::AcceptRole)->setObjectName(QString::number(IDOK));
    buttons->addButton(QStringLiteral("No"), QDialogButtonBox::RejectRole)->setObjectName(QString::number(IDCANCEL));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] { dialog.accept(); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, [&dialog] { dialog.reject(); });
    return buttons;
}
