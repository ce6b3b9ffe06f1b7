#pragma once

#include "platform/ui/CPropertyPage.h"

class CPrintBasePropertySheet;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The print dialog's range page: which pages (all, a list, the current
// page, the selection or a book's chosen chapters), how many copies and in
// which order, the odd or even sheets, and one pass per merge record.
class PrintRangePage : public CPropertyPage
{
    Q_OBJECT

public:
    explicit PrintRangePage(CPrintBasePropertySheet& sheet);
    ~PrintRangePage() override;

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ShowRange();

    CPrintBasePropertySheet& m_rSheet;
    QButtonGroup* m_pRange = nullptr;
    QLineEdit* m_pPages = nullptr;
    QSpinBox* m_pCopies = nullptr;
    QCheckBox* m_pCollate = nullptr;
    QCheckBox* m_pReverse = nullptr;
    QComboBox* m_pParity = nullptr;
    QCheckBox* m_pRecords = nullptr;
    bool m_bShowing = false;
};
