// Where a new navigation bar goes on the page: centred on the middle of
// what the view shows, yet never hanging over the page's edges.
#include <gtest/gtest.h>

#include <memory>

#include "../objects/NavSiteFixture.h"
#include "model/Spread.h"
#include "web/navbars/NavBarPlacement.h"
#include "web/navbars/ScriptNavBarObject.h"

namespace {

// The bar's own box carried through its local transform, so that it is measured in the same
// coordinates as the page. It is normalised last because a transform may swap opposite edges, and
// the comparison needs left and top to be the smaller values.
CRect PlacedBox(DrawObject& bar)
{
    CRect box(bar.GetBBox(true));
    bar.GetLocalTransform().ApplyTo(static_cast<RECT&>(box));
    box.NormalizeRect();
    return box;
}

} // namespace

TEST(NavBarPlacement, ANewBarIsCentredOnTheViewAndKeptOnThePage)
{
    NavSiteFixture site;
    Spread* spread = site.PageSpread(NavSiteFixture::About);
    const CRect page = spread->GetPageRect(0);
    // The rows place a 300000 wide bar as far as page.left + 350000, so a narrower page would make
    // their expected boxes wrong.
    ASSERT_GT(page.Width(), 400000);
    // The second row, centred at right - 20000, would reach right + 130000; it is pushed back by
    // 130000 to end at the page's edge. When the bar is wider than the page, the left edge wins
    // and the surplus 100000 hangs over on the right.
    const struct
    {
        const char* name;
        CPoint centre;
        int width;
        CRect expected;
    } cases[] = {
        {"in the middle", page.CenterPoint(), 300000,
         CRect(page.CenterPoint().x - 150000, page.CenterPoint().y - 15000, page.CenterPoint().x + 150000,
               page.CenterPoint().y + 15000)},
        {"near the right edge", CPoint(page.right - 20000, page.top + 100000), 300000,
         CRect(page.right - 300000, page.top + 85000, page.right, page.top + 115000)},
        {"below the page", CPoint(page.left + 200000, page.bottom + 90000), 300000,
         CRect(page.left + 50000, page.bottom - 30000, page.left + 350000, page.bottom)},
        {"above and left of it", CPoint(page.left - 90000, page.top - 90000), 300000,
         CRect(page.left, page.top, page.left + 300000, page.top + 30000)},
        {"wider than the page", page.CenterPoint(), page.Width() + 100000,
         CRect(page.left, page.CenterPoint().y - 15000, page.left + page.Width() + 100000,
               page.CenterPoint().y + 15000)},
    };
    for (const auto& c : cases) {
        auto bar = std::make_unique<ScriptNavBarObject>();
        // Each row starts with a fresh bar at the origin; its height of 30000 gives the 15000
        // above and below the centre.
        bar->FitToRect(CRect(0, 0, c.width, 30000), false);
        NavBarPlacement::CentreOnPage(*bar, *spread, c.centre);
        EXPECT_EQ(PlacedBox(*bar), c.expected) << c.name;
    }
}
