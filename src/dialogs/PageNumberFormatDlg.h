#pragma once

#include "document/PageNumberFormat.h"
#include "platform/ui/services/VCResourceDialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QSpinBox;

// The page numbers' format: the numeral style, the first number (typed in
// that style or in digits), numbering continued from the previous chapter,
// and leading zeros for plain digits.
class PageNumberFormatDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20326,
        // The style buttons, in style order.
        IDC_STYLE_DECIMAL = 25846,
        IDC_STYLE_UPPER_ROMAN = 25849,
        IDC_STYLE_LOWER_ROMAN = 25850,
        IDC_STYLE_UPPER_LETTER = 25853,
        IDC_STYLE_LOWER_LETTER = 25854,
        IDC_FIRST = 25848,
        IDC_CONTINUE = 25847,
        IDC_LEADING_ZEROS = 25851,
        IDC_DIGITS = 25852,
        IDS_FIRST_INVALID = 2532,
        IDS_NUMBER_RANGE = 6759,
    };
    static constexpr int kMaxDigits = 10;

    explicit PageNumberFormatDlg(const PageNumberFormat& format, QWidget* parent = nullptr);

    // The edited format, valid after OK.
    PageNumberFormat GetFormat() const { return m_Format; }

    // The number a text stands for in the style: the style's own form, or
    // plain digits; 0 when it is neither.
    static int ReadFirstNumber(int style, const QString& text);

    QLineEdit* GetFirstEdit() const { return m_pFirst; }
    QLineEdit* GetDigitsEdit() const { return m_pDigits; }
    QCheckBox* GetContinueBox() const { return m_pContinue; }
    QCheckBox* GetLeadingZerosBox() const { return m_pLeadingZeros; }
    QButtonGroup* GetStyleButtons() const { return m_pStyles; }

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    // The controls' state into the format; the first number is left alone.
    void TakeControls();
    void UpdateControls();
    void OnFirstNumberEdited();

    PageNumberFormat m_Format;
    QButtonGroup* m_pStyles;
    QLineEdit* m_pFirst;
    QCheckBox* m_pContinue;
    QCheckBox* m_pLeadingZeros;
    QLineEdit* m_pDigits;
};
