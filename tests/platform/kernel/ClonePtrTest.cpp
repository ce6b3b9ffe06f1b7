#include <gtest/gtest.h>

#include <memory>

#include "platform/kernel/ClonePtr.h"

namespace {

// Counts live objects so that a leak or a double delete shows.
struct Shape
{
    static inline int s_live = 0;
    explicit Shape(int size) : m_size(size) { ++s_live; }
    Shape(const Shape& other) : m_size(other.m_size) { ++s_live; }
    virtual ~Shape() { --s_live; }
    virtual Shape* Clone() const { return new Shape(*this); }
    int m_size;
};

struct Square : Shape
{
    explicit Square(int size) : Shape(size) {}
    // Declared on the base, as most Clone()s are.
    Shape* Clone() const override { return new Square(*this); }
};

class ClonePtrTest : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_EQ(Shape::s_live, 0); }
};

} // namespace

TEST_F(ClonePtrTest, CopiesAreDeepAndKeepTheDerivedClass)
{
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
    field.CopyFrom(&given);
    EXPECT_NE(field.get(), &given);
    EXPECT_EQ(field->m_size, 9);
    field.CopyFrom(nullptr);
    EXPECT_FALSE(field);

    Kernel::ClonePtr<Shape> moved(new Shape(2));
    field = std::move(moved);
    EXPECT_FALSE(moved);
    std::unique_ptr<Shape> taken(field.release());
    EXPECT_EQ(taken->m_size, 2);
    EXPECT_TRUE(field == nullptr);
}
