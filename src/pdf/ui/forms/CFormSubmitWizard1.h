/*
 * Declares the opening page, which adds no controls and overrides activation to set the wizard's
 * buttons.
 */
#pragma once

#include "pdf/ui/forms/CFormSubmitWizardPage.h"

// What the wizard is for.
class CFormSubmitWizard1 : public CFormSubmitWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20128,
    };

    explicit CFormSubmitWizard1(CFormSubmitWizard& wizard);

    BOOL OnSetActive() override;

protected:
    void BuildControls(QBoxLayout& layout) override;
};
