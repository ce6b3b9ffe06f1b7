#pragma once

#include "pdf/ui/forms/FormFormatDlg.h"
#include "platform/mfc/CString.h"

class QCheckBox;
class QComboBox;

// A number with its decimals, separators, currency and how negative numbers show.
class FormFormatNumberDlg : public FormFormatDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20120,
        IDC_DECIMALS = 24614,
        IDC_SEPARATOR = 26631,
        IDC_CURRENCY = 24583,
        IDC_PARENTHESES = 26005,
        IDC_RED = 26299,
    };

    FormFormatNumberDlg();

    BOOL CreateChild(QWidget* page, IFormFormatHost* host) override;
    // The negative style of the two boxes: 0 neither, 1 colour, 2
    // parentheses, 3 both.
    static int NegativeStyle(bool red, bool parentheses);
    // The currency texts by index, as the scripts hold them.
    static CString CurrencyText(int index);
    static bool CurrencyFirst(int index);
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    QComboBox* m_pDecimals = nullptr;
    QComboBox* m_pSeparator = nullptr;
    QComboBox* m_pCurrency = nullptr;
    QCheckBox* m_pParentheses = nullptr;
    QCheckBox* m_pRed = nullptr;
};
