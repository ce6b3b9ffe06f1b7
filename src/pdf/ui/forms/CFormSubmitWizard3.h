#pragma once

#include "pdf/ui/forms/CFormSubmitWizardPage.h"

class QLineEdit;

// The form ID at the form service, with a button to its sign-up page.
class CFormSubmitWizard3 : public CFormSubmitWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20130,
        IDC_FORM_ID = 25033,
        IDC_GATEWAY = 25066,
        // "Please enter a valid Form ID."
        IDS_NO_FORM_ID = 3960,
    };

    explicit CFormSubmitWizard3(CFormSubmitWizard& wizard);

    LRESULT OnWizardNext() override;

protected:
    void BuildControls(QBoxLayout& layout) override;

private:
    QLineEdit* m_pFormId = nullptr;
};
