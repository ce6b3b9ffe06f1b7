/*
 * Runs a dialog from opening to result: DoModal clears the last result and passes the dialog to
 * DialogService::RunModal as an IModalWindow. OK, Cancel and the close button go through the
 * virtual OnOK and OnCancel, whose defaults call EndDialog. EndDialog records the result that
 * RunModalLoop returns.
 */
#include "platform/ui/services/VCResourceDialog.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/DialogText.h"

VCResourceDialog::VCResourceDialog(UINT templateId, QWidget* parent) : QDialog(parent), m_nTemplateId(templateId)
{
}

VCResourceDialog::~VCResourceDialog() = default;

INT_PTR VCResourceDialog::DoModal()
{
    m_bEnded = false;
    m_nEndResult = IDCANCEL;
    return DialogService::RunModal(*this);
}

BOOL VCResourceDialog::InitDialog()
{
    if (m_bInitialised)
        return TRUE;
    // Set before the call, so OnInitDialog cannot be entered again from within itself.
    m_bInitialised = true;
    return OnInitDialog();
}

void VCResourceDialog::EndDialog(int result)
{
    m_bEnded = true;
    m_nEndResult = result;
    // Calls done and not accept or reject, which are overridden to call OnOK and OnCancel and
    // would come back here.
    QDialog::done(result);
}

bool VCResourceDialog::InitModal()
{
    return InitDialog() != FALSE;
}

int VCResourceDialog::RunModalLoop()
{
    // The dialog may have been ended during its setup; it is then not shown.
    if (!m_bEnded)
        QDialog::exec();
    return m_nEndResult;
}

void VCResourceDialog::PressScripted(int result)
{
    if (result == IDOK)
        OnOK();
    else if (result == IDCANCEL)
        OnCancel();
    else
        EndDialog(result);
}

BOOL VCResourceDialog::OnInitDialog()
{
    return TRUE;
}

void VCResourceDialog::OnOK()
{
    EndDialog(IDOK);
}

void VCResourceDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void VCResourceDialog::closeEvent(QCloseEvent* event)
{
    // The close button is Cancel; a dialog that refuses to cancel stays open.
    if (!m_bEnded)
        OnCancel();
    if (m_bEnded)
        event->accept();
    else
        event->ignore();
}
