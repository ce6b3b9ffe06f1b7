/*
 * Lets the user try layer effects live on a selection and records them as an undoable step in
 * ApplyWithUndo alone. The pages' settings are gathered into one working copy kept in dialog
 * units, which is turned to object units just while the preview or a command uses it. A saved copy
 * per object, in object units, lets unrecorded changes be taken back. The gradient pickers convert
 * to a linear fill, run a flyout or editor, and convert the choice back, with null meaning no
 * change.
 */
#include "model/ui/DornelLayerEffectsDlg.h"

#include <numbers>

#include "commands/CmdTransaction.h"
#include "commands/objects/EffectsCmd.h"
#include "commands/styles/ObjectStyleDetacher.h"
#include "dialogs/ObjectFill.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/ui/LayerEffectGradients.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CGradient.h"
#include "platform/raster/CBlurredAlphaEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppFillTables.h"
#include "dialogs/BitmapSelectorDlg.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "ui/LinearSwatchFlyout.h"

namespace {

constexpr UINT IDS_FILTER_EFFECTS = 2486;
constexpr UINT IDS_GRADIENT_NOT_EDITABLE = 1425;
constexpr int kPreviewResolution = 96;
constexpr double kMaximumLength = 200000.0;

// Slots without an effect are skipped, so a partly filled set can be scaled.
void ScaleEveryEffect(CLayerEffects& effects, double factor)
{
    const V2DLtScale scale(factor);
    for (int slot = 0; slot < CLayerEffect::SlotCount; ++slot) {
        if (CLayerEffect* effect = effects.GetEffect(slot))
            effect->ScaleBy(scale, nullptr);
    }
}

// Runs an effects command straight on the selection, outside the history.
// Such a run only shows or takes back the dialog's settings, so the object
// styles the command detaches are given back: only the step recorded on OK
// or Apply detaches them, and its undo restores them.
void DoDirect(const CLayerEffects& effects, Selection& selection)
{
    // Detach with capture and an immediate restore records every object's
    // style and leaves it in place.
    ObjectStyleDetacher styles(true);
    styles.Detach(&selection, true);
    styles.Restore(&selection);
    // The command is held by this function alone and does not reach a transaction, so no undo step
    // comes of it.
    Kernel::CPtr<EffectsCmd> command(new EffectsCmd(effects, nullptr));
    command->Do(&selection);
    // Puts back the styles the command has just detached, from the record made before it ran.
    styles.Restore(&selection);
}

// Gives the working effects back their dialog units however the scope is
// left.
class DialogUnitsScope
{
public:
    // The effects must be in dialog units on entry; a second scope opened inside the first would
    // divide the lengths twice.
    explicit DialogUnitsScope(CLayerEffects& effects) : m_effects(effects)
    {
        DornelLayerEffectsDlg::ToObjectUnits(m_effects);
    }
    // Being a destructor, this also runs when the command throws, so the pages do not meet lengths
    // in the wrong unit.
    ~DialogUnitsScope() { DornelLayerEffectsDlg::ToDialogUnits(m_effects); }
    DialogUnitsScope(const DialogUnitsScope&) = delete;
    DialogUnitsScope& operator=(const DialogUnitsScope&) = delete;

private:
    CLayerEffects& m_effects;
};

} // namespace

DornelLayerEffectsDlg::DornelLayerEffectsDlg(DornelDoc* document, Selection* selection, QWidget* parent)
    : VorelUiGdi::CLayerEffectsDlg(true, VCAppRegistry::Instance()->GetRegistry(0), parent),
      m_pDocument(document), m_pSelection(selection)
{
    // The first object stands for the whole selection: it supplies the starting effects, the
    // preview target and the box used for sizes.
    if (m_pSelection && !m_pSelection->IsEmpty())
        m_pFirstObject = m_pSelection->GetAt(0);
    const CLayerEffects* effects =
        m_pFirstObject ? static_cast<const DrawObject*>(m_pFirstObject)->GetEffects() : nullptr;
    // A copy, so that editing leaves the object's own effects alone; an object without effects
    // starts from an empty set.
    m_pWorkingEffects =
        effects ? std::make_unique<CLayerEffects>(*effects) : std::make_unique<CLayerEffects>();
    ToDialogUnits(*m_pWorkingEffects);
    // Saved unscaled, in object units, because these copies go straight back to the objects.
    SaveSelectionEffects();
}

DornelLayerEffectsDlg::~DornelLayerEffectsDlg() = default;

// This factor and the one in ToObjectUnits are reciprocal, so the two calls must alternate; the
// effects carry no mark of the unit they are in.
void DornelLayerEffectsDlg::ToDialogUnits(CLayerEffects& effects)
{
    ScaleEveryEffect(effects, UnitsPerPixel);
}

void DornelLayerEffectsDlg::ToObjectUnits(CLayerEffects& effects)
{
    ScaleEveryEffect(effects, 1.0 / UnitsPerPixel);
}

VCRect DornelLayerEffectsDlg::GetFirstObjectBox() const
{
    // The empty box spares callers a null test when nothing is selected.
    return m_pFirstObject ? m_pFirstObject->GetBBox(true) : VCRect(0, 0, 0, 0);
}

BOOL DornelLayerEffectsDlg::OnInitDialog()
{
    const BOOL answer = VorelUiGdi::CLayerEffectsDlg::OnInitDialog();
    m_PreviewWnd.AttachToControl(GetPreviewWnd());
    // The preview gets its control and its object before Init and before the first drawing.
    m_PreviewWnd.SetTargetObject(m_pFirstObject);
    m_PreviewWnd.Init();
    m_PreviewWnd.UpdateEffectsPreview(kPreviewResolution);
    m_PreviewWnd.UpdatePreview();
    SetObjectBox(GetFirstObjectBox());
    return answer;
}

void DornelLayerEffectsDlg::GetPresetAngleAndOffset(double& angleDegrees, int& offset, int kind)
{
    // An unknown kind leaves both outputs as the caller set them.
    if (kind < -1 || kind > 4)
        return;
    const VCRect box = GetFirstObjectBox();
    // Kinds -1 to 4.
    static constexpr double angles[] = {0, 0, 0, 180, 90, 270};
    // Both tables are indexed by kind + 1. Kind 2 reads entry 3, an angle of 180 with the box
    // width as offset, so a box from 100 to 400 gives 300; kind 4 reads entry 5, 270 with the
    // height as top minus bottom.
    const int offsets[] = {0, 5000, 0, box.right - box.left, 0, box.top - box.bottom};
    angleDegrees = angles[kind + 1];
    offset = offsets[kind + 1];
}

void DornelLayerEffectsDlg::InitShadowDefaults(CBlurredAlphaEffect* effect)
{
    if (!effect)
        return;
    effect->SetIntensity(1.0);
    effect->SetRadius(6000.0);
    // Angle and distance exist for shadows only; other blurred effects get just the intensity,
    // radius and opacity. The angle is in radians, 3π/4 being 135 degrees.
    if (auto* shadow = dynamic_cast<CShadowEffect*>(effect))
        shadow->SetAngleAndDistance(3.0 * std::numbers::pi / 4.0, 6000.0);
    effect->SetOpacity(102);
}

void DornelLayerEffectsDlg::GetMaximumLength(VCUnit& out)
{
    out = VCUnit(kMaximumLength, VCUnit::DocumentUnits, 1.0);
}

CSize DornelLayerEffectsDlg::GetObjectSize(int unitKind)
{
    if (!m_pFirstObject)
        return CSize(0, 0);
    const VCRect box = GetFirstObjectBox();
    const VCUnit width = VCUnit(box.Width(), VCUnit::DocumentUnits, 1.0).Convert(unitKind);
    const VCUnit height = VCUnit(box.Height(), VCUnit::DocumentUnits, 1.0).Convert(unitKind);
    // The casts drop the fraction, so 12.9 becomes 12.
    return CSize(static_cast<LONG>(width.GetValue()), static_cast<LONG>(height.GetValue()));
}

CLayerEffects* DornelLayerEffectsDlg::GetEffects()
{
    return m_pWorkingEffects.get();
}

const CLayerEffects* DornelLayerEffectsDlg::GetSavedEffects(int index) const
{
    // Null has two meanings for the caller: an index out of range, or an object that had no
    // effects when saved.
    if (index < 0 || index >= GetSavedCount())
        return nullptr;
    return m_SavedEffects[size_t(index)].get();
}

void DornelLayerEffectsDlg::SaveSelectionEffects()
{
    m_SavedEffects.clear();
    if (!m_pSelection)
        return;
    for (int i = 0; i < m_pSelection->GetCount(); ++i) {
        const CLayerEffects* effects = static_cast<const DrawObject*>(m_pSelection->GetAt(i))->GetEffects();
        // A null entry is kept for an object without effects, so that entry i still belongs to
        // object i of the selection.
        m_SavedEffects.push_back(effects ? std::make_unique<CLayerEffects>(*effects) : nullptr);
    }
}

void DornelLayerEffectsDlg::RestoreSelectionEffects()
{
    if (!m_pSelection)
        return;
    // Applied to objects that had no effects, to clear what a trial run gave them.
    const CLayerEffects none;
    // Stops at the shorter of the two, as the selection may have changed its count since the save.
    for (int i = 0; i < GetSavedCount() && i < m_pSelection->GetCount(); ++i) {
        // Objects may have had different effects, so each is restored through a selection of its
        // own.
        Selection one(m_pSelection->GetDocument());
        one.AddObject(m_pSelection->GetAt(i));
        const CLayerEffects* saved = m_SavedEffects[size_t(i)].get();
        DoDirect(saved ? *saved : none, one);
    }
}

void DornelLayerEffectsDlg::GatherEffects()
{
    for (int i = 0; i < GetPageCount(); ++i) {
        // A page with no effect to give leaves the matching part of the working copy as it was.
        if (const CLayerEffect* effect = GetPage(i)->GetEffect())
            m_pWorkingEffects->SetEffect(*effect);
    }
}

void DornelLayerEffectsDlg::RefreshSelectionPreviews()
{
    if (!m_pSelection)
        return;
    m_pSelection->InvalidatePreviews();
    m_pSelection->UpdatePreviews();
}

void DornelLayerEffectsDlg::ApplyEffects(bool updatePreview, bool applyToObjects)
{
    if (!updatePreview && !applyToObjects)
        return;
    // Must come before the scope below: the pages deliver dialog units, and the working copy has
    // to be in the same unit when they are merged in.
    GatherEffects();
    DialogUnitsScope objectUnits(*m_pWorkingEffects);
    if (updatePreview) {
        // The preview works on object units like the real objects, so it too is fed inside the
        // scope.
        m_PreviewWnd.GetEffects(true)->SetEffects(*m_pWorkingEffects);
        m_PreviewWnd.InvalidateEffects(false);
        m_PreviewWnd.UpdateEffectsPreview(kPreviewResolution);
        m_PreviewWnd.UpdatePreview();
    }
    if (applyToObjects && m_pSelection) {
        DoDirect(*m_pWorkingEffects, *m_pSelection);
        RefreshSelectionPreviews();
    }
}

CString DornelLayerEffectsDlg::GetTitle()
{
    return LoadResString(IDS_FILTER_EFFECTS);
}

void DornelLayerEffectsDlg::ApplyWithUndo()
{
    // Without a document there is no history to record the change in.
    if (!m_pDocument || !m_pSelection)
        return;
    // Trial changes are taken back first, so that the recorded step starts from the saved state
    // and undo returns there, not to the last trial.
    RestoreSelectionEffects();
    GatherEffects();
    CmdTransaction transaction(m_pDocument, CString());
    {
        // Closed as soon as the command has run, which returns the working copy to dialog units
        // for further editing.
        DialogUnitsScope objectUnits(*m_pWorkingEffects);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new EffectsCmd(*m_pWorkingEffects, nullptr)),
                                   m_pSelection);
    }
    RefreshSelectionPreviews();
    // The applied state becomes the new saved one; a later RestoreEffects goes back to it and does
    // not cancel the recorded step.
    SaveSelectionEffects();
}

void DornelLayerEffectsDlg::RestoreEffects()
{
    // Runs outside the history, like the trials it takes back.
    RestoreSelectionEffects();
    RefreshSelectionPreviews();
}

double DornelLayerEffectsDlg::GetZoom()
{
    return m_PreviewWnd.GetZoom();
}

void DornelLayerEffectsDlg::SetZoom(double zoom)
{
    m_PreviewWnd.SetZoom(zoom);
    m_PreviewWnd.UpdatePreview();
}

void DornelLayerEffectsDlg::SetScaleWithObject(bool scale)
{
    // Written directly to the working copy; the objects get it with the next ApplyEffects or
    // ApplyWithUndo.
    m_pWorkingEffects->SetScaleWithObject(scale);
}

bool DornelLayerEffectsDlg::IsScaleWithObject()
{
    return m_pWorkingEffects->IsScaleWithObject();
}

Kernel::CGradient* DornelLayerEffectsDlg::PickFillGradient(const Kernel::CGradient* gradient, int x, int y)
{
    return PickGradient(gradient, x, y, true);
}

Kernel::CGradient* DornelLayerEffectsDlg::PickTransparencyGradient(const Kernel::CGradient* gradient, int x,
                                                                   int y)
{
    return PickGradient(gradient, x, y, false);
}

Kernel::CGradient* DornelLayerEffectsDlg::EditFillGradient(const Kernel::CGradient* gradient)
{
    return EditGradient(gradient, true);
}

Kernel::CGradient* DornelLayerEffectsDlg::EditTransparencyGradient(const Kernel::CGradient* gradient)
{
    return EditGradient(gradient, false);
}

Kernel::CPtr<VorelGDI::CLtBitmap>
DornelLayerEffectsDlg::TakePickedBitmap(Kernel::CPtr<VorelGDI::CLtBitmap> bitmap)
{
    // Bitmaps here are 32 bits per pixel; one that has no pixels (no
    // depth) cannot be converted and is dropped.
    if (!bitmap || bitmap->GetBitsPerPixel() != 32)
        return nullptr;
    return bitmap;
}

bool DornelLayerEffectsDlg::PickColour(COLORREF& colour, int x, int y)
{
    COLORREF picked = colour;
    // The high byte of the old colour is ignored in the comparison: with 0x010000FF as the old
    // value, picking 0x0000FF counts as no change. On false the caller's colour is untouched.
    if (!FillSwatchFlyout::PickColour(m_pDocument, 1, picked, QPoint(x, y), this) || picked == (colour & 0xFFFFFF))
        return false;
    colour = picked;
    return true;
}

Kernel::CPtr<VorelGDI::CLtBitmap> DornelLayerEffectsDlg::ChooseTextureBitmap()
{
    BitmapSelectorDlg picker(m_pDocument, this);
    if (picker.DoModal() != IDOK)
        return nullptr;
    // Null stands for a cancelled dialog as well as for a bitmap that was turned down.
    return TakePickedBitmap(picker.GetChosenBitmap());
}

Kernel::CPtr<VorelGDI::CLtBitmap> DornelLayerEffectsDlg::ChooseReflectionMap()
{
    ReflectionMapSelectorDlg picker(m_pDocument, this);
    if (picker.DoModal() != IDOK)
        return nullptr;
    return TakePickedBitmap(picker.GetChosenBitmap());
}

Kernel::CGradient* DornelLayerEffectsDlg::PickGradient(const Kernel::CGradient* gradient, int x, int y,
                                                       bool asColour)
{
    // May be null when the gradient has no linear form; the flyout then opens without a current
    // fill.
    const std::unique_ptr<VorelGDI::CFillLinear> current =
        LayerEffectGradients::ToLinearFill(gradient, asColour);
    std::unique_ptr<LinearSwatchFlyoutBase> flyout;
    if (asColour)
        flyout = std::make_unique<LinearFillSwatchFlyout>(m_pDocument, &GetAppFillTableLinear(),
                                                          current != nullptr, 0);
    else
        flyout = std::make_unique<LinearTransSwatchFlyout>(m_pDocument, &GetAppTransTableGradient(),
                                                           current != nullptr, 0);
    flyout->SetResetControls(true);
    // The width of 224 must agree with the shift in TrackFlyout: for x = 500 the flyout starts at
    // 276 and ends at the point.
    flyout->Init(1, CRect(0, 0, 224, 240), this, current.get());
    flyout->SetXPMode(true);
    // The flyout opens to the left of the point.
    flyout->TrackFlyout(x - 224, y, this);
    // Null when nothing was chosen or the fill is not linear. The choice is converted while the
    // flyout still exists.
    const auto* chosen = dynamic_cast<const VorelGDI::CFillLinear*>(flyout->GetChosenFill());
    if (!chosen)
        return nullptr;
    return LayerEffectGradients::FromLinearFill(gradient, *chosen, asColour);
}

Kernel::CGradient* DornelLayerEffectsDlg::EditGradient(const Kernel::CGradient* gradient, bool asColour)
{
    const std::unique_ptr<VorelGDI::CFillLinear> current =
        LayerEffectGradients::ToLinearFill(gradient, asColour);
    // Unlike the flyout, the editor needs a fill to begin with, so a gradient without a linear
    // form ends in a message.
    if (!current) {
        MessageBoxService::Show(IDS_GRADIENT_NOT_EDITABLE, MB_OK, this);
        return nullptr;
    }
    ObjectFill editor(m_pDocument, this);
    editor.SetLinearOnly(true);
    editor.SetFill(current.get(), CRect(0, 0, 1000, 1000), asColour ? 0 : 1, 1, 0);
    if (editor.DoModal() != IDOK)
        return nullptr;
    const auto* edited = dynamic_cast<const VorelGDI::CFillLinear*>(editor.GetFill());
    // Passing the old gradient along with the edited fill lets the conversion draw on both.
    return edited ? LayerEffectGradients::FromLinearFill(gradient, *edited, asColour) : nullptr;
}

void DornelLayerEffectsDlg::ShowHelp()
{
    // The program has no help viewer yet; the Help button does nothing.
}
