/*
 * Declares the wizard page for a Mal's cart, whose public members hold the settings before the
 * page opens and after it finishes.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class QComboBox;
class QRadioButton;

// The Mal's cart: the store id, the cart's server and where the cart shows.
class ECommWizMalsDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20078,
        IDC_USER_ID = 24731,
        IDC_SERVER = 24728,
        IDC_SAME_WINDOW = 24757,
        IDC_NEW_WINDOW = 24737,
        IDS_ENTER_BOTH = 2247,
    };

    ECommWizMalsDlg();

    // These three are the page's result. Set them before OnInitDialog runs, as later changes don't
    // reach the controls.
    CString m_strUserId;
    CString m_strServer;
    bool m_bNamedWindow = false;

    // The controls exist only after OnInitDialog; before that these return null.
    QComboBox* GetUserIdBox() const { return m_pUserId; }
    QComboBox* GetServerBox() const { return m_pServer; }
    QRadioButton* GetNewWindowButton() const { return m_pNewWindow; }

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    // Reads the controls without a null check, so the page must have been initialised.
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    QComboBox* m_pUserId = nullptr;
    QComboBox* m_pServer = nullptr;
    QRadioButton* m_pSameWindow = nullptr;
    QRadioButton* m_pNewWindow = nullptr;
};
