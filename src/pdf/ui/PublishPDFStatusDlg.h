#pragma once

#include <QDialog>

#include "pdf/IPublishPDFProgress.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QLabel;
class QProgressBar;

// The modeless "Publish PDF" window shown while pages are written, with
// a Cancel button that publishing reads between pages.
class PublishPDFStatusDlg : public QDialog, public IPublishPDFProgress
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20403,
        IDC_PROGRESS = 26198,
        IDC_TEXT = 26225,
        IDS_PAGE_OF = 4666,
    };

    // Created hidden; Start shows it.
    explicit PublishPDFStatusDlg(QWidget* parent = nullptr);
    ~PublishPDFStatusDlg() override;

    void SetPageCount(unsigned count);
    // The next page, never past the last.
    void StepPage();
    bool IsCancelled() const { return m_bCancelled; }

    unsigned GetPageCount() const { return m_nPageCount; }
    unsigned GetCurrentPage() const { return m_nCurrentPage; }
    QProgressBar* GetProgress() const { return m_pProgress; }
    QLabel* GetText() const { return m_pText; }

    // IPublishPDFProgress
    void Start(unsigned pages) override;
    void SetPage(unsigned page) override;
    bool Continue() override;
    void Finish() override;

protected:
    void reject() override;

private:
    void UpdateText();

    QProgressBar* m_pProgress;
    QLabel* m_pText;
    unsigned m_nPageCount = 0;
    // 0-based.
    unsigned m_nCurrentPage = 0;
    bool m_bCancelled = false;
};
