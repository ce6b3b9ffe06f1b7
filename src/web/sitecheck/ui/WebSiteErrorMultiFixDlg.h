#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QPushButton;

// Asks which fix to apply to the ticked problems: ends with 24219 for the
// primary fix, 24222 for the secondary one, or Cancel.
class WebSiteErrorMultiFixDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20544,
        IDC_PRIMARY_FIX = 24219,
        IDC_SECONDARY_FIX = 24222,
    };

    explicit WebSiteErrorMultiFixDlg(bool secondaryOffered, QWidget* parent = nullptr);

    QPushButton* GetButton(UINT id) const;

protected:
    BOOL OnInitDialog() override;

private:
    bool m_bSecondary;
    QPushButton* m_pPrimary;
    QPushButton* m_pSecondaryButton;
    QPushButton* m_pCancel;
};
