/*
 * Drives the layer effects dialog through a subclass that plays the document's side: the dialog
 * asks it for effects, colours, gradients and presets, and tells it when to preview, apply or
 * restore. A test fills in the starting effects, calls InitDialog or DoModal to have the pages
 * built from them, then works the page controls by name. Results are read from the effect a page
 * holds, from the ordered record of calls, and from the effects gathered at the last apply. An
 * answer has to be set before the click that asks for it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CColourFillEffect.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/ui/CLayerEffectsDlg.h"
#include "platform/ui/services/DialogService.h"

using VorelUiGdi::CLayerEffectPage;
using VorelUiGdi::CLayerEffectsDlg;

namespace {

// A dialog bound to nothing but its own effects; it records every operation
// the base calls and gathers the pages the way a real subclass does.
class RecordingDlg : public CLayerEffectsDlg
{
public:
    explicit RecordingDlg(bool withPreview = true) : CLayerEffectsDlg(withPreview, nullptr) {}

    // Calls are kept in order with their main arguments. Plain queries such as GetZoom and
    // GetEffects leave no entry, so a test can compare the whole list without knowing how often
    // the dialog asks them.
    std::vector<std::string> calls;
    // The pages start from these. GetEffects returns a pointer to this member, so the dialog must
    // not delete it. Gather writes to applied instead, which keeps the starting state and the
    // result apart.
    CLayerEffects effects;
    CLayerEffects applied; // what the last ApplyEffects or ApplyWithUndo gathered
    COLORREF pickedColour = 0;
    // False plays a cancelled colour picker. Tests that want a colour set this and pickedColour
    // before clicking.
    bool pickAnswer = false;
    COLORREF colourAsked = 0;
    double zoom = 1.0;
    bool scaleWithObject = true;
    bool bitmapEffects = true;
    // The gradient operations answer a copy of gradientAnswer (null: none)
    // and keep a copy of the gradient they were given.
    std::unique_ptr<Kernel::CGradient> gradientAnswer;
    // A copy is needed because the gradient passed in may be replaced as soon as the answer is
    // applied, while the test looks at it afterwards.
    std::unique_ptr<Kernel::CGradient> gradientAsked;

    // Only kind 4 has a preset here. For other kinds the angle and offset stay as the caller
    // passed them in.
    void GetPresetAngleAndOffset(double& angleDegrees, int& offset, int kind) override
    {
        calls.push_back("GetPresetAngleAndOffset(" + std::to_string(kind) + ")");
        if (kind == 4) {
            angleDegrees = 270;
            offset = -30000;
        }
    }
    void InitShadowDefaults(CBlurredAlphaEffect* effect) override
    {
        // The two values serve as markers: a new shadow showing 6000 and 102 must have come
        // through this call.
        calls.push_back("InitShadowDefaults");
        effect->SetRadius(6000);
        effect->SetOpacity(102);
    }
    void GetMaximumLength(VCUnit& out) override { out = VCUnit(200000, VCUnit::DocumentUnits); }
    bool PickColour(COLORREF& colour, int, int) override
    {
        calls.push_back("PickColour");
        colourAsked = colour;
        // The colour is both input and output. It is written only on acceptance, so a declined
        // pick leaves the caller's value alone.
        if (pickAnswer)
            colour = pickedColour;
        return pickAnswer;
    }
    Kernel::CPtr<VorelGDI::CLtBitmap> ChooseTextureBitmap() override { return nullptr; }
    Kernel::CPtr<VorelGDI::CLtBitmap> ChooseReflectionMap() override { return nullptr; }
    Kernel::CGradient* PickFillGradient(const Kernel::CGradient* gradient, int, int) override
    {
        return AnswerGradient("PickFillGradient", gradient);
    }
    Kernel::CGradient* PickTransparencyGradient(const Kernel::CGradient* gradient, int, int) override
    {
        return AnswerGradient("PickTransparencyGradient", gradient);
    }
    Kernel::CGradient* EditFillGradient(const Kernel::CGradient* gradient) override
    {
        return AnswerGradient("EditFillGradient", gradient);
    }
    Kernel::CGradient* EditTransparencyGradient(const Kernel::CGradient* gradient) override
    {
        return AnswerGradient("EditTransparencyGradient", gradient);
    }
    // Shared by the four gradient operations, which differ only in the name they record. The
    // caller gets a fresh clone to own, so gradientAnswer survives the click and can serve further
    // clicks or be compared with the result. A null input is recorded as null, which shows that
    // the effect had no gradient.
    Kernel::CGradient* AnswerGradient(const char* call, const Kernel::CGradient* gradient)
    {
        calls.push_back(call);
        gradientAsked.reset(gradient ? gradient->Clone() : nullptr);
        return gradientAnswer ? gradientAnswer->Clone() : nullptr;
    }
    CSize GetObjectSize(int) override { return CSize(0, 0); }
    CLayerEffects* GetEffects() override { return &effects; }
    void ApplyEffects(bool updatePreview, bool applyToObjects) override
    {
        // The flags become digits: "ApplyEffects(1,0)" means update the preview but leave the
        // objects alone.
        calls.push_back(std::string("ApplyEffects(") + (updatePreview ? "1" : "0") + "," +
                        (applyToObjects ? "1" : "0") + ")");
        Gather();
    }
    CString GetTitle() override { return CString(u"Filter Effects"); }
    void ApplyWithUndo() override
    {
        calls.push_back("ApplyWithUndo");
        Gather();
    }
    // Only the call is recorded; neither effects nor applied is rolled back.
    void RestoreEffects() override { calls.push_back("RestoreEffects"); }
    double GetZoom() override { return zoom; }
    void SetZoom(double z) override
    {
        calls.push_back("SetZoom");
        // The new zoom is stored so that the next GetZoom sees it and repeated steps build on each
        // other.
        zoom = z;
    }
    bool WantScaleWithObject() override { return true; }
    void SetScaleWithObject(bool scale) override
    {
        calls.push_back(scale ? "SetScaleWithObject(1)" : "SetScaleWithObject(0)");
        scaleWithObject = scale;
    }
    bool IsScaleWithObject() override { return scaleWithObject; }
    bool WantHelpButton() override { return true; }
    void ShowHelp() override { calls.push_back("ShowHelp"); }
    bool WantBitmapEffects() override { return bitmapEffects; }

    // Copies the effect of each page that holds one. A switched-off page can still hold a disabled
    // effect, and that is copied too. Pages without an effect are skipped and applied is not
    // emptied first, so a slot filled by an earlier gather stays filled.
    void Gather()
    {
        for (int i = 0; i < GetPageCount(); ++i)
            if (const CLayerEffect* effect = GetPage(i)->GetEffect())
                applied.SetEffect(*effect);
    }
    // The whole entry is compared, so arguments must be included, as in
    // "GetPresetAngleAndOffset(4)".
    bool Called(const std::string& call) const
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

template <typename T> T* Control(CLayerEffectPage* page, const char* name)
{
    T* control = page->GetControl<T>(name);
    // EXPECT is used because gtest's ASSERT macros need a function returning void. The name in the
    // message tells which control was not found.
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// A two-stop ramp from one colour to another, fading from opaque to alpha.
std::unique_ptr<Kernel::CGradientSolid> Ramp(DWORD from, DWORD to, BYTE alpha = 255)
{
    // With the default alpha of 255 the ramp is opaque throughout. Passing 128 makes it end about
    // half transparent, which also makes it differ from an opaque ramp of the same colours.
    auto gradient = std::make_unique<Kernel::CGradientSolid>();
    gradient->AddColourStop(0, from);
    gradient->AddColourStop(1, to);
    gradient->AddAlphaStop(0, 255);
    gradient->AddAlphaStop(1, alpha);
    return gradient;
}

// The gradient of an outline or colour fill effect (null for none).
const Kernel::CGradient* GradientOf(const CLayerEffect* effect)
{
    if (!effect)
        return nullptr;
    // Every slot other than Outline is cast to a colour fill, so callers may pass only outline and
    // colour fill effects.
    return effect->GetSlot() == CLayerEffect::Outline ? static_cast<const COutlineEffect*>(effect)->GetGradient()
                                                     : static_cast<const CColourFillEffect*>(effect)->GetGradient();
}

bool SameGradient(const Kernel::CGradient* a, const Kernel::CGradient* b)
{
    // Two gradients are compared by value. If either is null the pointers are compared, which is
    // true only when both are null.
    return a && b ? *a == *b : a == b;
}

const char* const kGradientButtons[] = {"gradient", "editGradient", "transparency", "editTransparency"};

} // namespace

TEST(LayerEffectsDlg, PagesFollowTheEffectsAndTheBaseQuestions)
{
    RecordingDlg dlg;
    COutlineEffect outline;
    outline.SetWidth(2250);
    outline.SetAlignment(COutlineEffect::Inner);
    dlg.effects.SetEffect(outline);
    // The outline has to be in effects by now, since InitDialog builds the pages from what
    // GetEffects returns.
    ASSERT_TRUE(dlg.InitDialog());

    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Filter Effects"));
    EXPECT_EQ(dlg.GetPageCount(), 9);
    EXPECT_EQ(dlg.GetPageTabs()->count(), 9);
    CLayerEffectPage* page = dlg.GetPageForSlot(CLayerEffect::Outline);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetEffect(), nullptr);
    EXPECT_TRUE(page->GetEnableCheck()->isChecked());
    EXPECT_EQ(Control<QDoubleSpinBox>(page, "width")->value(), 2250);
    // The combo's item data holds the enum value, so the check does not depend on the order or
    // wording of the items.
    EXPECT_EQ(Control<QComboBox>(page, "alignment")->currentData().toInt(), int(COutlineEffect::Inner));
    // A page without an effect shows defaults but holds nothing.
    CLayerEffectPage* glow = dlg.GetPageForSlot(CLayerEffect::OuterGlow);
    EXPECT_EQ(glow->GetEffect(), nullptr);
    EXPECT_FALSE(glow->GetEnableCheck()->isChecked());
    EXPECT_TRUE(dlg.GetAutoPreviewCheck()->isChecked());
    EXPECT_TRUE(dlg.GetScaleWithObjectCheck()->isChecked());
    ASSERT_NE(dlg.GetPreviewWnd(), nullptr);
    EXPECT_NE(dlg.GetPreviewWnd()->layout(), nullptr);
    // Lengths range up to the maximum length, in its unit.
    EXPECT_EQ(Control<QDoubleSpinBox>(page, "width")->maximum(), 200000);
    EXPECT_EQ(Control<QDoubleSpinBox>(page, "width")->decimals(), 0);

    RecordingDlg onlyOuter(false);
    // Refusing bitmap effects cuts the nine pages down to three. This must be set before
    // InitDialog, which decides the pages.
    onlyOuter.bitmapEffects = false;
    ASSERT_TRUE(onlyOuter.InitDialog());
    std::vector<int> placeSlots;
    for (int i = 0; i < onlyOuter.GetPageCount(); ++i)
        placeSlots.push_back(onlyOuter.GetPage(i)->GetSlot());
    EXPECT_EQ(placeSlots, (std::vector<int>{CLayerEffect::DropShadow, CLayerEffect::OuterGlow, CLayerEffect::Reflection}));
    EXPECT_EQ(onlyOuter.GetPreviewWnd(), nullptr);
}

TEST(LayerEffectsDlg, OkAppliesWithUndoAndCancelRestores)
{
    {
        RecordingDlg dlg;
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            // The scripted window is the dialog on which DoModal was called, so it can be cast
            // back to the test class.
            auto& d = static_cast<RecordingDlg&>(window);
            d.GetPageForSlot(CLayerEffect::Feather)->GetEnableCheck()->setChecked(true);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // Ticking the box has already caused a preview call, so only the last entry is checked
        // here. The cancel case below changes nothing and can compare the whole list.
        EXPECT_EQ(dlg.calls.back(), "ApplyWithUndo");
        EXPECT_FALSE(dlg.Called("RestoreEffects"));
        EXPECT_NE(dlg.applied.GetEffect(CLayerEffect::Feather), nullptr);
    }
    {
        RecordingDlg dlg;
        ScriptedDialogs script;
        script.AnswerCancel();
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.calls, std::vector<std::string>{"RestoreEffects"});
    }
    {
        // Escape is Cancel too.
        RecordingDlg dlg;
        ASSERT_TRUE(dlg.InitDialog());
        // The key goes straight to the dialog with no modal loop running, so the outcome is read
        // from IsEnded and GetEndResult instead of a return value.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&dlg, &escape);
        EXPECT_TRUE(dlg.IsEnded());
        EXPECT_EQ(dlg.GetEndResult(), IDCANCEL);
        EXPECT_EQ(dlg.calls, std::vector<std::string>{"RestoreEffects"});
    }
}

TEST(LayerEffectsDlg, ApplyAndAutomaticPreview)
{
    RecordingDlg dlg;
    ASSERT_TRUE(dlg.InitDialog());
    CLayerEffectPage* page = dlg.GetPageForSlot(CLayerEffect::Feather);
    page->GetEnableCheck()->setChecked(true);
    // With automatic preview on, a change updates both the preview and the objects.
    EXPECT_EQ(dlg.calls.back(), "ApplyEffects(1,1)");

    dlg.GetAutoPreviewCheck()->setChecked(false);
    dlg.calls.clear();
    Control<QSpinBox>(page, "opacity")->setValue(100);
    // With automatic preview off, the preview still follows the change but the objects do not. The
    // page's effect takes the new value either way.
    EXPECT_EQ(dlg.calls, std::vector<std::string>{"ApplyEffects(1,0)"});
    EXPECT_EQ(static_cast<CFeatherEffect*>(page->GetEffect())->GetOpacity(), 100);

    dlg.calls.clear();
    dlg.GetApplyButton()->click();
    // Apply commits through the same undoable call as OK, but the dialog stays open.
    EXPECT_EQ(dlg.calls, std::vector<std::string>{"ApplyWithUndo"});
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(static_cast<CFeatherEffect*>(dlg.applied.GetEffect(CLayerEffect::Feather))->GetOpacity(), 100);

    // Turning automatic preview back on shows the state on the objects.
    dlg.calls.clear();
    dlg.GetAutoPreviewCheck()->setChecked(true);
    EXPECT_EQ(dlg.calls, std::vector<std::string>{"ApplyEffects(1,1)"});

    dlg.calls.clear();
    dlg.GetZoomInButton()->click();
    dlg.GetScaleWithObjectCheck()->setChecked(false);
    dlg.GetHelpButton()->click();
    EXPECT_EQ(dlg.calls, (std::vector<std::string>{"SetZoom", "SetScaleWithObject(0)", "ShowHelp"}));
    // One zoom step doubles the factor, from 1.0 to 2.0.
    EXPECT_DOUBLE_EQ(dlg.zoom, 2.0);
}

TEST(LayerEffectsDlg, NewEffectsStartFromTheirDefaults)
{
    RecordingDlg dlg;
    ASSERT_TRUE(dlg.InitDialog());
    // Shadows take the subclass's defaults.
    CLayerEffectPage* shadow = dlg.GetPageForSlot(CLayerEffect::DropShadow);
    shadow->GetEnableCheck()->setChecked(true);
    EXPECT_TRUE(dlg.Called("InitShadowDefaults"));
    // The dynamic_cast checks that ticking the box created a shadow effect, and not just some
    // effect in the shadow slot.
    auto* effect = dynamic_cast<CShadowEffect*>(shadow->GetEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetRadius(), 6000);
    EXPECT_EQ(Control<QDoubleSpinBox>(shadow, "radius")->value(), 6000);
    EXPECT_EQ(Control<QSpinBox>(shadow, "opacity")->value(), 102);

    // Others take the class defaults, from pixels into the dialog's unit.
    CLayerEffectPage* glow = dlg.GetPageForSlot(CLayerEffect::OuterGlow);
    glow->GetEnableCheck()->setChecked(true);
    // The default radius of 8 pixels becomes 8 * 750 = 6000 in the dialog's unit.
    EXPECT_EQ(static_cast<COuterGlowEffect*>(glow->GetEffect())->GetRadius(), 8 * 750);

    // Switching a page off keeps its effect and settings, disabled.
    glow->GetEnableCheck()->setChecked(false);
    ASSERT_NE(glow->GetEffect(), nullptr);
    EXPECT_FALSE(glow->GetEffect()->IsEnabled());
    EXPECT_FALSE(Control<QDoubleSpinBox>(glow, "radius")->isEnabled());
}

TEST(LayerEffectsDlg, ControlsWriteTheirParameters)
{
    RecordingDlg dlg;
    CShadowEffect start;
    start.SetAngleAndDistance(0, 1000);
    // Putting both effects in beforehand gives their pages something to write to without ticking
    // the boxes first.
    dlg.effects.SetEffect(start);
    dlg.effects.SetEffect(CBevelEffect());
    ASSERT_TRUE(dlg.InitDialog());

    CLayerEffectPage* shadow = dlg.GetPageForSlot(CLayerEffect::DropShadow);
    Control<QDoubleSpinBox>(shadow, "angle")->setValue(135);
    Control<QDoubleSpinBox>(shadow, "distance")->setValue(4500);
    Control<QDoubleSpinBox>(shadow, "radius")->setValue(3000);
    Control<QDoubleSpinBox>(shadow, "scaleX")->setValue(1.5);
    auto* blend = Control<QComboBox>(shadow, "blend");
    // The index is looked up from the item data, so the test picks blend mode 1 wherever it stands
    // in the list.
    blend->setCurrentIndex(blend->findData(1));
    const auto& s = *static_cast<CShadowEffect*>(shadow->GetEffect());
    // The control works in degrees and the effect in radians: 135 degrees is 3 * pi / 4, about
    // 2.356. The conversion is inexact, hence the tolerance.
    EXPECT_NEAR(s.GetAngle(), 3 * std::numbers::pi / 4, 1e-9);
    EXPECT_EQ(s.GetDistance(), 4500);
    EXPECT_EQ(s.GetRadius(), 3000);
    EXPECT_EQ(s.GetScaleX(), 1.5);
    EXPECT_EQ(s.GetBlendMode(), 1);

    CLayerEffectPage* bevel = dlg.GetPageForSlot(CLayerEffect::Bevel);
    Control<QDoubleSpinBox>(bevel, "soften")->setValue(25);
    Control<QDoubleSpinBox>(bevel, "elevation")->setValue(45);
    auto* style = Control<QComboBox>(bevel, "style");
    style->setCurrentIndex(style->findData(int(CBevelEffect::Emboss)));
    const auto& b = *static_cast<CBevelEffect*>(bevel->GetEffect());
    // The control shows a percentage and the effect holds a fraction, so 25 becomes 0.25.
    EXPECT_DOUBLE_EQ(b.GetSoften(), 0.25);
    EXPECT_NEAR(b.GetElevation(), std::numbers::pi / 4, 1e-9);
    EXPECT_EQ(b.GetStyle(), CBevelEffect::Emboss);
    // What the controls cannot show exactly stays as the effect holds it.
    EXPECT_EQ(b.GetAngle(), CBevelEffect().GetAngle());

    // The dialog's gathering hands the subclass what the pages hold.
    EXPECT_EQ(static_cast<CShadowEffect*>(dlg.applied.GetEffect(CLayerEffect::DropShadow))->GetRadius(), 3000);
}

TEST(LayerEffectsDlg, ColourButtonsAskPickColourInColorref)
{
    RecordingDlg dlg;
    ASSERT_TRUE(dlg.InitDialog());
    CLayerEffectPage* fill = dlg.GetPageForSlot(CLayerEffect::ColourFill);
    fill->GetEnableCheck()->setChecked(true);
    auto* button = Control<QPushButton>(fill, "colour");

    // Declined: nothing changes and nothing is previewed.
    dlg.calls.clear();
    button->click();
    // Comparing the whole list proves that no ApplyEffects followed the declined pick.
    EXPECT_EQ(dlg.calls, std::vector<std::string>{"PickColour"});
    EXPECT_EQ(dlg.colourAsked, 0x0000FFu); // red 0xFF0000 as a COLORREF
    EXPECT_EQ(static_cast<CBlendedEffect*>(fill->GetEffect())->GetColour(), 0xFF0000u);

    dlg.pickAnswer = true;
    dlg.pickedColour = 0x00AA5511; // blue AA, green 55, red 11
    dlg.calls.clear();
    button->click();
    // The red and blue bytes swap places between the two forms: COLORREF 0x00AA5511 has red in its
    // low byte, so the effect holds 0x1155AA.
    EXPECT_EQ(static_cast<CBlendedEffect*>(fill->GetEffect())->GetColour(), 0x1155AAu);
    EXPECT_EQ(dlg.calls, (std::vector<std::string>{"PickColour", "ApplyEffects(1,1)"}));
}

TEST(LayerEffectsDlg, ReflectionPresetsAndObjectBox)
{
    RecordingDlg dlg;
    dlg.effects.SetEffect(CReflectionEffect());
    ASSERT_TRUE(dlg.InitDialog());
    // The box arrives after the pages are built, so they have to refresh their ranges. Its width
    // of 300000 is chosen to exceed the 200000 maximum length.
    dlg.SetObjectBox(VCRect(0, 0, 300000, 250000));
    CLayerEffectPage* page = dlg.GetPageForSlot(CLayerEffect::Reflection);
    EXPECT_TRUE(page->GetObjectBox().EqualRect(VCRect(0, 0, 300000, 250000)));
    EXPECT_EQ(dlg.GetEffectsOrigin(), CPoint(0, 0));
    // Distances reach across the object even beyond the maximum length.
    EXPECT_EQ(Control<QDoubleSpinBox>(page, "distance")->minimum(), -300000);

    auto* preset = Control<QComboBox>(page, "preset");
    // The signal is emitted by hand because QComboBox sends activated only for a user's choice,
    // not for setCurrentIndex.
    preset->activated(preset->findData(4));
    EXPECT_TRUE(dlg.Called("GetPresetAngleAndOffset(4)"));
    const auto& r = *static_cast<CReflectionEffect*>(page->GetEffect());
    // The preset's 270 degrees is stored as 3 * pi / 2 radians, while its offset of -30000 becomes
    // the distance with its sign kept.
    EXPECT_NEAR(r.GetAngle(), 3 * std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(r.GetDistance(), -30000);
    EXPECT_EQ(Control<QDoubleSpinBox>(page, "distance")->value(), -30000);
    EXPECT_EQ(dlg.calls.back(), "ApplyEffects(1,1)");
}

TEST(LayerEffectsDlg, GradientButtonsAskTheirOperationWithTheCurrentGradient)
{
    const struct
    {
        const char* button;
        const char* call;
    } cases[] = {{"gradient", "PickFillGradient"},
                 {"editGradient", "EditFillGradient"},
                 {"transparency", "PickTransparencyGradient"},
                 {"editTransparency", "EditTransparencyGradient"}};
    for (const int slot : {int(CLayerEffect::Outline), int(CLayerEffect::ColourFill)}) {
        SCOPED_TRACE(slot);
        // Each slot gets a new dialog, so no calls, answers or applied effects carry over from the
        // other one.
        RecordingDlg dlg;
        COutlineEffect outline;
        // The temporary ramp is destroyed at the end of the statement, so this relies on
        // SetGradient making its own copy.
        outline.SetGradient(Ramp(0x0000FF, 0xFF0000).get());
        CColourFillEffect fill;
        fill.SetGradient(Ramp(0x0000FF, 0xFF0000).get());
        dlg.effects.SetEffect(outline);
        dlg.effects.SetEffect(fill);
        ASSERT_TRUE(dlg.InitDialog());
        CLayerEffectPage* page = dlg.GetPageForSlot(slot);
        ASSERT_NE(page, nullptr);
        // An effect holding a gradient shows the gradient kind.
        EXPECT_EQ(Control<QComboBox>(page, "fillKind")->currentData().toInt(), 1);
        EXPECT_FALSE(Control<QPushButton>(page, "colour")->isEnabled());

        // Tracks what the page's effect should hold. It starts equal to the ramp set above and
        // becomes the latest answer after each button.
        std::unique_ptr<Kernel::CGradient> current(Ramp(0x0000FF, 0xFF0000).release());
        // Each answer starts from a different colour, 0x00FF00, then 0x00FF10, 0x00FF20 and
        // 0x00FF30, so a gradient left from the previous button cannot pass for the new one.
        DWORD colour = 0x00FF00;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button);
            auto* button = Control<QPushButton>(page, c.button);
            ASSERT_TRUE(button->isEnabled());
            dlg.gradientAnswer = Ramp(colour, 0x000000, 128);
            colour += 0x10;
            dlg.calls.clear();
            button->click();
            EXPECT_EQ(dlg.calls, (std::vector<std::string>{c.call, "ApplyEffects(1,1)"}));
            // From the second button on, this is the previous button's answer, so the four
            // operations are shown to work on one shared gradient.
            EXPECT_TRUE(SameGradient(dlg.gradientAsked.get(), current.get()));
            // The answer lands in the page's effect and in what is applied.
            const Kernel::CGradient* held = GradientOf(page->GetEffect());
            EXPECT_TRUE(SameGradient(held, dlg.gradientAnswer.get()));
            EXPECT_TRUE(SameGradient(GradientOf(dlg.applied.GetEffect(slot)), dlg.gradientAnswer.get()));
            current.reset(dlg.gradientAnswer->Clone());
        }

        // A null answer (cancelled) changes nothing and previews nothing.
        dlg.gradientAnswer.reset();
        for (const char* name : kGradientButtons) {
            dlg.calls.clear();
            Control<QPushButton>(page, name)->click();
            // The single entry is the question itself; an ApplyEffects call would make it two.
            EXPECT_EQ(dlg.calls.size(), 1u) << name;
            EXPECT_TRUE(SameGradient(GradientOf(page->GetEffect()), current.get())) << name;
        }
    }
}

TEST(LayerEffectsDlg, FillKindSwitchesBetweenColourAndGradient)
{
    RecordingDlg dlg;
    ASSERT_TRUE(dlg.InitDialog());
    // Only the two effects that can paint a gradient offer the choice.
    EXPECT_EQ(dlg.GetPageForSlot(CLayerEffect::Feather)->GetControl<QComboBox>("fillKind"), nullptr);
    EXPECT_EQ(dlg.GetPageForSlot(CLayerEffect::DropShadow)->GetControl<QPushButton>("gradient"), nullptr);

    CLayerEffectPage* page = dlg.GetPageForSlot(CLayerEffect::Outline);
    auto* kind = Control<QComboBox>(page, "fillKind");
    EXPECT_FALSE(kind->isEnabled()); // no effect yet
    page->GetEnableCheck()->setChecked(true);
    EXPECT_TRUE(kind->isEnabled());
    // The item data is 0 for a plain colour and 1 for a gradient.
    EXPECT_EQ(kind->currentData().toInt(), 0);
    for (const char* name : kGradientButtons)
        EXPECT_FALSE(Control<QPushButton>(page, name)->isEnabled()) << name;

    // Choosing a gradient offers the buttons but changes no effect yet.
    dlg.calls.clear();
    kind->setCurrentIndex(kind->findData(1));
    // The page is now between states: the combo says gradient while the effect still paints its
    // colour, as there is no gradient to give it until one is picked.
    EXPECT_TRUE(dlg.calls.empty());
    EXPECT_EQ(GradientOf(page->GetEffect()), nullptr);
    EXPECT_EQ(kind->currentData().toInt(), 1);
    EXPECT_FALSE(Control<QPushButton>(page, "colour")->isEnabled());
    for (const char* name : kGradientButtons)
        EXPECT_TRUE(Control<QPushButton>(page, name)->isEnabled()) << name;

    // The first pick starts from no gradient.
    dlg.gradientAnswer = Ramp(0x112233, 0x445566);
    Control<QPushButton>(page, "gradient")->click();
    // Null here means that the operation was asked with no gradient, so subclasses must accept a
    // null argument.
    EXPECT_EQ(dlg.gradientAsked, nullptr);
    EXPECT_TRUE(SameGradient(GradientOf(page->GetEffect()), dlg.gradientAnswer.get()));

    // Automatic preview off: the change still takes the usual path.
    dlg.GetAutoPreviewCheck()->setChecked(false);
    dlg.calls.clear();
    kind->setCurrentIndex(kind->findData(0));
    // Going back to a colour takes effect at once, unlike choosing a gradient, because the
    // effect's gradient is dropped and there is a change to show.
    EXPECT_EQ(dlg.calls, std::vector<std::string>{"ApplyEffects(1,0)"});
    EXPECT_EQ(GradientOf(page->GetEffect()), nullptr);
    EXPECT_EQ(GradientOf(dlg.applied.GetEffect(CLayerEffect::Outline)), nullptr);
    EXPECT_TRUE(Control<QPushButton>(page, "colour")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(page, "gradient")->isEnabled());

    // Switching the effect off keeps its gradient choice but locks the buttons.
    kind->setCurrentIndex(kind->findData(1));
    // The answer set for the first pick is still in place, so this click gives the effect a
    // gradient again before the page is switched off.
    Control<QPushButton>(page, "editGradient")->click();
    page->GetEnableCheck()->setChecked(false);
    EXPECT_NE(GradientOf(page->GetEffect()), nullptr);
    EXPECT_FALSE(kind->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(page, "editGradient")->isEnabled());
}
