// The kept stored forms of the layer effects, each set away from its
// defaults where it can be, and a fresh one for the defaults the property
// form leaves out (they differ by kind).

#include <gtest/gtest.h>

#include "platform/kernel/CGradientSolid.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CColourFillEffect.h"
#include "platform/raster/CEffectBlend.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CInnerGlowEffect.h"
#include "platform/raster/CInnerShadowEffect.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/raster/CLayerEffects.h"
#include "styles/CInstantEffect.h"
#include "styles/CInstantEffectsTable.h"
#include "support/KeptForms.h"

#include <QImage>

namespace {

// Colour and alpha stops are added separately, both running from 0.0 to 1.0, with alpha falling
// from 255 to 64. The outline and the colour fill share this gradient, so a change here alters the
// kept forms of both.
Kernel::CGradientSolid BlueToRed()
{
    Kernel::CGradientSolid gradient;
    gradient.AddColourStop(0.0, 0x0000FF);
    // This stop passes a midpoint of 0.25 while the first leaves the argument out, so one gradient
    // holds both a given midpoint and a default one.
    gradient.AddColourStop(1.0, 0xFF0000, 0.25);
    gradient.AddAlphaStop(0.0, 255);
    gradient.AddAlphaStop(1.0, 64);
    return gradient;
}

// Taking the base type by reference lets the drop shadow and the inner shadow be given the same
// values. The layer effects test calls it too, so changing a value here alters three kept forms:
// effect-shadow, effect-inner-shadow and layer-effects.
void Shape(CShadowEffect& shadow)
{
    shadow.SetEnabled(false);
    shadow.SetBlendMode(CEffectBlend::Multiply);
    shadow.SetOpacity(77);
    shadow.SetColour(0x336699);
    shadow.SetIntensity(2.5);
    shadow.SetRadius(12.25);
    shadow.SetAngleAndDistance(1.25, 4.5);
    // The X values are negative and the Y values positive, for shear and scale alike, so a lost
    // sign or swapped axes would show in the kept form.
    shadow.SetShearX(-0.5);
    shadow.SetShearY(0.25);
    shadow.SetScaleX(-1.5);
    shadow.SetScaleY(0.75);
    shadow.SetLock(2);
}

} // namespace

TEST(KeptStoredForms, ShadowEffects)
{
    // Nothing is set on this one, so its form records what the constructor alone leaves.
    CShadowEffect plain;
    ExpectKeptForms("effect-shadow-default", plain);
    CShadowEffect shadow;
    Shape(shadow);
    ExpectKeptForms("effect-shadow", shadow);
    CInnerShadowEffect inner;
    Shape(inner);
    ExpectKeptForms("effect-inner-shadow", inner);
}

TEST(KeptStoredForms, GlowEffects)
{
    COuterGlowEffect plain;
    ExpectKeptForms("effect-outer-glow-default", plain);
    COuterGlowEffect outer;
    outer.SetOpacity(12);
    outer.SetColour(0x00FF80);
    outer.SetRadius(3);
    ExpectKeptForms("effect-outer-glow", outer);
    // Just the blend mode and intensity change here, so opacity, colour and radius are kept at the
    // inner glow's own defaults.
    CInnerGlowEffect inner;
    inner.SetBlendMode(CEffectBlend::Screen);
    inner.SetIntensity(10);
    ExpectKeptForms("effect-inner-glow", inner);
}

TEST(KeptStoredForms, BevelEffect)
{
    CBevelEffect plain;
    ExpectKeptForms("effect-bevel-default", plain);
    CBevelEffect bevel;
    // Highlight and shadow have matching setters for blend, colour and opacity. They are given
    // different values, such as opacity 200 against 40, so that a mix-up of the two halves cannot
    // pass unnoticed.
    bevel.SetHighlightBlend(CEffectBlend::Normal);
    bevel.SetHighlightColour(0xEEDDCC);
    bevel.SetHighlightOpacity(200);
    bevel.SetShadowBlend(CEffectBlend::Screen);
    bevel.SetShadowColour(0x112233);
    bevel.SetShadowOpacity(40);
    bevel.SetBlur(7.5);
    bevel.SetDepth(2.25);
    bevel.SetSoften(0.5);
    bevel.SetAngle(0.75);
    bevel.SetElevation(1.0);
    bevel.SetStyle(CBevelEffect::PillowEmboss);
    ExpectKeptForms("effect-bevel", bevel);
}

TEST(KeptStoredForms, FeatherAndReflectionEffects)
{
    CFeatherEffect feather;
    feather.SetOpacity(128);
    feather.SetBlur(9.5);
    ExpectKeptForms("effect-feather", feather);
    CReflectionEffect plain;
    ExpectKeptForms("effect-reflection-default", plain);
    CReflectionEffect reflection;
    reflection.SetAngle(1.5);
    // A distance below zero checks that the sign survives storing.
    reflection.SetDistance(-40);
    reflection.SetHeight(0.3);
    // Opacity is a fraction here, 0.9, whereas the feather above takes 128: the two setters do not
    // share a scale.
    reflection.SetOpacity(0.9);
    reflection.SetOffset(2.5);
    reflection.SetBlur(1.75);
    ExpectKeptForms("effect-reflection", reflection);
}

// Without a gradient the archive keeps its first schema; with one the
// second.
TEST(KeptStoredForms, OutlineAndColourFillEffects)
{
    // Declared before the effects that are given its address, so it is destroyed after them.
    const Kernel::CGradientSolid gradient = BlueToRed();
    COutlineEffect outline;
    outline.SetColour(0x8080FF);
    outline.SetWidth(1.5);
    outline.SetAlignment(COutlineEffect::Center);
    ExpectKeptForms("effect-outline", outline);
    // The same outline is used again with its colour, width and alignment untouched, so the two
    // kept outlines differ by the gradient alone.
    outline.SetGradient(&gradient);
    ExpectKeptForms("effect-outline-gradient", outline);
    CColourFillEffect fill;
    ExpectKeptForms("effect-colour-fill-default", fill);
    fill.SetOpacity(99);
    fill.SetGradient(&gradient);
    ExpectKeptForms("effect-colour-fill-gradient", fill);
}

// An empty set, and one with an effect in each place, some of them changed
// and one turned off.
TEST(KeptStoredForms, LayerEffects)
{
    CLayerEffects none;
    ExpectKeptForms("layer-effects-empty", none);
    CLayerEffects all;
    all.SetScaleWithObject(false);
    CShadowEffect shadow;
    // Shape also turns the shadow off, so together with the glow below this set holds two disabled
    // effects.
    Shape(shadow);
    all.SetEffect(shadow);
    all.SetEffect(CInnerShadowEffect());
    all.SetEffect(COuterGlowEffect());
    CInnerGlowEffect glow;
    glow.SetEnabled(false);
    all.SetEffect(glow);
    all.SetEffect(CBevelEffect());
    all.SetEffect(CFeatherEffect());
    COutlineEffect outline;
    outline.SetWidth(6);
    all.SetEffect(outline);
    all.SetEffect(CReflectionEffect());
    all.SetEffect(CColourFillEffect());
    ExpectKeptForms("layer-effects", all);
}

// A preset with an empty set (what a preset read from either form holds at
// least), and one with effects and a preview picture.
TEST(KeptStoredForms, InstantEffect)
{
    CInstantEffect plain;
    // The set is created with new and handed over; the test does not delete it.
    plain.SetEffects(new CLayerEffects);
    ExpectKeptForms("instant-effect-empty", plain);
    CInstantEffect preset;
    // The ampersand has to be escaped in XML, so the name also tests that text is written and read
    // back correctly.
    preset.SetName(CString(u"Soft & low"));
    auto* effects = new CLayerEffects;
    CShadowEffect shadow;
    shadow.SetOpacity(90);
    effects->SetEffect(shadow);
    CFeatherEffect feather;
    effects->SetEffect(feather);
    preset.SetEffects(effects);
    QImage image(2, 2, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels. Without this fill the stored picture could differ
    // from run to run and never match a kept form.
    image.fill(qRgba(40, 80, 120, 255));
    preset.SetPreview(new VorelGDI::CLtBitmap(image));
    ExpectKeptForms("instant-effect", preset);
}

TEST(KeptStoredForms, InstantEffectsTable)
{
    CInstantEffectsTable none;
    ExpectKeptForms("instant-effects-table-empty", none);
    CInstantEffectsTable presets;
    // The two presets differ in what their sets hold, none and one glow, and neither has a
    // preview. They are added in a fixed order, which a list form would show.
    auto* first = new CInstantEffect;
    first->SetName(CString(u"Plain"));
    first->SetEffects(new CLayerEffects);
    presets.Add(first);
    auto* second = new CInstantEffect;
    second->SetName(CString(u"Glowing"));
    auto* effects = new CLayerEffects;
    effects->SetEffect(COuterGlowEffect());
    second->SetEffects(effects);
    presets.Add(second);
    ExpectKeptForms("instant-effects-table", presets);
}
