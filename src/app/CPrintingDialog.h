#pragma once

#include "print/IPrintProgress.h"
#include "ui/previews/CPrintingDlg.h"

// The progress of a document's print job: the printing dialog, filled as
// the job goes.
class CPrintingDialog : public CPrintingDlg, public IPrintProgress
{
    Q_OBJECT

public:
    explicit CPrintingDialog(QWidget* blocked);
    ~CPrintingDialog() override;

    void SetDocumentName(const CString& name) override;
    void SetPrinterName(const CString& name) override;
    void SetDestination(const CString& text) override;
    void SetProgress(const CString& text) override;
    bool Continue() override;
};
