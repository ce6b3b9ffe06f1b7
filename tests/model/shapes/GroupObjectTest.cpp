/*
 * Builds groups from boxes and from members with preset answers, then checks that a group's
 * queries, bounds, fills, ports and painting are worked out from those members. The tests put a
 * group on the stack and give it heap-allocated members through AppendChild. They never delete
 * those members, so they count on the group to own them. Positions are set by member transforms,
 * so most expected numbers are a member's own coordinates plus its offset. The last two tests send
 * a group through both stored forms and a clone, and compare a painted picture with a golden
 * image.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <vector>

#include "../GoldenImage.h"
#include "ShapeTestSupport.h"
#include "model/connect/Port.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/GroupObject.h"
#include "model/visitors/HTMLExportGroupCheckVisitor.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"
#include "support/WhiteImage.h"

using ShapeTest::BoxShape;

namespace {

// Model length of one pixel in the picture painted at 96 further down: the rightmost member ends
// at 230 * kPx in an image 240 pixels wide.
constexpr LONG kPx = 750;

// A member whose answers to the questions a group passes on are set.
class AnsweringShape : public BoxShape
{
public:
    // The text answer is set apart from the others, so a member can have text while its other
    // preset answers are false.
    AnsweringShape(bool answer, bool text = false)
        : BoxShape(CSize(10 * kPx, 10 * kPx)), m_answer(answer), m_text(text)
    {
    }
    bool CanCrop() const override { return m_answer; }
    bool IsClosedShape(bool) const override { return m_answer; }
    bool CanHaveLayerEffects() const override { return m_answer; }
    bool SuitsFixedGraphic() const override { return m_answer; }
    // Inverted on purpose of contrast with its neighbours: a group that forwarded the wrong
    // question would give the opposite answer.
    bool CapabilityC() const override { return !m_answer; }
    bool CapabilityO() const override { return m_answer; }
    bool HasText() const override { return m_text; }
    // The port is allocated here and freed by whoever asked for it. Its position is in the
    // member's own coordinates, before the member's transform.
    void CreatePorts(PortArray& ports) override { ports.append(new Port(this, CPoint(100, 200))); }

private:
    bool m_answer;
    bool m_text;
};

// The returned pointer is for looking at the box later and stays valid only as long as the group
// keeps the member. The offset goes into the transform, while the box itself knows just its size.
DrawObject* AddBox(GroupObject& group, LONG x, LONG y, LONG w, LONG h)
{
    auto* box = new BoxShape(CSize(w, h));
    box->SetTransform(V2DLtGeneral(V2DLtTranslate(x, y)));
    group.AppendChild(box);
    return box;
}

// The gradient runs horizontally between two x positions, so a fill shifted sideways compares
// unequal to the unshifted one.
VorelGDI::CFillLinear Gradient(LONG from, LONG to)
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x0000FF));
    pairs.Add(10000, VorelGDI::CRGBColour(0xFF0000));
    VorelGDI::CFillLinear fill(pairs);
    fill.SetControlPoints(POINT{from, 0}, POINT{to, 0});
    return fill;
}

} // namespace

TEST(GroupObject, AnEmptyGroupAndGroupsOfMixedMembersAnswerAsTheirMembers)
{
    struct Case
    {
        const char* name;
        std::vector<bool> members;
        bool all;
        // Held apart from the other expectations because the empty group differs here: with no
        // members the four answers under "all" are true, but CapabilityO is false.
        bool capabilityO;
    };
    for (const Case& c : std::vector<Case>{{"empty", {}, true, false},
                                           {"all true", {true, true}, true, true},
                                           {"one false", {true, false}, false, false}}) {
        SCOPED_TRACE(c.name);
        GroupObject group;
        // The group's answer is true when all members say true. In the "one false" case the second
        // member alone turns all five answers to false.
        for (bool answer : c.members)
            group.AppendChild(new AnsweringShape(answer));
        EXPECT_EQ(group.CanCrop(), c.all);
        EXPECT_EQ(group.IsClosedShape(true), c.all);
        EXPECT_EQ(group.CanHaveLayerEffects(), c.all);
        EXPECT_EQ(group.SuitsFixedGraphic(), c.all);
        EXPECT_EQ(group.CapabilityO(), c.capabilityO);
        EXPECT_EQ(group.IsEmpty(), c.members.empty());
        EXPECT_TRUE(group.IsGroup());
    }
}

TEST(GroupObject, ExportChecksLookThroughNestedGroups)
{
    GroupObject outer;
    auto* inner = new GroupObject;
    // The inner group mixes both answers, so the outer group can get its results right only by
    // looking below its direct children.
    inner->AppendChild(new AnsweringShape(true));
    inner->AppendChild(new AnsweringShape(false));
    outer.AppendChild(new AnsweringShape(true));
    outer.AppendChild(inner);
    EXPECT_FALSE(outer.SuitsFixedGraphic());
    // CapabilityC is false because the members built with true deny it, while HasCapabilityOMember
    // needs just one member that agrees.
    EXPECT_FALSE(outer.CapabilityC());
    EXPECT_TRUE(outer.HasCapabilityOMember());

    // With both flags off the visitor accepts the same group that it refuses once the first flag
    // is on. GetResult then repeats the outcome of that Check.
    HTMLExportGroupCheckVisitor neither(false, false);
    EXPECT_TRUE(neither.Check(&outer));
    HTMLExportGroupCheckVisitor fixed(true, false);
    EXPECT_FALSE(fixed.Check(&outer));
    EXPECT_FALSE(fixed.GetResult());

    GroupObject allText;
    // The answer is false and the text true, so HasText and CapabilityC hold while no member has
    // CapabilityO.
    allText.AppendChild(new AnsweringShape(false, true));
    EXPECT_TRUE(allText.HasText());
    EXPECT_FALSE(allText.HasCapabilityOMember());
    EXPECT_TRUE(allText.CapabilityC());
}

TEST(GroupObject, TheDescriptionCountsEveryChild)
{
    GroupObject group;
    for (int i = 0; i < 3; ++i)
        AddBox(group, 0, 0, 10, 10);
    EXPECT_EQ(group.GetDescription(), CString(u"Group - 3 objects"));
    EXPECT_EQ(group.GetExportPrefixId(), 3246u);
}

TEST(GroupObject, AGroupIsNeverHitItself)
{
    GroupObject group;
    AddBox(group, 0, 0, 10000, 10000);
    // Starts at a value other than zero, so the check below proves that the call wrote the zero
    // even though it reports no hit.
    int result = 7;
    EXPECT_FALSE(group.HitTestRect(CRect(0, 0, 20000, 20000), 0, 0, &result));
    EXPECT_EQ(result, 0);
    // The point is the middle of the box, yet the group still reports a miss.
    EXPECT_FALSE(group.HitTest(CPoint(5000, 5000), 100, 0));
}

TEST(GroupObject, AFillIsMovedSoThatItSpreadsOverTheWholeGroup)
{
    GroupObject group;
    DrawObject* left = AddBox(group, 0, 0, 100 * kPx, 50 * kPx);
    DrawObject* right = AddBox(group, 120 * kPx, 0, 100 * kPx, 50 * kPx);
    const VorelGDI::CFillLinear fill = Gradient(0, 220 * kPx);
    group.SetBrushFill(&fill);
    const auto* leftFill = dynamic_cast<const VorelGDI::CFillLinear*>(left->GetBrushFill());
    const auto* rightFill = dynamic_cast<const VorelGDI::CFillLinear*>(right->GetBrushFill());
    ASSERT_NE(leftFill, nullptr);
    ASSERT_NE(rightFill, nullptr);
    EXPECT_TRUE(*leftFill == fill);
    VorelGDI::CFillLinear moved = fill;
    // The right box begins at 120 * kPx, so in its own coordinates the gradient has to start at
    // -120 * kPx and end at 100 * kPx. The left box sits at the origin and gets the fill
    // unchanged.
    moved.Transform(V2DLtGeneral(V2DLtTranslate(-120 * kPx, 0)));
    EXPECT_TRUE(*rightFill == moved);

    // A solid colour has no place to shift, so the right member's pen fill equals the one given to
    // the group.
    const VorelGDI::CFillSolid solid(0x00FF00);
    group.SetPenFill(&solid);
    EXPECT_TRUE(*right->GetPenFill() == solid);
}

TEST(GroupObject, TwoOverlappingMembersWrapAsOneOutlineAndFarOnesAsTwo)
{
    for (const bool overlapping : {true, false}) {
        GroupObject group;
        AddBox(group, 0, 0, 10000, 10000);
        // Overlapping boxes cover 0 to 10000 and 5000 to 15000, which merge into one curve 15000
        // wide. The far box ends at 60000, so two curves remain.
        AddBox(group, overlapping ? 5000 : 50000, 0, 10000, 10000);
        V2DPolyCurve outline;
        group.GetOutlineCurves(outline);
        EXPECT_EQ(outline.GetCount(), overlapping ? 1 : 2);
        EXPECT_EQ(CRect(outline.GetBBox()).Width(), overlapping ? 15000 : 60000);
    }
}

TEST(GroupObject, BoundsComeFromMembersClipAndDecoration)
{
    GroupObject group;
    AddBox(group, 1000, 2000, 10000, 10000);
    AddBox(group, 20000, 2000, 10000, 10000);
    EXPECT_EQ(group.GetBBox(), VCRect(1000, 2000, 30000, 12000));

    V2DCurve clip;
    // The clip lies inside the members' bounds and takes over from them. The feather widens it by
    // 500 on each side: 5000 - 500 = 4500 on the left and 25000 + 500 = 25500 on the right.
    clip.AddRect(RECT{5000, 3000, 25000, 8000});
    V2DPolyCurve area;
    area.AddCurve(clip);
    group.SetClipArea(area, false);
    group.SetClipFeather(500);
    // Bounds were already read above, so they are invalidated before the changed clip is measured.
    group.InvalidateBounds(0);
    EXPECT_EQ(group.GetPathBBox(), VCRect(4500, 2500, 25500, 8500));
    EXPECT_EQ(group.GetBBox(), VCRect(4500, 2500, 25500, 8500));

    DecorationObject decoration(ShapeTest::TileResource().get());
    // The weight is added outside the feathered clip on all four sides: 4500 - 1000 = 3500 and
    // 25500 + 1000 = 26500.
    decoration.SetWeight(1000);
    group.SetFrontDecoration(&decoration);
    group.InvalidateBounds(0);
    EXPECT_EQ(group.GetBBox(), VCRect(3500, 1500, 26500, 9500));
}

TEST(GroupObject, OriginToBoxKeepsMembersInPlace)
{
    GroupObject group;
    DrawObject* box = AddBox(group, 3000, 4000, 1000, 1000);
    // The group's transform takes over the offset (3000, 4000) and the member loses it, so their
    // sum, the place on the page, stays the same. The group's box then starts at (0, 0) in its own
    // coordinates.
    group.SetOriginToBBox();
    EXPECT_EQ(group.GetTransform().GetMatrix().dx, 3000);
    EXPECT_EQ(group.GetTransform().GetMatrix().dy, 4000);
    EXPECT_EQ(box->GetTransform().GetMatrix().dx, 0);
    EXPECT_EQ(group.GetBBox(), VCRect(0, 0, 1000, 1000));
}

TEST(GroupObject, PortsAreTheMembersPortsInGroupCoordinates)
{
    GroupObject group;
    auto* member = new AnsweringShape(true);
    member->SetTransform(V2DLtGeneral(V2DLtTranslate(1000, 0)));
    group.AppendChild(member);
    PortArray ports;
    group.CreatePorts(ports);
    ASSERT_EQ(ports.size(), 1);
    // The member's port at (100, 200) is moved by the member's offset of 1000, and the group, not
    // the member, becomes its owner.
    EXPECT_EQ(ports[0]->GetPosition(), CPoint(1100, 200));
    EXPECT_EQ(ports[0]->GetOwner(), &group);
    // The array holds bare pointers, so the test has to free the ports itself.
    qDeleteAll(ports);
}

TEST(GroupObject, BothStoredFormsKeepTheMembersAndCombined)
{
    GroupObject group;
    AddBox(group, 0, 0, 1000, 1000)->SetLabel(u"A");
    group.SetCombined(true);
    DecorationObject art(ShapeTest::TileResource().get());
    art.SetWeight(4321);
    art.GetResource()->SetEmbedding(true);
    ASSERT_TRUE(DecorationObject::StorePngData(*art.GetResource(), *art.GetResource()->GetOverallBitmap()));
    group.SetBackDecoration(&art);
    // Both passes check the combined flag and the first child; just the property pass goes on to
    // the decoration.
    for (const bool archive : {true, false}) {
        SCOPED_TRACE(archive ? "archive" : "properties");
        const std::unique_ptr<GroupObject> read = archive ? ArchiveObjectRoundTrip<GroupObject>(group)
                                                          : PropertyRoundTrip<GroupObject>(group, false);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->IsCombined());
        ASSERT_NE(read->GetFirstChild(), nullptr);
        // The drawable's archive form keeps no decorations; its property
        // form keeps border art with its own state.
        if (archive)
            continue;
        const auto* back = dynamic_cast<const DecorationObject*>(read->GetBackDecoration());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetWeight(), 4321);
        ASSERT_NE(back->GetResource(), nullptr);
        EXPECT_EQ(back->GetResource()->GetTileCount(), 9);
    }
    // Clone hands back a new object that the caller owns, typed as the base class.
    std::unique_ptr<DrawObject> copy(group.Clone());
    EXPECT_TRUE(static_cast<GroupObject*>(copy.get())->IsCombined());
}

TEST(GroupObject, AClippedGroupShowsOneGradientAcrossTwoMembers)
{
    GroupObject group;
    AddBox(group, 10 * kPx, 20 * kPx, 100 * kPx, 60 * kPx);
    AddBox(group, 130 * kPx, 20 * kPx, 100 * kPx, 60 * kPx);
    // A diamond clip cutting into both members.
    V2DCurve diamond;
    // The diamond spans 10 to 230 by 10 to 90 pixels. Its top and bottom corners lie at x = 120,
    // in the gap between the members, which end at 110 and start again at 130.
    diamond.StartCurve(CPoint(120 * kPx, 10 * kPx));
    diamond.AddLine(CPoint(230 * kPx, 50 * kPx));
    diamond.AddLine(CPoint(120 * kPx, 90 * kPx));
    diamond.AddLine(CPoint(10 * kPx, 50 * kPx));
    diamond.AddClose();
    V2DPolyCurve area;
    area.AddCurve(diamond);
    group.SetClipArea(area, false);
    const VorelGDI::CFillLinear fill = Gradient(0, 220 * kPx);
    group.SetBrushFill(&fill);

    QImage image = WhiteImage(240, 100);
    {
        // The context lives in its own block, so painting has ended and the context is gone before
        // the image is compared.
        VorelGDI::CRenderContextStack context(image, 96);
        group.Render(context);
        context.EndPainting();
    }
    ExpectMatchesGolden(image, "group-clipped-gradient.png");
}
