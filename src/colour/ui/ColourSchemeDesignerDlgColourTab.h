#pragma once

#include <array>

#include "model/ColourScheme.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class BaseColourTransferStore;
class ColourPanel;
class ColourSchemeStore;
class ColourSchemeTriangleCtrl;
class DornelDoc;
class QComboBox;
class QLineEdit;
class QSlider;
class SchemePanel;

namespace VorelGDI {
class CColour;
}

// The designer's "Color Spread" page: a base colour on the triangle, its
// hue, saturation, lightness and bytes, the spread type, angle and
// contrast, and Populate, which turns the spread into the scheme.
class ColourSchemeDesignerDlgColourTab : public CPropertyPage
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20756;
    enum : UINT
    {
        IDC_TRIANGLE = 1000,
        IDC_HUE_EDIT = 24799,
        IDC_SATURATION_EDIT = 24819,
        IDC_LIGHTNESS_EDIT = 24804,
        IDC_RED_EDIT = 24812,
        IDC_GREEN_EDIT = 24797,
        IDC_BLUE_EDIT = 24777,
        IDC_HUE = 26707,
        IDC_SATURATION = 26711,
        IDC_LIGHTNESS = 26709,
        IDC_RED = 26710,
        IDC_GREEN = 26705,
        IDC_BLUE = 26704,
        IDC_SPREAD = 24544,
        IDC_ANGLE = 26703,
        IDC_ANGLE_EDIT = 24775,
        IDC_CONTRAST = 26706,
        IDC_CONTRAST_EDIT = 24776,
        IDC_BASE_COLOUR = 24783,
        IDC_POPULATE = 24265,
        IDC_SPREAD_PANEL = 24497,
        IDC_SWATCH = 24136,
    };
    static constexpr const char16_t* kRegistrySection = u"TessaryColourSchemeDesigner";

    ColourSchemeDesignerDlgColourTab(DornelDoc* document, ColourSchemeStore* store, BaseColourTransferStore* transfer);
    ~ColourSchemeDesignerDlgColourTab() override;

    // A colour dropped on the page: the swatch, the triangle, or the spread
    // panel when it did not come from there, take it as the base colour.
    void DropColour(DWORD rgb, int kind, const QPoint& screen);
    void SetBaseColour(DWORD rgb);
    void OnPopulate();

    ColourSchemeTriangleCtrl* GetTriangle() const { return m_pTriangle; }
    SchemePanel* GetSpreadPanel() const { return m_pSpreadPanel; }
    ColourPanel* GetSwatch() const { return m_pSwatch; }
    int GetContrast() const { return m_nContrast; }
    int GetSpreadAngle() const { return m_nSpreadAngle; }

    // The base colour kept from the last time the designer closed; pure red
    // the first time (or when all three values are 0).
    static VorelGDI::CColour* LoadLastColour();
    void SaveLastColour();

protected:
    BOOL OnInitDialog() override;

private:
    enum Component
    {
        Hue,
        Saturation,
        Lightness,
        Red,
        Green,
        Blue,
        ComponentCount
    };

    void InitControls();
    void RefreshHSL();
    void RefreshRGB();
    void RefreshSwatch();
    void RefreshHexCode();
    void RefreshSpread();
    void RefreshAll();
    void RefreshComponent(Component component, int value);
    void OnComponentEdit(Component component);
    void OnComponentSlider(Component component);
    void OnAngleEdit();
    void OnAngleSlider();
    void OnContrastEdit();
    void OnContrastSlider();
    void OnSpreadChanged(int index);
    void OnBaseColourEdit();
    void SetEditText(QLineEdit* edit, const QString& text);

    DornelDoc* m_pDocument;
    ColourSchemeStore* m_pStore;
    BaseColourTransferStore* m_pTransfer;
    ColourSchemeTriangleCtrl* m_pTriangle = nullptr;
    ColourPanel* m_pSwatch = nullptr;
    SchemePanel* m_pSpreadPanel = nullptr;
    std::array<QSlider*, ComponentCount> m_sliders{};
    std::array<QLineEdit*, ComponentCount> m_edits{};
    std::array<int, ComponentCount> m_cached = {-1, -1, -1, -1, -1, -1};
    QComboBox* m_pSpread = nullptr;
    QSlider* m_pAngle = nullptr;
    QLineEdit* m_pAngleEdit = nullptr;
    QSlider* m_pContrast = nullptr;
    QLineEdit* m_pContrastEdit = nullptr;
    QLineEdit* m_pBaseColour = nullptr;
    int m_nSpreadType = 0;
    int m_nSpreadAngle = 20;
    int m_nContrast = 50;
    CString m_strCachedCode = CString(u"000000");
    Kernel::CPtr<ColourScheme> m_pOwnScheme;
    bool m_bUpdating = false;
};
