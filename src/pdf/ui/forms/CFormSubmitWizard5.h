#pragma once

#include "pdf/ui/forms/CFormSubmitWizardPage.h"

class QComboBox;

// The format the data is sent in; a whole PDF only to an own address.
class CFormSubmitWizard5 : public CFormSubmitWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20132,
        IDC_FORMAT = 24960,
    };

    explicit CFormSubmitWizard5(CFormSubmitWizard& wizard);

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    void BuildControls(QBoxLayout& layout) override;

private:
    QComboBox* m_pFormat = nullptr;
    CString m_strFormat = CString(u"html");
};
