#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// Shows an address the browser could not be made to open, for the user to
// copy.
class ECommReferralFailDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20073,
        IDC_LINK = 24724,
    };

    ECommReferralFailDlg(const CString& link, const CString& caption, QWidget* parent = nullptr);

    // Opens the address in the user's browser; when that fails, shows it in
    // the dialog under the caption.
    static void OpenOrShow(const CString& link, const CString& caption, QWidget* parent);

    QLineEdit* GetLinkEdit() const { return m_pLink; }

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strLink;
    CString m_strCaption;
    QLineEdit* m_pLink = nullptr;
};
