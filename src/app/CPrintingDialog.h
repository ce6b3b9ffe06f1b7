#pragma once

#include <QDialog>
#include <QPointer>

#include "print/IPrintProgress.h"

class QLabel;

// The progress of a print job: the document, the printer, where the output
// goes and the sheet being printed, with Cancel. Modeless; the window it
// stands over takes no input meanwhile.
class CPrintingDialog : public QDialog, public IPrintProgress
{
    Q_OBJECT

public:
    // Items of the dialog, as the job fills them.
    enum Item
    {
        IDC_DOCUMENT = 201,
        IDC_PRINTER = 202,
        IDC_DESTINATION = 203,
        IDC_PROGRESS = 204,
    };

    explicit CPrintingDialog(QWidget* blocked);
    ~CPrintingDialog() override;

    void SetDocumentName(const CString& name) override;
    void SetPrinterName(const CString& name) override;
    void SetDestination(const CString& text) override;
    void SetProgress(const CString& text) override;
    bool Continue() override;

    bool IsCancelled() const { return m_bCancelled; }

protected:
    void reject() override;

private:
    QLabel* AddItem(int id);

    QPointer<QWidget> m_pBlocked;
    QLabel* m_pDocument = nullptr;
    QLabel* m_pPrinter = nullptr;
    QLabel* m_pDestination = nullptr;
    QLabel* m_pProgress = nullptr;
    bool m_bCancelled = false;
};
