// Clones and duplicates of a drawable, and the snapshot of its position.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/DrawObjectTestKinds.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/settings/ObjectPosition.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"

using namespace DrawObjectKinds;

namespace {

using VorelGDI::CFillSolid;

// A creatable kind that does not override Clone.
class PlainKind : public DrawObject
{
    DECLARE_SERIAL(PlainKind)

public:
    void CopyFrom(const DrawObject* other) override
    {
        // The base copy runs first and the count goes up after it, so m_copies tells how often
        // state was copied into this instance.
        DrawObject::CopyFrom(other);
        ++m_copies;
    }
    int m_copies = 0;
};
IMPLEMENT_SERIAL(PlainKind, DrawObject, VERSIONABLE_SCHEMA | 10)

} // namespace

// ---------------------------------------------------------------------------
// Copies

TEST(DrawObjectTest, DuplicateKeepsTheClassOfKindsWithoutClone)
{
    PlainKind original;
    original.SetLabel(u"Logo");
    original.SetStickiness(3);
    // Duplicate must create the object from its runtime class and then call the virtual CopyFrom.
    // A copy built as a plain DrawObject would fail the class check below, and a count other than
    // 1 would mean the override was skipped or run twice. The caller owns the result.
    std::unique_ptr<DrawObject> copy(DrawObject::Duplicate(&original));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(PlainKind));
    EXPECT_EQ(static_cast<PlainKind*>(copy.get())->m_copies, 1);
    EXPECT_EQ(copy->GetLabel(), CString(u"Logo"));
    EXPECT_EQ(copy->GetStickiness(), 3);
    EXPECT_EQ(DrawObject::Duplicate(nullptr), nullptr);
}

TEST(DrawObjectTest, ACloneCopiesTheStateButNotTheLinks)
{
    DrawObject parent;
    // The original gets both a parent and a child, so that a clone which carried over either link
    // would be noticed.
    auto* original = new DrawObject;
    parent.AppendChild(original);
    original->AppendChild(new DrawObject);
    const CFillSolid red(0x0000FF, CString(), 255);
    original->SetPenFill(&red);
    Border border(u"Art", 9000);
    original->SetBorder(&border);
    original->SetObjectID(u"id1");
    original->SetAnchorName(u"here");
    original->GetAnchorInfo(true)->SetAnchorTitle(u"Here");
    original->GetWebFormObjectInfo(true)->SetOption(4);
    original->SetRotationCentre(CPoint(5, 6));
    *original->GetAnnotationPart().FindAnnotation(6830) = u"<b>";
    const CFillSolid extra(0x00FF00, CString(), 255);
    original->SetExtraFill(&extra);

    std::unique_ptr<DrawObject> copy(original->Clone());
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetFirstChild(), nullptr);
    // Equal by value but at another address: the clone has a fill of its own, so changing or
    // deleting one object leaves the other's fill intact. The border is checked for the same
    // separation.
    EXPECT_EQ(*copy->GetPenFill(), red);
    EXPECT_NE(copy->GetPenFill(), original->GetPenFill());
    ASSERT_NE(copy->GetBorder(), nullptr);
    EXPECT_NE(copy->GetBorder(), original->GetBorder());
    EXPECT_EQ(copy->GetObjectID(), CString(u"id1"));
    EXPECT_EQ(copy->GetAnchorName(), CString(u"here"));
    ASSERT_NE(copy->GetAnchorInfo(), nullptr);
    EXPECT_EQ(copy->GetAnchorInfo()->GetAnchorTitle(), CString(u"Here"));
    EXPECT_EQ(copy->GetWebFormObjectInfo(false)->GetOption(), 4);
    EXPECT_EQ(copy->GetRotationCentre(), CPoint(5, 6));
    EXPECT_EQ(*copy->GetAnnotationPart().FindAnnotation(6830), CString(u"<b>"));
    EXPECT_EQ(Placements(*copy), Placements(*original));
    // The extra fill is not copied.
    EXPECT_TRUE(copy->GetExtraFill()->IsNone());
}

TEST(DrawObjectTest, CreatePositionSnapshotsTheObject)
{
    DrawObject object;
    object.SetTransform(V2DLtGeneral(V2DLtTranslate(5, 6)));
    // The argument decides whether the snapshot is full. The transform is recorded even in the one
    // made with 0.
    const std::unique_ptr<ObjectPosition> full(object.CreatePosition(1));
    const std::unique_ptr<ObjectPosition> plain(object.CreatePosition(0));
    // The snapshot refers to the live object by address, not to a copy of it. Both snapshots are
    // declared after the object and are therefore destroyed before it.
    EXPECT_EQ(full->GetObject(), &object);
    EXPECT_TRUE(full->IsFull());
    EXPECT_FALSE(plain->IsFull());
    EXPECT_EQ(plain->GetTransform(), object.GetTransform());
}

// Copies carry the enabled effects; copying from an object without enabled
// effects clears them but keeps the effects object.
TEST(DrawObjectTest, CopiesCarryTheLayerEffects)
{
    DrawObject shadowed;
    CShadowEffect shadow;
    shadow.SetEnabled(true);
    // The effect is enabled before it is handed over, because the assertion below needs an enabled
    // effect and not merely an effects object.
    shadowed.GetEffects(true)->SetEffect(shadow);
    ASSERT_TRUE(shadowed.HasEnabledEffects());

    std::unique_ptr<DrawObject> copy(shadowed.Clone());
    ASSERT_TRUE(copy->HasEnabledEffects());
    EXPECT_TRUE(*copy->GetEffects() == *shadowed.GetEffects());
    EXPECT_NE(copy->GetEffects(), shadowed.GetEffects());

    DrawObject plain;
    // The target already has an enabled shadow here, so CopyFrom has to switch it off actively;
    // skipping a source without effects would leave the old shadow in place.
    copy->CopyFrom(&plain);
    EXPECT_TRUE(copy->HasEffectsObject());
    EXPECT_FALSE(copy->HasEnabledEffects());
}
