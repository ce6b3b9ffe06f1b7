#pragma once

#include "platform/common/VCUnit.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIBitmapRadioManager.h"

class DornelDoc;
class QComboBox;
class Selection;
class VUIUnitEdit;
class VUIUnitSpin;

// "Align Objects": one vertical and one horizontal choice (none, an edge or
// the centre, a fixed gap, or even spacing), the gaps, and what to align
// relative to. The caller turns the values into the align command.
class AlignDialog : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20004,
        IDC_HORIZONTAL_SPACING_SPIN = 25061,
        IDC_HORIZONTAL_SPACING = 25058,
        IDC_VERTICAL_SPACING_SPIN = 25065,
        IDC_VERTICAL_SPACING = 25062,
        IDC_RELATIVE_TO = 26316,
        // The fixed-gap choices, which alone enable their gap.
        IDC_SPACE_TOP_TO_BOTTOM = 31140,
        IDC_SPACE_LEFT_TO_RIGHT = 31135,
        IDS_SELECTION = 5027,
        IDS_MARGINS = 5025,
        IDS_PAGE = 5026,
    };
    // The choice indexes of both groups.
    enum Choice : int
    {
        None = 0,
        Edge = 1, // top or left
        Centre = 2,
        OtherEdge = 3, // bottom or right
        FixedGap = 4,
        Evenly = 5,
    };
    enum RelativeTo : int
    {
        ToSelection = 0,
        ToMargins = 1,
        ToPage = 2,
    };

    // With exactly one object selected the relative-to choice is the one
    // the user last confirmed in such a run; otherwise it is the selection.
    AlignDialog(const Selection* selection, const DornelDoc* document, QWidget* parent = nullptr);

    int GetVertical() const { return m_nVertical; }
    int GetHorizontal() const { return m_nHorizontal; }
    // Document units.
    int GetHorizontalSpacing() const { return m_nHorizontalSpacing; }
    int GetVerticalSpacing() const { return m_nVerticalSpacing; }
    int GetRelativeTo() const { return m_nRelativeTo; }

    VUIBitmapRadioManager& GetVerticalChoices() { return m_Vertical; }
    VUIBitmapRadioManager& GetHorizontalChoices() { return m_Horizontal; }
    VUIUnitEdit* GetHorizontalSpacingEdit() const { return m_pHorizontalSpacing; }
    VUIUnitEdit* GetVerticalSpacingEdit() const { return m_pVerticalSpacing; }
    QComboBox* GetRelativeToCombo() const { return m_pRelativeTo; }

    // The relative-to choice remembered for the rest of the run ("Page" at
    // start).
    static int GetRememberedRelativeTo();
    static void SetRememberedRelativeTo(int relativeTo);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateSpacingControls();

    VUIBitmapRadioManager m_Vertical;
    VUIBitmapRadioManager m_Horizontal;
    VUIUnitSpin* m_pHorizontalSpacingSpin;
    VUIUnitEdit* m_pHorizontalSpacing;
    VUIUnitSpin* m_pVerticalSpacingSpin;
    VUIUnitEdit* m_pVerticalSpacing;
    QComboBox* m_pRelativeTo;
    int m_nVertical = None;
    int m_nHorizontal = None;
    int m_nHorizontalSpacing = 0;
    int m_nVerticalSpacing = 0;
    int m_nRelativeTo = ToSelection;
    VCUnit m_Display;
    bool m_bRememberRelative = false;
};
