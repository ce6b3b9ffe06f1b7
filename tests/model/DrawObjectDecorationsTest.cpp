// The border and the front and back decorations an object owns.

#include <gtest/gtest.h>

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/DrawObjectTestKinds.h"

using namespace DrawObjectKinds;

// ---------------------------------------------------------------------------
// Border and decorations

TEST(DrawObjectTest, SetBorderKeepsACopyAndSkipsAnEqualOne)
{
    DrawObject object;
    Border border(u"Art", 9000);
    object.SetBorder(&border);
    ASSERT_NE(object.GetBorder(), nullptr);
    // The border is held as a copy, so the caller's one may go out of scope.
    EXPECT_NE(object.GetBorder(), &border);
    EXPECT_TRUE(object.GetBorder()->IsEqual(border));

    Border* held = object.GetBorder();
    // SetBounds makes the boxes valid, so the flag read below shows whether SetBorder touched
    // them. An equal border keeps both the held pointer and the valid boxes.
    object.SetBounds(VCRect(0, 0, 1, 1), VCRect(0, 0, 1, 1), VCRect(0, 0, 1, 1));
    const Border same(u"Art", 9000);
    object.SetBorder(&same);
    EXPECT_EQ(object.GetBorder(), held);
    EXPECT_TRUE(object.AreBoundsValid());

    // Going from a border to none is a real change, so the boxes have to be computed again.
    object.SetBorder(nullptr);
    EXPECT_EQ(object.GetBorder(), nullptr);
    EXPECT_FALSE(object.AreBoundsValid());
}

TEST(DrawObjectTest, DecorationsAreDuplicatesOwnedByTheObject)
{
    // The destruction counts are shared between tests, so they start from empty here.
    g_destroyed.clear();
    DrawObject object;
    {
        CountedObject given(1);
        object.SetFrontDecoration(&given);
    }
    auto* front = dynamic_cast<CountedObject*>(object.GetFrontDecoration());
    ASSERT_NE(front, nullptr);
    // The id is 1001 and not the given 1: the held object is the duplicate, still alive after the
    // given one went with its block.
    EXPECT_EQ(front->m_id, 1001);

    // The same pointer again is no change; the object's own decoration is
    // not lost to its own replacement.
    object.SetFrontDecoration(front);
    EXPECT_EQ(object.GetFrontDecoration(), front);

    // Passing the front decoration as the back one makes another duplicate, so the two places
    // never share an object.
    object.SetBackDecoration(front);
    auto* back = dynamic_cast<CountedObject*>(object.GetBackDecoration());
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, front);

    object.SetFrontDecoration(nullptr);
    EXPECT_EQ(object.GetFrontDecoration(), nullptr);
    EXPECT_EQ(g_destroyed[1001], 1);
}

TEST(DrawObjectTest, DecorationsMoveOutAndBackWithoutLoss)
{
    g_destroyed.clear();
    DrawObject object;
    {
        CountedObject front(1);
        CountedObject back(2);
        object.SetFrontDecoration(&front);
        object.SetBackDecoration(&back);
    }

    DrawObject* front = nullptr;
    DrawObject* back = nullptr;
    // Detaching empties both places and hands out the pointers; attaching puts those same pointers
    // back without duplicating them.
    object.DetachDecorations(front, back);
    EXPECT_EQ(object.GetFrontDecoration(), nullptr);
    EXPECT_EQ(object.GetBackDecoration(), nullptr);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    object.AttachDecorations(front, back);
    EXPECT_EQ(object.GetFrontDecoration(), front);
    EXPECT_EQ(object.GetBackDecoration(), back);

    DrawObject* frontCopy = nullptr;
    DrawObject* backCopy = nullptr;
    object.ExtractDecorationCopies(frontCopy, backCopy);
    EXPECT_EQ(object.GetFrontDecoration(), nullptr);
    ASSERT_NE(frontCopy, nullptr);
    ASSERT_NE(backCopy, nullptr);
    object.RestoreDecorations(frontCopy, backCopy);
    ASSERT_NE(object.GetFrontDecoration(), nullptr);
    ASSERT_NE(object.GetBackDecoration(), nullptr);
    // Unlike AttachDecorations, RestoreDecorations leaves the object holding a different pointer
    // from the one passed in.
    EXPECT_NE(object.GetFrontDecoration(), frontCopy);
}
