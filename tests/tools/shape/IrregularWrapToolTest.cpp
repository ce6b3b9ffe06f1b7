/*
 * Checks the tool that edits a shape's wrap outline. Picked on a shape without wrap, it gives way
 * to another tool and the document bytes stay the same; picked on a wrapped shape, it turns the
 * outline custom. A drag on the body then moves the shape while the outline keeps its place on the
 * page. Every test calls Place, which also selects the shape, before it asks for the tool.
 */
#include <gtest/gtest.h>

#include "model/WrapOutline.h"
#include "model/shapes/QuickShape.h"
#include "platform/geom/V2DLtTranslate.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/shape/IrregularWrapTool.h"

namespace {

constexpr UINT kPanCurveNodes = 1685;

class WrapTest : public CurveToolTest
{
public:
    QuickShape* Place(bool wrapped)
    {
        auto* shape = new QuickShape;
        shape->SetShapeType(1);
        shape->SetSize(CSize(160 * px, 100 * px));
        // Half of the 160 by 100 size to the left and above, so the centre of the shape falls on
        // At(0, 0), where the drag test presses.
        const CPoint corner = At(-80, -50);
        shape->SetTransform(V2DLtGeneral(V2DLtTranslate(corner.x, corner.y)));
        shape->UpdateShape();
        layer->AppendChild(shape);
        if (wrapped)
            shape->SetWrapOutlineRect(CRect(0, 0, 0, 0), 1, 0);
        shape->InvalidateBounds(250);
        harness.Hold(300);
        Select(shape);
        return shape;
    }
    CRect PageWrap(DrawObject* object)
    {
        harness.Hold(300);
        harness.Settle();
        // The box is in the object's own coordinates until the world transform is applied. If the
        // object moves 40 pixels and this result does not change, the outline has shifted 40
        // pixels the other way inside the object.
        RECT box = object->GetWrapOutline().GetOutline().GetBBox();
        object->GetWorldTransform().ApplyTo(box);
        return CRect(box);
    }
};

} // namespace

TEST_F(WrapTest, WithoutTextWrapTheViewsOwnToolTakesBack)
{
    QuickShape* shape = Place(false);
    const QByteArray before = Bytes();
    Use("IrregularWrapTool");
    EXPECT_FALSE(harness.CurrentTool()->IsKindOf(RUNTIME_CLASS(IrregularWrapTool)));
    EXPECT_FALSE(shape->IsCustomWrapOutline());
    EXPECT_EQ(Bytes(), before);
}

TEST_F(WrapTest, AComputedOutlineBecomesCustomAndCloseCurveIsOff)
{
    QuickShape* shape = Place(true);
    ASSERT_FALSE(shape->IsCustomWrapOutline());
    auto* tool = dynamic_cast<IrregularWrapTool*>(Use("IrregularWrapTool"));
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(shape->IsCustomWrapOutline());
    V2DPolyCurve curves;
    EXPECT_TRUE(tool->GetCurves(curves));
    EXPECT_FALSE(tool->CanClose());
    EXPECT_FALSE(tool->IsPointerTool());
}

TEST_F(WrapTest, ABodyDragMovesTheObjectAndLeavesItsOutlineInOneStep)
{
    QuickShape* shape = Place(true);
    auto* tool = dynamic_cast<IrregularWrapTool*>(Use("IrregularWrapTool"));
    ASSERT_NE(tool, nullptr);
    // Taken after the tool is picked, because picking it already makes the outline custom and that
    // change is not part of the drag.
    const QByteArray before = Bytes();
    const int steps = Stack().UndoSize();
    const CRect wrap = PageWrap(shape);
    CPoint origin(0, 0);
    shape->GetWorldTransform().ApplyTo(static_cast<POINT&>(origin));
    Hover(At(0, 0));
    ASSERT_EQ(tool->GetDragState(), SelectTool::StateSelectedBounds);
    Drag(At(0, 0), At(40, 20));
    CPoint moved(0, 0);
    shape->GetWorldTransform().ApplyTo(static_cast<POINT&>(moved));
    EXPECT_NEAR(moved.x - origin.x, 40 * px, 2 * px);
    EXPECT_NEAR(PageWrap(shape).left, wrap.left, 2);
    EXPECT_NEAR(PageWrap(shape).top, wrap.top, 2);
    ExpectOneStep(before, steps, kPanCurveNodes);
}
