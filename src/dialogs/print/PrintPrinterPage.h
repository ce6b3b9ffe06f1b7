#pragma once

#include "platform/ui/CPropertyPage.h"

class CPrintBasePropertySheet;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The print dialog's printer page: the printer, its paper and orientation,
// two-sided printing on the printer, and whether the output goes to the
// printer, one file, a file per sheet or a file per sheet and plate.
class PrintPrinterPage : public CPropertyPage
{
    Q_OBJECT

public:
    explicit PrintPrinterPage(CPrintBasePropertySheet& sheet);
    ~PrintPrinterPage() override;

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ShowPrinter();

    CPrintBasePropertySheet& m_rSheet;
    QComboBox* m_pPrinter = nullptr;
    QComboBox* m_pPaper = nullptr;
    QCheckBox* m_pLandscape = nullptr;
    QComboBox* m_pDuplex = nullptr;
    QComboBox* m_pPrintTo = nullptr;
    QLineEdit* m_pFile = nullptr;
    bool m_bShowing = false;
};
