#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "platform/common/VCRect.h"
#include "platform/common/VCUnit.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/ui/services/VCResourceDialog.h"

class CBlurredAlphaEffect;
class CLayerEffect;
class CLayerEffects;
class QCheckBox;
class QPushButton;
class QTabWidget;
class VCRegistry;

namespace Kernel {
class CGradient;
}
namespace VorelGDI {
class CLtBitmap;
}

namespace VorelUiGdi {

class CLayerEffectsDlg;

// One page of the effects dialog: the controls of one effect kind (one
// place of a CLayerEffects set). The page keeps its own effect, a copy made
// when the page is filled; every control writes into it at once.
//
// Controls, by object name (GetControl<T>(name)); lengths are in the unit of
// the dialog's GetMaximumLength, angles in degrees, fractions in per cent:
//   every page          "enable" (QCheckBox)
//   blended effects     "blend" (QComboBox, item data = blend mode),
//   (shadows, glows,    "opacity" (QSpinBox 0..255),
//   outline, fill)      "colour" (QPushButton: asks PickColour)
//   shadows and glows   "intensity" (QDoubleSpinBox 1..10), "radius" (length)
//   shadows             "angle", "distance" (length), "shearX", "shearY",
//                       "scaleX", "scaleY" (QDoubleSpinBox)
//   bevel               "style" (QComboBox, data = style), "highlightBlend",
//                       "highlightColour", "highlightOpacity", "shadowBlend",
//                       "shadowColour", "shadowOpacity", "blur", "depth"
//                       (lengths), "soften" (per cent), "angle", "elevation"
//   feather             "opacity", "blur" (length)
//   outline             "width" (length), "alignment" (QComboBox, data = alignment)
//   reflection          "preset" (QComboBox, data = kind -1..4: asks
//                       GetPresetAngleAndOffset), "angle", "distance",
//                       "offset" (lengths), "height", "opacity" (per cent),
//                       "blur" (length)
//   outline, colour fill "fillKind" (QComboBox, data 0 = solid colour,
//                       1 = gradient); for a gradient "gradient" (asks
//                       PickFillGradient), "editGradient" (EditFillGradient),
//                       "transparency" (PickTransparencyGradient) and
//                       "editTransparency" (EditTransparencyGradient), each
//                       given the effect's current gradient
class CLayerEffectPage : public QWidget
{
    Q_OBJECT

public:
    CLayerEffectPage(CLayerEffectsDlg& dialog, int slot, QWidget* parent = nullptr);
    ~CLayerEffectPage() override;

    // The effect place (CLayerEffect::Slot) this page edits.
    int GetSlot() const { return m_nSlot; }
    // The page's tab text.
    CString GetName() const;

    // The page's current effect, kept by the page (callers copy it, as
    // CLayerEffects::SetEffect does); null while the page has none (its
    // effect was never enabled). A disabled effect stays, with its settings.
    CLayerEffect* GetEffect() const { return m_pEffect.get(); }
    // Takes a copy of the effect (null: none) and shows it in the controls.
    void SetEffect(const CLayerEffect* effect);

    // The box of the object whose effects are edited (document units); the
    // reflection offsets range over it.
    void SetObjectBox(const VCRect& box);
    const VCRect& GetObjectBox() const { return m_objectBox; }

    QCheckBox* GetEnableCheck() const { return m_pEnable; }
    template <typename T> T* GetControl(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }

private:
    struct Controls;
    void Build();
    void ShowEffect();
    void ReadControls();
    void OnEnableToggled(bool checked);
    void OnControlChanged();
    void OnPickColour(QPushButton* button, int which);
    void OnPreset(int index);
    void OnFillKind(int index);
    void OnGradientButton(QPushButton* button, int which);
    // The effect, made with its defaults when the page has none yet.
    CLayerEffect* EnsureEffect();

    CLayerEffectsDlg& m_dialog;
    int m_nSlot;
    std::unique_ptr<CLayerEffect> m_pEffect;
    VCRect m_objectBox{0, 0, 0, 0};
    QCheckBox* m_pEnable = nullptr;
    std::unique_ptr<Controls> m_pControls;
    bool m_bShowing = false;
};

// The "Filter Effects" dialog: one page per effect kind, a preview control,
// automatic preview, scale-with-object, zoom, OK, Cancel, Apply and Help.
// A subclass binds it to its objects through the operations below; the
// dialog decides when each is called:
//   OnInitDialog builds the pages from GetEffects (each page takes a copy
//   of its place's effect), sets the title (GetTitle) and the check boxes;
//   a control change updates its page's effect, then calls
//   ApplyEffects(true, true) with automatic preview on, ApplyEffects(true,
//   false) with it off;
//   OK = ApplyWithUndo, then the dialog closes with IDOK;
//   Cancel (also Escape and the close button) = RestoreEffects, then IDCANCEL;
//   Apply = ApplyWithUndo.
// A page enabled for the first time makes its effect with the class's
// defaults, its lengths converted from pixels into the dialog's length unit;
// the two shadow pages take InitShadowDefaults instead.
// The outline and colour fill pages ask the gradient operations; no effect
// kind holds a bitmap yet, so no page calls the bitmap operations or
// GetObjectSize so far.
class CLayerEffectsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    // withPreview: the dialog has the preview control. The registry is the
    // one the dialog's settings belong to (may be null).
    CLayerEffectsDlg(bool withPreview, VCRegistry* registry, QWidget* parent = nullptr);
    ~CLayerEffectsDlg() override;

    // Operations a subclass provides, in this order.
    BOOL OnInitDialog() override;
    // The angle (degrees) and offset of a reflection preset kind -1..4;
    // outputs untouched for a kind it does not know.
    virtual void GetPresetAngleAndOffset(double& angleDegrees, int& offset, int kind) = 0;
    // Gives a new drop or inner shadow its starting parameters.
    virtual void InitShadowDefaults(CBlurredAlphaEffect* effect) = 0;
    // The longest length a control accepts; its unit is the unit in which
    // the effects hold their lengths and in which the controls show them.
    virtual void GetMaximumLength(VCUnit& out) = 0;
    // Asks for a colour near the screen point; true when it changed. The
    // colour is a COLORREF (0x00BBGGRR); the dialog converts it from and to
    // the effects' 0x00RRGGBB.
    virtual bool PickColour(COLORREF& colour, int x, int y) = 0;
    // Bitmap pickers; null for none (cancelled).
    virtual Kernel::CPtr<VorelGDI::CLtBitmap> ChooseTextureBitmap() = 0;
    virtual Kernel::CPtr<VorelGDI::CLtBitmap> ChooseReflectionMap() = 0;
    // Gradient pickers and editors: a new gradient the caller owns, or null
    // when nothing was chosen.
    virtual Kernel::CGradient* PickFillGradient(const Kernel::CGradient* gradient, int x, int y) = 0;
    virtual Kernel::CGradient* PickTransparencyGradient(const Kernel::CGradient* gradient, int x, int y) = 0;
    virtual Kernel::CGradient* EditFillGradient(const Kernel::CGradient* gradient) = 0;
    virtual Kernel::CGradient* EditTransparencyGradient(const Kernel::CGradient* gradient) = 0;
    // The size of the object whose effects are edited, in a VCUnit kind.
    virtual CSize GetObjectSize(int unitKind) = 0;
    // The effects being edited (kept by the subclass).
    virtual CLayerEffects* GetEffects() = 0;
    virtual void ApplyEffects(bool updatePreview, bool applyToObjects) = 0;
    virtual CString GetTitle() = 0;
    virtual void ApplyWithUndo() = 0;
    virtual void RestoreEffects() = 0;
    virtual double GetZoom() = 0;
    virtual void SetZoom(double zoom) = 0;
    // Whether the dialog offers the scale-with-object check box.
    virtual bool WantScaleWithObject() = 0;
    virtual void SetScaleWithObject(bool scale) = 0;
    virtual bool IsScaleWithObject() = 0;
    // Whether the dialog offers the Help button.
    virtual bool WantHelpButton() = 0;
    virtual void ShowHelp() = 0;

    // The dialog's own behaviour (a subclass may replace it).
    // The point of the object box that effect offsets are measured from
    // (its top-left; (0, 0) before the pages have a box).
    virtual CPoint GetEffectsOrigin();
    // Whether automatic preview starts on (true).
    virtual bool GetAutoPreviewDefault();
    // Whether the pages of the effects that paint on the object's own
    // pixels (inner shadow, inner glow, bevel, feather, outline, colour
    // fill) exist (true).
    virtual bool WantBitmapEffects();
    // Whether the reflection page exists (true).
    virtual bool WantReflectionEffect();
    // Whether the reflection page may ask for a new reflection map (false:
    // the reflection effect mirrors the object itself and holds no map).
    virtual bool CanAskForNewReflectionBitmap();

    // The preview control: an empty widget with a layout; the subclass's
    // preview window is added to it and fills it. Null without preview.
    QWidget* GetPreviewWnd() const { return m_pPreview; }

    // The pages, in place order (after OnInitDialog).
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CLayerEffectPage* GetPage(int index) const;
    // The page of an effect place, null when the dialog has none.
    CLayerEffectPage* GetPageForSlot(int slot) const;
    // Gives every page the object's box.
    void SetObjectBox(const VCRect& box);

    // The unit of the length controls (GetMaximumLength at OnInitDialog).
    const VCUnit& GetMaximumLengthUnit() const { return m_maxLength; }
    VCRegistry* GetRegistry() const { return m_pRegistry; }
    bool IsAutoPreview() const;

    // Apply: ApplyWithUndo.
    void OnApply();
    // Called by a page after one of its controls changed its effect.
    void OnEffectChanged(CLayerEffectPage& page);

    QPushButton* GetOKButton() const { return m_pOK; }
    QPushButton* GetCancelButton() const { return m_pCancel; }
    QPushButton* GetApplyButton() const { return m_pApply; }
    QPushButton* GetHelpButton() const { return m_pHelp; }
    QPushButton* GetZoomInButton() const { return m_pZoomIn; }
    QPushButton* GetZoomOutButton() const { return m_pZoomOut; }
    QCheckBox* GetAutoPreviewCheck() const { return m_pAutoPreview; }
    QCheckBox* GetScaleWithObjectCheck() const { return m_pScaleWithObject; }
    QTabWidget* GetPageTabs() const { return m_pTabs; }

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    void BuildPages();
    void OnZoom(double factor);

    VCRegistry* m_pRegistry;
    VCUnit m_maxLength{200000, VCUnit::DocumentUnits};
    QWidget* m_pPreview = nullptr;
    QTabWidget* m_pTabs = nullptr;
    std::vector<CLayerEffectPage*> m_pages;
    QCheckBox* m_pAutoPreview = nullptr;
    QCheckBox* m_pScaleWithObject = nullptr;
    QPushButton* m_pZoomIn = nullptr;
    QPushButton* m_pZoomOut = nullptr;
    QPushButton* m_pOK = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pApply = nullptr;
    QPushButton* m_pHelp = nullptr;
};

} // namespace VorelUiGdi
