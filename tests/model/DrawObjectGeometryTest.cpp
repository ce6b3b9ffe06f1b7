// The boxes from the children, the standard ports, the wrap outline and
// the clip area.

#include <gtest/gtest.h>

#include "model/DrawObject.h"
#include "model/Tree.h"
#include "model/connect/Port.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TestShape.h"

namespace {

// A kind with the standard four ports.
class PortedObject : public DrawObject
{
    DECLARE_DYNAMIC(PortedObject)

public:
    // Called when the ports are rebuilt; the base helper adds the four ports at the middles of the
    // sides.
    void CreatePorts(PortArray& ports) override { AddDefaultPorts(ports); }
};
IMPLEMENT_DYNAMIC(PortedObject, DrawObject)

} // namespace

// ---------------------------------------------------------------------------
// Boxes, ports, wrap outline and clip area

TEST(DrawObjectTest, BoxesAreTheUnionOfTheChildrenMappedByTheirTransforms)
{
    DrawObject parent;
    auto* left = new TestShape(VCRect(0, 0, 100, 50), VCRect(-10, -10, 110, 60));
    auto* right = new TestShape(VCRect(0, 0, 40, 40), VCRect(0, 0, 40, 40));
    parent.AppendChild(left);
    parent.AppendChild(right);
    // A plain Tree node has no box and must be passed over without affecting the union.
    parent.AppendChild(new Tree);
    right->SetTransform(V2DLtGeneral(V2DLtTranslate(200, 100)));

    // The left child covers 0 to 100 by 0 to 50; the right one, 40 by 40, is moved to 200 to 240
    // by 100 to 140. Together they give 240 by 140.
    EXPECT_EQ(parent.GetBBox(), VCRect(0, 0, 240, 140));
    EXPECT_TRUE(parent.AreBoundsValid());
    EXPECT_EQ(parent.GetPathBBox(), VCRect(0, 0, 240, 140));
    EXPECT_EQ(parent.GetBaseBBox(), VCRect(0, 0, 240, 140));
    EXPECT_EQ(parent.GetVisibleBBox(), VCRect(-10, -10, 240, 140));
    // The visible box sticks out by 10 at the left and top, and the symmetric one repeats that on
    // the other sides: 240 becomes 250 and 140 becomes 150.
    EXPECT_EQ(parent.GetSymmetricVisibleBBox(), VCRect(-10, -10, 250, 150));
    EXPECT_EQ(parent.GetWorldBBox(), CRect(0, 0, 240, 140));
    EXPECT_TRUE(parent.HasWidth());
    EXPECT_EQ(parent.GetRotationCentre(), CPoint(120, 70));
    // The scale is the box measured against a default size of 144000 in both directions.
    EXPECT_EQ(parent.GetScaleFromDefaultSize(), V2DLtScale(240.0 / 144000, 140.0 / 144000));

    // A change below invalidates the whole chain up.
    right->SetBottomOffset(5);
    // The change was made on the child, and the parent finds its own boxes and preview out of
    // date.
    EXPECT_FALSE(parent.AreBoundsValid());
    EXPECT_FALSE(parent.IsPreviewUpToDate());
    EXPECT_NE(parent.GetPreviewNotBefore(), 0u);
}

TEST(DrawObjectTest, AnObjectWithoutChildrenHasEmptyBoxes)
{
    DrawObject object;
    EXPECT_EQ(object.GetBBox(), VCRect(0, 0, 0, 0));
    EXPECT_EQ(object.GetPathBBox(), VCRect(0, 0, 0, 0));
    EXPECT_EQ(object.GetBaseBBox(), VCRect(0, 0, 0, 0));
    EXPECT_EQ(object.GetVisibleBBox(), VCRect(0, 0, 0, 0));
    EXPECT_FALSE(object.HasWidth());
    EXPECT_FALSE(object.HasHeight());
    // The box size is the dividend, so an empty box gives a scale of zero and no division by zero.
    EXPECT_EQ(object.GetScaleFromDefaultSize(), V2DLtScale(0, 0));
    V2DPolyCurve curves;
    // Two curves are put in beforehand to show that GetCurves replaces what it is given: one curve
    // comes back, even for an empty box.
    curves.AddCurve(V2DCurve());
    curves.AddCurve(V2DCurve());
    object.GetCurves(curves);
    ASSERT_EQ(curves.GetCount(), 1);
    EXPECT_EQ(curves.GetCurve(0).GetPointCount(), 5);
}

TEST(DrawObjectTest, RecomputedBoxesGiveTheStandardPorts)
{
    PortedObject parent;
    parent.AppendChild(new TestShape(VCRect(0, 0, 100, 40), VCRect(0, 0, 100, 40)));
    // A port added by the user, which has to survive the rebuilding of the default ones.
    parent.AddUserPort(new Port(&parent, CPoint(7, 7)));
    // Asking for the box computes it, and that is what creates the default ports.
    parent.GetBBox();
    // Rebuilding again replaces the default ports and keeps the user's.
    parent.RebuildPorts();

    ASSERT_EQ(parent.GetDefaultPortCount(), 4);
    ASSERT_EQ(parent.GetPortCount(), 5);
    // The order is top, bottom, left, right, at the middles of the 100 by 40 box, followed by the
    // user's port.
    const CPoint expected[] = {CPoint(50, 0), CPoint(50, 40), CPoint(0, 20), CPoint(100, 20), CPoint(7, 7)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(parent.GetPort(i)->GetPosition(), expected[i]) << i;
        EXPECT_EQ(parent.GetPort(i)->GetOwner(), &parent);
    }
}

TEST(DrawObjectTest, WrapOutlineFollowsTheObjectUnlessCustom)
{
    DrawObject object;
    object.SetBounds(VCRect(10, 20, 110, 220), VCRect(10, 20, 110, 220), VCRect(10, 20, 110, 220));
    V2DCurve box;
    box.AddRect(CRect(10, 20, 110, 220));

    // The arguments are the four borders, the wrap style and the side to wrap to.
    object.SetWrapOutlineRect(CRect(1, 2, 3, 4), 1, 2);
    EXPECT_EQ(object.GetWrapOutline().GetBorders(), CRect(1, 2, 3, 4));
    EXPECT_EQ(object.GetWrapOutline().GetWrapToSide(), 2);
    ASSERT_EQ(object.GetWrapOutline().GetOutline().GetCount(), 1);
    // The outline is the object's own box; the borders are kept apart and do not widen it.
    EXPECT_EQ(object.GetWrapOutline().GetOutline().GetCurve(0), box);

    WrapOutline custom;
    custom.SetWrapStyle(3);
    V2DCurve triangle;
    const POINT points[] = {{0, 0}, {5, 0}, {0, 5}};
    triangle.AddPolyline(points, 3);
    custom.GetOutline().AddCurve(triangle);
    object.SetCustomWrapOutline(custom);
    EXPECT_TRUE(object.IsCustomWrapOutline());
    // Recomputing would normally give the box again, but a custom outline is left as it is. The
    // same holds for a new rectangle with style 1 below.
    object.RecalcWrapOutline();
    EXPECT_EQ(object.GetWrapOutline().GetOutline().GetCurve(0), triangle);
    object.SetWrapOutlineRect(CRect(0, 0, 0, 0), 1, 0);
    EXPECT_EQ(object.GetWrapOutline().GetOutline().GetCurve(0), triangle);

    // Style 0 drops the custom outline and wrapping stops.
    object.SetWrapOutlineRect(CRect(0, 0, 0, 0), 0, 0);
    EXPECT_FALSE(object.IsCustomWrapOutline());
    EXPECT_EQ(object.GetWrapOutline().GetOutline().GetCount(), 0);
}

TEST(DrawObjectTest, CropToWrapTakesTheWrapOutlineAsClipArea)
{
    DrawObject object;
    object.SetBounds(VCRect(0, 0, 50, 50), VCRect(0, 0, 50, 50), VCRect(0, 0, 50, 50));
    object.SetCropToWrap(true);
    EXPECT_TRUE(object.IsCropToWrap());
    // The flag is kept although there is no wrap outline yet to clip to.
    EXPECT_FALSE(object.HasClipArea());

    // Style 1 gives the object an outline. The flag is already on, yet after the next call the
    // clip area equals that outline.
    object.SetWrapOutlineRect(CRect(0, 0, 0, 0), 1, 0);
    object.SetCropToWrap(true);
    EXPECT_TRUE(object.HasClipArea());
    EXPECT_TRUE(object.IsClipFromWrap());
    EXPECT_EQ(object.GetClipArea(), object.GetWrapOutline().GetOutline());
    // A clip area can change what is visible, so the boxes must be computed again.
    EXPECT_FALSE(object.AreBoundsValid());

    V2DPolyCurve none;
    // A list holding one empty curve counts as no clip area, and setting it also ends the link to
    // the wrap outline.
    none.AddCurve(V2DCurve());
    object.SetClipArea(none, false);
    EXPECT_FALSE(object.HasClipArea());
    EXPECT_FALSE(object.IsClipFromWrap());
}
