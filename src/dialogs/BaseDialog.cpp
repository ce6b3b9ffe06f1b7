/*
 * Sends OK and Cancel of a hosted dialog through OnDestroy to the container's RemoveDialog, which
 * deletes the dialog, so no member may be touched afterwards; an unhosted dialog ends normally.
 */
#include "dialogs/BaseDialog.h"

#include "dialogs/DialogContainer.h"

BaseDialog::BaseDialog(DialogContainer* container, UINT dialogId, QWidget* parent)
    : VCResourceDialog(dialogId, parent), m_pContainer(container), m_nDialogId(dialogId)
{
}

void BaseDialog::OnOK()
{
    if (m_pContainer)
        OnDestroy();
    else
        VCResourceDialog::OnOK();
}

void BaseDialog::OnCancel()
{
    if (m_pContainer)
        OnDestroy();
    else
        VCResourceDialog::OnCancel();
}

void BaseDialog::OnDestroy()
{
    if (DialogContainer* container = m_pContainer)
        container->RemoveDialog(this);
}
