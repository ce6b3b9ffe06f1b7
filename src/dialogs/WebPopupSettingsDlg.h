#pragma once

#include <QString>

#include "model/webinfo/WebPopupInfo.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The size, position and window features of the popup window a link opens.
// Empty boxes leave their value unset; a popup may instead be sized to fit
// its picture where the caller allows that.
class WebPopupSettingsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20674,
        IDC_FIT_TO_IMAGE = 25186,
        IDC_WIDTH = 27592,
        IDC_HEIGHT = 25113,
        IDC_LEFT = 25377,
        IDC_TOP = 27100,
        FeatureCount = 7,
    };

    explicit WebPopupSettingsDlg(bool fitToImageAllowed, QWidget* parent = nullptr);

    void SetSettings(const WebPopupInfo& settings);
    WebPopupInfo GetSettings() const;

    // The window features in their order: the bit and the check box text.
    static int FeatureBit(int index) { return 1 << index; }
    static QString FeatureText(int index);
    static UINT FeatureControl(int index);

    QCheckBox* GetFitBox() const { return m_pFit; }
    QLineEdit* GetValueEdit(int index) const { return m_pValues[index]; }
    QCheckBox* GetFeatureBox(int index) const { return m_pFeatures[index]; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ApplyFitRule();

    bool m_bFitAllowed;
    bool m_bFit = false;
    WebPopupInfo m_Settings;
    QCheckBox* m_pFit = nullptr;
    QLabel* m_pLabels[4] = {};
    QLineEdit* m_pValues[4] = {};
    QCheckBox* m_pFeatures[FeatureCount] = {};
};
