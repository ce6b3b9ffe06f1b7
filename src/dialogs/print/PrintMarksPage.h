#pragma once

#include "platform/ui/CPropertyPage.h"

class CPrintBasePropertySheet;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

// The print dialog's marks page: crop marks, registration marks, colour
// and shade bars, the job information, and the bleed.
class PrintMarksPage : public CPropertyPage
{
    Q_OBJECT

public:
    explicit PrintMarksPage(CPrintBasePropertySheet& sheet);
    ~PrintMarksPage() override;

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ShowMarks();
    void TakeMarks();

    CPrintBasePropertySheet& m_rSheet;
    QComboBox* m_pCrop = nullptr;
    QDoubleSpinBox* m_pCropSize = nullptr;
    QDoubleSpinBox* m_pCropGap = nullptr;
    QCheckBox* m_pRegMarks = nullptr;
    QCheckBox* m_pRegMarksNeg = nullptr;
    QCheckBox* m_pColourBar = nullptr;
    QCheckBox* m_pShadeBar = nullptr;
    QCheckBox* m_pJobInformation = nullptr;
    QCheckBox* m_pBleedOn = nullptr;
    QDoubleSpinBox* m_pBleed = nullptr;
    bool m_bShowing = false;
};
