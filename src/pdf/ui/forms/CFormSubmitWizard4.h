#pragma once

#include "pdf/ui/forms/CFormSubmitWizardPage.h"

class QLineEdit;

// The user's own address that takes the form's data.
class CFormSubmitWizard4 : public CFormSubmitWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20131,
        IDC_WEB_ADDRESS = 26638,
        // "Please enter a valid web address."
        IDS_NO_WEB_ADDRESS = 3967,
    };

    explicit CFormSubmitWizard4(CFormSubmitWizard& wizard);

    LRESULT OnWizardNext() override;
    // Back passes over the form ID page.
    LRESULT OnWizardBack() override;

protected:
    void BuildControls(QBoxLayout& layout) override;

private:
    QLineEdit* m_pAddress = nullptr;
};
