#pragma once

#include <QString>

#include "model/WrapOutline.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QLabel;
class QWidget;
class VUIBitmapRadioManager;
class VUIUnitEdit;
class VUIUnitSpin;

// "Wrap Settings": how text flows round an object: the wrapping style, the
// side text keeps to, the four distances between the wrap outline and the
// text, and whether the object is cropped to its outline. Loaded from an
// outline; after OK the result is a new outline with the choices.
class WrapSettingsDialog : public VCResourceDialog
{
    Q_OBJECT

public:
    // The buttons of the two groups, in their order on the dialog.
    enum StyleIndex
    {
        StyleNone = 0,
        StyleTopBottom = 1,
        StyleSquare = 2,
        StyleTight = 3,
        StyleInside = 4,
        StyleEdge = 5,
        StyleCount = 6,
    };
    enum SideIndex
    {
        SideAll = 0,
        SideBoth = 1,
        SideLeft = 2,
        SideRight = 3,
        SideLargest = 4,
        SideCount = 5,
    };

    // Lengths show in the unit (a VCUnit kind).
    explicit WrapSettingsDialog(QWidget* parent, int unit = 5);
    ~WrapSettingsDialog() override;

    void LoadFrom(const WrapOutline& outline, bool cropToOutline);
    // The style is the caller's: its group and the sides are disabled and
    // only the distances are edited.
    void SetFixedStyle(bool fixed) { m_bFixedStyle = fixed; }

    int GetStyleIndex() const { return m_nStyle; }
    int GetSideIndex() const { return m_nSide; }
    CRect GetDistances() const { return CRect(m_nLeft, m_nTop, m_nRight, m_nBottom); }
    bool IsCropToOutline() const { return m_bCropToOutline; }
    // The loaded outline with the style, side and distances chosen.
    WrapOutline GetResult() const;

    // The stored wrap values of a button and back: the style buttons name
    // the text engine's styles, the side buttons its sides by meaning. -1
    // for a value no button shows, or a button the engine has no value for.
    static LONG StyleValueOf(int index);
    static int StyleIndexOf(LONG style);
    static LONG SideValueOf(int index);
    static int SideIndexOf(LONG side);

    VUIBitmapRadioManager* GetStyles() const { return m_pStyles; }
    VUIBitmapRadioManager* GetSides() const { return m_pSides; }
    VUIUnitEdit* GetDistanceEdit(int index) const { return m_pEdits[index]; } // left, right, top, bottom
    QCheckBox* GetCropBox() const { return m_pCrop; }

    // Controls to members; false when a distance holds no number.
    bool SaveControls();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void LoadControls();
    void RefreshStates();

    WrapOutline m_outline;
    int m_nUnit;
    int m_nStyle = -1;
    int m_nSide = -1;
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
    bool m_bCropToOutline = false;
    bool m_bFixedStyle = false;

    VUIBitmapRadioManager* m_pStyles = nullptr;
    VUIBitmapRadioManager* m_pSides = nullptr;
    VUIUnitEdit* m_pEdits[4] = {};
    VUIUnitSpin* m_pSpins[4] = {};
    QLabel* m_pLabels[4] = {};
    // What loading showed: a distance left as shown keeps its exact value,
    // not the one its rounded text reads back as.
    QString m_loaded[4];
    QCheckBox* m_pCrop = nullptr;
};
