// The export's reachability search counts the links navigation bars
// generate: a page linked only from a bar is reached.
#include <gtest/gtest.h>

#include <functional>

#include "../objects/NavSiteFixture.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/HyperlinkTree.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "web/navbars/FindNavBarHyperlinkVisitor.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/objects/SiteMapNavBarObject.h"

namespace {

using F = NavSiteFixture;

void Place(Spread* spread, DrawObject* bar)
{
    bar->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    spread->GetNextLayer()->AddObject(bar, true);
}

NavBarObject* SiteMap(int kind)
{
    auto* map = new SiteMapNavBarObject;
    map->SetFactoryType(kind);
    return map;
}

// A script bar of the kind; a custom one lists the page given.
ScriptNavBarObject* ScriptBar(NavSiteFixture& site, int kind, int listedPage)
{
    auto* bar = new ScriptNavBarObject;
    bar->SetFactoryType(kind);
    HyperlinkTree root;
    auto* entry = new HyperlinkTree;
    entry->GetHyperlink().SetSitePage(listedPage);
    root.AppendChild(entry);
    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset);
    asset->SetNavTree(new NavTree(&root), true);
    asset->SetDocument(&site.doc);
    bar->SetNavTreeDocAsset(asset.get());
    return bar;
}

bool Finds(NavSiteFixture& site, Spread* walked, int sought, Spread* context = nullptr)
{
    FindNavBarHyperlinkVisitor visitor(&site.doc, site.PageSpread(sought)->GetPage(0), context);
    visitor.VisitSpread(walked);
    return visitor.Found;
}

} // namespace

TEST(FindNavBarHyperlinkVisitorTest, BarsLeadToThePagesTheyShow)
{
    struct Row
    {
        const char* what;
        std::function<DrawObject*(NavSiteFixture&)> bar;
        int on;
        int sought;
        bool found;
    };
    const Row rows[] = {
        {"top-level map on a child page, top page", [](F&) { return SiteMap(NavBarObject::TopLevel); }, F::Team,
         F::Services, true},
        {"top-level map, a child page", [](F&) { return SiteMap(NavBarObject::TopLevel); }, F::Welcome, F::Team,
         false},
        {"child-level map on About, its child", [](F&) { return SiteMap(NavBarObject::ChildLevel); }, F::About,
         F::Team, true},
        {"custom script bar listing Contact",
         [](F& site) { return ScriptBar(site, NavBarObject::Custom, F::Contact); }, F::Welcome, F::Contact, true},
        {"custom script bar, a page it does not list",
         [](F& site) { return ScriptBar(site, NavBarObject::Custom, F::Contact); }, F::Welcome, F::Team, false},
        // Its links come from the site tree in the browser, not from a list.
        {"top-level script bar", [](F& site) { return ScriptBar(site, NavBarObject::TopLevel, F::Contact); },
         F::Welcome, F::Contact, false},
    };
    for (const Row& row : rows) {
        NavSiteFixture site;
        Spread* spread = site.PageSpread(row.on);
        Place(spread, row.bar(site));
        EXPECT_EQ(Finds(site, spread, row.sought), row.found) << row.what;
    }
}

// A bar on a master page shows the links of the page that uses the
// master: the context page decides.
TEST(FindNavBarHyperlinkVisitorTest, AMasterPagesBarAnswersForTheContextPage)
{
    NavSiteFixture site;
    Spread* master = site.doc.GetMasterSpread(0);
    ASSERT_NE(master, nullptr);
    Place(master, SiteMap(NavBarObject::ChildLevel));
    EXPECT_TRUE(Finds(site, master, F::Team, site.PageSpread(F::About)));
    EXPECT_FALSE(Finds(site, master, F::Team, site.PageSpread(F::Services)));
}
