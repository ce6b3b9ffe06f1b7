#pragma once

#include <memory>
#include <vector>

#include "model/ui/EffectPreviewWnd.h"
#include "platform/ui/CLayerEffectsDlg.h"

class CLayerEffects;
class DornelDoc;
class DrawObject;
class Selection;

// The "Filter Effects" dialog bound to a document: it edits the layer
// effects of the selected objects, shows them on the first object in its
// preview, applies them to the selection directly (previews, no undo) or as
// one undo step, and puts back what the objects had before on Cancel.
//
// The objects hold effect lengths in 96-dpi pixels; the dialog works in
// document units (750 to a pixel).
class DornelLayerEffectsDlg : public VorelUiGdi::CLayerEffectsDlg
{
    Q_OBJECT

public:
    static constexpr double UnitsPerPixel = 750.0;
    static constexpr int HelpContext = 67;

    DornelLayerEffectsDlg(DornelDoc* document, Selection* selection, QWidget* parent = nullptr);
    ~DornelLayerEffectsDlg() override;

    BOOL OnInitDialog() override;
    void GetPresetAngleAndOffset(double& angleDegrees, int& offset, int kind) override;
    void InitShadowDefaults(CBlurredAlphaEffect* effect) override;
    void GetMaximumLength(VCUnit& out) override;
    bool PickColour(COLORREF& colour, int x, int y) override;
    Kernel::CPtr<VorelGDI::CLtBitmap> ChooseTextureBitmap() override;
    Kernel::CPtr<VorelGDI::CLtBitmap> ChooseReflectionMap() override;
    Kernel::CGradient* PickFillGradient(const Kernel::CGradient* gradient, int x, int y) override;
    Kernel::CGradient* PickTransparencyGradient(const Kernel::CGradient* gradient, int x, int y) override;
    Kernel::CGradient* EditFillGradient(const Kernel::CGradient* gradient) override;
    Kernel::CGradient* EditTransparencyGradient(const Kernel::CGradient* gradient) override;
    CSize GetObjectSize(int unitKind) override;
    CLayerEffects* GetEffects() override;
    void ApplyEffects(bool updatePreview, bool applyToObjects) override;
    CString GetTitle() override;
    void ApplyWithUndo() override;
    void RestoreEffects() override;
    double GetZoom() override;
    void SetZoom(double zoom) override;
    bool WantScaleWithObject() override { return true; }
    void SetScaleWithObject(bool scale) override;
    bool IsScaleWithObject() override;
    bool WantHelpButton() override { return true; }
    void ShowHelp() override;

    // Scales every effect of the set by 750 (pixels to document units) or
    // by 1/750 (back).
    static void ToDialogUnits(CLayerEffects& effects);
    static void ToObjectUnits(CLayerEffects& effects);

    EffectPreviewWnd& GetEffectPreview() { return m_PreviewWnd; }
    DrawObject* GetFirstObject() const { return m_pFirstObject; }
    // The saved effects of the selected object at the index (null for one
    // that had no effects set, or out of range).
    const CLayerEffects* GetSavedEffects(int index) const;
    int GetSavedCount() const { return static_cast<int>(m_SavedEffects.size()); }

private:
    void SaveSelectionEffects();
    void RestoreSelectionEffects();
    // Puts each page's current effect into the working effects.
    void GatherEffects();
    void RefreshSelectionPreviews();
    // The first object's normalised box; empty without one.
    VCRect GetFirstObjectBox() const;
    Kernel::CGradient* PickGradient(const Kernel::CGradient* gradient, int x, int y, bool asColour);
    Kernel::CGradient* EditGradient(const Kernel::CGradient* gradient, bool asColour);
    Kernel::CPtr<VorelGDI::CLtBitmap> TakePickedBitmap(Kernel::CPtr<VorelGDI::CLtBitmap> bitmap);

    DornelDoc* m_pDocument;
    Selection* m_pSelection;
    DrawObject* m_pFirstObject = nullptr;
    EffectPreviewWnd m_PreviewWnd;
    std::unique_ptr<CLayerEffects> m_pWorkingEffects;
    std::vector<std::unique_ptr<CLayerEffects>> m_SavedEffects;
};
