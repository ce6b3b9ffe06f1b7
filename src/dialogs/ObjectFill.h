#pragma once

#include <functional>
#include <memory>

#include "platform/mfc/CRect.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class FillPreview;
class FillSwatch;
class QComboBox;
class QLabel;
class QPushButton;
class TransSwatch;
class VUISwatchWnd;
class VUIUnitSpinningEdit;

namespace VorelGDI {
class CColour;
class CFill;
class CFillGradient;
class CFillLinear;
} // namespace VorelGDI

namespace VorelUiGdi {
class GradientBar;
}

// The gradient editor of a fill or a transparency: the key colours of a
// linear, elliptical or conical gradient, their positions, colours and
// tints, and the gradient's kind. The keys are shown, picked and dragged
// on a gradient bar; on OK the caller reads the gradient and its box.
class ObjectFill : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20292,
        IDC_LOCATION = 25550,
        IDC_TRANSPARENCY = 25551,
        IDC_CURRENT_COLOUR = 25552,
        IDC_TYPE = 25553,
        IDC_BAR = 25554,
        IDC_SHADE = 25555,
        IDC_MORE_COLOURS = 25556,
        IDC_PALETTE = 24962,
        IDC_PREVIEW = 24964,
    };
    enum Kind
    {
        Linear = 0,
        Ellipse = 1,
        Conical = 2,
    };
    static constexpr int kShadeRows = 21;

    // Told the gradient after every change.
    using Listener = std::function<void(const VorelGDI::CFillGradient& gradient)>;

    ObjectFill(DornelDoc* document, QWidget* parent);
    ~ObjectFill() override;

    // The gradient to edit (a copy is kept; the kind follows its class; null,
    // not a gradient or one of the other mode starts from the default linear
    // one), its box, the mode (transparency non-zero edits a transparency),
    // and two flags either of which locks the kind.
    void SetFill(const VorelGDI::CFill* fill, const CRect& box, int transparency, int lockKind,
                 int lockKindToo);
    // Only "Linear" is offered.
    void SetLinearOnly(bool linearOnly) { m_bLinearOnly = linearOnly; }
    void SetListener(Listener listener) { m_listener = std::move(listener); }

    // The edited gradient, kept by the dialog, and its box.
    const VorelGDI::CFillGradient* GetFill() const { return m_pFill.get(); }
    const CRect& GetPreviewRect() const { return m_box; }
    bool IsTransparency() const { return m_bTransparency; }
    bool IsKindLocked() const { return m_bKindLocked; }
    int GetKind() const { return m_nKind; }

    // The keys, in position order (forwarded to the bar).
    int GetStopCount() const;
    int GetStopPosition(int index) const;
    const VorelGDI::CColour& GetStopColour(int index) const;
    int GetSelectedStop() const;
    void SelectStop(int index);
    int AddStop();
    bool RemoveStop();
    void SetStopPosition(int position);
    void SetStopColour(const VorelGDI::CColour& colour);

    // The controls' actions.
    void OnLocationEdited();
    void OnTransparencyEdited();
    void OnShadeChanged(int row);
    void OnPalettePicked(int index);
    void OnMoreColours();
    void OnKindChanged(int kind);

    // A shade row's text and tint: "-0%" .. "-90%", "original", "+90%" ..
    // "+0%", tints -100 .. +100.
    static QString ShadeRowText(int row);
    static int ShadeRowTint(int row) { return row * 10 - 100; }
    // t percent is grey 255 - round(t * 255 / 100); a grey shows as the
    // percent truncated.
    static BYTE PercentToGrey(int percent);
    static int GreyToPercent(int grey);

    // A new gradient of the kind for the mode, laid out over the box, with
    // the key colours of the given fill when that is a gradient (the caller
    // owns it).
    static VorelGDI::CFillGradient* NewGradient(int kind, bool transparency, const CRect& box,
                                                const VorelGDI::CFill* keysFrom);
    // 0 linear, 1 elliptical, 2 conical, -1 not a gradient.
    static int KindOf(const VorelGDI::CFill& fill);

    VorelUiGdi::GradientBar* GetBar() const { return m_pBar; }
    VUIUnitSpinningEdit* GetLocationEdit() const { return m_pLocation; }
    VUIUnitSpinningEdit* GetTransparencyEdit() const { return m_pTransparency; }
    QComboBox* GetTypeBox() const { return m_pType; }
    QComboBox* GetShadeBox() const { return m_pShade; }
    QPushButton* GetMoreButton() const { return m_pMore; }
    QLabel* GetCurrentColourBox() const { return m_pCurrentColour; }
    VUISwatchWnd* GetPalette() const;
    FillPreview* GetPreview() const { return m_pPreview; }

    // The editor for the swatch flyouts' "more" action: linear only.
    static VorelGDI::CFillLinear* EditLinearFill(DornelDoc* document, QWidget* parent,
                                                 const VorelGDI::CFillLinear* fill, bool transparency);

protected:
    BOOL OnInitDialog() override;

private:
    void BuildPalette();
    void FillTypeBox();
    void ShowMode();
    void LoadBar(int select);
    // Copies the bar's keys into the gradient, shows it and tells the
    // listener.
    void Update();
    void OnBarChanged(int position, const VorelGDI::CColour& colour);
    // The selected key's place, transparency or tint and palette cell.
    void ShowKey(int position, const VorelGDI::CColour& colour);
    void ShowCurrentColour();
    int SelectedTint() const;

    DornelDoc* m_pDocument;
    std::unique_ptr<VorelGDI::CFillGradient> m_pFill;
    CRect m_box{0, 0, 1000, 1000};
    int m_nKind = Linear;
    bool m_bTransparency = false;
    bool m_bKindLocked = false;
    bool m_bLinearOnly = false;
    bool m_bShowing = false;
    Listener m_listener;

    VorelUiGdi::GradientBar* m_pBar = nullptr;
    VUIUnitSpinningEdit* m_pLocation = nullptr;
    VUIUnitSpinningEdit* m_pTransparency = nullptr;
    QLabel* m_pTransparencyLabel = nullptr;
    QLabel* m_pCurrentColourLabel = nullptr;
    QLabel* m_pCurrentColour = nullptr;
    QComboBox* m_pType = nullptr;
    QComboBox* m_pShade = nullptr;
    QLabel* m_pShadeLabel = nullptr;
    QPushButton* m_pMore = nullptr;
    FillSwatch* m_pFillPalette = nullptr;
    TransSwatch* m_pGreyPalette = nullptr;
    FillPreview* m_pPreview = nullptr;
};
