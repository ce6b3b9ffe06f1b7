/*
 * Checks Snapper::ConstrainAngle, which changes the given point in place according to the scripted
 * Shift state. The rows give points relative to an origin, and the test moves both to (5000,
 * 7000), so an angle measured from (0, 0) instead would fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/view/DornelView.h"
#include "platform/ui/services/KeyState.h"
#include "settings/Snapper.h"
#include "support/view/ViewHarness.h"

namespace {

// With Shift the point goes onto the nearest 15 (or 90) degree ray from
// the origin, keeping its distance along it; without Shift it stays.
TEST(ConstrainAngleTest, ShiftPutsThePointOnTheNearestStep)
{
    ViewHarness harness;
    struct Row
    {
        CPoint in;
        bool ninety;
        CPoint out;
    };
    // (1000, 990) lies at about 44.7 degrees and so goes to the 45 degree ray, where its
    // projection is (1000 + 990) / 2 = 995 on both axes.
    const Row rows[] = {
        {CPoint(1000, 30), false, CPoint(1000, 0)},
        {CPoint(1000, 990), false, CPoint(995, 995)},
        {CPoint(-20, -1000), false, CPoint(0, -1000)},
        {CPoint(1000, 500), true, CPoint(1000, 0)},
        {CPoint(400, 1000), true, CPoint(0, 1000)},
        {CPoint(0, 0), false, CPoint(0, 0)},
    };
    SetScriptedModifiers(Qt::ShiftModifier);
    for (const Row& row : rows) {
        CPoint point(row.in.x + 5000, row.in.y + 7000);
        Snapper::ConstrainAngle(harness.View(), 5000, 7000, point, row.ninety);
        EXPECT_EQ(point, CPoint(row.out.x + 5000, row.out.y + 7000)) << row.in.x << "," << row.in.y;
    }
    SetScriptedModifiers(Qt::NoModifier);
    CPoint free(6000, 7030);
    Snapper::ConstrainAngle(harness.View(), 5000, 7000, free, false);
    EXPECT_EQ(free, CPoint(6000, 7030));
    SetScriptedModifiers(std::nullopt);
}

} // namespace
