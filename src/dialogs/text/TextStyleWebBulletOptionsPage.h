#pragma once

#include <memory>

#include "dialogs/text/TextStylesOptionsManagerPage.h"

class CTintComboCtrl;
class QCheckBox;
class QFrame;
class QLabel;
class VUIBitmapRadioManager;
class VUIColourButton;
class VUIUnitEdit;
class VUIUnitSpin;

namespace VorelGDI {
class CColour;
}

// The "Bullets and Numbering" page of text marked for HTML: the list
// kinds a web page can show (none, three bullets, five numberings) as
// picture buttons, the text's indent, the marker's colour with its shade
// or tint, and "Restart numbering".
class TextStyleWebBulletOptionsPage : public TextStylesOptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20588,
        IDC_INDENT_TEXT = 25256,
        IDC_BY_LABEL = 25265,
        IDC_BY = 25266,
        IDC_BY_SPIN = 25267,
        IDC_COLOUR_LABEL = 24499,
        IDC_COLOUR = 25003,
        IDC_TINT_LABEL = 27072,
        IDC_TINT = 27068,
        IDC_PREVIEW = 24584,
        IDC_RESTART = 25842,
    };
    static constexpr int kTypes = 9;
    static constexpr int kDefaultIndent = 36000;
    static constexpr int kMinimumIndent = 11250;

    TextStyleWebBulletOptionsPage(DornelDoc* document, TextStyleOptionsManager* dialog);
    ~TextStyleWebBulletOptionsPage() override;

    void ReadParaAtts(const Story::CParaAttsFlat& atts) override;
    void WriteParaAtts(Story::CParaAttsFlat& atts) override;
    BOOL OnSetActive() override;

    int GetType() const { return m_nType; }
    int GetIndentBy() const { return m_nIndentBy; }
    int GetTint() const { return m_nTint; }
    const VorelGDI::CColour* GetColour() const { return m_pColour.get(); }
    VUIBitmapRadioManager* GetRadios() const { return m_pRadios.get(); }

protected:
    BOOL OnInitDialog() override;
    // A double-click on a picture chooses it and closes the dialog as OK.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Exchange(bool save);
    void RefreshColour();
    void UpdateEnabling();
    void PickColour();

    std::unique_ptr<VUIBitmapRadioManager> m_pRadios;
    int m_nType = 0;
    int m_nIndentBy = kDefaultIndent;
    std::unique_ptr<VorelGDI::CColour> m_pColour;
    int m_nTint = 0;
    bool m_bIndentText = true;
    bool m_bRestart = false;
    bool m_bHadList = false;

    QCheckBox* m_pIndentText = nullptr;
    QLabel* m_pByLabel = nullptr;
    VUIUnitEdit* m_pBy = nullptr;
    VUIUnitSpin* m_pBySpin = nullptr;
    QLabel* m_pColourLabel = nullptr;
    VUIColourButton* m_pColourButton = nullptr;
    QLabel* m_pTintLabel = nullptr;
    CTintComboCtrl* m_pTintCombo = nullptr;
    QFrame* m_pPreview = nullptr;
    QCheckBox* m_pRestart = nullptr;
};
