/*
 * Exercises the application's fill tables: two galleries of ready-made gradients and the lists of
 * fills already used. The first test runs both galleries through one set of cases, then takes a
 * closer look at the geometry of one ellipse. The second borrows two gallery fills as sample
 * entries for a used list. The accessors hand out references to tables that outlive a test, so the
 * used lists must be untouched when the second test starts, and it empties the one it fills.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "settings/AppFillTables.h"

namespace {

// Built from the generator, whatever its state: ten two-stop gradients of
// their kind, every level below 255, every centre inside 0..999.
TEST(GradientGalleries, TheEllipticalAndConicalGalleriesAreBuiltOnFirstUse)
{
    struct Case
    {
        const char* gallery;
        FillTable& table;
        std::function<bool(VorelGDI::CFill*)> isKind;
    };
    const std::vector<Case> cases = {
        {"elliptical", GetAppFillTableEllipse(),
         [](VorelGDI::CFill* fill) { return dynamic_cast<VorelGDI::CFillEllipse*>(fill) != nullptr; }},
        {"conical", GetAppFillTableConical(),
         [](VorelGDI::CFill* fill) { return dynamic_cast<VorelGDI::CFillConical*>(fill) != nullptr; }},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.table.GetCount(), 10) << c.gallery;
        for (int i = 0; i < 10; ++i) {
            VorelGDI::CFill* fill = c.table.GetFill(i);
            // A null fill fails here too, since dynamic_cast of null gives null. The unchecked
            // static_cast below relies on this having passed.
            ASSERT_TRUE(c.isKind(fill)) << c.gallery << " " << i;
            const auto& pairs = static_cast<VorelGDI::CFillGradient*>(fill)->GetColourIntPairs();
            ASSERT_EQ(pairs.GetCount(), 2) << c.gallery << " " << i;
            EXPECT_EQ(pairs.GetPosition(0), 1250);
            EXPECT_EQ(pairs.GetPosition(1), 3750);
            for (int stop = 0; stop < 2; ++stop) {
                const DWORD word = pairs.GetColour(stop).GetRGB();
                EXPECT_LT(VorelGDI::GetRedOf(word), 255) << c.gallery << " " << i;
                EXPECT_LT(VorelGDI::GetGreenOf(word), 255) << c.gallery << " " << i;
                EXPECT_LT(VorelGDI::GetBlueOf(word), 255) << c.gallery << " " << i;
            }
            const CPoint centre = fill->GetControls().front();
            EXPECT_GE(centre.x, 0);
            EXPECT_LT(centre.x, 1000) << c.gallery << " " << i;
            EXPECT_GE(centre.y, 0);
            EXPECT_LT(centre.y, 1000) << c.gallery << " " << i;
        }
    }
    // The second and third controls are the ends of the two axes, 1000 right of and 1000 below the
    // centre: a centre of (300, 400) gives (1300, 400) and (300, 1400).
    const std::vector<CPoint> ellipse = GetAppFillTableEllipse().GetFill(0)->GetControls();
    ASSERT_EQ(ellipse.size(), 3u);
    EXPECT_EQ(ellipse[1], CPoint(ellipse[0].x + 1000, ellipse[0].y));
    EXPECT_EQ(ellipse[2], CPoint(ellipse[0].x, ellipse[0].y + 1000));
}

TEST(GradientGalleries, TheUsedListsStartEmptyAndKeepTheLatestLast)
{
    EXPECT_EQ(GetAppFillDezuvEsedLineFills().GetCount(), 0);
    EXPECT_EQ(GetAppFillDezuvEsedTextFills().GetCount(), 0);
    FillTable& used = GetAppFillDezuvEsedFills();
    ASSERT_EQ(used.GetCount(), 0);
    VorelGDI::CFill* first = GetAppFillTableEllipse().GetFill(0);
    VorelGDI::CFill* second = GetAppFillTableEllipse().GetFill(1);
    used.Add(*first);
    used.Add(*second);
    used.Add(*first);
    ASSERT_EQ(used.GetCount(), 2);
    // After first, second, first the list holds second at 0 and first at 1.
    EXPECT_EQ(used.Find(*first), 1) << "added again, it moves to the end";
    used.Clear();
}

} // namespace
