#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class ProofReader;
class QCheckBox;
class QPushButton;
class QRadioButton;

// Whether the Proof Reader dialog checks spelling with grammar, and the
// level of formality; "Customize..." opens the rule switches of the level.
// Both write through the proof reader, which saves at once.
class ProofReaderOptionsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20478,
        IDC_CHECK_SPELLING = 24395,
        IDC_FORMAL = 25022,
        IDC_STANDARD = 26804,
        IDC_INFORMAL = 25270,
        IDC_CUSTOMIZE = 24594,
        IDC_HINT = 25132,
    };

    explicit ProofReaderOptionsDlg(ProofReader* reader, QWidget* parent = nullptr);

    QCheckBox* GetCheckSpelling() const { return m_pCheckSpelling; }
    QRadioButton* GetLevel(int level) const { return m_levels[level]; }
    QPushButton* GetCustomize() const { return m_pCustomize; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The rule dialog, modal; made by the Customize button.
    virtual void RunRuleDialog();

private:
    // The controls' values through the proof reader, saved.
    void Apply();

    ProofReader* m_pReader;
    bool m_bCheckSpelling = true;
    int m_nFormality = 0;
    QCheckBox* m_pCheckSpelling;
    QRadioButton* m_levels[3];
    QPushButton* m_pCustomize;
};
