#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/common/VCProgress.h"

namespace {

struct CounterCase
{
    std::string name;
    int min, max, step;
    std::function<void(VCProgress&)> run;
    int pos;
    int scaled100; // GetScaledPos(100)
};

} // namespace

// Ranges, steps and the ends of the range.
TEST(VCProgressTest, CounterTable)
{
    const CounterCase cases[] = {
        {"fresh range starts at min", 10, 20, 2, [](VCProgress&) {}, 10, 0},
        {"three steps of two", 10, 20, 2, [](VCProgress& p) { p.Step(); p.Step(); p.Step(); }, 16, 60},
        {"advance past the end stops at max", 0, 10, 1, [](VCProgress& p) { p.Advance(25); }, 10, 100},
        {"advance exactly to the end", 0, 10, 1, [](VCProgress& p) { p.Advance(10); }, 10, 100},
        {"set pos above max stops at max", 0, 10, 1, [](VCProgress& p) { p.SetPos(11); }, 10, 100},
        {"set pos below max is kept", 0, 10, 1, [](VCProgress& p) { p.SetPos(3); }, 3, 30},
        {"range of 1 divides by 1", 0, 1, 1, [](VCProgress& p) { p.Step(); }, 1, 100},
        {"range of 0 divides by 1", 5, 5, 1, [](VCProgress& p) { p.Step(); }, 5, 0},
        {"extend range grows by steps times step", 0, 10, 2,
         [](VCProgress& p) { p.ExtendRange(5); p.Advance(15); }, 15, 75},
        {"finish goes to max", 0, 8, 1, [](VCProgress& p) { p.Finish(); }, 8, 100},
        {"start resets to min", 3, 8, 1, [](VCProgress& p) { p.SetPos(7); p.Start(); }, 3, 0},
        {"default range", 3, 8, 1, [](VCProgress& p) { p.SetDefaultRange(); p.Advance(40); }, 40, 40},
        {"disabled ignores setters", 0, 10, 1, [](VCProgress& p) { p.Disable(false); p.Advance(4); p.Finish(); }, 0, 0},
        {"enabled again takes setters", 0, 10, 1,
         [](VCProgress& p) { p.Disable(false); p.Enable(false); p.Advance(4); }, 4, 40},
        {"two disables need two enables", 0, 10, 1,
         [](VCProgress& p) { p.Enable(false); p.Disable(false); p.Disable(false); p.Step(); }, 0, 0},
        {"disable all then one enable", 0, 10, 1,
         [](VCProgress& p) { p.Enable(false); p.Disable(true); p.Enable(false); p.Step(); }, 1, 10},
    };
    for (const CounterCase& c : cases)
    {
        VCProgress progress(c.min, c.max, c.step);
        c.run(progress);
        EXPECT_EQ(progress.GetPos(), c.pos) << c.name;
        EXPECT_EQ(progress.GetScaledPos(100), c.scaled100) << c.name;
    }
}

TEST(VCProgressTest, DefaultConstructedIsEmptyRangeOfStepOne)
{
    VCProgress progress;
    EXPECT_EQ(progress.GetMin(), 0);
    EXPECT_EQ(progress.GetMax(), 0);
    EXPECT_EQ(progress.GetStep(), 1);
    EXPECT_TRUE(progress.IsEnabled());
    EXPECT_FALSE(progress.Disable(false));
    EXPECT_EQ(progress.GetTargetPos(), 0);
}

// A child at half of its range counts half of its share; the outer's setters
// act on the child while it is attached; detaching with advance moves the
// outer past the whole share, without it leaves the outer where it was.
TEST(VCProgressTest, NestedChildCountsInsideItsShare)
{
    VCProgress outer(0, 100, 1);
    outer.Advance(20);
    VCProgress child(0, 8, 1);
    EXPECT_EQ(outer.AttachChild(&child, 10), &outer);
    EXPECT_EQ(child.GetOwner(), &outer);

    outer.Step(); // reaches the child
    outer.Advance(3);
    EXPECT_EQ(child.GetRawPos(), 4);
    EXPECT_EQ(outer.GetRawPos(), 20);
    EXPECT_EQ(outer.GetPos(), 25) << "half of the child adds half of share 10";
    EXPECT_EQ(outer.GetTargetPos(), 4);
    EXPECT_EQ(outer.GetScaledPos(1000), 250);

    outer.SetPos(99); // capped at the child's max
    EXPECT_EQ(child.GetRawPos(), 8);
    EXPECT_EQ(outer.GetPos(), 30);

    EXPECT_EQ(outer.DetachChild(true), &child);
    EXPECT_EQ(outer.GetChild(), nullptr);
    EXPECT_EQ(child.GetOwner(), nullptr);
    EXPECT_EQ(outer.GetPos(), 30);
    EXPECT_EQ(outer.DetachChild(true), nullptr) << "nothing attached";
    EXPECT_EQ(outer.GetPos(), 30);

    VCProgress second(0, 4, 1);
    outer.AttachChild(&second, 10);
    outer.Step();
    EXPECT_EQ(outer.GetPos(), 32);
    outer.DetachChild(false);
    EXPECT_EQ(outer.GetPos(), 30);
}

// Shares of a step larger than one; a grandchild goes to the innermost.
TEST(VCProgressTest, GrandchildAttachesToTheInnermost)
{
    VCProgress outer(0, 10, 2);
    VCProgress child(0, 10, 1);
    VCProgress grandchild(0, 2, 1);
    outer.AttachChild(&child, 5); // 10 of the outer's units
    EXPECT_EQ(outer.AttachChild(&grandchild, 4), &child);
    outer.Step();
    EXPECT_EQ(grandchild.GetRawPos(), 1);
    EXPECT_EQ(child.GetPos(), 2);
    EXPECT_EQ(outer.GetPos(), 2);
    EXPECT_EQ(outer.DetachChild(true), &grandchild);
    EXPECT_EQ(child.GetRawPos(), 4);
    EXPECT_EQ(outer.GetPos(), 4);

    // The child takes the outer's steps again once the grandchild is gone.
    outer.Step();
    EXPECT_EQ(child.GetRawPos(), 5);
    EXPECT_EQ(outer.GetPos(), 5);
}

// A disabled child swallows the setters meant for it.
TEST(VCProgressTest, DisabledChildIgnoresSetters)
{
    VCProgress outer(0, 10, 1);
    VCProgress child(0, 10, 1);
    outer.AttachChild(&child, 5);
    child.Disable(false);
    outer.Advance(3);
    EXPECT_EQ(child.GetRawPos(), 0);
    EXPECT_EQ(outer.GetRawPos(), 0);
    EXPECT_EQ(outer.GetTargetPos(), 0);
}
