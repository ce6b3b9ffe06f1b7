/*
 * Drives the layer effects dialog over three selected objects and checks what reaches the objects,
 * the preview and the undo stack. A control change updates the dialog's working effects, which are
 * in document units; automatic preview converts them to pixels, at 750 units each, and puts them
 * on every selected object without recording anything. Apply and OK record one undo step, and
 * Cancel puts back the state saved at opening or at the last Apply. The pickers open windows of
 * their own, so their answers are scripted before the call that shows them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>

#include <memory>

#include "commands/CmdTransaction.h"
#include "dialogs/ObjectFill.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/styles/ObStyle.h"
#include "model/ui/DornelLayerEffectsDlg.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CGradientFillWithTransparencyMixed.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/ui/swatches/CFillSwatchFlyoutBase.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentFixture.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

// Null both for an object without effects and for an empty slot. The pointer goes into the
// object's current effects, so the tests fetch it again after each change and do not keep it.
const CShadowEffect* Shadow(const DrawObject* object)
{
    const CLayerEffects* effects = object->GetEffects();
    return effects ? dynamic_cast<const CShadowEffect*>(effects->GetEffect(CLayerEffect::DropShadow))
                   : nullptr;
}

class LayerEffectsDlgTest : public ::testing::Test
{
protected:
    // A, B and C of the fixture: A has a drop shadow (radius 5) and a
    // feather, B has no effects set at all, C a reflection.
    LayerEffectsDlgTest() : selection(fixture.Select({u"A", u"B", u"C"})) {}

    DrawObject* A() { return fixture.Find(u"A"); }
    DrawObject* B() { return fixture.Find(u"B"); }
    DrawObject* C() { return fixture.Find(u"C"); }
    VCCmdStack& Stack() { return *fixture.GetDocument().GetCmdStack(); }

    // Runs InitDialog directly, with no modal loop, so a test can work the controls and buttons
    // between its checks.
    std::unique_ptr<DornelLayerEffectsDlg> Open()
    {
        auto dialog = std::make_unique<DornelLayerEffectsDlg>(&fixture.GetDocument(), &selection);
        dialog->InitDialog();
        return dialog;
    }

    // Sets the drop shadow's radius control, as the user types it.
    static void SetShadowRadius(DornelLayerEffectsDlg& dialog, double radius)
    {
        VorelUiGdi::CLayerEffectPage* page = dialog.GetPageForSlot(CLayerEffect::DropShadow);
        // A fatal assertion needs a function returning void, and it leaves only this helper: the
        // calling test goes on.
        ASSERT_NE(page, nullptr);
        auto* spin = page->GetControl<QDoubleSpinBox>("radius");
        ASSERT_NE(spin, nullptr);
        // setValue emits valueChanged when the value differs, so with automatic preview on, the
        // objects have changed by the time it returns.
        spin->setValue(radius);
    }

    DocumentFixture fixture;
    Selection selection;
};

} // namespace

TEST_F(LayerEffectsDlgTest, EffectsAreEditedInDocumentUnitsAndStoredInPixels)
{
    // B has to start without an effects object, so that the loop below proves the preview creates
    // one.
    ASSERT_NE(B(), nullptr);
    ASSERT_FALSE(B()->HasEffectsObject());
    const auto dialog = Open();
    // The first object's shadow radius of 5 pixels shows as 3750 units.
    const auto* working =
        dynamic_cast<const CShadowEffect*>(dialog->GetEffects()->GetEffect(CLayerEffect::DropShadow));
    ASSERT_NE(working, nullptr);
    EXPECT_DOUBLE_EQ(working->GetRadius(), 3750.0);
    EXPECT_DOUBLE_EQ(working->GetDistance(), 4500.0);
    auto* spin = dialog->GetPageForSlot(CLayerEffect::DropShadow)->GetControl<QDoubleSpinBox>("radius");
    ASSERT_NE(spin, nullptr);
    EXPECT_DOUBLE_EQ(spin->value(), 3750.0);

    // Automatic preview puts the change on every selected object at once.
    ASSERT_TRUE(dialog->IsAutoPreview());
    // 6000 / 750 = 8, the radius in pixels expected on the objects.
    SetShadowRadius(*dialog, 6000);
    // B and C had no drop shadow of their own, so finding one shows that the first object's edited
    // effects reach the whole selection.
    for (DrawObject* object : {A(), B(), C()}) {
        ASSERT_NE(Shadow(object), nullptr);
        EXPECT_DOUBLE_EQ(Shadow(object)->GetRadius(), 8.0);
        // The selection's previews were rebuilt at once.
        EXPECT_TRUE(object->IsPreviewUpToDate());
        EXPECT_TRUE(object->IsEffectBitmapValid());
    }
    // The working effects are back in dialog units, and nothing was
    // recorded for undo.
    EXPECT_DOUBLE_EQ(
        dynamic_cast<const CShadowEffect*>(dialog->GetEffects()->GetEffect(CLayerEffect::DropShadow))
            ->GetRadius(),
        6000.0);
    EXPECT_EQ(Stack().UndoSize(), 0);
    // The preview holds the edited effects in pixels too.
    const CLayerEffects* preview = dialog->GetEffectPreview().GetEffects();
    ASSERT_NE(preview, nullptr);
    EXPECT_DOUBLE_EQ(
        dynamic_cast<const CShadowEffect*>(preview->GetEffect(CLayerEffect::DropShadow))->GetRadius(), 8.0);
    EXPECT_EQ(dialog->GetTitle(), CString(u"Filter Effects"));
}

TEST_F(LayerEffectsDlgTest, CancelAfterDirectApplyGivesEveryObjectItsSavedEffects)
{
    // Copies by value: the preview changes the objects' effects, so a pointer would compare the
    // new state with itself.
    const CLayerEffects savedA = *A()->GetEffects();
    const CLayerEffects savedC = *C()->GetEffects();
    const auto dialog = Open();
    ASSERT_EQ(dialog->GetSavedCount(), 3);
    // Index 1 is B, the second object of the selection; null records that it had no effects at
    // all.
    EXPECT_EQ(dialog->GetSavedEffects(1), nullptr);
    SetShadowRadius(*dialog, 6000);
    ASSERT_NE(Shadow(C()), nullptr);
    ASSERT_TRUE(B()->HasEffectsObject());

    dialog->GetCancelButton()->click();
    EXPECT_TRUE(*A()->GetEffects() == savedA);
    EXPECT_TRUE(*C()->GetEffects() == savedC);
    // B had no effects object: it is given an empty set.
    ASSERT_TRUE(B()->HasEffectsObject());
    EXPECT_FALSE(B()->HasEnabledEffects());
    for (int slot = 0; slot < CLayerEffect::SlotCount; ++slot)
        EXPECT_EQ(B()->GetEffects()->GetEffect(slot), nullptr) << slot;
    EXPECT_EQ(Stack().UndoSize(), 0);
}

TEST_F(LayerEffectsDlgTest, EachApplyIsOneUndoStepFromThePreviousState)
{
    const CLayerEffects savedA = *A()->GetEffects();
    const auto dialog = Open();
    SetShadowRadius(*dialog, 6000);
    dialog->GetApplyButton()->click();
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_DOUBLE_EQ(Shadow(A())->GetRadius(), 8.0);
    // 9000 / 750 = 12, seen on the objects as a preview before the second Apply.
    SetShadowRadius(*dialog, 9000);
    EXPECT_DOUBLE_EQ(Shadow(A())->GetRadius(), 12.0);
    dialog->GetApplyButton()->click();
    EXPECT_EQ(Stack().UndoSize(), 2);
    EXPECT_DOUBLE_EQ(Shadow(A())->GetRadius(), 12.0);

    // Cancel now returns to the last applied state, not the opening one.
    dialog->GetCancelButton()->click();
    EXPECT_DOUBLE_EQ(Shadow(A())->GetRadius(), 12.0);
    EXPECT_EQ(Stack().UndoSize(), 2);

    // The step goes from 12 to 8 although 12 was already on the objects as a preview: Apply
    // records against the last applied state, not against what the objects show at that moment.
    ASSERT_TRUE(Stack().Undo());
    EXPECT_DOUBLE_EQ(Shadow(A())->GetRadius(), 8.0);
    EXPECT_DOUBLE_EQ(Shadow(B())->GetRadius(), 8.0);
    ASSERT_TRUE(Stack().Undo());
    // The first step goes back to before the dialog, so B, which got its shadow from the preview,
    // ends with nothing enabled.
    EXPECT_TRUE(*A()->GetEffects() == savedA);
    EXPECT_FALSE(B()->HasEnabledEffects());
}

TEST_F(LayerEffectsDlgTest, AnswersTheBaseDialogsQuestionsFromTheFirstObject)
{
    const auto dialog = Open();
    const VCRect box = A()->GetBBox(true);
    struct Case
    {
        int kind;
        double angle;
        int offset;
    };
    // Kind 2 measures the width and kind 4 top minus bottom, so the order of that subtraction
    // decides the sign; kinds -1, 1 and 3 have no offset, and 0 has a fixed one.
    const Case cases[] = {
        {-1, 0, 0}, {0, 0, 5000},
        {1, 0, 0},  {2, 180, box.right - box.left},
        {3, 90, 0}, {4, 270, box.top - box.bottom},
    };
    for (const Case& c : cases) {
        // -7 is no expected answer, so a value left unwritten shows up.
        double angle = -7;
        int offset = -7;
        dialog->GetPresetAngleAndOffset(angle, offset, c.kind);
        EXPECT_DOUBLE_EQ(angle, c.angle) << c.kind;
        EXPECT_EQ(offset, c.offset) << c.kind;
    }
    double angle = -7;
    int offset = -7;
    // Kind 5 is not among the cases above and must leave both variables as they were.
    dialog->GetPresetAngleAndOffset(angle, offset, 5);
    EXPECT_EQ(angle, -7);
    EXPECT_EQ(offset, -7);

    CShadowEffect shadow;
    // Lengths are in document units here, 6000 being 8 pixels, and the angle is in radians, 3 pi /
    // 4 or 135 degrees, unlike the preset angles above in degrees.
    dialog->InitShadowDefaults(&shadow);
    EXPECT_DOUBLE_EQ(shadow.GetIntensity(), 1.0);
    EXPECT_DOUBLE_EQ(shadow.GetRadius(), 6000.0);
    EXPECT_DOUBLE_EQ(shadow.GetAngle(), 3 * 3.14159265358979323846 / 4);
    EXPECT_DOUBLE_EQ(shadow.GetDistance(), 6000.0);
    EXPECT_EQ(shadow.GetOpacity(), 102);

    VCUnit maximum;
    dialog->GetMaximumLength(maximum);
    EXPECT_EQ(maximum.GetValue(), 200000);
    EXPECT_EQ(maximum.GetUnitType(), VCUnit::DocumentUnits);
    const CSize points = dialog->GetObjectSize(VCUnit::Points);
    // A point is 1000 document units and the cast cuts the fraction, so 2999 units give 2 points.
    EXPECT_EQ(points.cx, static_cast<LONG>(box.Width() / 1000.0));
    EXPECT_EQ(points.cy, static_cast<LONG>(box.Height() / 1000.0));

    dialog->SetScaleWithObject(false);
    EXPECT_FALSE(dialog->IsScaleWithObject());
    EXPECT_FALSE(dialog->GetEffects()->IsScaleWithObject());

    // With nothing selected there is no box to measure: the size and the offset come out as zero.
    Selection empty(&fixture.GetDocument());
    DornelLayerEffectsDlg none(&fixture.GetDocument(), &empty);
    none.InitDialog();
    EXPECT_EQ(none.GetFirstObject(), nullptr);
    EXPECT_EQ(none.GetObjectSize(VCUnit::Points), CSize(0, 0));
    none.GetPresetAngleAndOffset(angle, offset, 2);
    EXPECT_EQ(offset, 0);
}

TEST_F(LayerEffectsDlgTest, ShowingAndTakingBackEffectsKeepsTheObjectStyles)
{
    // A's style defines the drop shadow, so an edit of A's effects detaches it.
    ObStylePtr style(new ObStyle);
    style->GetDefinedIds().Add(401);
    A()->SetObjectStyle(style.get());
    {
        const auto dialog = Open();
        SetShadowRadius(*dialog, 6000);
        EXPECT_DOUBLE_EQ(Shadow(A())->GetRadius(), 8.0);
        EXPECT_EQ(A()->GetObjectStyle(), style.get()) << "a preview is no edit";
        dialog->GetCancelButton()->click();
        EXPECT_EQ(A()->GetObjectStyle(), style.get());
    }
    // Applied, the edit detaches the style, and its undo gives it back.
    const auto dialog = Open();
    SetShadowRadius(*dialog, 6000);
    dialog->GetOKButton()->click();
    ASSERT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(A()->GetObjectStyle(), nullptr);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(A()->GetObjectStyle(), style.get());
    EXPECT_DOUBLE_EQ(Shadow(A())->GetRadius(), 5.0);
}

TEST_F(LayerEffectsDlgTest, TheZoomButtonsStayWithinOneEighthToEight)
{
    const auto dialog = Open();
    // More clicks than the range needs, so the last ones press against the limit.
    for (int i = 0; i < 6; ++i)
        dialog->GetZoomInButton()->click();
    EXPECT_EQ(dialog->GetZoom(), 8.0);
    EXPECT_FALSE(dialog->GetEffectPreview().GetViewRect().IsRectEmpty());
    // From 8 down to 1/8 is a factor of 64, or six halvings, so twelve clicks leave room to run
    // into the lower limit.
    for (int i = 0; i < 12; ++i)
        dialog->GetZoomOutButton()->click();
    EXPECT_EQ(dialog->GetZoom(), 0.125);
    // The margins are there again at a zoom below 1; above 1 the preview drops them.
    EXPECT_EQ(dialog->GetEffectPreview().GetMargins(), CSize(5, 5));
}

TEST_F(LayerEffectsDlgTest, AGradientTheSwatchesCannotShowIsRefusedWithMessage1425)
{
    const auto dialog = Open();
    Kernel::CGradientSolid gradient;
    // The midpoint of 0.4 is what the colour side cannot express as plain pairs; the single
    // opacity stop is plain.
    gradient.AddColourStop(0.2, 0x0000FF, 0.4);
    gradient.AddColourStop(0.9, 0xFF0000);
    gradient.AddAlphaStop(0.0, 255);
    for (bool fill : {true, false}) {
        ScriptedMessageBoxes boxes;
        Kernel::CGradientSolid edited = gradient;
        // The midpoint bends the colour side only, so the transparency round needs another reason
        // for refusal: a percentage of 50, which rules out the gradient as a whole.
        if (!fill)
            edited.SetPercentage(50);
        Kernel::CGradient* answer =
            fill ? dialog->EditFillGradient(&edited) : dialog->EditTransparencyGradient(&edited);
        EXPECT_EQ(answer, nullptr);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{1425});
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown()[0].type, UINT(MB_OK));
    }
}

TEST_F(LayerEffectsDlgTest, PickersAnswerWhatTheUserChoseOrNothing)
{
    const auto dialog = Open();
    // The colour flyout: a picked swatch of another colour changes the
    // colour; a dismissed flyout does not.
    {
        ScriptedDialogs script;
        DWORD pickedRgb = 0;
        // Answers are used in the order they are given: the first flyout gets this function, the
        // second is cancelled.
        script.AnswerOK([&](QWidget& window) {
            auto& flyout = dynamic_cast<FillSwatchFlyout&>(window);
            for (int i = 0; i < flyout.GetCellCount(); ++i) {
                const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(flyout.GetCellFill(i));
                // A swatch with the starting colour is passed over, since picking it would leave
                // nothing to tell from a dismissal.
                if (solid && solid->GetColour().GetRGB() != 0x123456) {
                    pickedRgb = solid->GetColour().GetRGB();
                    flyout.ChooseCell(i);
                    return;
                }
            }
        });
        script.AnswerCancel();
        COLORREF colour = 0x123456;
        ASSERT_TRUE(dialog->PickColour(colour, 100, 100));
        EXPECT_EQ(colour, pickedRgb);
        const COLORREF before = colour;
        EXPECT_FALSE(dialog->PickColour(colour, 100, 100));
        EXPECT_EQ(colour, before);
        EXPECT_EQ(script.GetRemaining(), 0);
    }
    // The linear fill swatches: the picked swatch becomes the colour side of
    // a gradient whose opacity stays the kernel gradient's.
    {
        ScriptedDialogs script;
        const VorelGDI::CFillLinear* swatch = nullptr;
        std::unique_ptr<VorelGDI::CFillLinear> kept;
        script.AnswerOK([&](QWidget& window) {
            auto& flyout = dynamic_cast<VorelUiGdi::CFillSwatchFlyoutBase&>(window);
            for (int i = 0; i < flyout.GetCellCount() && !swatch; ++i) {
                swatch = dynamic_cast<const VorelGDI::CFillLinear*>(flyout.GetCellFill(i));
                if (swatch) {
                    // The fill is the flyout's, so a copy is kept for the comparison after the
                    // flyout has closed.
                    kept.reset(swatch->Clone());
                    flyout.ChooseCell(i);
                }
            }
        });
        Kernel::CGradientSolid kernel;
        kernel.AddColourStop(0.0, 0);
        kernel.AddColourStop(1.0, 0xFFFFFF);
        // With a single stop the opacity is 77 all along, so the check at 0.5 reads 77 too.
        kernel.AddAlphaStop(0.0, 77);
        std::unique_ptr<Kernel::CGradient> answer(dialog->PickFillGradient(&kernel, 300, 40));
        ASSERT_NE(kept, nullptr) << "the table has a linear fill";
        ASSERT_NE(answer, nullptr);
        const auto* mixed = dynamic_cast<const VorelGDI::CGradientFillWithTransparencyMixed*>(answer.get());
        ASSERT_NE(mixed, nullptr);
        // Type 0 marks the pairs as the colour side; the transparency editor below gives 1.
        EXPECT_EQ(mixed->GetGradientType(), 0);
        EXPECT_TRUE(mixed->GetPairs() == kept->GetColourIntPairs());
        EXPECT_EQ(answer->GetAlphaValue(0.5), 77);

        script.AnswerCancel();
        EXPECT_EQ(dialog->PickTransparencyGradient(&kernel, 300, 40), nullptr);
    }
    // The gradient editor: OK gives the edited side, Cancel nothing.
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& editor = dynamic_cast<ObjectFill&>(window);
            // Moves the first stop from 0 to 1000 of 10000, a change that can be recognised in the
            // answer.
            editor.SelectStop(0);
            editor.SetStopPosition(1000);
        });
        script.AnswerCancel();
        Kernel::CGradientSolid kernel;
        kernel.AddAlphaStop(0.0, 255);
        kernel.AddAlphaStop(1.0, 0);
        // The answer is a new gradient that the caller owns; null means no change.
        std::unique_ptr<Kernel::CGradient> answer(dialog->EditTransparencyGradient(&kernel));
        ASSERT_NE(answer, nullptr);
        const auto* mixed = dynamic_cast<const VorelGDI::CGradientFillWithTransparencyMixed*>(answer.get());
        ASSERT_NE(mixed, nullptr);
        EXPECT_EQ(mixed->GetGradientType(), 1);
        ASSERT_GE(mixed->GetPairs().GetCount(), 2);
        EXPECT_EQ(mixed->GetPairs().GetPosition(0), 1000);
        EXPECT_EQ(dialog->EditTransparencyGradient(&kernel), nullptr);
        EXPECT_EQ(script.GetRemaining(), 0);
    }
    // The bitmap pickers give nothing when cancelled.
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        script.AnswerCancel();
        EXPECT_EQ(dialog->ChooseTextureBitmap(), nullptr);
        EXPECT_EQ(dialog->ChooseReflectionMap(), nullptr);
        EXPECT_EQ(script.GetRemaining(), 0);
    }
}
