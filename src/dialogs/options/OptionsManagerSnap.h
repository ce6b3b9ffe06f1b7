#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class VUIColourButton;
class VUIUnitEdit;

// Snapping: the document's dot grid, the snapping targets, the snapping
// distance (in pixels) and the nudge distance. Lengths are shown in the
// document's units.
class OptionsManagerSnap : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20313,
        IDC_GRID = 25079,
        IDC_GRID_COLOUR = 25080,
        IDC_GRID_SPACING = 25081,
        IDC_SUBDIVISIONS = 25083,
        IDC_GRID_STYLE = 26944,
        IDC_GRID_TO_BACK = 24659,
        IDC_SNAP = 26673,
        IDC_SNAP_DISTANCE = 26718,
        IDC_NUDGE = 25835,
    };
    // Internal units in a pixel.
    static constexpr int kPixel = 750;

    OptionsManagerSnap(DornelDoc* document, OptionsManager* dialog);

    BOOL OnSetActive() override;
    void OnOK() override;

    // The snapping distance shown for a stored one, both in internal units:
    // what lies outside 2 to 50 pixels shows as 5.
    static int ShownSnapDistance(int units);

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateEnabling();
    void ShowInDocumentUnits();

    bool m_bGridVisible = false;
    double m_dGridSpacing = 15000.0;
    int m_nSubdivisions = 1;
    int m_nGridStyle = 1;
    bool m_bGridToBack = false;
    COLORREF m_gridColour = 0xBEB4B4;
    int m_nSnapDistance = 3750;
    int m_nNudge = 750;

    QCheckBox* m_pGrid;
    VUIUnitEdit* m_pSpacing;
    QSpinBox* m_pSubdivisions;
    QComboBox* m_pStyle;
    QCheckBox* m_pToBack;
    VUIColourButton* m_pColour;
    QCheckBox* m_pSnap;
    std::vector<QCheckBox*> m_targets;
    VUIUnitEdit* m_pSnapDistance;
    VUIUnitEdit* m_pNudge;
};
