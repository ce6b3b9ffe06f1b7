#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/VCResourceDialog.h"

class DornelDoc;
class QComboBox;
class QDoubleSpinBox;
class ScriptNavBarHR;
class VUIColourButton;

// "Separator": a horizontal rule's style, colour, height, width, alignment
// and margins. The opener takes a copy of GetRule after OK.
class ScriptNavBarHRCDialog : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20608,
        IDC_STYLE = 25706,
        IDC_COLOUR = 25700,
        IDC_HEIGHT = 25702,
        IDC_WIDTH = 25711,
        IDC_ALIGN = 25695,
        IDC_TOP_MARGIN = 25708,
        IDC_BOTTOM_MARGIN = 25697,
        IDS_LEFT = 3909,
        IDS_CENTRE = 3907,
        IDS_RIGHT = 3910,
    };

    ScriptNavBarHRCDialog(DornelDoc* document, const ScriptNavBarHR* rule, const CString* caption,
                          QWidget* parent = nullptr);
    ~ScriptNavBarHRCDialog() override;

    const ScriptNavBarHR* GetRule() const { return m_pRule.get(); }
    // The controls into the working copy; numbers are cut to whole ones.
    bool UpdateValue();
    void OnColour();

    QDoubleSpinBox* GetEdit(UINT id) const;
    QComboBox* GetStyleBox() const { return m_pStyle; }
    QComboBox* GetAlignBox() const { return m_pAlign; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    DornelDoc* m_pDocument;
    const CString* m_pCaption;
    std::unique_ptr<ScriptNavBarHR> m_pRule;
    QComboBox* m_pStyle = nullptr;
    QComboBox* m_pAlign = nullptr;
    VUIColourButton* m_pColour = nullptr;
};
