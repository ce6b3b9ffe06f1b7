#pragma once

#include "platform/ui/CPropertyPage.h"

class PageManager;
class QCheckBox;
class QComboBox;
class WebTreeComboEx;

// The page manager's "Set" page: the master page a site page uses.
class SetMasterPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20324,
        IDC_SITE_PAGE = 25968,
        IDC_MASTER = 25983,
        IDC_SHOW_MASTER_OBJECTS = 26668,
    };

    explicit SetMasterPage(PageManager* sheet);

    void OnOK() override;

    WebTreeComboEx* GetSiteCombo() const { return m_pSite; }
    QComboBox* GetMasterCombo() const { return m_pMaster; }

protected:
    BOOL OnInitDialog() override;

private:
    // The master combo shows the master of the chosen page.
    void ShowCurrentMaster();

    PageManager* m_pManager;
    WebTreeComboEx* m_pSite = nullptr;
    QComboBox* m_pMaster = nullptr;
    QCheckBox* m_pShowMasterObjects = nullptr;
};
