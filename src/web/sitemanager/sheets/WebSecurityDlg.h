#pragma once

#include "model/settings/SpreadSecurityAttributes.h"
#include "platform/ui/CPropertyPage.h"

class QCheckBox;
class QLabel;
class QPushButton;
class Spread;
class WebPagePropertiesCmd;
class DornelDoc;

// "Page Security": whether visitors must log in to see the page, and the
// user group of the web-resources service that says who may.
class WebSecurityDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20653,
        IDC_PROTECT = 28480,
        IDC_GROUP = 28481,
        IDC_CHANGE = 28482,
    };

    WebSecurityDlg(DornelDoc* document, Spread* spread);

    void OnOK() override;
    void Apply(Spread* spread, WebPagePropertiesCmd& command);

    QCheckBox* GetProtectBox() const { return m_pProtect; }
    QLabel* GetGroupLabel() const { return m_pGroup; }
    QPushButton* GetChangeButton() const { return m_pChange; }
    const SpreadSecurityAttributes& GetWorkingCopy() const { return m_Security; }

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateEnabling();

    SpreadSecurityAttributes m_Security;
    QCheckBox* m_pProtect = nullptr;
    QLabel* m_pGroupCaption = nullptr;
    QLabel* m_pGroup = nullptr;
    QPushButton* m_pChange = nullptr;
};
