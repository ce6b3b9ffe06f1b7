#pragma once

#include <array>
#include <memory>

#include "colour/ui/ColourComponentSet.h"
#include "platform/ui/CPropertyPage.h"

class ColourBox;
class ColourManager;
class DNColourCtrl;
class DornelDoc;
class QComboBox;
class QLabel;
class QLineEdit;

// The colour selector's "Models" page: the picking control, the old and new
// colours, and the components of the new colour in the RGB (with its
// hexadecimal form), HSL or CMYK model.
class ColourPickerDlg : public CPropertyPage
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20049;
    enum : UINT
    {
        IDC_PICKER = 24501,
        IDC_OLD_NEW = 26303,
        IDC_MODEL = 25630,
        IDC_NAME = 25648,
        IDC_CODE = 25649,
        IDC_RED_HEX_TEXT = 24599,
        IDC_GREEN_HEX_TEXT = 25469,
        IDC_BLUE_HEX_TEXT = 27644,
        IDC_CODE_TEXT = 24151,
        IDC_DECIMAL_CAPTION = 26856,
        IDC_HEX_CAPTION = 26857,
    };
    // The component rows' controls, row by row.
    static constexpr std::array<UINT, 4> kRowLabels = {25335, 25336, 25337, 25338};
    static constexpr std::array<UINT, 4> kValueEdits = {24767, 24768, 24769, 24770};
    static constexpr std::array<UINT, 4> kSpins = {26782, 26783, 26784, 26785};
    static constexpr std::array<UINT, 4> kRightLabels = {26854, 26876, 26904, 26872};
    static constexpr std::array<UINT, 3> kHexPairs = {24771, 24772, 24773};
    static constexpr std::array<UINT, 3> kHexSpins = {26786, 26787, 26788};

    enum class Model
    {
        RGB,
        HSL,
        CMYK
    };

    ColourPickerDlg(ColourManager* sheet, DornelDoc* document);
    ~ColourPickerDlg() override;

    BOOL OnSetActive() override;

    Model GetModel() const { return m_model; }
    // The model a colour opens in.
    static Model ModelOf(const VorelGDI::CColour& colour);
    void SelectModel(int listIndex);
    void SetModel(Model model);
    // The new colour becomes the colour, or the palette's colour of equal
    // value with its name.
    void TakeColour(const VorelGDI::CColour& colour);
    // The code edit from the pairs; with rename, the name is "#" and it.
    void UpdateHexCode(bool rename);
    void OnAddToPalette();
    void OnNameKillFocus();
    // The picking control reported a colour.
    void OnPicked(DWORD rgb);

    DNColourCtrl* GetPicker() const { return m_pPicker; }
    ColourBox* GetOldNewBox() const { return m_pOldNew; }
    QComboBox* GetModelList() const { return m_pModels; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetCodeEdit() const { return m_pCode; }
    const ColourComponentControls& GetControls() const { return m_controls; }

protected:
    BOOL OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildModelList();
    ColourComponentSet& CurrentSet() const;
    void ShowHexText();
    void RedrawOldNew();
    void OnValueChanged();
    void OnHexPairChanged();
    void OnCodeChanged();
    void SetCodeAndCaptionsVisible();
    void SetRowLabelsAccelerated();
    void SetNameText(const QString& name);

    ColourManager* m_pSheet;
    DornelDoc* m_pDocument;
    DNColourCtrl* m_pPicker = nullptr;
    ColourBox* m_pOldNew = nullptr;
    QComboBox* m_pModels = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pCode = nullptr;
    QLabel* m_pDecimalCaption = nullptr;
    QLabel* m_pHexCaption = nullptr;
    ColourComponentControls m_controls;
    // In list order: RGB, HSL, CMYK.
    std::array<std::unique_ptr<ColourComponentSet>, 3> m_models;
    Model m_model = Model::RGB;
    bool m_bInitialised = false;
    bool m_bUpdating = false;
    bool m_bHexTextVisible = false;
};
