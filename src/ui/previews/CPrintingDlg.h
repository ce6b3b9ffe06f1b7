#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/mfc/CString.h"

class QLabel;

// The modeless "printing" dialog of a print job: the document, the printer,
// where the output goes and the page being printed, with Cancel. The
// window it stands over takes no input while it is shown. The user's
// cancel is one flag for the process, cleared when a dialog is made.
class CPrintingDlg : public QDialog
{
    Q_OBJECT

public:
    enum Item
    {
        IDC_DOCUMENT = 201,
        IDC_PRINTER = 202,
        IDC_DESTINATION = 203,
        IDC_PROGRESS = 204,
    };

    explicit CPrintingDlg(QWidget* blocked);
    ~CPrintingDlg() override;

    void SetItemText(int item, const CString& text);
    // The abort test of a job: lets waiting events (the Cancel button) be
    // handled, then answers whether to go on.
    bool Continue();
    static bool IsCancelled() { return s_bCancelled; }

    // Cancel: the job stops after its current page.
    void reject() override;

private:
    QPointer<QWidget> m_pBlocked;
    QLabel* m_pItems[4] = {};
    static bool s_bCancelled;
};
