/*
 * Checks that editing a style's effects goes through the registered editor function and that the
 * dialog's answer decides what is kept. Each scripted dialog runs TypeRadius on the open window
 * before answering, so Cancel and OK are tried with the same pending change. The Cancel case runs
 * first, as its check needs the radius still at 5.
 */
#include <gtest/gtest.h>

#include <QDoubleSpinBox>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/ui/DornelLayerEffectsDlg.h"
#include "model/ui/StyleEffectsEditor.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/ui/services/DialogService.h"

namespace {

double ShadowRadius(const ObStyleAtt_FilterEffect& attribute)
{
    const CLayerEffects* effects = attribute.GetLayerEffects();
    const auto* shadow =
        effects ? dynamic_cast<const CShadowEffect*>(effects->GetEffect(CLayerEffect::DropShadow)) : nullptr;
    // -1 stands for no effects or no shadow, a value that cannot be mistaken for a radius the test
    // sets.
    return shadow ? shadow->GetRadius() : -1;
}

// Types the shadow's radius into the dialog, in its units (6000 is 8
// pixels).
void TypeRadius(QWidget& window)
{
    auto* dialog = dynamic_cast<DornelLayerEffectsDlg*>(&window);
    ASSERT_NE(dialog, nullptr);
    auto* spin = dialog->GetPageForSlot(CLayerEffect::DropShadow)->GetControl<QDoubleSpinBox>("radius");
    ASSERT_NE(spin, nullptr);
    spin->setValue(6000);
}

} // namespace

// A style's filter effects are edited in the effects dialog on a sample of
// their own: OK takes the dialog's effects, Cancel keeps the style's.
TEST(StyleEffectsEditor, OkTakesTheDialogsEffectsAndCancelKeepsTheStyles)
{
    ObStyleAtt_FilterEffect::SetEffectsEditor(&EditStyleEffects);
    CLayerEffects effects;
    CShadowEffect shadow;
    shadow.SetRadius(5);
    effects.SetEffect(shadow);
    ObStylePtr style(new ObStyle);
    auto* attribute = new ObStyleAtt_FilterEffect(&effects);
    attribute->SetReferenceRect(CRect(0, 0, 100000, 100000));
    style->AddAttribute(attribute);

    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel(TypeRadius);
        EXPECT_FALSE(attribute->Edit(*style));
        ASSERT_EQ(dialogs.GetShown().size(), 1u);
        EXPECT_EQ(dialogs.GetShown()[0].toStdString(), "DornelLayerEffectsDlg");
    }
    EXPECT_DOUBLE_EQ(ShadowRadius(*attribute), 5.0);
    // The local set was not edited and serves as the reference: the cancelled 8 pixels must not
    // have reached the attribute.
    EXPECT_TRUE(*attribute->GetLayerEffects() == effects);

    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK(TypeRadius);
        EXPECT_TRUE(attribute->Edit(*style));
        // The queued answer was used up, so a dialog really was shown.
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    EXPECT_DOUBLE_EQ(ShadowRadius(*attribute), 8.0);
}
