#pragma once

#include <QPixmap>

#include <array>

#include "ui/panels/DNDockDialogBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class VUIUnitSpinningEdit;

namespace VorelUiGdi {
class FlexiDlgButton;
}

// The Align tab: lines the selected objects up with each other, the page
// margins or the page, and spaces them evenly or by a typed gap. Each
// button press is one undoable step.
class CAlignPropertiesDlg : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(CAlignPropertiesDlg)

public:
    static constexpr UINT IDD = 20005;
    static constexpr UINT kCommandId = 38000;
    static constexpr int kPaneValue = 132;
    enum : UINT
    {
        IDC_TOP = 31333,
        IDC_BOTTOM = 31334,
        IDC_LEFT = 31335,
        IDC_RIGHT = 31336,
        IDC_CENTER_HORIZONTALLY = 31337,
        IDC_CENTER_VERTICALLY = 31338,
        IDC_SPACE_DOWN = 31339,
        IDC_SPACE_ACROSS = 31340,
        IDC_SPACING = 24767,
        IDC_RELATIVE_TO = 26316,
        IDC_SPACED = 24374,
        IDC_RELATIVE_LABEL = 26317,
    };
    enum Reference : int
    {
        kSelection = 0,
        kMargins = 1,
        kPage = 2,
    };

    CAlignPropertiesDlg();
    ~CAlignPropertiesDlg() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kPaneValue; }
    int GetPaneValue() const { return kPaneValue; }
    void OnHint(int hint, CObject* object) override;
    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;

    // The button's command on the view's selection (ids IDC_TOP to
    // IDC_SPACE_ACROSS).
    void Align(UINT button);

    VorelUiGdi::FlexiDlgButton* GetButton(UINT id) const;
    VUIUnitSpinningEdit* GetSpacing() const { return m_pSpacing; }
    QComboBox* GetRelativeTo() const { return m_pRelativeTo; }
    QCheckBox* GetSpaced() const { return m_pSpaced; }
    // The choice remembered for single objects, shared by every Align tab.
    static int GetRememberedChoice() { return s_nRemembered; }
    static void SetRememberedChoice(int choice) { s_nRemembered = choice; }

protected:
    BOOL OnInitDialog() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FollowSelection();
    void SetSpacingUnit();
    void FocusView();

    static int s_nRemembered;
    std::array<VorelUiGdi::FlexiDlgButton*, 8> m_buttons{};
    // The alignment pictures: the shared strip's first cells are the
    // swatch targets', so this panel's strip goes by its own template.
    QPixmap m_strip;
    std::array<VorelUiGdi::FlexiDlgButton*, 2> m_separators{};
    VUIUnitSpinningEdit* m_pSpacing = nullptr;
    QComboBox* m_pRelativeTo = nullptr;
    QCheckBox* m_pSpaced = nullptr;
    QLabel* m_pLabel = nullptr;
    bool m_bMultiple = false;
    bool m_bForced = false;
    bool m_bViewActive = false;
};
