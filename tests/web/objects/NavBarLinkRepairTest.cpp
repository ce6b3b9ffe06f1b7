#include <gtest/gtest.h>

#include <string>

#include "NavSiteFixture.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/HyperlinkTree.h"
#include "model/text/ExportPDFHyperLinkVisitor.h"
#include "model/text/HyperLinkVisitor.h"
#include "model/visitors/links/HyperlinkUpdateVisitor.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/objects/GeneratedObjectRefresh.h"
#include "web/objects/NavBarObject.h"
#include "web/objects/SiteMapNavBarObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

std::string Describe(const Hyperlink& link)
{
    if (link.GetType() == Hyperlink::TitleOnly)
        return "title";
    return std::to_string(link.GetType()) + " " + std::to_string(link.GetTargetPage());
}

// "type page" of each entry of the tree, depth first.
std::string Entries(const HyperlinkTree* tree)
{
    std::string out;
    for (const Tree* node = tree ? tree->GetFirstChild() : nullptr; node; node = node->GetNextSibling()) {
        const auto* entry = static_cast<const HyperlinkTree*>(node);
        out += Describe(entry->GetHyperlink()) + "; ";
        out += Entries(entry);
    }
    return out;
}

HyperlinkTree* Entry(HyperlinkTree& parent, int page)
{
    auto* entry = new HyperlinkTree;
    entry->GetHyperlink().SetSitePage(page);
    parent.AppendChild(entry);
    return entry;
}

} // namespace

// Deleting the middle page repairs the links of a custom navigation bar's
// entries and of a marquee's messages as it does every other link: the
// entry of the deleted page keeps its title, later pages move up; Undo
// gives the former entries back and Redo the repaired ones again. A bar of
// a generated kind keeps no entries of its own.
TEST(NavBarLinkRepair, DeletingAPageRepairsACustomBarsEntriesAndAMarqueesMessages)
{
    DocumentFixture site;
    DornelDoc& doc = site.GetDocument();
    Layer* layer = doc.GetSpread(0)->GetNextLayer();
    auto* bar = new ComboboxNavBarObject;
    bar->SetFactoryType(NavBarObject::Custom);
    auto* tree = new HyperlinkTree;
    Entry(*tree, 0);
    Entry(*Entry(*tree, 1), 2);
    bar->SetCustomTree(tree);
    layer->AddObject(bar, true);
    auto* marquee = new AnimatedMarqueeObject(nullptr);
    auto* message = new AnimatedMarqueeParam;
    auto* link = new Hyperlink;
    link->SetSitePage(2);
    message->SetHyperlink(link);
    marquee->AddMessage(message);
    layer->AddObject(marquee, true);
    const std::string before = Entries(bar->GetCustomTree());
    ASSERT_EQ(before, "2 0; 2 1; 2 2; ");

    HyperlinkUpdateVisitor visitor(&doc);
    visitor.SetPagesDeleted(Hyperlink::SitePage, 1, 1, 0, -1);
    visitor.Apply();
    const std::string repaired = "2 0; title; 2 1; ";
    EXPECT_EQ(Entries(bar->GetCustomTree()), repaired);
    ASSERT_TRUE(marquee->GetIndexedHyperlink(0));
    EXPECT_EQ(Describe(*marquee->GetIndexedHyperlink(0)), "2 1");
    visitor.Revert();
    EXPECT_EQ(Entries(bar->GetCustomTree()), before);
    EXPECT_EQ(Describe(*marquee->GetIndexedHyperlink(0)), "2 2");
    visitor.Reapply();
    EXPECT_EQ(Entries(bar->GetCustomTree()), repaired);
    EXPECT_EQ(Describe(*marquee->GetIndexedHyperlink(0)), "2 1");
}

// PDF output writes the links of a site map's lines, which the plain walk
// leaves inside the bar: one link per listed page.
TEST(SiteMapLinksForPdf, TheLinesOfASiteMapAreCollected)
{
    NavSiteFixture site;
    auto* map = new SiteMapNavBarObject;
    map->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
    site.PageSpread(NavSiteFixture::Team)->GetNextLayer()->AddObject(map, true);
    RefreshGeneratedObjects(&site.doc);
    ASSERT_TRUE(map->IsUpToDate());

    HyperLinkVisitor plain(&site.doc, 1, true, false);
    plain.ClearAndVisitSpread(site.PageSpread(NavSiteFixture::Team));
    EXPECT_TRUE(plain.links.empty());
    ExportPDFHyperLinkVisitor pdf(&site.doc, 1, true, false);
    pdf.ClearAndVisitSpread(site.PageSpread(NavSiteFixture::Team));
    std::string found;
    for (const TextLink& link : pdf.links)
        found += link.link->GetString().ToQString().toStdString() + " ";
    // The site's pages by number, then the outside link.
    EXPECT_EQ(found, "0 1 2 3 6 https://blog.example.org/ ");
}
