#pragma once

#include "web/navbars/ui/optionlists/ScriptNavBarOptionImageDlg.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

class QLineEdit;
class ScriptNavBarOptionImage;

// "Image Option": the image option's definition: its default picture and
// size, the CSS property it sets, additional CSS for the shorthands, and
// whether the bar's user may change the size. A linked picture is
// confirmed.
class ScriptNavBarOptionWizardImageDlg : public ScriptNavBarOptionImageDlg<ScriptNavBarOptionWizardBaseDlg>
{
public:
    enum : UINT
    {
        IDD = 20626,
        IDC_EXPORT_PROPERTY = 24906,
        IDC_ADDITIONAL_CSS = 24038,
        IDC_SIZE_EDITABLE = 26699,
    };

    ScriptNavBarOptionWizardImageDlg(ScriptNavBarOptionImage& option, DornelDoc* document, QWidget* parent = nullptr);

    int GetExportMethodMask() const override { return 15; }
    QComboBox* GetExportPropertyBox() const { return m_pProperty; }
    QLineEdit* GetAdditionalCssEdit() const { return m_pCss; }

protected:
    void AddOwnControls(QFormLayout& form) override;
    void UpdateEnabling() override;
    void OnOK() override;

private:
    int m_nProperty;
    CString m_strCss;
    QComboBox* m_pProperty = nullptr;
    QLineEdit* m_pCss = nullptr;
    QCheckBox* m_pSizeEditable = nullptr;
};
