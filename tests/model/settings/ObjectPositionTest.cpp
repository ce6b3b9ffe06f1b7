#include <gtest/gtest.h>

#include <memory>

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/connect/Link.h"
#include "model/settings/ObjectPosition.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"

namespace {

// A drawable that makes the plain snapshot of itself.
class SnapshotObject : public DrawObject
{
public:
    ObjectPosition* CreatePosition(int mode) override { return new ObjectPosition(this, mode != 0); }
};

class ObjectPositionTest : public ::testing::Test
{
protected:
    // An object placed and dressed in a way a command would change.
    void Dress(DrawObject& object)
    {
        object.SetTransform(V2DLtGeneral(1, 0, 0, 1, 7200, 14400));
        object.SetSize(CSize(72000, 36000));
        object.SetScale(V2DLtScale(2, 0.5));
        const VorelGDI::CFillSolid red(0x0000FF);
        object.SetBrushFill(&red);
        const VorelGDI::CLineStyleSolid thick(3000);
        object.SetLineStyle(&thick);
        const Border border(u"Celtic", 9000);
        object.SetBorder(&border);
        object.SetClipFeather(250);
        object.SetRotationCentre(CPoint(10, 20));
        object.SetPossStickiness(5);
        object.SetStickiness(1);
        object.SetBounds(VCRect(0, 0, 100, 50), VCRect(-1, -1, 101, 51), VCRect(-5, -5, 105, 55));
        object.AddLink(new Link(&object, 0, nullptr, 1, CPoint(3, 3)));
    }

    // Changes everything Dress set.
    void Disturb(DrawObject& object)
    {
        object.SetTransform(V2DLtGeneral(0, 1, -1, 0, 0, 0));
        object.SetSize(CSize(1, 1));
        object.SetScale(V2DLtScale(1, 1));
        const VorelGDI::CFillSolid blue(0xFF0000);
        object.SetBrushFill(&blue);
        const VorelGDI::CLineStyleSolid thin(100);
        object.SetLineStyle(&thin);
        object.SetBorder(nullptr);
        object.SetClipFeather(0);
        object.ClearRotationCentre();
        object.SetPossStickiness(0);
        object.SetStickiness(0);
        object.DeleteLinks();
        object.SetBounds(VCRect(1, 1, 2, 2), VCRect(1, 1, 2, 2), VCRect(1, 1, 2, 2));
    }

    void ExpectDressed(DrawObject& object)
    {
        EXPECT_EQ(object.GetTransform(), V2DLtGeneral(1, 0, 0, 1, 7200, 14400));
        EXPECT_EQ(object.GetSize(), CSize(72000, 36000));
        EXPECT_EQ(object.GetScale(), V2DLtScale(2, 0.5));
        ASSERT_NE(object.GetBrushFill(), nullptr);
        EXPECT_EQ(*object.GetBrushFill(), VorelGDI::CFillSolid(0x0000FF));
        ASSERT_NE(object.GetLineStyle(), nullptr);
        EXPECT_EQ(object.GetLineStyle()->GetWidth(), 3000);
        ASSERT_NE(object.GetBorder(), nullptr);
        EXPECT_TRUE(object.GetBorder()->IsEqual(Border(u"Celtic", 9000)));
        EXPECT_EQ(object.GetClipFeather(), 250);
        EXPECT_TRUE(object.HasRotationCentre());
        EXPECT_EQ(object.GetRotationCentre(), CPoint(10, 20));
        EXPECT_EQ(object.GetPossStickiness(), 5);
        EXPECT_EQ(object.GetStickiness(), 1);
        ASSERT_EQ(object.GetLinkCount(), 1);
        EXPECT_EQ(object.GetLink(0)->GetPoint(), CPoint(3, 3));
        EXPECT_TRUE(object.AreBoundsValid());
        EXPECT_EQ(object.GetBBox(), VCRect(0, 0, 100, 50));
        EXPECT_EQ(object.GetVisibleBBox(), VCRect(-5, -5, 105, 55));
    }
};

TEST_F(ObjectPositionTest, AFullSnapshotPutsEverythingBackAndCanRestoreAgain)
{
    DrawObject object;
    Dress(object);
    ObjectPosition position(&object, true);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Disturb(object);
        position.Restore(false);
        ExpectDressed(object);
    }
}

TEST_F(ObjectPositionTest, EffectsAndWrapOutlineComeBackWithAFullSnapshotOnly)
{
    auto shadow = [](double distance) {
        CShadowEffect effect;
        effect.SetAngleAndDistance(1.0, distance);
        effect.SetEnabled(true);
        return effect;
    };
    auto outline = [](LONG style, LONG border) {
        WrapOutline wrap;
        wrap.SetWrapStyle(style);
        wrap.SetBorders(border, border, border, border);
        return wrap;
    };
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "partial");
        DrawObject object;
        object.GetEffects(true)->SetEffect(shadow(20));
        object.SetCustomWrapOutline(outline(2, 900));
        const CLayerEffects dressed = *object.GetEffects();
        ObjectPosition position(&object, full);

        object.GetEffects(true)->SetEffect(shadow(5));
        object.SetCustomWrapOutline(outline(0, 10));
        const CLayerEffects disturbed = *object.GetEffects();
        ASSERT_FALSE(disturbed == dressed);
        for (int round = 0; round < 2; ++round) {
            position.Restore(false);
            EXPECT_TRUE(*object.GetEffects() == (full ? dressed : disturbed)) << round;
            EXPECT_EQ(object.GetWrapOutline().GetWrapStyle(), full ? 2 : 0) << round;
            EXPECT_EQ(object.GetWrapOutline().GetBorders(), full ? CRect(900, 900, 900, 900) : CRect(10, 10, 10, 10));
        }
    }
}

TEST_F(ObjectPositionTest, APartialSnapshotLeavesTheAttributesAsTheyAre)
{
    DrawObject object;
    Dress(object);
    ObjectPosition position(&object, false);
    Disturb(object);
    position.Restore(false);
    EXPECT_EQ(object.GetTransform(), V2DLtGeneral(1, 0, 0, 1, 7200, 14400));
    EXPECT_EQ(object.GetPossStickiness(), 5);
    EXPECT_EQ(object.GetLinkCount(), 1);
    EXPECT_EQ(*object.GetBrushFill(), VorelGDI::CFillSolid(0xFF0000));
    EXPECT_EQ(object.GetSize(), CSize(1, 1));
    EXPECT_EQ(object.GetBorder(), nullptr);
}

TEST_F(ObjectPositionTest, RestoringPutsTheObjectBackInItsPlace)
{
    DrawObject parent;
    auto* a = new DrawObject;
    auto* b = new DrawObject;
    auto* c = new DrawObject;
    parent.AppendChild(a);
    parent.AppendChild(b);
    parent.AppendChild(c);

    ObjectPosition afterA(b, false);
    ObjectPosition first(a, false);
    EXPECT_FALSE(afterA.IsSamePosition(first));

    b->Unlink();
    a->Unlink();
    parent.AppendChild(b);
    parent.AppendChild(a);
    ASSERT_EQ(parent.GetFirstChild(), c);
    first.Restore(false);
    afterA.Restore(false);
    EXPECT_EQ(parent.GetFirstChild(), a);
    EXPECT_EQ(a->GetNextSibling(), b);
    EXPECT_EQ(b->GetNextSibling(), c);
    EXPECT_EQ(c->GetNextSibling(), nullptr);
}

TEST_F(ObjectPositionTest, AnObjectInItsPlaceStaysAndOneElsewhereGoesBack)
{
    // A first child under another parent, or one behind the wrong sibling,
    // is not in its place even though part of its place matches.
    struct Case
    {
        const char* name;
        bool recordFirst;
        int move; // 0 stays, 1 first under the other parent, 2 one place on
    } cases[] = {
        {"first child in place", true, 0},
        {"first child of another parent", true, 1},
        {"after its sibling in place", false, 0},
        {"behind another sibling", false, 2},
    };
    for (const Case& c : cases) {
        DrawObject parent;
        DrawObject other;
        auto* a = new DrawObject;
        auto* b = new DrawObject;
        auto* d = new DrawObject;
        parent.AppendChild(a);
        parent.AppendChild(b);
        parent.AppendChild(d);
        DrawObject* object = c.recordFirst ? a : b;
        ObjectPosition position(object, false);
        if (c.move == 1) {
            object->Unlink();
            other.InsertFirstChild(object);
        } else if (c.move == 2) {
            object->Unlink();
            d->InsertAfter(object);
        }
        position.Restore(false);
        EXPECT_EQ(object->GetParent(), &parent) << c.name;
        EXPECT_EQ(parent.GetFirstChild(), a) << c.name;
        EXPECT_EQ(a->GetNextSibling(), b) << c.name;
        EXPECT_EQ(b->GetNextSibling(), d) << c.name;
        EXPECT_EQ(d->GetNextSibling(), nullptr) << c.name;
        EXPECT_EQ(other.GetFirstChild(), nullptr) << c.name;
    }
}

TEST_F(ObjectPositionTest, ChildSnapshotsPutTheMembersBackUnderTheGroupInOrder)
{
    SnapshotObject group;
    auto* first = new SnapshotObject;
    auto* second = new SnapshotObject;
    group.AppendChild(first);
    group.AppendChild(second);
    first->SetTransform(V2DLtGeneral(1, 0, 0, 1, 100, 0));

    ObjectPosition position(&group, true);
    ASSERT_NE(position.GetFirstChild(), nullptr);
    EXPECT_EQ(static_cast<ObjectPosition*>(position.GetFirstChild())->GetObject(), first);

    // Ungroup: the members leave the group and move.
    DrawObject layer;
    first->Unlink();
    second->Unlink();
    layer.AppendChild(second);
    layer.AppendChild(first);
    first->SetTransform(V2DLtGeneral(1, 0, 0, 1, 5, 5));

    position.Restore(false);
    EXPECT_EQ(layer.GetFirstChild(), nullptr);
    EXPECT_EQ(group.GetFirstChild(), first);
    EXPECT_EQ(first->GetNextSibling(), second);
    EXPECT_EQ(first->GetTransform(), V2DLtGeneral(1, 0, 0, 1, 100, 0));
}

TEST_F(ObjectPositionTest, SameTransformSizeScaleAndPlaceIsTheSamePosition)
{
    DrawObject object;
    Dress(object);
    ObjectPosition before(&object, true);
    ObjectPosition again(&object, true);
    EXPECT_TRUE(before.IsSamePosition(again));
    object.SetTransform(V2DLtGeneral(1, 0, 0, 1, 0, 0));
    ObjectPosition moved(&object, true);
    EXPECT_FALSE(before.IsSamePosition(moved));
}

} // namespace

// A fresh object has a line but no pen; a snapshot must bring back exactly
// that, saved values included, whatever the pen and line went through.
TEST(ObjectPositionPenTest, RestoresThePenAndLineStateExactly)
{
    SnapshotObject object;
    const VorelGDI::CFill* pen = object.GetPenFill();
    ASSERT_TRUE(pen && pen->IsNone());
    ASSERT_FALSE(object.GetLineStyle()->IsNone());
    std::unique_ptr<ObjectPosition> snapshot(object.CreatePosition(1));

    const VorelGDI::CFillSolid red(0x0000FF);
    object.SetPenFill(&red);
    const VorelGDI::CLineStyleSolid thick(3000);
    object.SetLineStyle(&thick);
    object.SetLineStyle(nullptr);
    snapshot->Restore(false);

    EXPECT_TRUE(object.GetPenFill()->IsNone());
    EXPECT_EQ(*object.GetLineStyle(), VorelGDI::CLineStyleSolid(750));
    EXPECT_EQ(*object.GetSavedPenFill(), *SnapshotObject().GetSavedPenFill());
    EXPECT_EQ(*object.GetSavedLineStyle(), VorelGDI::CLineStyleSolid(750));
}
