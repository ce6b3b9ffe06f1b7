/*
 * Tests the attribute that holds a style's layer effects under kind id 400, along with its list of
 * components. The attribute copies the effects it is given, builds the component list once it gets
 * a reference rectangle, and its components read their texts and enabled state through a pointer
 * back to it. Syncing carries the enabled state of the effects over into the defined ids of a
 * style. Both stored forms are read back, and some archives are written by hand to imitate schema
 * 1 or a component with a wrong parent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/NeighbourTestSupport.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/CShadowEffect.h"

using namespace NeighbourTest;

namespace {

// The shadow is present even when disabled, so the tests can tell a disabled effect from an absent
// one. The glow is left at its default state, which the sync test expects to be enabled.
CLayerEffects ShadowAndGlow(bool shadowEnabled)
{
    CLayerEffects effects;
    CShadowEffect shadow;
    shadow.SetEnabled(shadowEnabled);
    shadow.SetAngleAndDistance(1.0, 12.0);
    effects.SetEffect(shadow);
    COuterGlowEffect glow;
    glow.SetOpacity(128);
    effects.SetEffect(glow);
    return effects;
}

// Keeps list order and repeated ids, both of which the tests below compare.
std::vector<int> ComponentIds(const ObStyleAtt_FilterEffect& attribute)
{
    std::vector<int> ids;
    for (int i = 0; i < attribute.GetComponentCount(); ++i)
        ids.push_back(attribute.GetComponent(i)->GetKindId());
    return ids;
}

} // namespace

TEST(ObStyleAtt_FilterEffectTest, KeepsItsOwnCopyOfTheEffects)
{
    CLayerEffects effects = ShadowAndGlow(true);
    ObStyleAtt_FilterEffect attribute(&effects);
    EXPECT_EQ(attribute.GetKindId(), 400);
    ASSERT_NE(attribute.GetLayerEffects(), nullptr);
    EXPECT_NE(attribute.GetLayerEffects(), &effects);
    EXPECT_TRUE(*attribute.GetLayerEffects() == effects);
    // Changing the source afterwards must not reach the attribute's own copy.
    effects.RemoveEffect(CLayerEffect::DropShadow);
    EXPECT_NE(attribute.GetLayerEffects()->GetEffect(CLayerEffect::DropShadow), nullptr);
    // The constructor makes no components; they appear when the reference rectangle is set.
    EXPECT_EQ(attribute.GetComponentCount(), 0);

    ObStyleAtt_FilterEffect none(nullptr);
    EXPECT_EQ(none.GetLayerEffects(), nullptr);
    EXPECT_FALSE(none.IsEffectEnabledFor(401));
}

TEST(ObStyleAtt_FilterEffectTest, TheComponentListHasItsFixedOrderWithTheLightingIdsTwice)
{
    ObStyleAtt_FilterEffect attribute(nullptr);
    // The attribute has no effects, yet this call fills the whole list, so the list does not
    // depend on which effects are present.
    attribute.SetReferenceRect(CRect(0, 0, 100, 50));
    const std::vector<int> ids = ComponentIds(attribute);
    // Stops the test before front and back are called on an empty vector, which is undefined.
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 400);
    EXPECT_EQ(ids.back(), 829);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 782), 2);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 783), 2);
    const auto root = std::find(ids.begin(), ids.end(), 575);
    ASSERT_NE(root, ids.end());
    // The first 782 and 783 come straight after 575. The second pair counted above stands
    // elsewhere in the list.
    EXPECT_EQ(std::vector<int>(root, root + 4), (std::vector<int>{575, 782, 783, 576}));
    for (int i = 0; i < attribute.GetComponentCount(); ++i)
        EXPECT_EQ(attribute.GetComponent(i)->GetParent(), &attribute);
    EXPECT_EQ(Str(attribute.GetComponent(1)->GetLabel()), "Drop Shadow");
}

TEST(ObStyleAtt_FilterEffectTest, LabelsIncludeTheNumberedPointLights)
{
    struct Case
    {
        int id;
        const char* label;
    };
    // An ordinary label depends on the id alone, so the components need no parent. Repeated light
    // settings carry the number of their light, as in 784 and 788, and ids without a label give an
    // empty text.
    const Case cases[] = {{401, "Drop Shadow"},
                          {500, "Bevel & Emboss"},
                          {784, "Angel 2"},
                          {788, "Elevation 3"},
                          {780, "Point Color 1"},
                          {414, ""},
                          {781, ""},
                          {400, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(Str(ObStyleAtt_FilterEffectComponent(nullptr, c.id).GetLabel()), c.label) << c.id;
}

TEST(ObStyleAtt_FilterEffectTest, SyncingIdsFollowsEachEffectsEnabledState)
{
    CLayerEffects effects = ShadowAndGlow(false);
    ObStyleAtt_FilterEffect attribute(&effects);
    ObStyle style;
    // Begins with too many ids on purpose. 401 to 413 belong to the disabled shadow and have to
    // go; 414 lies just past them and 1 belongs to another attribute, so syncing has to leave both
    // alone.
    style.GetDefinedIds().AddRange(401, 414);
    style.GetDefinedIds().Add(1);
    attribute.SyncIdsFromEffects(style);
    for (int id = 401; id <= 413; ++id)
        EXPECT_FALSE(style.Defines(id)) << id;
    EXPECT_TRUE(style.Defines(414));
    EXPECT_TRUE(style.Defines(1));
    // These were not defined before: syncing also adds the ids of an enabled effect, 475 to 480
    // for the glow, and stops before 481.
    for (int id = 475; id <= 480; ++id)
        EXPECT_TRUE(style.Defines(id)) << id;
    EXPECT_FALSE(style.Defines(481));
    EXPECT_FALSE(style.Defines(425));

    EXPECT_TRUE(attribute.IsEffectEnabledFor(476));
    EXPECT_FALSE(attribute.IsEffectEnabledFor(405));
    // False stands for a disabled effect, as with 405 above, and also for ids such as 425 and 900
    // that match no effect held here.
    EXPECT_FALSE(attribute.IsEffectEnabledFor(425));
    EXPECT_FALSE(attribute.IsEffectEnabledFor(900));

    // Needed before the lookups below, as there are no components until a rectangle is set.
    attribute.SetReferenceRect(CRect(0, 0, 10, 10));
    auto component = [&](int id) {
        for (int i = 0; i < attribute.GetComponentCount(); ++i) {
            if (attribute.GetComponent(i)->GetKindId() == id)
                return attribute.GetComponent(i);
        }
        // The cast gives both returns of the lambda the same pointer type, which its deduced
        // return type requires.
        return static_cast<ObStyleAtt_FilterEffectComponent*>(nullptr);
    };
    EXPECT_TRUE(component(401)->IsEnabled()); // roots always
    EXPECT_FALSE(component(405)->IsEnabled());
    EXPECT_TRUE(component(477)->IsEnabled());
}

TEST(ObStyleAtt_FilterEffectTest, CopiesAndEquality)
{
    CLayerEffects effects = ShadowAndGlow(true);
    ObStyleAtt_FilterEffect attribute(&effects);
    attribute.SetReferenceRect(CRect(0, 0, 200, 100));
    std::unique_ptr<ObStyleAtt> copy(attribute.Clone());
    auto* filter = dynamic_cast<ObStyleAtt_FilterEffect*>(copy.get());
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->IsEqual(&attribute));
    EXPECT_EQ(ComponentIds(*filter), ComponentIds(attribute));
    // A cloned component has to point at the clone; left pointing at the source, it would show
    // that object's values and dangle once the source is gone.
    EXPECT_EQ(filter->GetComponent(0)->GetParent(), filter);

    filter->SetReferenceRect(CRect(0, 0, 1, 1));
    EXPECT_FALSE(filter->IsEqual(&attribute)); // rectangle and component count differ
    ObStyleAtt_FilterEffect other(&effects);
    other.SetReferenceRect(CRect(0, 0, 200, 100));
    // Same source effects and same rectangle, so the effect removed here is the only difference
    // left to detect.
    other.GetLayerEffects()->RemoveEffect(CLayerEffect::OuterGlow);
    EXPECT_FALSE(other.IsEqual(&attribute));
    // The same kind id is not enough for equality: a base attribute carrying 400 holds no effects
    // to compare.
    ObStyleAtt plain(400);
    EXPECT_FALSE(attribute.IsEqual(&plain));
    EXPECT_FALSE(attribute.IsEqual(nullptr));
}

TEST(ObStyleAtt_FilterEffectTest, ArchiveRoundTripAndTheSchemaOneLightingComponents)
{
    CLayerEffects effects = ShadowAndGlow(true);
    ObStyleAtt_FilterEffect attribute(&effects);
    attribute.SetReferenceRect(CRect(5, 6, 205, 106));
    // WriteObject stores the class along with the data, which lets the read ask for the base class
    // and still receive the derived one.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&attribute); });
    std::unique_ptr<CObject> read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.reset(ar.ReadObject(RUNTIME_CLASS(ObStyleAtt))); }),
              0);
    auto* loaded = dynamic_cast<ObStyleAtt_FilterEffect*>(read.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsEqual(&attribute));
    EXPECT_EQ(loaded->GetComponent(3)->GetParent(), loaded);

    // Schema 1 with the components 575 and 576: 782 and 783 go in after 575.
    ObStyleAtt_FilterEffect old(nullptr);
    old.SetReferenceRect(CRect());
    const QByteArray oldBytes = ArchiveBytes([&](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(ObStyleAtt_FilterEffect));
        // Enters the owner in the archive's object table, as WriteObject would do at this point.
        // Without it the first component would write its parent as a new object instead of a
        // reference back.
        ar.MapObject(&old);
        ar << LONG(1);                          // schema 1
        ar << LONG(1) << LONG(1) << DWORD(400); // object and base schemas, kind
        RECT none{0, 0, 0, 0};
        // The order from here on is fixed: rectangle, effects, component count, then the
        // components themselves.
        VCFF::Serialize(ar, none);
        ar.WriteObject(nullptr); // no effects
        ar << DWORD(2);
        ObStyleAtt_FilterEffectComponent first(&old, 575);
        ObStyleAtt_FilterEffectComponent second(&old, 576);
        ar.WriteObject(&first);
        ar.WriteObject(&second);
    });
    EXPECT_EQ(
        ArchiveLoad(oldBytes, [&](CArchive& ar) { read.reset(ar.ReadObject(RUNTIME_CLASS(ObStyleAtt))); }),
        0);
    // Resetting the holder destroyed the object from the first half of the test, so the pointer
    // has to be fetched again before use.
    loaded = dynamic_cast<ObStyleAtt_FilterEffect*>(read.get());
    ASSERT_NE(loaded, nullptr);
    // Two components were stored and four come back, with the added pair placed where the current
    // list has it.
    EXPECT_EQ(ComponentIds(*loaded), (std::vector<int>{575, 782, 783, 576}));
    EXPECT_EQ(loaded->GetLayerEffects(), nullptr);
}

// A component's parent is its owner, read before it; a crafted file that
// stores a new object in that place is refused (and nothing leaks), while a
// component without a parent still reads.
TEST(ObStyleAtt_FilterEffectTest, AComponentsParentMustBeAnOwnerReadBefore)
{
    // Never written on its own, so writing the component stores it in full at the parent's place,
    // which the reader refuses.
    ObStyleAtt_Object stranger(400);
    ObStyleAtt_FilterEffectComponent crafted(&stranger, 575);
    // The cause of the archive exception reading the bytes throws.
    auto causeOf = [](const QByteArray& bytes) {
        // Only the cause matters, so an object that does get read is deleted at once.
        return ArchiveLoadCause(bytes, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(ObStyleAtt)); });
    };
    EXPECT_EQ(causeOf(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&crafted); })),
              CArchiveException::badIndex);

    // Inside a filter effect: the second component names a new parent.
    ObStyleAtt_FilterEffect owner(nullptr);
    const QByteArray nested = ArchiveBytes([&](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(ObStyleAtt_FilterEffect));
        ar.MapObject(&owner);
        // Laid out like the schema 1 record above but with schema 2, so no lighting components are
        // added while reading.
        ar << LONG(2) << LONG(1) << LONG(1) << DWORD(400);
        RECT none{0, 0, 0, 0};
        VCFF::Serialize(ar, none);
        ar.WriteObject(nullptr);
        ar << DWORD(2);
        // This one refers to the owner already in the table and is acceptable, so the refusal has
        // to come from the second.
        ObStyleAtt_FilterEffectComponent first(&owner, 575);
        ar.WriteObject(&first);
        ar.WriteObject(&crafted);
    });
    EXPECT_EQ(causeOf(nested), CArchiveException::badIndex);

    // A null parent is stored as null and brings in no new object, so the rule about owners does
    // not apply to it.
    ObStyleAtt_FilterEffectComponent orphan(nullptr, 576);
    const QByteArray alone = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&orphan); });
    std::unique_ptr<CObject> read;
    EXPECT_EQ(ArchiveLoad(alone, [&](CArchive& ar) { read.reset(ar.ReadObject(RUNTIME_CLASS(ObStyleAtt))); }),
              0);
    auto* component = dynamic_cast<ObStyleAtt_FilterEffectComponent*>(read.get());
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetParent(), nullptr);
    EXPECT_EQ(component->GetKindId(), 576);
}

TEST(ObStyleAtt_FilterEffectTest, PropertiesRoundTripInsideAStyle)
{
    CLayerEffects effects = ShadowAndGlow(true);
    ObStyle style;
    // The style owns the attribute once it is added; the local pointer is just used to finish
    // setting it up.
    auto* attribute = new ObStyleAtt_FilterEffect(&effects);
    attribute->SetReferenceRect(CRect(0, 0, 300, 300));
    style.AddAttribute(attribute);
    // Adding the attribute is kept apart from defining its ids; this call defines those of the
    // shadow and the glow, among them the 405 checked after loading.
    attribute->SyncIdsFromEffects(style);
    Pass pass;
    ASSERT_TRUE(style.GetProperties(pass.Root()));
    ObStyle loaded;
    ASSERT_TRUE(loaded.SetProperties(pass.Root()));
    EXPECT_TRUE(loaded.IsEqual(style));
    auto* filter = dynamic_cast<ObStyleAtt_FilterEffect*>(loaded.FindAttribute(400));
    ASSERT_NE(filter, nullptr);
    // Checks that reading properties also ties the components to the new attribute.
    EXPECT_EQ(filter->GetComponent(0)->GetParent(), filter);
    EXPECT_TRUE(loaded.Defines(405));

    CString description;
    loaded.SetLabel(u"Glow");
    loaded.GetDescription(description);
    EXPECT_EQ(Str(description), "Glow : FilterEffects");
}

TEST(ObStyleAtt_FilterEffectTest, ComponentsShowTheirValuesFromTheParentsEffects)
{
    CLayerEffects effects;
    CShadowEffect shadow;
    shadow.SetOpacity(128);
    // The angle is in radians: half of pi shows as 90.00 degrees.
    shadow.SetAngleAndDistance(1.5707963267948966, 8.0);
    shadow.SetBlendMode(1);
    shadow.SetRadius(4.0);
    effects.SetEffect(shadow);
    ObStyleAtt_FilterEffect attribute(&effects);
    struct Case
    {
        int id;
        const char* text;
    };
    // Lengths are scaled by 0.75 to points: the distance 8.0 shows as 6.00pt and the radius 4.0 as
    // 3.00pt. Opacity 128 shows as 50%. The last two entries are empty because 426 matches no
    // effect set here and 401 is the root row of the shadow.
    const Case cases[] = {
        {403, "50%"},   {409, "90.00\u00B0"}, {402, "Multiply"}, {404, "3.00pt"}, {405, "6.00pt"},
        {411, "Color"}, {412, "Lock"},        {407, "1.00x"},    {426, ""},       {401, ""},
    };
    // Temporary components that are not in the attribute's list work too, since a value needs just
    // the parent and the id.
    for (const Case& c : cases)
        EXPECT_EQ(Str(ObStyleAtt_FilterEffectComponent(&attribute, c.id).GetValueText()), c.text) << c.id;
    // Without a parent there are no effects to read, so the same id that gave 50% gives an empty
    // text.
    EXPECT_EQ(Str(ObStyleAtt_FilterEffectComponent(nullptr, 403).GetValueText()), "");
}
