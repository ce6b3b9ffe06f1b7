#pragma once

#include "platform/ui/CPropertyPage.h"

class CPrintBasePropertySheet;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

// The print dialog's layout page: how pages go onto the paper (one to a
// sheet, tiled over several, several to a sheet as labels, a grid or as
// the override says) and the numbers of each.
class PrintLayoutPage : public CPropertyPage
{
    Q_OBJECT

public:
    explicit PrintLayoutPage(CPrintBasePropertySheet& sheet);
    ~PrintLayoutPage() override;

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ShowLayout();
    void TakeLayout();

    CPrintBasePropertySheet& m_rSheet;
    QComboBox* m_pMode = nullptr;
    QComboBox* m_pOverride = nullptr;
    QComboBox* m_pMulti = nullptr;
    QSpinBox* m_pAcross = nullptr;
    QSpinBox* m_pDown = nullptr;
    QSpinBox* m_pCopiesPerPage = nullptr;
    QSpinBox* m_pThumbnails = nullptr;
    QDoubleSpinBox* m_pScale = nullptr;
    QCheckBox* m_pFillPage = nullptr;
    QDoubleSpinBox* m_pOverlap = nullptr;
    QCheckBox* m_pPrintableOnly = nullptr;
    QCheckBox* m_pAutoMargins = nullptr;
    QDoubleSpinBox* m_pGapX = nullptr;
    QDoubleSpinBox* m_pGapY = nullptr;
    bool m_bShowing = false;
};
