#pragma once

#include "platform/ui/CPropertyPage.h"

class QRadioButton;

// The image export manager's one question: which objects to visit.
class WebObjectWizardPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20553,
        IDC_ALL_PAGES = 27571,
        IDC_CURRENT_PAGE = 27572,
        IDC_SELECTED = 27573,
    };

    explicit WebObjectWizardPage(bool selectionOffered);
    ~WebObjectWizardPage() override;

    // The scope chosen at Finish (WebObjectPropSheet::ManagerScope).
    int GetScope() const { return m_nScope; }
    // By scope.
    QRadioButton* GetScopeRadio(int scope) const;

    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    bool m_bSelectionOffered;
    int m_nScope = 0;
    QRadioButton* m_pScopes[3] = {};
};
