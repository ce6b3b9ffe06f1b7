/*
 * Declares the page where the wizard's path splits in two, depending on the chosen radio button.
 */
#pragma once

#include "pdf/ui/forms/CFormSubmitWizardPage.h"

class QButtonGroup;

// The route: the form service, or the user's own address.
class CFormSubmitWizard2 : public CFormSubmitWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20129,
        IDC_ROUTE = 27250,
        IDC_OWN_ADDRESS = 27251,
    };

    explicit CFormSubmitWizard2(CFormSubmitWizard& wizard);

    LRESULT OnWizardNext() override;

protected:
    void BuildControls(QBoxLayout& layout) override;

private:
    QButtonGroup* m_pRoute = nullptr;
    // 0 for the form service, 1 for the user's own address; also the checked button's ID.
    int m_nRoute = 0;
};
