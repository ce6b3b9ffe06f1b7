#pragma once

#include "platform/ui/CPropertyPage.h"

class CPrintBasePropertySheet;
class QCheckBox;
class QComboBox;
class QSpinBox;

// The print dialog's output page: how pictures and transparency reach the
// printer, and the resolution what cannot stay vectors is flattened at.
class PrintOutputPage : public CPropertyPage
{
    Q_OBJECT

public:
    explicit PrintOutputPage(CPrintBasePropertySheet& sheet);
    ~PrintOutputPage() override;

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ShowOutput();
    void TakeOutput();

    CPrintBasePropertySheet& m_rSheet;
    QCheckBox* m_pAllAsBitmap = nullptr;
    QCheckBox* m_pSuppressImages = nullptr;
    QCheckBox* m_pPolyClip = nullptr;
    QCheckBox* m_pAutoRasterise = nullptr;
    QComboBox* m_pImages = nullptr;
    QSpinBox* m_pResolution = nullptr;
    bool m_bShowing = false;
};
