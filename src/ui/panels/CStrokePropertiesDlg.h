#pragma once

#include <QPixmap>

#include <array>
#include <memory>

#include "ui/panels/DNDockDialogBase.h"

class QCheckBox;
class QLabel;
class QSlider;
class VCUnit;
class VUIUnitCombo;
class VUIUnitSpinningEdit;
namespace VorelGDI {
class CLineStyle;
}
namespace VorelUiGdi {
class CDashEdit;
class CLineStylesCombo;
class FlexiDlgButton;
} // namespace VorelUiGdi

// The Line tab: the line style of the selection (width, kind, dash pattern
// or nib angle, line ends, cap, join, mitre limit, alignment, behind the
// fill, scaling with the object). With objects selected each change is one
// "Set Line Style" step on them; with nothing selected the panel edits the
// document's default line style, which new objects take.
class CStrokePropertiesDlg : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(CStrokePropertiesDlg)

public:
    static constexpr UINT IDD = 20458;
    static constexpr UINT kCommandId = 38004;
    static constexpr UINT kHelpId = 144;
    enum : UINT
    {
        IDC_WIDTH = 24550,
        IDC_SLIDER = 31182,
        IDC_STYLE = 31146,
        IDC_START = 31145,
        IDC_END = 31144,
        IDC_CAP_ROUND = 31333,
        IDC_CAP_EXTENDED = 31334,
        IDC_CAP_FLAT = 31335,
        IDC_JOIN_BEVELLED = 31336,
        IDC_JOIN_DIRECT = 31337,
        IDC_JOIN_ROUNDED = 31338,
        IDC_SEPARATOR = 31339,
        IDC_MITRE_LIMIT = 24767,
        IDC_LIMIT_LABEL = 25341,
        IDC_ALIGN_CENTER = 26916,
        IDC_ALIGN_INNER = 26917,
        IDC_ALIGN_OUTER = 26918,
        IDC_BEHIND = 24373,
        IDC_SCALE = 24374,
        IDC_DASH = 25397,
        IDC_DASH_LABEL = 24600,
        IDC_ANGLE = 24768,
        IDC_ANGLE_LABEL = 24095,
        IDC_CAP_LABEL = 24313,
        IDC_JOIN_LABEL = 25324,
        IDC_ALIGNMENT_LABEL = 26915,
    };
    // The notifications that carry a line style to the selection.
    enum : UINT
    {
        kNotifyWidth = 31029,
        kNotifyBehind = 15092,
        kNotifyStart = 31027,
        kNotifyEnd = 31026,
        kNotifyJoin = 15094,
        kNotifyStyle = 31028,
        kNotifyScale = 15095,
        kNotifyCap = 15093,
        kNotifyAlignment = 15096,
        kLineStyleCode = 1,
        kRefreshCode = 256,
    };
    // The slider: 0.75 pt at its first position, 45 pt at its last.
    static constexpr int kSliderStep = 750;
    static constexpr int kSliderPositions = 59;

    CStrokePropertiesDlg();
    ~CStrokePropertiesDlg() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kHelpId; }
    void UpdateFromSelection(Selection* selection) override;
    // Writes the style into the controls; none: the selection has no common
    // line style.
    void UpdateLineState(const VorelGDI::CLineStyle* style);
    void OnHint(int hint, CObject* object) override;
    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    // What timer 1 does when it fires.
    void OnLineTimer();

    bool IsEditingDefaults() const { return m_bEditingDefaults; }
    VUIUnitCombo* GetWidthBox() const { return m_pWidth; }
    QSlider* GetSlider() const { return m_pSlider; }
    VorelUiGdi::CLineStylesCombo* GetStyleList() const { return m_pStyles; }
    VorelUiGdi::CLineStylesCombo* GetStartList() const { return m_pStart; }
    VorelUiGdi::CLineStylesCombo* GetEndList() const { return m_pEnd; }
    VorelUiGdi::FlexiDlgButton* GetButton(UINT id) const;
    VUIUnitSpinningEdit* GetMitreLimit() const { return m_pMitreLimit; }
    VUIUnitSpinningEdit* GetAngleEdit() const { return m_pAngle; }
    VorelUiGdi::CDashEdit* GetDashEdit() const { return m_pDash; }
    QCheckBox* GetBehind() const { return m_pBehind; }
    QCheckBox* GetScale() const { return m_pScale; }

    // The slider position that shows a width, and the width at a position.
    static int SliderPosition(int width);
    static int SliderWidth(int position);
    // The unit line widths are shown in for the document.
    static VCUnit GetLineUnits(DornelDoc* document);

protected:
    BOOL OnInitDialog() override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Field
    {
        Width,
        Behind,
        Start,
        End,
        Join,
        MitreLimit,
        Style,
        Dash,
        Angle,
        Scale,
        Cap,
        Alignment,
    };

    VorelUiGdi::FlexiDlgButton* MakeButton(UINT id, int image, UINT tooltip);
    void FillWidthBox();
    void SetControlsEnabled(bool enable);
    void ShowSpecialEdit(bool calligraphic);
    void PressCap(int cap);
    void PressJoin(int join);
    void PressAlignment(UINT id);
    int GetPressedCap() const;
    int GetPressedJoin() const;
    UINT GetPressedAlignment() const;
    int GetSliderWidth() const;

    // A control's change: to the selection, or to the document's default.
    void Changed(Field field, int value = 0);
    void SendToSelection(Field field, int value);
    void StoreDefault(Field field, int value);
    void Send(UINT id, const VorelGDI::CLineStyle& style);
    void OnSlider();
    void OnWidthBox(bool killFocus);

    bool m_bEditingDefaults = true;
    bool m_bUpdating = false;
    bool m_bSuppressRefresh = false;
    bool m_bSkipNextWidth = false;
    bool m_bRestrictedList = false;
    bool m_bViewActive = false;
    int m_nTimer = 0;
    // The width shown, exactly: the box rounds it to its display unit.
    int m_nWidth = 0;

    QPixmap m_strip;
    VUIUnitCombo* m_pWidth = nullptr;
    QSlider* m_pSlider = nullptr;
    VorelUiGdi::CLineStylesCombo* m_pStyles = nullptr;
    VorelUiGdi::CLineStylesCombo* m_pStart = nullptr;
    VorelUiGdi::CLineStylesCombo* m_pEnd = nullptr;
    std::array<VorelUiGdi::FlexiDlgButton*, 3> m_caps{};
    std::array<VorelUiGdi::FlexiDlgButton*, 3> m_joins{};
    std::array<VorelUiGdi::FlexiDlgButton*, 3> m_alignments{};
    std::array<VorelUiGdi::FlexiDlgButton*, 3> m_bars{};
    VUIUnitSpinningEdit* m_pMitreLimit = nullptr;
    QLabel* m_pLimitLabel = nullptr;
    QCheckBox* m_pBehind = nullptr;
    QCheckBox* m_pScale = nullptr;
    VorelUiGdi::CDashEdit* m_pDash = nullptr;
    QLabel* m_pDashLabel = nullptr;
    VUIUnitSpinningEdit* m_pAngle = nullptr;
    QLabel* m_pAngleLabel = nullptr;
    QLabel* m_pCapLabel = nullptr;
    QLabel* m_pJoinLabel = nullptr;
    QLabel* m_pAlignmentLabel = nullptr;
};
