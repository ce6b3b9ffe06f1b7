#pragma once

#include "platform/ui/CPropertyPage.h"

class WebFormWizard;
namespace WebFormStdObjectHelper {
class CObjectList;
class CObjectPreview;
} // namespace WebFormStdObjectHelper

// "Choose the form you wish to insert:": the library's standard forms with
// a preview of the chosen one.
class WebFormWizStandard : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20743,
        IDC_LIST = 27503,
        IDC_PREVIEW = 27507,
        HelpId = 20,
    };

    explicit WebFormWizStandard(WebFormWizard& wizard);
    ~WebFormWizStandard() override;

    WebFormStdObjectHelper::CObjectList* GetList() const { return m_pList; }

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    void OnCancel() override;
    void OnHelp() override;

protected:
    BOOL OnInitDialog() override;

private:
    WebFormWizard& m_Wizard;
    WebFormStdObjectHelper::CObjectList* m_pList = nullptr;
    WebFormStdObjectHelper::CObjectPreview* m_pPreview = nullptr;
};
