#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class QCheckBox;
class QComboBox;

// The sort sheet's "Options" page: case, numbers as text and the order
// of the first key, returned as the text of the chosen order.
class SortOptionsDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20447,
        IDC_CASE_SENSITIVE = 24337,
        IDC_NUMBERS_AS_TEXT = 25856,
        IDC_ORDER = 25334,
        IDS_ORDER_LABEL = 26740,
    };

    SortOptionsDlg();

    // After OK.
    bool IsCaseSensitive() const { return m_bCaseSensitive; }
    bool IsNumbersAsText() const { return m_bNumbersAsText; }
    const CString& GetOrder() const { return m_strOrder; }

    QComboBox* GetOrderCombo() const { return m_pOrder; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QCheckBox* m_pCaseSensitive;
    QCheckBox* m_pNumbersAsText;
    QComboBox* m_pOrder;
    bool m_bCaseSensitive = false;
    bool m_bNumbersAsText = false;
    CString m_strOrder;
};
