/*
 * Declares the panel that edits one object's shadow, feather and reflection. The view callbacks
 * and OnHint refresh the controls through ReadSelection, and user edits go out through the three
 * apply methods, which refresh the controls again when they finish. The panel keeps no copy of the
 * effect settings except the shadow's fill; the rest is read from the object each time.
 */
#pragma once

#include <memory>

#include "ui/panels/DNDockDialogBase.h"

class QCheckBox;
class QFrame;
class QLabel;
class VUIColourButton;
class VUIPopupAngleCtrl;
class VUIUnitEdit;
class VUIUnitSpin;

namespace VorelGDI {
// Only declared here, so code that destroys the unique_ptr to it has to live where the full type
// is included.
class CFill;
}


// The "Effects" tab: the drop shadow, feather and reflection of the one
// selected object. Each change the user commits is one step of the
// effect's own command; values that did not change record nothing.
class CEffectPropertiesDlg : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(CEffectPropertiesDlg)

public:
    static constexpr UINT IDD = 20088;
    static constexpr UINT kCommandId = 38027;

    // The controls carry these ids as decimal object names, so the shadow box is named "26645".
    // The values must therefore stay distinct.
    enum : UINT
    {
        IDC_SHADOW = 26645,
        IDC_COLOUR_LABEL = 26654,
        IDC_COLOUR = 26653,
        IDC_ANGLE_LABEL = 26647,
        IDC_ANGLE = 26648,
        IDC_ANGLE_SPIN = 26649,
        IDC_ANGLE_DIAL = 26646,
        IDC_DISTANCE_LABEL = 26655,
        IDC_DISTANCE = 26656,
        IDC_DISTANCE_SPIN = 26657,
        IDC_SHADOW_BLUR_LABEL = 26650,
        IDC_SHADOW_BLUR = 26651,
        IDC_SHADOW_BLUR_SPIN = 26652,
        IDC_SHADOW_OPACITY_LABEL = 26658,
        IDC_SHADOW_OPACITY = 26659,
        IDC_SHADOW_OPACITY_SPIN = 26660,
        IDC_FEATHER = 24929,
        IDC_FEATHER_BLUR_LABEL = 24930,
        IDC_FEATHER_BLUR = 24931,
        IDC_FEATHER_BLUR_SPIN = 24932,
        IDC_FEATHER_OPACITY_LABEL = 24933,
        IDC_FEATHER_OPACITY = 24934,
        IDC_FEATHER_OPACITY_SPIN = 24935,
        IDC_REFLECTION = 26305,
        IDC_HEIGHT_LABEL = 26306,
        IDC_HEIGHT = 26307,
        IDC_HEIGHT_SPIN = 26308,
        IDC_REFLECTION_OPACITY_LABEL = 26309,
        IDC_REFLECTION_OPACITY = 26310,
        IDC_REFLECTION_OPACITY_SPIN = 26311,
        IDC_SEPARATOR_1 = 26632,
        IDC_SEPARATOR_2 = 26633,
    };

    CEffectPropertiesDlg();
    ~CEffectPropertiesDlg() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }

    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;

    // The selection's values into the controls.
    void ReadSelection();
    // The group's values onto the single selected object, as one step when
    // any differs.
    void ApplyShadow();
    void ApplyFeather();
    void ApplyReflection();
    // The dial was dragged: the edit shows the angle counted the other way
    // round, 0 for a full turn.
    void OnDialAngle(double dialAngle, bool released);
    // Lets the user pick a shadow colour and applies it at once; dismissing the flyout or picking
    // the present colour changes nothing.
    void ChooseColour();
    // The stored shadow colour on the colour button.
    void ShowColour();

    // The getters hand out the panel's own widgets, which callers must not delete. Setting a value
    // through them does not by itself run an apply; that takes the signals connected in the
    // constructor.
    QCheckBox* GetShadowBox() const { return m_pShadow; }
    QCheckBox* GetFeatherBox() const { return m_pFeather; }
    QCheckBox* GetReflectionBox() const { return m_pReflection; }
    VUIUnitEdit* GetAngleEdit() const { return m_pAngle; }
    VUIUnitEdit* GetDistanceEdit() const { return m_pDistance; }
    VUIUnitEdit* GetShadowBlurEdit() const { return m_pShadowBlur; }
    VUIUnitEdit* GetShadowOpacityEdit() const { return m_pShadowOpacity; }
    VUIUnitEdit* GetFeatherBlurEdit() const { return m_pFeatherBlur; }
    VUIUnitEdit* GetFeatherOpacityEdit() const { return m_pFeatherOpacity; }
    VUIUnitEdit* GetHeightEdit() const { return m_pHeight; }
    VUIUnitEdit* GetReflectionOpacityEdit() const { return m_pReflectionOpacity; }
    VUIPopupAngleCtrl* GetDial() const { return m_pDial; }
    VUIColourButton* GetColourButton() const { return m_pColour; }

protected:
    BOOL OnInitDialog() override;

private:
    // Label, edit and spin of one value. The pointers do not own: the widgets are children of the
    // dialog.
    struct Pair
    {
        QLabel* label;
        VUIUnitEdit* edit;
        VUIUnitSpin* spin;
    };
    Pair MakePair(const QString& text, UINT labelId, UINT editId, UINT spinId, bool length, int minimum,
                  int maximum);
    // The argument tells whether exactly one object is selected. Call this after the three boxes
    // are set, since their states decide the rest.
    void EnableGroups(bool single);
    // The edit's value in its own unit, or 0 if it yields none.
    static double ValueOf(const VUIUnitEdit* edit);

    // Not owned, and null while no view is active; the panel then acts as if nothing were
    // selected.
    CView* m_pView = nullptr;
    QCheckBox* m_pShadow;
    QLabel* m_pColourLabel;
    VUIColourButton* m_pColour;
    // The fill last read from the object or chosen in the flyout, null until the first of these.
    // ApplyShadow compares it with the object's colour.
    std::unique_ptr<VorelGDI::CFill> m_pColourFill;
    Pair m_angle{};
    Pair m_distance{};
    Pair m_shadowBlur{};
    Pair m_shadowOpacity{};
    VUIPopupAngleCtrl* m_pDial = nullptr;
    QCheckBox* m_pFeather;
    Pair m_featherBlur{};
    Pair m_featherOpacity{};
    QCheckBox* m_pReflection;
    Pair m_height{};
    Pair m_reflectionOpacity{};
    QFrame* m_pSeparator1;
    QFrame* m_pSeparator2;
    // These eight point to the edits inside the pairs above and are set once in the constructor.
    VUIUnitEdit* m_pAngle = nullptr;
    VUIUnitEdit* m_pDistance = nullptr;
    VUIUnitEdit* m_pShadowBlur = nullptr;
    VUIUnitEdit* m_pShadowOpacity = nullptr;
    VUIUnitEdit* m_pFeatherBlur = nullptr;
    VUIUnitEdit* m_pFeatherOpacity = nullptr;
    VUIUnitEdit* m_pHeight = nullptr;
    VUIUnitEdit* m_pReflectionOpacity = nullptr;
};
