/*
 * Passes the print job's progress calls on to the printing dialog's text items, one item for each
 * kind of text.
 */
#include "app/CPrintingDialog.h"

CPrintingDialog::CPrintingDialog(QWidget* blocked) : CPrintingDlg(blocked)
{
    setObjectName(QStringLiteral("CPrintingDialog"));
}

CPrintingDialog::~CPrintingDialog() = default;

void CPrintingDialog::SetDocumentName(const CString& name)
{
    SetItemText(IDC_DOCUMENT, name);
}

void CPrintingDialog::SetPrinterName(const CString& name)
{
    SetItemText(IDC_PRINTER, name);
}

void CPrintingDialog::SetDestination(const CString& text)
{
    SetItemText(IDC_DESTINATION, text);
}

void CPrintingDialog::SetProgress(const CString& text)
{
    SetItemText(IDC_PROGRESS, text);
}

bool CPrintingDialog::Continue()
{
    // The base class must be named here: a bare Continue() would call this override again without
    // end.
    return CPrintingDlg::Continue();
}
