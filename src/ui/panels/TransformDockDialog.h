#pragma once

#include <QRect>
#include <QString>

#include <array>

#include "platform/mfc/CRect.h"
#include "ui/panels/DNDockDialogBase.h"

class CObjectAnchorCtrl;
class DrawObject;
class Tool;
class VUIUnitEdit;
class VUIUnitSlidingSpinningEdit;
class VUIUnitSpinningEdit;

namespace VorelUiGdi {
class FlexiDlgButton;
}

// The Transform tab: the position, size, scale and rotation of the
// selection about a chosen anchor point. Typing a value moves, resizes,
// scales or turns the selection as one undoable step; the aspect lock
// follows the "Aspect Locked" setting.
class TransformDockDialog : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(TransformDockDialog)

public:
    static constexpr UINT IDD = 20527;
    static constexpr UINT kCommandId = 38001;
    static constexpr UINT kHelpId = 122;
    enum : UINT
    {
        IDC_X = 31158,
        IDC_Y = 31194,
        IDC_WIDTH = 31160,
        IDC_HEIGHT = 31196,
        IDC_SCALE_X = 31159,
        IDC_SCALE_Y = 31195,
        IDC_PERCENT_WIDTH = 24767,
        IDC_PERCENT_HEIGHT = 24768,
        IDC_ROTATION = 31179,
        IDC_ASPECT = 31333,
        IDC_ANCHOR = 31099,
    };
    // Which controls the selection allows.
    enum Mode : int
    {
        kNothing = 0,
        kOneWithPercentages = 1,
        kSeveral = 2,
        kOneWithScales = 5,
    };

    TransformDockDialog();
    ~TransformDockDialog() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kHelpId; }
    void UpdateFromSelection(Selection* selection) override;
    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;

    // What an edit's commit does.
    // The edit typed in (IDC_X or IDC_Y) gives its axis; the other keeps
    // the anchor point's.
    void ApplyPosition(UINT changed);
    void ApplySize(UINT changed);
    void ApplyPercentages();
    void ApplyScale(UINT changed);
    void ApplyRotation();
    void ToggleAspect();

    int GetMode() const { return m_nMode; }
    bool IsAspectLocked() const { return m_bAspectLocked; }
    VUIUnitEdit* GetEdit(UINT id) const;
    VorelUiGdi::FlexiDlgButton* GetAspectButton() const { return m_pAspect; }
    CObjectAnchorCtrl* GetAnchor() const { return m_pAnchor; }
    // The tooltip of the icon under the point; empty elsewhere.
    QString GetToolTipAt(const QPoint& point) const;

protected:
    BOOL OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Shown
    {
        CRect box;
        double angle = 0;
        CPoint position;
        double scaleX = 100;
        double scaleY = 100;
    };
    Selection* GetPageSelection();
    // The box, angle and anchor position of the selection (position in
    // program units on the spread), false without one.
    bool Measure(Selection& selection, Shown& shown);
    void Refresh(Selection* selection);
    void EnableByMode(Selection& selection);
    void SetMode(int mode);
    double Value(UINT id) const;
    void ShowValue(UINT id, double value);
    CPoint RulerOrigin() const;
    void ResizeTo(double width, double height, bool scaling);
    void SetDisplayUnits();
    void SuspendToolWhileSliding();

    bool m_bUpdating = false;
    bool m_bViewInactive = true;
    int m_nMode = kNothing;
    bool m_bScaling = false;
    double m_dUnscaledWidth = 0;
    double m_dUnscaledHeight = 0;
    double m_dRatio = 0;
    double m_dScaleRatio = 0;
    bool m_bAspectLocked = true;
    Tool* m_pSuspendedTool = nullptr;
    int m_nResumeTimer = 0;
    std::array<VUIUnitSpinningEdit*, 4> m_lengths{};
    std::array<VUIUnitSlidingSpinningEdit*, 2> m_scales{};
    std::array<VUIUnitSlidingSpinningEdit*, 2> m_percentages{};
    VUIUnitSlidingSpinningEdit* m_pRotation = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pAspect = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pSeparator = nullptr;
    CObjectAnchorCtrl* m_pAnchor = nullptr;
    // The icons beside the edits, which are the tooltip areas.
    std::array<QRect, 7> m_iconRects{};
};
