#pragma once

#include <array>

#include <QImage>

#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class VUIUnitSpinningEdit;

namespace V3dApplet {

class BaseEffects;
class Parameters;

// The 3-D effect dialog: one control for each field the 3-D tool edits
// (extrusion depth, bevel, rotation, the two lights) and a preview that the
// derived dialog's effects draw. Each change goes into the parameters at
// once and is announced (OnParametersChanged); OK keeps them, Cancel is
// the caller's to undo by dropping them.
class Dialog : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20560,
        IDC_DEPTH = 1050,
        IDC_BEVEL_KIND = 1051,
        IDC_BEVEL_WIDTH = 1052,
        IDC_BEVEL_HEIGHT = 1053,
        IDC_ROTATE_X = 1054,
        IDC_ROTATE_Y = 1055,
        IDC_ROTATE_Z = 1056,
        // Light i: base + 10 * i for its switch, +1 angle, +2 height, +3
        // intensity.
        IDC_LIGHT = 1070,
        IDC_PREVIEW = 1062,
        // Back to the default look.
        IDC_RESET = 1063,
        IDC_HELP = 9,
    };
    static constexpr int kPreviewSide = 160;

    // unitType shows the lengths; the flag and option are the caller's.
    Dialog(int unitType, bool flag, int option, QWidget* parent = nullptr);
    ~Dialog() override;

    // The parameters the controls edit; set before the dialog opens.
    void SetParameters(Parameters* parameters) { m_pParameters = parameters; }
    Parameters* GetParameters() const { return m_pParameters; }
    int GetOption() const { return m_nOption; }
    bool GetFlag() const { return m_bFlag; }

    // The parameters to the controls.
    void ShowParameters();
    // The preview drawn again from the effects.
    void RefreshPreview();
    // The picture the preview shows; null when there is none.
    const QImage* GetPreviewImage() const;

protected:
    BOOL OnInitDialog() override;
    // The parameters changed through a control.
    virtual void OnParametersChanged() {}
    // The effects the preview draws; null for none.
    virtual BaseEffects* GetPreviewEffects() { return nullptr; }
    virtual int GetPreviewRenderer() const { return 1; }
    // The Help button; the base has no topic of its own.
    virtual void OnHelp() {}

private:
    void Build();
    void ReadControls();
    void OnReset();

    int m_nUnitType;
    bool m_bFlag;
    int m_nOption;
    bool m_bShowing = false;
    Parameters* m_pParameters = nullptr;
    VUIUnitSpinningEdit* m_pDepth = nullptr;
    QComboBox* m_pBevelKind = nullptr;
    VUIUnitSpinningEdit* m_pBevelWidth = nullptr;
    VUIUnitSpinningEdit* m_pBevelHeight = nullptr;
    std::array<QDoubleSpinBox*, 3> m_pRotation{};
    struct LightControls
    {
        QCheckBox* enabled = nullptr;
        QDoubleSpinBox* angle = nullptr;
        QDoubleSpinBox* elevation = nullptr;
        QDoubleSpinBox* intensity = nullptr;
    };
    std::array<LightControls, 2> m_lights{};
    QLabel* m_pPreview = nullptr;
    QPushButton* m_pReset = nullptr;
    QImage m_shown;
};

} // namespace V3dApplet
