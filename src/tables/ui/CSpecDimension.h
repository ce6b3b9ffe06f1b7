#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QLabel;
class VUIUnitEdit;
class VUIUnitSpin;

// "Set Column Width(s)" / "Set Row Height(s)": one length in the
// document's display unit; -1 stands for mixed (the edit starts empty).
class CSpecDimension : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20449,
        IDC_LABEL = 24315,
        IDC_LENGTH = 24643,
        IDC_SPIN = 26794,
        IDS_COLUMNS_CAPTION = 1712,
        IDS_ROWS_CAPTION = 1713,
        IDS_COLUMNS_LABEL = 5432,
        IDS_ROWS_LABEL = 5434,
    };

    CSpecDimension(const CString& caption, const CString& label, DornelDoc* document, QWidget* parent = nullptr);

    // Before DoModal the starting length, after OK the one typed.
    int m_nLength = -1;

    VUIUnitEdit* GetEdit() const { return m_pEdit; }
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QLabel* m_pLabel;
    VUIUnitEdit* m_pEdit;
    VUIUnitSpin* m_pSpin;
};
