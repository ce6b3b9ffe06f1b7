#pragma once

#include "pdf/ui/forms/CFormSubmitWizardPage.h"

// Done: Back and Finish only.
class CFormSubmitWizard6 : public CFormSubmitWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20133,
    };

    explicit CFormSubmitWizard6(CFormSubmitWizard& wizard);

    BOOL OnSetActive() override;

protected:
    void BuildControls(QBoxLayout& layout) override;
};
