#pragma once

#include <array>
#include <memory>

#include "commands/ISelectionAttributesPanel.h"
#include "ui/panels/DNDockDialogBase.h"

class CColourSwatchWndEx;
class CCmdUI;
class ColourPickerButton;
class IDornelView;
class QComboBox;
class QLabel;
class SwatchesPanelLink;
class VUIUnitSpinningEdit;

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

namespace VorelUiGdi {
class ColourHueSliderCtrl;
class ColourSliderCtrl;
class FlexiDlgButton;
} // namespace VorelUiGdi

// The Colour tab: edits the solid colour of the selection's fill, line or
// text in one of the RGB, CMYK, HSL and grey models, or its tint, with a
// spectrum swatch and a colour picker; with nothing selected it edits the
// document's default fill and line. Bursts of slider and edit changes are
// applied once, 300 ms after the last.
class CColourPropertiesDlg : public DNDockDialogBase, public ISelectionAttributesPanel
{
    Q_OBJECT
    DECLARE_DYNCREATE(CColourPropertiesDlg)

public:
    static constexpr UINT IDD = 20050;
    static constexpr UINT kCommandId = 38003;
    static constexpr UINT kSwatchesCommand = 38020;
    static constexpr int kPaneValue = 167;
    static constexpr UINT kApplyDelay = 300;
    enum : UINT
    {
        IDC_LABEL_FIRST = 26835,
        IDC_FILL = 31333,
        IDC_LINE = 31334,
        IDC_TEXT = 31335,
        IDC_PICKER = 31336,
        IDC_SWATCH = 31337,
        IDC_SEPARATOR = 31339,
        IDC_EDIT = 24767,
        IDC_SLIDER = 31058,
        IDC_MODEL = 24518,
        IDC_BASE_LABEL = 24964,
    };
    enum : UINT
    {
        ID_ADD_TO_PALETTE = 34155,
        ID_AUTO_ADD = 34156,
        ID_HEXADECIMAL = 34157,
    };
    // The codes of the panel's notifications.
    enum : UINT
    {
        kAskAttributes = 256,
        kApplyObjectFill = 261,
        kApplyLineColour = 262,
        kApplyTextFill = 263,
    };
    enum Model : int
    {
        ModelRGB = 0,
        ModelCMYK = 1,
        ModelHSL = 2,
        ModelGrey = 3,
        ModelTint = 4,
    };
    enum Target : int
    {
        TargetNone = -1,
        TargetFill = 0,
        TargetLine = 1,
        TargetText = 2,
    };

    CColourPropertiesDlg();
    ~CColourPropertiesDlg() override;

    // DNDockDialogBase.
    void RepositionControls() override;
    void OnPaneShown() override;
    UINT GetCommandId() const override { return kCommandId; }
    int GetPaneValue() const { return kPaneValue; }
    QMenu* GetTabMenu() override;
    void OnViewActivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The picker button shows pressed while the picker is the view's tool.
    void DoUpdateCmdUI(bool disableIfNoHandler) override;

    void OnSelectionAttributes(const VorelGDI::CFill* brush, const VorelGDI::CFill* line, const VorelGDI::CFill* text,
                               bool singleArtText, int colourTarget, bool nothingColourable) override;

    bool IsFillTarget() const { return m_nTarget == TargetFill; }
    bool IsLineTarget() const { return m_nTarget == TargetLine; }
    bool IsTextTarget() const { return m_nTarget == TargetText; }
    int GetTarget() const { return m_nTarget; }
    // Makes the target button current (as a click on it does).
    void SelectTarget(int target);

    // Shows the colour (taken over) in the panel and on the target.
    void SetColour(VorelGDI::CColour* colour);
    // The spectrum swatch's reports: a colour chosen, no colour, a colour
    // shown while the choice is pending.
    void OnSpectrumChosen(COLORREF rgb);
    void OnSpectrumNone();
    void OnSpectrumShown(COLORREF rgb);
    // The coalescing timer's end: applies the target's colour.
    void ApplyCurrentColour();

    // The tab's commands and their states.
    bool OnPanelCommand(UINT id);
    bool OnUpdatePanelCommand(UINT id, CCmdUI* ui);

    int GetModel() const { return m_nModel; }
    bool IsTintMode() const { return m_bTintMode; }
    bool IsDefaultsMode() const { return m_bDefaultsMode; }
    bool IsHexadecimal() const { return m_bHexadecimal; }
    bool IsAutoPush() const { return m_bAutoPush; }
    bool IsApplyPending() const { return m_nTimer != 0; }
    // The model's component values as the panel holds them (CMYK as ink
    // bytes, the others in their shown units).
    int GetValue(int row) const { return m_values[size_t(row)]; }
    // The fill the target button's bar shows; null without one.
    const VorelGDI::CFill* GetTargetFill(int target) const;

    VUIUnitSpinningEdit* GetEdit(int row) const { return m_edits[size_t(row)]; }
    VorelUiGdi::ColourSliderCtrl* GetSlider(int row) const { return m_sliders[size_t(row)]; }
    VorelUiGdi::ColourHueSliderCtrl* GetHueSlider() const { return m_pHueSlider; }
    QComboBox* GetModelList() const { return m_pModelList; }
    QLabel* GetRowLabel(int row) const { return m_labels[size_t(row)]; }
    QLabel* GetBaseLabel() const { return m_pBaseLabel; }
    VorelUiGdi::FlexiDlgButton* GetTargetButton(int target) const { return m_targets[size_t(target)]; }
    ColourPickerButton* GetPickerButton() const { return m_pPicker; }
    CColourSwatchWndEx* GetSpectrum() const { return m_pSpectrum; }

protected:
    BOOL OnInitDialog() override;

private:
    void OnModelChanged(int index);
    void OnEditChanged();
    void OnSliderChanged();
    void OnPickerClicked();
    void StartApplyTimer();
    void KillApplyTimer();

    // Rows.
    void ShowModel(int model);
    void ShowTintRow();
    void LeaveTintMode();
    int RowCount() const;
    void LoadValues(const VorelGDI::CColour& colour, int model);
    // A new colour of the model from the values; the caller owns it.
    VorelGDI::CColour* BuildColour(int model) const;
    // The colour of the model nearest to the word; the caller owns it.
    static VorelGDI::CColour* ColourOfModel(int model, DWORD rgb);
    void RefreshSliders();
    void UpdateColourNameLabel();
    void SetValueControlsEnabled(bool enable);
    void RenameTintEntry(const QString& text);
    void RestoreModelEntries();

    // Targets.
    void SyncTintFromTarget();
    void ShowOnTarget(const VorelGDI::CColour& colour);
    void SetTargetShade(int shade);
    void UpdateTargets(int viewTarget);
    const VorelGDI::CColour* GetTargetColour() const;
    void SetTargetFill(int target, const VorelGDI::CFill* fill);
    void SendToFrame(UINT code, void* object);
    void AskForAttributes();
    bool IsPickerActive() const;
    SwatchesPanelLink* FindSwatches();
    IDornelView* GetPageView();

    // Flags.
    bool m_bInitialised = false;
    bool m_bDefaultsMode = false;
    bool m_bHasTextFill = false;
    bool m_bArtTextWithLine = false;
    bool m_bSingleArtText = false;
    bool m_bAutoPush = true;
    bool m_bTintMode = false;
    bool m_bApplying = false;
    bool m_bUpdating = false;
    bool m_bHexadecimal = false;
    bool m_bFocusToView = true;

    std::array<int, 4> m_values{};
    int m_nLastListModel = ModelRGB;
    int m_nModel = ModelRGB;
    int m_nTarget = TargetFill;
    int m_nTimer = 0;
    // The fills the target buttons show: fill, line, text.
    std::array<std::unique_ptr<VorelGDI::CFill>, 3> m_fills;

    std::array<QLabel*, 4> m_labels{};
    std::array<VorelUiGdi::FlexiDlgButton*, 3> m_targets{};
    ColourPickerButton* m_pPicker = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pSeparator = nullptr;
    std::array<VUIUnitSpinningEdit*, 4> m_edits{};
    VorelUiGdi::ColourHueSliderCtrl* m_pHueSlider = nullptr;
    std::array<VorelUiGdi::ColourSliderCtrl*, 4> m_sliders{};
    CColourSwatchWndEx* m_pSpectrum = nullptr;
    QComboBox* m_pModelList = nullptr;
    QLabel* m_pBaseLabel = nullptr;
};
