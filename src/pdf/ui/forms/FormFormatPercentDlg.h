/*
 * Declares the percentage category, whose two lists are the only state between reading the scripts
 * and writing them.
 */
#pragma once

#include "pdf/ui/forms/FormFormatDlg.h"

class QComboBox;

// A percentage with its decimals and separators.
class FormFormatPercentDlg : public FormFormatDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20121,
        // The same ids as the base class gives the two lists it creates.
        IDC_DECIMALS = 24614,
        IDC_SEPARATOR = 26631,
    };

    FormFormatPercentDlg();

    BOOL CreateChild(QWidget* page, IFormFormatHost* host) override;
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    QComboBox* m_pDecimals = nullptr;
    QComboBox* m_pSeparator = nullptr;
};
