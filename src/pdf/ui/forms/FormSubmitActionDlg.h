#pragma once

#include "pdf/ui/forms/FormActionDlg.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// Where a form is sent (the form service under a form ID, or a web
// address), in which format, and which fields.
class FormSubmitActionDlg : public FormActionDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20108,
        IDC_ADDRESS = 27241,
        IDC_ADDRESS_LABEL = 27242,
        IDC_USE_SERVICE = 27249,
        IDC_FORMAT = 26969,
        IDC_ALL = 25252,
        IDC_SELECTED = 25253,
        IDC_FIELDS = 25295,
        IDC_INFORMATION = 25066,
        IDS_FORM_ID_LABEL = 2698,
        IDS_ADDRESS_LABEL = 6007,
        IDS_NO_ADDRESS = 2637,
        IDS_NO_FORM_ID = 3960,
    };

    FormSubmitActionDlg();

    BOOL Apply() override;

protected:
    BOOL OnInitDialog() override;

private:
    // The formats, label and button for the route; each route keeps its
    // own typed text.
    void ShowRoute(bool service);

    QLineEdit* m_pAddress = nullptr;
    QLabel* m_pLabel = nullptr;
    QCheckBox* m_pService = nullptr;
    QComboBox* m_pFormat = nullptr;
    QButtonGroup* m_pWhich = nullptr;
    QListWidget* m_pFields = nullptr;
    QPushButton* m_pInformation = nullptr;
    CString m_strFormId;
    CString m_strWebAddress;
    bool m_bService = false;
};
