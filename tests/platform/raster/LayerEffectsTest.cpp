/*
 * Exercises a set of layer effects, which keeps at most one effect in each slot, from its stored
 * forms to the pixels it paints. FullSet and Kind supply the inputs: a set with many settings
 * changed for storage and copy tests, and a single visible effect per slot for drawing tests.
 * Drawing follows the order Open, PreProcess, Draw, Close, either directly or through the Build
 * helper, and the prepared input stays in the set until it is dropped. Failed reads are compared
 * with a fresh FullSet, so a set has to come through a refused archive or property tree unchanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>

#include "EffectsTestSupport.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CAlphaBlur.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CColourFillEffect.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CInnerGlowEffect.h"
#include "platform/raster/CInnerShadowEffect.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/COutlineEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "support/RoundTrip.h"

using namespace RasterTest;
using std::numbers::pi;

namespace {

// Every kind, each with parameters away from its defaults.
CLayerEffects FullSet()
{
    CLayerEffects set;
    CShadowEffect shadow;
    shadow.SetAngleAndDistance(1.25, 7.5);
    shadow.SetRadius(3.5);
    shadow.SetIntensity(2.5);
    shadow.SetColour(0x102030);
    shadow.SetOpacity(200);
    shadow.SetBlendMode(1);
    shadow.SetShearX(0.25);
    shadow.SetShearY(-0.5);
    shadow.SetScaleX(1.5);
    shadow.SetScaleY(0.75);
    shadow.SetLock(2);
    // The local effects die when this function returns, yet the set is compared and drawn later,
    // so it cannot merely point at what SetEffect is given. This is also what lets other tests
    // pass temporaries.
    set.SetEffect(shadow);
    CInnerShadowEffect inner;
    inner.SetAngleAndDistance(0.5, 3);
    inner.SetColour(0x405060);
    set.SetEffect(inner);
    COuterGlowEffect outer;
    outer.SetRadius(11);
    outer.SetBlendMode(4);
    set.SetEffect(outer);
    CInnerGlowEffect innerGlow;
    innerGlow.SetIntensity(9);
    // A disabled effect among enabled ones lets the round trips show that the switch is stored and
    // that switching an effect off does not drop it from its slot.
    innerGlow.SetEnabled(false);
    set.SetEffect(innerGlow);
    CBevelEffect bevel;
    bevel.SetStyle(CBevelEffect::PillowEmboss);
    bevel.SetDepth(9);
    bevel.SetBlur(4);
    bevel.SetSoften(0.3);
    bevel.SetElevation(1.0);
    bevel.SetAngle(2.0);
    bevel.SetHighlightColour(0xFFEEDD);
    bevel.SetHighlightOpacity(100);
    bevel.SetHighlightBlend(5);
    bevel.SetShadowColour(0x112233);
    bevel.SetShadowOpacity(50);
    bevel.SetShadowBlend(6);
    set.SetEffect(bevel);
    CFeatherEffect feather;
    feather.SetOpacity(77);
    feather.SetBlur(2.25);
    set.SetEffect(feather);
    COutlineEffect outline;
    outline.SetWidth(4.5);
    outline.SetAlignment(COutlineEffect::Center);
    outline.SetColour(0x00FF00);
    set.SetEffect(outline);
    CReflectionEffect reflection;
    reflection.SetDistance(-26.5);
    reflection.SetHeight(0.6);
    reflection.SetOpacity(0.3);
    reflection.SetOffset(1.5);
    reflection.SetBlur(2);
    set.SetEffect(reflection);
    CColourFillEffect fill;
    fill.SetColour(0xABCDEF);
    fill.SetOpacity(33);
    set.SetEffect(fill);
    // A new set scales with its object, so false is the value that a reader ignoring this flag
    // would get wrong.
    set.SetScaleWithObject(false);
    return set;
}

// Gives an effect that visibly changes the test square, or null for a slot without a kind, which
// the caller has to skip. Two kinds need more than their defaults: the bevel is switched to
// Emboss, which reaches outside the object, and the reflection is told the height of the square as
// top minus bottom, 0 - 20 = -20.
std::unique_ptr<CLayerEffect> Kind(int slot)
{
    switch (slot) {
    case CLayerEffect::DropShadow:
        return std::make_unique<CShadowEffect>();
    case CLayerEffect::InnerShadow:
        return std::make_unique<CInnerShadowEffect>();
    case CLayerEffect::OuterGlow:
        return std::make_unique<COuterGlowEffect>();
    case CLayerEffect::InnerGlow:
        return std::make_unique<CInnerGlowEffect>();
    case CLayerEffect::Bevel: {
        auto bevel = std::make_unique<CBevelEffect>();
        bevel->SetStyle(CBevelEffect::Emboss);
        return bevel;
    }
    case CLayerEffect::Feather:
        return std::make_unique<CFeatherEffect>();
    case CLayerEffect::Outline:
        return std::make_unique<COutlineEffect>();
    case CLayerEffect::Reflection: {
        auto reflection = std::make_unique<CReflectionEffect>();
        reflection->SetDistance(-20);
        return reflection;
    }
    case CLayerEffect::ColourFill:
        return std::make_unique<CColourFillEffect>();
    default:
        return nullptr;
    }
}

} // namespace

TEST(LayerEffects, DisabledEffectsDrawNothingAndReachNowhere)
{
    // The square drawn through an empty set is the reference for both halves of the loop.
    const QImage plainTarget = [] {
        CLayerEffects none;
        return Build(none, Square(qRgb(0, 0, 255)));
    }();
    for (int slot = 0; slot < CLayerEffect::SlotCount; ++slot) {
        std::unique_ptr<CLayerEffect> effect = Kind(slot);
        if (!effect)
            continue;
        // The enabled effect is checked first. If it drew nothing even when switched on, the later
        // comparison of the disabled one with the plain target would prove nothing.
        CLayerEffects enabled;
        enabled.SetEffect(*effect);
        EXPECT_TRUE(enabled.IsAnyEnabled()) << slot;
        EXPECT_NE(Build(enabled, Square(qRgb(0, 0, 255))), plainTarget) << "effect " << slot << " shows";

        effect->SetEnabled(false);
        CLayerEffects set;
        set.SetEffect(*effect);
        EXPECT_FALSE(set.IsAnyEnabled()) << slot;
        EXPECT_FALSE(set.HasInnerEffects()) << slot;
        EXPECT_FALSE(set.HasOuterEffects()) << slot;
        // A disabled effect must not widen the area either: the result is the object's own
        // rectangle, without room for a blur or an offset.
        EXPECT_EQ(set.GetVisibleArea(CRect(0, 0, 20, 20)), CRect(0, 0, 20, 20)) << slot;
        EXPECT_EQ(Build(set, Square(qRgb(0, 0, 255))), plainTarget) << slot;
        // Without the object, a disabled set draws nothing at all.
        EXPECT_EQ(Coverage(Build(set, Square(qRgb(0, 0, 255)), true)), QRect()) << slot;
        // Asked after the last build, the one that leaves the object out.
        EXPECT_FALSE(set.IsObjectDrawn()) << slot;
    }
}

// The area always contains the object's own rectangle and grows to take in what the effects paint
// outside it. Expected rectangles are left, top, right and bottom for an object of 20 by 20 at the
// origin.
TEST(LayerEffects, VisibleAreaTable)
{
    struct Case
    {
        const char* what;
        std::function<void(CLayerEffects&)> make;
        double scale;
        CRect expected;
    };
    // Blurred effects take their expected margins from CAlphaBlur::Reach rather than from fixed
    // numbers, so the table follows the blur if its reach changes. The glow row uses a default
    // glow and so depends on the default radius behaving as 8.
    const int glowReach = CAlphaBlur::Reach(8);
    const int bevelPad = CAlphaBlur::Reach(5) + 2;
    const Case cases[] = {
        {"empty set", [](CLayerEffects&) {}, 1, CRect(0, 0, 20, 20)},
        {"hard shadow down-right",
         [](CLayerEffects& s) {
             CShadowEffect e;
             e.SetRadius(0);
             // At this angle a distance of 10 times the root of 2 splits into 10 to the right and
             // 10 down. The radius of 0 removes the blur margin, so the shadow covers 10 to 30
             // both ways, and joined with the object this gives 0 to 30.
             e.SetAngleAndDistance(3 * pi / 4, 10 * std::sqrt(2.0));
             s.SetEffect(e);
         },
         1, CRect(0, 0, 30, 30)},
        {"hard shadow at scale 2",
         [](CLayerEffects& s) {
             CShadowEffect e;
             e.SetRadius(0);
             // An angle of pi moves the shadow straight to the right. The distance of 5 is doubled
             // by the scale, so the right edge goes from 20 to 30 and the bottom stays at 20. The
             // object's rectangle itself is not scaled.
             e.SetAngleAndDistance(pi, 5);
             s.SetEffect(e);
         },
         2, CRect(0, 0, 30, 20)},
        {"outer glow", [](CLayerEffects& s) { s.SetEffect(COuterGlowEffect()); }, 1,
         CRect(-glowReach, -glowReach, 20 + glowReach, 20 + glowReach)},
        {"outer outline",
         [](CLayerEffects& s) {
             COutlineEffect e;
             // An outer outline lies wholly outside the edge, and a part of a pixel counts as a
             // whole one: 2.5 becomes 3 on each side.
             e.SetWidth(2.5);
             s.SetEffect(e);
         },
         1, CRect(-3, -3, 23, 23)},
        {"centred outline",
         [](CLayerEffects& s) {
             COutlineEffect e;
             e.SetWidth(4);
             // Half of the width falls outside the edge, so a width of 4 adds 2 on each side.
             e.SetAlignment(COutlineEffect::Center);
             s.SetEffect(e);
         },
         1, CRect(-2, -2, 22, 22)},
        {"inner outline",
         [](CLayerEffects& s) {
             COutlineEffect e;
             e.SetAlignment(COutlineEffect::Inner);
             s.SetEffect(e);
         },
         1, CRect(0, 0, 20, 20)},
        {"inner bevel", [](CLayerEffects& s) { s.SetEffect(CBevelEffect()); }, 1, CRect(0, 0, 20, 20)},
        {"emboss",
         [](CLayerEffects& s) {
             CBevelEffect e;
             e.SetStyle(CBevelEffect::Emboss);
             s.SetEffect(e);
         },
         1, CRect(-bevelPad, -bevelPad, 20 + bevelPad, 20 + bevelPad)},
        {"reflection of 0.8 below",
         [](CLayerEffects& s) {
             CReflectionEffect e;
             // The default reflection shows 0.8 of the object's height below it: 20 + 0.8 * 20 =
             // 36.
             e.SetDistance(-20);
             s.SetEffect(e);
         },
         1, CRect(0, 0, 20, 36)},
        {"inner effects only",
         [](CLayerEffects& s) {
             s.SetEffect(CInnerShadowEffect());
             s.SetEffect(CInnerGlowEffect());
             s.SetEffect(CFeatherEffect());
             s.SetEffect(CColourFillEffect());
         },
         1, CRect(0, 0, 20, 20)},
    };
    for (const Case& c : cases) {
        CLayerEffects set;
        c.make(set);
        // The scale is set after the effects are in place, and GetVisibleArea must still apply it.
        set.SetScale(c.scale);
        EXPECT_EQ(set.GetVisibleArea(CRect(0, 0, 20, 20)), c.expected) << c.what;
        // Everything a build paints lies inside the visible area.
        const QRect painted = Coverage(Build(set, Square(qRgb(0, 0, 255))));
        const CRect& v = c.expected;
        // Containment is tested instead of equality, because the faint rim of a blur may round to
        // nothing and leave the painted part smaller than the area. QRect is built from a width
        // and height, whereas CRect holds its right and bottom edges.
        EXPECT_TRUE(QRect(v.left, v.top, v.Width(), v.Height()).contains(painted)) << c.what;
    }
}

TEST(LayerEffects, ArchiveRoundTripOfAFullSet)
{
    CLayerEffects set = FullSet();
    CLayerEffects read;
    read.SetEffect(CShadowEffect()); // replaced, not merged
    ArchiveRoundTrip([&](CArchive& ar) { set.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read == set);
    EXPECT_FALSE(read.IsScaleWithObject());
    // Compares presence slot by slot, so that a mismatch names the slot where the equality above
    // would just say that the sets differ.
    for (int slot = 0; slot < CLayerEffect::SlotCount; ++slot)
        EXPECT_EQ(read.GetEffect(slot) != nullptr, set.GetEffect(slot) != nullptr) << slot;
    EXPECT_FALSE(read.GetEffect(CLayerEffect::InnerGlow)->IsEnabled());
}

TEST(LayerEffects, ArchiveRefusesBadDataAndKeepsTheSet)
{
    // Each writer produces a stream by hand in the layout that the set reads: schema, a flag, the
    // count, then a class tag and a body for each effect. Apart from the intended defect a stream
    // follows this layout, so that the refusal comes from that defect.
    struct Case
    {
        const char* what;
        std::function<void(CArchive&)> write;
    };
    CShadowEffect shadow;
    CInnerShadowEffect inner;
    const Case cases[] = {
        {"two shadows in one place",
         [&](CArchive& ar) {
             int schema = 1;
             VCFF::SerializeSchema(ar, schema);
             ar << true;
             // Both records are valid shadows by themselves. What is wrong is that they claim the
             // same slot, where keeping the last one would silently lose the first.
             ar.WriteCount(2);
             ar.WriteClass(RUNTIME_CLASS(CShadowEffect));
             shadow.Serialize(ar);
             ar.WriteClass(RUNTIME_CLASS(CShadowEffect));
             shadow.Serialize(ar);
         }},
        {"more effects than places",
         [&](CArchive& ar) {
             int schema = 1;
             VCFF::SerializeSchema(ar, schema);
             ar << true;
             ar.WriteCount(12);
             for (int i = 0; i < 12; ++i) {
                 ar.WriteClass(RUNTIME_CLASS(CShadowEffect));
                 shadow.Serialize(ar);
             }
         }},
        {"a class that is not an effect",
         [&](CArchive& ar) {
             int schema = 1;
             VCFF::SerializeSchema(ar, schema);
             ar << true;
             ar.WriteCount(1);
             // The class is a real one that the archive can name, so the reader must check that it
             // is an effect before treating it as one. No body follows the tag.
             ar.WriteClass(RUNTIME_CLASS(CLayerEffects));
         }},
        {"a future schema",
         [&](CArchive& ar) {
             // The remaining bytes form a valid empty set, which leaves the schema number as the
             // one reason to refuse.
             int schema = 2;
             VCFF::SerializeSchema(ar, schema);
             ar << true;
             ar.WriteCount(0);
         }},
        {"a blend mode out of range",
         [&](CArchive& ar) {
             int schema = 1;
             VCFF::SerializeSchema(ar, schema);
             ar << true;
             ar.WriteCount(1);
             ar.WriteClass(RUNTIME_CLASS(CInnerShadowEffect));
             // An effect writes a schema of its own, separate from that of the set around it.
             VCFF::SerializeSchema(ar, schema);
             ar << true;     // enabled
             ar << WORD(99); // blend mode
             // The rest of the effect's fields follow the bad mode, unlike in the truncated case
             // below. The casts matter, because they choose how many bytes each value takes in the
             // stream.
             ar << BYTE(255) << DWORD(0) << 1.0 << 8.0 << 0.0 << 8.0 << 0.0 << 0.0 << 1.0 << 1.0 << LONG(-1);
         }},
        {"cut short",
         [&](CArchive& ar) {
             int schema = 1;
             VCFF::SerializeSchema(ar, schema);
             ar << true;
             ar.WriteCount(1);
             ar.WriteClass(RUNTIME_CLASS(CInnerShadowEffect));
             // The stream ends straight after the effect's schema, so loading fails in the middle
             // of an effect, when the set's flag and count have already been read.
             VCFF::SerializeSchema(ar, schema);
         }},
    };
    (void)inner;
    for (const Case& c : cases) {
        const QByteArray bytes = ArchiveBytes(c.write);
        // The target starts out full, so that any effect lost or replaced during the failed load
        // shows up in the comparison.
        CLayerEffects set = FullSet();
        // The common base class is expected, since running out of data and rejecting a value need
        // not raise the same exception type.
        EXPECT_THROW(ArchiveLoad(bytes, [&](CArchive& ar) { set.Serialize(ar); }), CException) << c.what;
        EXPECT_TRUE(set == FullSet()) << c.what;
    }
}

TEST(LayerEffects, PropertyRoundTripOfAFullSet)
{
    for (bool writesAll : {false, true}) {
        VCClassPropertySession session(nullptr, writesAll, writesAll);
        VCClassProperty root(&session);
        CLayerEffects set = FullSet();
        ASSERT_TRUE(set.GetProperties(&root));
        // Effects are stored as children keyed by the name of their slot, which the reader checks
        // against the class of the child.
        EXPECT_NE(root.FindChild(u"DropShadow"), nullptr);
        EXPECT_NE(root.FindChild(u"Reflection"), nullptr);
        CLayerEffects read;
        ASSERT_TRUE(read.SetProperties(&root)) << writesAll;
        EXPECT_TRUE(read == set) << writesAll;
    }
    // A fresh effect writes only its class.
    VCClassProperty root;
    CLayerEffects plain;
    plain.SetEffect(CShadowEffect());
    ASSERT_TRUE(plain.GetProperties(&root));
    ASSERT_EQ(root.GetChildCount(), 1);
    // The root has no values either: the flag for scaling with the object is at its default, and
    // defaults are left out. Reading therefore has to start from the defaults and apply just what
    // it finds.
    EXPECT_EQ(root.GetValueCount(), 0);
    EXPECT_EQ(root.GetChildAt(0)->GetValueCount(), 0);
    // The class name has to be written even for an untouched effect, as it tells the reader what
    // to create.
    EXPECT_EQ(root.GetChildAt(0)->GetClassName(), CString(u"CShadowEffect"));
}

TEST(LayerEffects, PropertyReadRefusesBadDataAndKeepsTheSet)
{
    struct Case
    {
        const char* what;
        std::function<void(VCClassProperty&)> spoil;
    };
    // Every entry spoils one thing in a valid tree whose sole child is a default shadow. That
    // shadow wrote no values, so the entries with a blend mode or a radius add the value rather
    // than change one.
    const Case cases[] = {
        {"an inner shadow under the drop shadow's key",
         [](VCClassProperty& root) { root.GetChildAt(0)->SetClassName(CString(u"CInnerShadowEffect")); }},
        {"an unknown class",
         [](VCClassProperty& root) { root.GetChildAt(0)->SetClassName(CString(u"Nothing")); }},
        {"a blend mode out of range",
         [](VCClassProperty& root) { root.GetChildAt(0)->SetValue(CString(u"BlendMode"), CVariant(40)); }},
        {"a negative radius",
         [](VCClassProperty& root) { root.GetChildAt(0)->SetValue(CString(u"Radius"), CVariant(-2.0)); }},
        {"a flag of another kind",
         [](VCClassProperty& root) {
             // The text is not converted to a flag; a value of the wrong kind fails the whole
             // read.
             root.SetValue(CString(u"ScaleWithObject"), CVariant(CString(u"yes")));
         }},
    };
    for (const Case& c : cases) {
        VCClassProperty root;
        CLayerEffects written;
        written.SetEffect(CShadowEffect());
        ASSERT_TRUE(written.GetProperties(&root));
        c.spoil(root);
        CLayerEffects set = FullSet();
        // Property reading reports failure through its return value, where archive reading throws.
        // In both cases the set keeps what it had.
        EXPECT_FALSE(set.SetProperties(&root)) << c.what;
        EXPECT_TRUE(set == FullSet()) << c.what;
    }
}

TEST(LayerEffects, CopiesAssignmentsAndScaling)
{
    const CLayerEffects full = FullSet();
    CLayerEffects copy(full);
    EXPECT_TRUE(copy == full);
    copy.GetEffect(CLayerEffect::Feather)->SetEnabled(false);
    EXPECT_TRUE(full.GetEffect(CLayerEffect::Feather)->IsEnabled()) << "copies are deep";

    CLayerEffects target;
    target.SetScale(2);
    target.SetEffects(full);
    // The sets are equal although target was given a scale of 2 and full was not, so the
    // comparison covers the effects and leaves the drawing scale out.
    EXPECT_TRUE(target == full);
    EXPECT_EQ(target.GetScale(), 2.0) << "SetEffects keeps the scale";
    target.Clear();
    EXPECT_FALSE(target.IsAnyEnabled());
    EXPECT_EQ(target.GetEffect(CLayerEffect::DropShadow), nullptr);

    // Effects scale with their object only when asked to.
    CLayerEffects scaling;
    CShadowEffect shadow;
    shadow.SetAngleAndDistance(0, 10);
    shadow.SetRadius(4);
    scaling.SetEffect(shadow);
    // Unequal factors are reduced to one by the root of their product: the root of 2 * 0.5 is 1,
    // so the distance stays at 10. An effect has a single radius and distance and cannot stretch
    // differently each way.
    scaling.ScaleBy(V2DLtScale(2.0, 0.5)); // geometric mean 1
    EXPECT_DOUBLE_EQ(static_cast<CShadowEffect*>(scaling.GetEffect(0))->GetDistance(), 10);
    // A uniform factor of 3 multiplies both lengths, the distance from 10 to 30 and the radius
    // from 4 to 12.
    scaling.ScaleBy(V2DLtScale(3.0));
    EXPECT_DOUBLE_EQ(static_cast<CShadowEffect*>(scaling.GetEffect(0))->GetDistance(), 30);
    EXPECT_DOUBLE_EQ(static_cast<CShadowEffect*>(scaling.GetEffect(0))->GetRadius(), 12);
    scaling.SetScaleWithObject(false);
    scaling.ScaleBy(V2DLtScale(3.0));
    EXPECT_DOUBLE_EQ(static_cast<CShadowEffect*>(scaling.GetEffect(0))->GetDistance(), 30);
}

TEST(LayerEffects, PipelineKeepsItsInputUntilCleaned)
{
    CLayerEffects set;
    set.SetEffect(COuterGlowEffect());
    const QImage object = Square(qRgb(0, 0, 255));
    Build(set, object);
    EXPECT_TRUE(set.HasPreparedInput());
    set.Clean();
    EXPECT_FALSE(set.HasPreparedInput());
    // The input is prepared again first; after Clean, the check on InvalidateInput would pass
    // without it doing anything.
    Build(set, object);
    set.InvalidateInput();
    EXPECT_FALSE(set.HasPreparedInput());

    // Drawing with nothing open, or into another format, is refused.
    QImage target(8, 8, QImage::Format_ARGB32_Premultiplied);
    EXPECT_THROW(set.Draw(target, CPoint(0, 0)), CInvalidArgException);
    QImage wrong(8, 8, QImage::Format_RGB32);
    // The set is opened properly this time, so the target's format is what gets refused. The
    // exception leaves it open, hence the Close that follows.
    set.Open(object, nullptr, CPoint(0, 0));
    EXPECT_THROW(set.Draw(wrong, CPoint(0, 0)), CInvalidArgException);
    set.Close();
}

TEST(LayerEffects, OpenTakesAPartOfTheBitmapAtAPoint)
{
    QImage sheet(40, 40, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            sheet.setPixel(x, y, qRgb(255, 0, 0));
    CLayerEffects set;
    const CRect part(10, 10, 30, 30);
    // The part is exactly the red square, whose 20 pixels each way run from 10 to 29, since the
    // right and bottom edges of a CRect are not included. Placed at 5, 5 it covers 5 to 24 in the
    // target.
    set.Open(sheet, &part, CPoint(5, 5));
    set.PreProcess(sheet);
    QImage target(64, 64, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    set.Draw(target, CPoint(0, 0));
    set.Close();
    // The checks sit on both sides of the borders: 5 and 24 are the first and last red pixels, 4
    // and 25 are still transparent. An error of one pixel in either direction fails.
    EXPECT_EQ(target.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(target.pixel(4, 5)), 0);
    EXPECT_EQ(qAlpha(target.pixel(25, 25)), 0);
    EXPECT_EQ(target.pixel(24, 24), qRgb(255, 0, 0));
}

TEST(LayerEffects, EffectScalingConvertsUnitsExactly)
{
    // Document units (72,000 per inch) to effect pixels (96 per inch) and back.
    CShadowEffect shadow;
    shadow.SetRadius(6000);
    shadow.SetAngleAndDistance(0, 6000);
    // 72,000 / 96 = 750 units per pixel, so 6000 becomes 8. The factor 1 / 750 has no exact binary
    // form, and EXPECT_DOUBLE_EQ allows for the last few bits of rounding.
    shadow.ScaleBy(V2DLtScale(1.0 / 750), nullptr);
    EXPECT_DOUBLE_EQ(shadow.GetRadius(), 8.0);
    EXPECT_DOUBLE_EQ(shadow.GetDistance(), 8.0);
    shadow.ScaleBy(V2DLtScale(750.0), nullptr);
    EXPECT_DOUBLE_EQ(shadow.GetRadius(), 6000.0);

    CReflectionEffect reflection;
    reflection.SetDistance(-15000); // top minus bottom of a box 15,000 units high
    // The sign has to survive scaling, because the distance is a signed difference: -15000 / 750 =
    // -20.
    reflection.ScaleBy(V2DLtScale(1.0 / 750), nullptr);
    EXPECT_DOUBLE_EQ(reflection.GetDistance(), -20.0);
}
