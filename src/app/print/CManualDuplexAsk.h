#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QRadioButton;

// Asked before a double-sided job goes to a printer that prints one side:
// one side only, or both sides by hand (with a guide sheet or not).
class CManualDuplexAsk : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20258,
        IDC_ONE_SIDE = 26245,
        IDC_MANUAL_DUPLEX = 26246,
        IDC_GUIDE_SHEET = 24373,
    };

    explicit CManualDuplexAsk(QWidget* parent = nullptr);

    // After OK: 0 one side, 1 manual duplex.
    int GetChoice() const { return m_nChoice; }
    bool GetGuideSheet() const { return m_bGuideSheet; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateGuideSheet();

    QRadioButton* m_pOneSide;
    QRadioButton* m_pManual;
    QCheckBox* m_pGuideSheet;
    int m_nChoice = 0;
    bool m_bGuideSheet = false;
};
