#pragma once

#include "platform/ui/CPropertyPage.h"

class CFormSubmitWizard;
class QBoxLayout;
class VUIHintCtrl;

// What each page of the form submit wizard shares: the wizard, the hint
// at its top and a column for its own controls.
class CFormSubmitWizardPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_HINT = 25132,
    };

    CFormSubmitWizardPage(UINT templateId, CFormSubmitWizard& wizard, const char* hint);

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;
    // The page's own controls below the hint.
    virtual void BuildControls(QBoxLayout& layout) = 0;
    // Shows the message (error icon) and answers -1: the page stays.
    LRESULT Refuse(UINT stringId, QWidget* focus);

    CFormSubmitWizard& m_rWizard;

private:
    const char* m_hint;
};
