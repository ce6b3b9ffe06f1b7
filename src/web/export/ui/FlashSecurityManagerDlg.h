#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QRadioButton;

// Asked after a Flash bar was published to a local drive: keep warning,
// trust the local drives, or neither and never ask again.
class FlashSecurityManagerDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20776,
        IDC_WARN = 27874,
        IDC_TRUST = 27875,
        IDC_NEVER = 27876,
        IDC_LEARN_MORE = 27877,
    };

    // The choice shown first (0 to 2).
    explicit FlashSecurityManagerDlg(int choice, QWidget* parent = nullptr);

    // 0 warn, 1 trust the drives, 2 do neither.
    int GetChoice() const { return m_nChoice; }
    QRadioButton* GetRadio(int choice) const;
    // The address "Learn more..." opens: the "Flash Player Security Page"
    // setting.
    static QString GetLearnMoreAddress();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nChoice;
    QRadioButton* m_pRadios[3] = {};
};
