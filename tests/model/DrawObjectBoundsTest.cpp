/*
 * Covers the cached boxes and previews of drawing objects, and the transforms and hit tests that
 * build on them. Invalidating an object marks its ancestors stale as well, and the next request
 * for bounds or a preview works them out again. A recording box shows which calls the base class
 * makes on a kind, and a clock set by hand makes preview delays exact. The last test reads the
 * bounds from two threads while a third keeps invalidating them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/ModelClock.h"
#include "model/kinds/KindCapabilities.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TestShape.h"

namespace {

// A kind with a fixed box of its own that records what the base asks of it.
class BoundsBox : public TestShape
{
    DECLARE_DYNAMIC(BoundsBox)

public:
    explicit BoundsBox(const VCRect& box = VCRect(0, 0, 1000, 500)) : TestShape(box) {}
    // Keeps what ApplyTransform hands to the kind to absorb into its geometry, then lets the base
    // class act on it; an empty list means that nothing was absorbed.
    void Transform(const V2DLtGeneral& transform) override
    {
        m_transforms.push_back(transform);
        DrawObject::Transform(transform);
    }
    // The base class does its work, but its answer is replaced by a switch that the test controls.
    // UpdatePreview returns the object only if this reports an update.
    bool UpdateDecorationPreviews(int resolution, bool force) override
    {
        ++m_decorationUpdates;
        DrawObject::UpdateDecorationPreviews(resolution, force);
        return m_reportsUpdate;
    }

    std::vector<V2DLtGeneral> m_transforms;
    int m_decorationUpdates = 0;
    bool m_reportsUpdate = true;
};
IMPLEMENT_DYNAMIC(BoundsBox, DrawObject)
TESSARY_KIND_CAPABILITIES(BoundsBox, .ScalesChildren = No);

// Behaves like its base class and differs only in the ScalesChildren capability, so the same calls
// can be compared for both answers.
class ScalingBoundsBox : public BoundsBox
{
    DECLARE_DYNAMIC(ScalingBoundsBox)
};
IMPLEMENT_DYNAMIC(ScalingBoundsBox, BoundsBox)
TESSARY_KIND_CAPABILITIES(ScalingBoundsBox, .ScalesChildren = Yes);

// A container inside a form or merge area.
class InnerArea : public DrawObject
{
    DECLARE_DYNAMIC(InnerArea)

public:
    // Returning itself marks everything below as lying inside an inner area, which is what
    // switches off the bottom offset.
    DrawObject* GetInnerSpread() override { return this; }
    const DrawObject* GetInnerSpread() const override { return this; }
};
IMPLEMENT_DYNAMIC(InnerArea, DrawObject)

class ClockTest : public ::testing::Test
{
protected:
    // A fixed time makes delays predictable: 1000 plus the delay of 250 gives 1250.
    void SetUp() override { ModelClock::SetTime(1000); }
    // The clock is shared, so a time left set here would leak into later tests.
    void TearDown() override { ModelClock::Reset(); }
};

// ---------------------------------------------------------------- invalidation

TEST_F(ClockTest, InvalidationClimbsTheParentsAndSetsTheDelay)
{
    DrawObject root;
    auto* middle = new DrawObject;
    auto* leaf = new BoundsBox;
    root.AppendChild(middle);
    middle->AppendChild(leaf);
    // Bounds and previews have to be up to date first, or the invalidation below would have
    // nothing to change. Asking the root for its box brings the whole tree's bounds up to date.
    root.GetBBox();
    root.UpdatePreview(96, true);
    ASSERT_TRUE(root.AreBoundsValid() && middle->AreBoundsValid() && leaf->AreBoundsValid());
    ASSERT_TRUE(root.IsPreviewUpToDate() && leaf->IsPreviewUpToDate());

    leaf->InvalidateBounds(DrawObject::InvalidateDelay);
    // The casts give the three pointers one common type, which the braced list needs.
    for (const DrawObject* object :
         {static_cast<const DrawObject*>(&root), static_cast<const DrawObject*>(middle),
          static_cast<const DrawObject*>(leaf)}) {
        EXPECT_FALSE(object->AreBoundsValid());
        EXPECT_FALSE(object->IsPreviewUpToDate());
        EXPECT_EQ(object->GetPreviewNotBefore(), 1250u);
    }
    EXPECT_EQ(root.GetBBox(), VCRect(0, 0, 1000, 500));

    // The own-bounds variant stays where it is and sets no delay.
    root.UpdatePreview(96, true);
    // A new delay would now read 5250, so finding 1250 again proves that none was set.
    ModelClock::SetTime(5000);
    leaf->InvalidateOwnBounds();
    EXPECT_FALSE(leaf->AreBoundsValid());
    EXPECT_TRUE(middle->AreBoundsValid());
    EXPECT_TRUE(root.AreBoundsValid());
    EXPECT_TRUE(leaf->IsPreviewUpToDate());
    EXPECT_EQ(leaf->GetPreviewNotBefore(), 1250u);
}

TEST(DrawObjectBoundsTest, EmptyBoxesAreFilledFromTheBoundingBox)
{
    // A kind that sets only its bounding box gets it as path, base and
    // visible box.
    class OnlyBounds : public DrawObject
    {
    public:
        void RecalcBoundingBoxes() override
        {
            m_rcBBox = VCRect(100, 200, 300, 400);
            m_rcPathBBox = m_rcBaseBBox = m_rcVisibleBBox = VCRect(0, 0, 0, 0);
            // The override replaces the base calculation, so it has to mark the bounds valid
            // itself. The three empty boxes are then filled in from the bounding box.
            m_bBoundsValid = true;
        }
    } object;
    EXPECT_EQ(object.GetBBox(), VCRect(100, 200, 300, 400));
    EXPECT_EQ(object.GetPathBBox(), VCRect(100, 200, 300, 400));
    EXPECT_EQ(object.GetBaseBBox(), VCRect(100, 200, 300, 400));
    EXPECT_EQ(object.GetVisibleBBox(), VCRect(100, 200, 300, 400));

    // Without children or geometry even the bounding box is empty, so there is nothing to fill the
    // others from.
    DrawObject empty;
    EXPECT_TRUE(empty.GetBBox().IsRectEmpty());
    EXPECT_TRUE(empty.GetVisibleBBox().IsRectEmpty());
}

// ---------------------------------------------------------------- previews

TEST_F(ClockTest, PreviewsWaitForTheDelayThenRebuildOneStaleChildPerCall)
{
    BoundsBox root;
    // Makes the root answer null even for the call that brings it up to date, so a returned child
    // cannot be confused with it.
    root.m_reportsUpdate = false;
    BoundsBox* children[3];
    for (auto*& child : children) {
        child = new BoundsBox;
        root.AppendChild(child);
    }
    for (auto* child : children)
        child->InvalidatePreview(DrawObject::InvalidateDelay);

    // The delay ends at 1250: one tick earlier nothing may be rebuilt, and at 1250 itself the work
    // starts.
    ModelClock::SetTime(1249);
    EXPECT_EQ(root.UpdatePreview(96, false), nullptr);
    EXPECT_EQ(children[0]->m_decorationUpdates, 0);
    EXPECT_FALSE(children[0]->IsPreviewUpToDate());

    ModelClock::SetTime(1250);
    for (auto* child : children) {
        // One call rebuilds one child, in child order, and returns it. The root stays stale until
        // its last child is done, so a caller can spread the work over several idle calls.
        EXPECT_EQ(root.UpdatePreview(96, false), child);
        EXPECT_TRUE(child->IsPreviewUpToDate());
        EXPECT_FALSE(root.IsPreviewUpToDate());
    }
    // Every child is done: the root itself; it reports no update of its own.
    EXPECT_EQ(root.UpdatePreview(96, false), nullptr);
    EXPECT_TRUE(root.IsPreviewUpToDate());
    EXPECT_EQ(root.m_decorationUpdates, 1);
    // Nothing stale: nothing more happens.
    EXPECT_EQ(root.UpdatePreview(96, false), nullptr);
    EXPECT_EQ(root.m_decorationUpdates, 1);
}

TEST_F(ClockTest, AForcedUpdateVisitsEveryStaleChildAtOnce)
{
    BoundsBox root;
    BoundsBox* children[3];
    for (auto*& child : children) {
        child = new BoundsBox;
        root.AppendChild(child);
    }
    children[1]->UpdatePreview(96, true);
    for (auto* child : children)
        child->InvalidatePreview(DrawObject::InvalidateDelay);
    // Brings the middle child up to date again while its neighbours stay stale; its count is then
    // the baseline for showing that it is skipped.
    children[1]->UpdatePreview(96, true);
    const int before = children[1]->m_decorationUpdates;

    // The clock still stands at 1000, before the 1250 limit, so forcing overrides the delay as
    // well as the one-child rule.
    EXPECT_EQ(root.UpdatePreview(96, true), &root);
    for (auto* child : children)
        EXPECT_TRUE(child->IsPreviewUpToDate());
    EXPECT_EQ(children[0]->m_decorationUpdates, 1);
    // An up-to-date child is not rebuilt again.
    EXPECT_EQ(children[1]->m_decorationUpdates, before);
}

TEST_F(ClockTest, ADelaySetJustBeforeTheThirtyTwoBitWrapDoesNotBlock)
{
    BoundsBox object;
    ModelClock::SetTime(0xFFFFFF00u);
    object.InvalidatePreview(DrawObject::InvalidateDelay);
    // The limit is 0xFFFFFFFA, just below the wrap. The time set next would be 0x10 if cut to 32
    // bits, far below the limit, and the preview would go on waiting.
    EXPECT_EQ(object.GetPreviewNotBefore(), 0xFFFFFF00u + 250u);
    // Past the point where a 32-bit tick count starts again from 0.
    ModelClock::SetTime(0x100000010ull);
    EXPECT_EQ(object.UpdatePreview(96, false), &object);
    EXPECT_TRUE(object.IsPreviewUpToDate());
}

// ---------------------------------------------------------------- transforms

TEST(DrawObjectBoundsTest, ApplyTransformAbsorbsTheScaleAndIgnoresCollapsedAxes)
{
    struct Case
    {
        const char* name;
        V2DLtGeneral transform;
        bool changes;
        // The scale that the object has to absorb. With 1 and 1 the whole transform goes into the
        // stored one and Transform is not called.
        double sx, sy;
    };
    const V2DLtGeneral start(V2DLtTranslate(100, 200));
    const Case cases[] = {
        {"identity", V2DLtGeneral(), false, 1, 1},
        {"move", V2DLtGeneral(V2DLtTranslate(5, 7)), true, 1, 1},
        {"scale", V2DLtGeneral(V2DLtScale(2, 3)), true, 2, 3},
        {"rotate and scale", V2DLtGeneral(V2DLtScale(2, 2)) + V2DLtRotate(0.5), true, 2, 2},
        {"collapse x", V2DLtGeneral(V2DLtScale(0, 3)), false, 1, 1},
        {"collapse y", V2DLtGeneral(0, 0, 0, 0, 10, 10), false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawObject parent;
        auto* object = new BoundsBox;
        parent.AppendChild(object);
        object->SetTransform(start);
        // A feather of 100 shows that lengths follow the absorbed scale: with a horizontal scale
        // of 2 it becomes 200.
        object->SetClipFeather(100);
        parent.GetBBox();

        object->ApplyTransform(c.transform, 0);

        if (!c.changes) {
            EXPECT_EQ(object->GetTransform(), start);
            EXPECT_TRUE(object->m_transforms.empty());
            EXPECT_TRUE(parent.AreBoundsValid());
            continue;
        }
        EXPECT_FALSE(parent.AreBoundsValid());
        // The left operand applies first. For the scale case the start offset (100, 200) becomes
        // (200, 600), which is what stays stored once the 2 by 3 scale has gone into the object.
        const V2DLtGeneral expected = start + c.transform;
        if (c.sx == 1 && c.sy == 1) {
            EXPECT_TRUE(object->m_transforms.empty());
            EXPECT_TRUE(object->GetTransform().IsEqual(expected));
            continue;
        }
        ASSERT_EQ(object->m_transforms.size(), 1u);
        EXPECT_TRUE(object->m_transforms[0].IsEqual(V2DLtGeneral(V2DLtScale(c.sx, c.sy))));
        EXPECT_EQ(object->GetClipFeather(), static_cast<int>(100 * c.sx));
        // What is left has unit columns and, after the absorbed scale,
        // still maps the object where the whole transform would.
        double sx = 0;
        double sy = 0;
        object->GetTransform().GetScale(sx, sy);
        EXPECT_NEAR(sx, 1, 1e-9);
        EXPECT_NEAR(sy, 1, 1e-9);
        EXPECT_TRUE((V2DLtGeneral(V2DLtScale(c.sx, c.sy)) + object->GetTransform()).IsEqual(expected, 1e-6));
    }
}

TEST(DrawObjectBoundsTest, ScalingContainersPassTheScaleToTheirChildren)
{
    for (const bool scalesChildren : {false, true}) {
        const std::unique_ptr<BoundsBox> made(scalesChildren ? new ScalingBoundsBox : new BoundsBox);
        BoundsBox& group = *made;
        auto* child = new BoundsBox;
        group.AppendChild(child);
        child->SetTransform(V2DLtGeneral(V2DLtTranslate(10, 10)));
        group.ApplyTransform(V2DLtGeneral(V2DLtScale(2, 4)), 0);
        // Only a container that scales its children passes the scale on. The child's offset (10,
        // 10) then becomes (20, 40), while its own geometry takes up the 2 by 4 scale.
        EXPECT_EQ(child->m_transforms.size(), scalesChildren ? 1u : 0u);
        if (scalesChildren) {
            EXPECT_TRUE(child->GetTransform().IsEqual(V2DLtGeneral(V2DLtTranslate(20, 40))));
        }
    }
}

TEST(DrawObjectBoundsTest, ACustomRotationCentreFollowsTheScale)
{
    BoundsBox object(VCRect(1000, 2000, 3000, 4000));
    // The box's corner (1000, 2000) stays put, so x becomes 1000 + 500 * 2 = 2000 and y becomes
    // 2000 + 1000 * 3 = 5000.
    object.SetRotationCentre(CPoint(1500, 3000));
    object.ApplyTransform(V2DLtGeneral(V2DLtScale(2, 3)), 0);
    // The offset (500, 1000) from the box's corner is scaled.
    EXPECT_EQ(object.GetRotationCentre(), CPoint(2000, 5000));

    BoundsBox plain(VCRect(0, 0, 100, 100));
    plain.ApplyTransform(V2DLtGeneral(V2DLtScale(2, 3)), 0);
    // Scaling must not turn a default centre into a custom one.
    EXPECT_FALSE(plain.HasRotationCentre());
}

TEST(DrawObjectBoundsTest, ABottomOffsetIsNotTakenIntoTheStoredTransform)
{
    Layer layer;
    auto* object = new BoundsBox;
    layer.AppendChild(object);
    object->SetTransform(V2DLtGeneral(V2DLtTranslate(0, 100)));
    object->SetAttachedToBottom(true);
    object->SetBottomOffset(3000);
    // The local transform adds the bottom offset to the stored one: 100 + 3000.
    ASSERT_EQ(object->GetLocalTransform().GetDy(), 3100);

    // The move has to start from the stored 100, not the local 3100; otherwise the offset would
    // end up in the stored value and be added a second time.
    object->ApplyTransform(V2DLtGeneral(V2DLtTranslate(0, 10)), 0);
    EXPECT_EQ(object->GetTransform().GetDy(), 110);
    EXPECT_EQ(object->GetLocalTransform().GetDy(), 3110);

    // Inside a form the offset does not apply at all.
    InnerArea form;
    auto* inner = new Layer;
    form.AppendChild(inner);
    auto* formObject = new BoundsBox;
    inner->AppendChild(formObject);
    formObject->SetAttachedToBottom(true);
    formObject->SetBottomOffset(3000);
    EXPECT_EQ(formObject->GetLocalTransform().GetDy(), 0);
}

TEST(DrawObjectBoundsTest, ScaleAndPenInflation)
{
    BoundsBox object;
    object.GetBBox();
    object.ApplyScale(V2DLtScale(2, 3));
    object.ApplyScale(V2DLtScale(2, 1));
    // Successive scales multiply by axis: 2 * 2 and 3 * 1.
    EXPECT_EQ(object.GetScale(), V2DLtScale(4, 3));
    EXPECT_FALSE(object.AreBoundsValid());
    object.ResetScale();
    EXPECT_EQ(object.GetScale(), V2DLtScale());

    // The default line is 750 wide but has no pen: nothing to inflate by.
    RECT rect{100, 100, 0, 0};
    object.InflateForPen(rect, true);
    EXPECT_EQ(CRect(rect), CRect(100, 100, 0, 0));

    const VorelGDI::CFillSolid black(0);
    object.SetPenFill(&black);
    ASSERT_FALSE(object.GetEffectiveLineStyle().IsNone());
    // Not normalised: a reversed rectangle moves its edges the same way.
    object.InflateForPen(rect, true);
    // The full line width of 750 is used: 100 - 750 = -650 on the left and top, and 0 + 750 on the
    // right and bottom. Passing false undoes exactly that.
    EXPECT_EQ(CRect(rect), CRect(-650, -650, 750, 750));
    object.InflateForPen(rect, false);
    EXPECT_EQ(CRect(rect), CRect(100, 100, 0, 0));
}

// ---------------------------------------------------------------- hit tests and snapping

TEST(DrawObjectBoundsTest, HitTestUsesTheInflatedBoxWithOpenRightAndBottomEdges)
{
    // Left and right are swapped on purpose; the test has to normalise the box first. A tolerance
    // of 10 then gives x from -10 up to but not including 1010.
    BoundsBox object(VCRect(1000, 0, 0, 500));
    struct Case
    {
        CPoint point;
        int tolerance;
        bool hit;
    };
    const Case cases[] = {
        {{0, 0}, 0, true},    {{999, 499}, 0, true}, {{1000, 0}, 0, false},   {{0, 500}, 0, false},
        {{-10, 0}, 10, true}, {{-11, 0}, 10, false}, {{1009, 509}, 10, true}, {{1010, 0}, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(object.HitTest(c.point, c.tolerance, 0), c.hit) << c.point.x << "," << c.point.y;
}

TEST(DrawObjectBoundsTest, HitTestRectAnswersZeroOneTwoOrFour)
{
    BoundsBox object(VCRect(100, 100, 200, 200));
    struct Case
    {
        CRect rect;
        int result;
        bool answer;
    };
    const Case cases[] = {
        {CRect(300, 300, 400, 400), 0, false}, // apart
        {CRect(150, 150, 250, 250), 1, false}, // overlapping
        {CRect(0, 0, 300, 300), 2, false},     // around the box
        {CRect(100, 100, 200, 200), 4, true},  // the box itself lies within
        {CRect(120, 120, 180, 180), 4, true},  // inside the box
    };
    for (const Case& c : cases) {
        // Starts at a value that is no valid answer, so the check fails if the call leaves the
        // result unset.
        int result = -1;
        EXPECT_EQ(object.HitTestRect(c.rect, 0, 0, &result), c.answer) << c.result;
        EXPECT_EQ(result, c.result);
    }
    // Without a result: both corners in the rectangle, right and bottom open.
    EXPECT_TRUE(object.HitTestRect(CRect(0, 0, 201, 201), 0, 0, nullptr));
    // The box's far corner (200, 200) lies on the open right and bottom edges and so counts as
    // outside; one unit more, as above, lets it in.
    EXPECT_FALSE(object.HitTestRect(CRect(0, 0, 200, 200), 0, 0, nullptr));
}

TEST(DrawObjectBoundsTest, SnappingTakesTheNearestAndKeepsTheEarlierOnTies)
{
    BoundsBox object(VCRect(0, 0, 100, 100));
    struct Case
    {
        CPoint point;
        int limit;
        bool found;
        // The kind is 5 for the centre, 4 for a corner and 3 for the middle of a side. On a tie
        // the centre and the corner both go ahead of a side middle.
        int kind;
        CPoint snapped;
    };
    const Case cases[] = {
        {{52, 48}, 10, true, 5, {50, 50}},    // centre
        {{97, 103}, 10, true, 4, {100, 100}}, // corner
        {{100, 45}, 10, true, 3, {100, 50}},  // side middle
        {{50, 25}, 30, true, 5, {50, 50}},    // centre and top middle tie: centre first
        {{25, 0}, 30, true, 4, {0, 0}},       // corner and side middle tie: corner first
        {{50, 30}, 20, false, 0, {0, 0}},     // exactly at the limit is not below it
        {{200, 200}, 10, false, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        // These values show that a failed search leaves both outputs as they were.
        int kind = -7;
        CPoint snapped(-7, -7);
        ASSERT_EQ(object.FindSnapPoint(c.point, c.limit, kind, snapped), c.found)
            << c.point.x << "," << c.point.y;
        if (c.found) {
            EXPECT_EQ(kind, c.kind);
            EXPECT_EQ(snapped, c.snapped);
        } else {
            EXPECT_EQ(kind, -7);
            EXPECT_EQ(snapped, CPoint(-7, -7));
        }
    }
}

// ---------------------------------------------------------------- threads

TEST(DrawObjectBoundsThreads, GetBBoxWhileAnotherThreadInvalidates)
{
    DrawObject root;
    DrawObject* parent = &root;
    BoundsBox* leaf = nullptr;
    // Builds four nested groups, each with a box 1000 wider than the last and one that reaches to
    // -100. The widest, 4000, is in the deepest group and stays in leaf, so invalidating it
    // affects the whole chain up to the root.
    for (int depth = 0; depth < 4; ++depth) {
        auto* group = new DrawObject;
        parent->AppendChild(group);
        leaf = new BoundsBox(VCRect(0, 0, 1000 * (depth + 1), 500));
        group->AppendChild(leaf);
        group->AppendChild(new BoundsBox(VCRect(-100, -100, 0, 0)));
        parent = group;
    }
    const VCRect expected(-100, -100, 4000, 500);
    ASSERT_EQ(root.GetBBox(), expected);

    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<int> reads{0};
    auto reader = [&] {
        while (!stop.load()) {
            // The geometry does not change, so a different rectangle could only come from boxes
            // read while they were being worked out again.
            if (root.GetBBox(true) != expected)
                ++wrong;
            ++reads;
        }
    };
    std::thread first(reader);
    std::thread second(reader);
    // Keep invalidating until the readers have overlapped with it for a while.
    for (int i = 0; i < 2000 || reads.load() < 1000; ++i)
        leaf->InvalidateBounds(0);
    // Must come before the joins, since the readers loop until they see it.
    stop = true;
    first.join();
    second.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(root.GetBBox(), expected);
}

} // namespace
