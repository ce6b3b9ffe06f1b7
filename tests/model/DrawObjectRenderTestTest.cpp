// A parent tests each child's visibility once before rendering it; the
// child's own Render then trusts that test, and only that one: its
// children, and a later render of it from elsewhere, are tested again.

#include <gtest/gtest.h>

#include <QImage>

#include "model/DrawObject.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "support/WhiteImage.h"

namespace {

constexpr LONG kPx = 750;

// A box of its own that counts its renders.
class CountedBox : public DrawObject
{
public:
    explicit CountedBox(const VCRect& box) : m_box(box) {}
    void RecalcBoundingBoxes() override
    {
        m_rcBBox = m_rcPathBBox = m_rcBaseBBox = m_rcVisibleBBox = m_box;
        m_bBoundsValid = true;
    }
    int Render(VorelGDI::CRenderContextStack& context) override
    {
        ++m_renders;
        return DrawObject::Render(context);
    }

    VCRect m_box;
    int m_renders = 0;
};

VCRect Square(LONG left, LONG top, LONG side)
{
    return VCRect(left * kPx, top * kPx, (left + side) * kPx, (top + side) * kPx);
}

} // namespace

TEST(DrawObjectRenderTest, EachObjectIsTestedWhereverItIsRendered)
{
    // A 40-pixel image: "near" boxes lie on it, "far" ones well off it.
    DrawObject root;
    auto* nearChild = new CountedBox(Square(0, 0, 30));
    auto* farChild = new CountedBox(Square(200, 200, 10));
    auto* nearGrandchild = new CountedBox(Square(5, 5, 10));
    auto* farGrandchild = new CountedBox(Square(300, 300, 10));
    // Its box is off the image, but a child of its own is on it.
    auto* nearUnderFar = new CountedBox(Square(5, 5, 10));
    root.AppendChild(nearChild);
    root.AppendChild(farChild);
    nearChild->AppendChild(nearGrandchild);
    nearChild->AppendChild(farGrandchild);
    farChild->AppendChild(nearUnderFar);

    QImage image = WhiteImage(40, 40);
    VorelGDI::CRenderContextStack context(image, 72);
    root.Render(context);
    EXPECT_EQ(nearChild->m_renders, 1);
    EXPECT_EQ(nearGrandchild->m_renders, 1);
    EXPECT_EQ(farChild->m_renders, 0);
    EXPECT_EQ(farGrandchild->m_renders, 0) << "a child's children are tested again";
    EXPECT_EQ(nearUnderFar->m_renders, 0);

    // Rendered on their own, after their parent rendered them, each is
    // tested again.
    farChild->Render(context);
    EXPECT_EQ(nearUnderFar->m_renders, 0);
    nearChild->Render(context);
    EXPECT_EQ(nearGrandchild->m_renders, 2);
    EXPECT_EQ(farGrandchild->m_renders, 0);
}
