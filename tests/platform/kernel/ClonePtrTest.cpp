/*
 * Checks that ClonePtr owns one object alone and copies it through Clone(). The fixture compares
 * the count of live shapes with zero after each test, so a leak or a double delete fails there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/CountedShapes.h"

namespace {

using KernelTest::Shape;
using KernelTest::Square;

class ClonePtrTest : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_EQ(Shape::s_live, 0); }
};

} // namespace

TEST_F(ClonePtrTest, CopiesAreDeepAndKeepTheDerivedClass)
{
    // Square's Clone() returns a Shape*, so a pointer to the derived class must cope with a base
    // result.
    Kernel::ClonePtr<Square> original(new Square(3));
    Kernel::ClonePtr<Square> copy(original);
    ASSERT_NE(copy.get(), original.get());
    EXPECT_EQ(copy->m_size, 3);
    copy->m_size = 5;
    EXPECT_EQ(original->m_size, 3);

    Kernel::ClonePtr<Shape> base(new Square(7));
    Kernel::ClonePtr<Shape> baseCopy;
    baseCopy = base;
    EXPECT_NE(dynamic_cast<Square*>(baseCopy.get()), nullptr);
    // One object for each of the four pointers; nothing is shared.
    EXPECT_EQ(Shape::s_live, 4);
}

TEST_F(ClonePtrTest, AssignmentAndResetFreeWhatTheyReplace)
{
    Kernel::ClonePtr<Shape> field(new Shape(1));
    field = field; // self-assignment keeps the object
    EXPECT_EQ(field->m_size, 1);
    Shape* same = field.get();
    field.reset(same); // resetting to the held object keeps it
    EXPECT_EQ(field.get(), same);

    const Shape given(9);
    // `given` lives on the stack, so the pointer must clone it and never take it over.
    field.CopyFrom(&given);
    EXPECT_NE(field.get(), &given);
    EXPECT_EQ(field->m_size, 9);
    field.CopyFrom(nullptr);
    EXPECT_FALSE(field);

    Kernel::ClonePtr<Shape> moved(new Shape(2));
    field = std::move(moved);
    EXPECT_FALSE(moved);
    // After release() the caller must free the object.
    std::unique_ptr<Shape> taken(field.release());
    EXPECT_EQ(taken->m_size, 2);
    EXPECT_TRUE(field == nullptr);
}
