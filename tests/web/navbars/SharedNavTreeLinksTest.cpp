// The links kept inside objects and document assets: the walk that reaches
// every link of a site, the page-link repair, the remapping of links copied
// from template pages and the resource walk all find the messages of
// marquees, the entries of custom bars and those of the navigation trees
// the document keeps.
#include <gtest/gtest.h>

#include <string>

#include "../objects/NavSiteFixture.h"
#include "commands/web/TemplateUpdateHyperlinkVisitor.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/site/HyperlinkTree.h"
#include "model/visitors/links/CompleteHyperlinkVisitor.h"
#include "model/visitors/links/HyperlinkUpdateVisitor.h"
#include "model/visitors/ResourceVisitor.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/objects/NavBarObject.h"

namespace {

std::string Describe(const Hyperlink& link)
{
    switch (link.GetType()) {
    case Hyperlink::NoLink:
        return "none";
    case Hyperlink::TitleOnly:
        return "title";
    case Hyperlink::SitePage:
        return "page " + std::to_string(link.GetTargetPage());
    default:
        return Utf8(link.GetURL());
    }
}

// Each entry from the node on, depth first, siblings after the subtree.
std::string Entries(const HyperlinkTree* node)
{
    std::string out;
    for (; node; node = static_cast<const HyperlinkTree*>(node->GetNextSibling())) {
        out += Describe(node->GetHyperlink()) + "; ";
        out += Entries(static_cast<const HyperlinkTree*>(node->GetFirstChild()));
    }
    return out;
}

HyperlinkTree* PageEntry(int page)
{
    auto* entry = new HyperlinkTree;
    entry->GetHyperlink().SetSitePage(page);
    return entry;
}

Hyperlink* PageLink(int page)
{
    auto* link = new Hyperlink;
    link->SetSitePage(page);
    return link;
}

// A custom bar (entries for pages 1 and 4, page 3 below the first) and a
// marquee with messages to pages 2 and 4 on the Welcome page.
struct ObjectLinks
{
    explicit ObjectLinks(NavSiteFixture& site, Spread* spread)
    {
        Layer* layer = spread->GetNextLayer();
        bar = new ComboboxNavBarObject;
        bar->SetFactoryType(NavBarObject::Custom);
        auto* tree = new HyperlinkTree;
        HyperlinkTree* first = PageEntry(1);
        first->AppendChild(PageEntry(3));
        tree->AppendChild(first);
        tree->AppendChild(PageEntry(4));
        bar->SetCustomTree(tree);
        layer->AddObject(bar, true);
        marquee = new AnimatedMarqueeObject(nullptr);
        for (int page : {2, 4}) {
            auto* message = new AnimatedMarqueeParam;
            message->SetHyperlink(PageLink(page));
            marquee->AddMessage(message);
        }
        layer->AddObject(marquee, true);
        (void)site;
    }
    std::string BarEntries() const { return Entries(bar->GetCustomTree()->GetFirstItem()); }
    std::string Messages() const
    {
        return Describe(*marquee->GetIndexedHyperlink(0)) + "; " + Describe(*marquee->GetIndexedHyperlink(1)) + "; ";
    }

    NavBarObject* bar = nullptr;
    AnimatedMarqueeObject* marquee = nullptr;
};

// A tree kept by the document: pages 1 and 5, page 2 below the first.
NavTreeDocAsset* AddSharedTree(DornelDoc& document)
{
    HyperlinkTree* first = PageEntry(1);
    first->AppendChild(PageEntry(2));
    first->AppendSibling(PageEntry(5));
    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset);
    asset->SetNavTree(new NavTree(first), true);
    delete first;
    asset->SetDocument(&document);
    return asset.get();
}

std::string SharedEntries(const NavTreeDocAsset& asset)
{
    return Entries(asset.GetNavTree()->GetTree());
}

// Every link the walk hands to VisitLink, in order.
class LinkLister : public CompleteHyperlinkVisitor
{
public:
    explicit LinkLister(DornelDoc* document) : CompleteHyperlinkVisitor(document, true) {}
    int VisitLink(Hyperlink& link) override
    {
        found += Describe(link) + "; ";
        return 0;
    }
    std::string found;
};

} // namespace

// The walk over every link reaches the messages of a marquee, the entries
// of a custom bar and, after the site tree, the entries of the trees the
// document keeps; a generated bar lists nothing of its own.
TEST(SharedNavTreeLinks, TheCompleteWalkReachesMessagesBarEntriesAndKeptTrees)
{
    NavSiteFixture site;
    ObjectLinks objects(site, site.PageSpread(NavSiteFixture::Welcome));
    auto* generated = new ComboboxNavBarObject;
    site.PageSpread(NavSiteFixture::Welcome)->GetNextLayer()->AddObject(generated, true);
    AddSharedTree(site.doc);

    LinkLister lister(&site.doc);
    lister.Run();
    EXPECT_NE(lister.found.find("page 1; page 3; page 4; "), std::string::npos) << lister.found;
    EXPECT_NE(lister.found.find("page 2; page 4; "), std::string::npos) << lister.found;
    const std::string kept = "page 1; page 2; page 5; ";
    ASSERT_GE(lister.found.size(), kept.size());
    EXPECT_EQ(lister.found.substr(lister.found.size() - kept.size()), kept) << lister.found;
}

// A script bar's links live in the tree it shares: the bar itself lists
// none, the kept tree is walked once.
TEST(SharedNavTreeLinks, AScriptBarListsNoEntriesOfItsOwn)
{
    NavSiteFixture site;
    auto* bar = new ScriptNavBarObject;
    bar->SetFactoryType(NavBarObject::Custom);
    auto* tree = new HyperlinkTree;
    tree->AppendChild(PageEntry(6));
    bar->SetCustomTree(tree);
    site.PageSpread(NavSiteFixture::Team)->GetNextLayer()->AddObject(bar, true);
    LinkLister lister(&site.doc);
    lister.Run();
    EXPECT_EQ(lister.found.find("page 6"), std::string::npos) << lister.found;
}

// Links copied from template pages follow the page map in custom bars and
// marquees too: a mapped page to its new number, a page mapped to -1 loses
// its link, other pages stay.
TEST(SharedNavTreeLinks, TemplateLinksInBarsAndMarqueesFollowThePageMap)
{
    NavSiteFixture source;
    NavSiteFixture target;
    ObjectLinks objects(target, target.PageSpread(NavSiteFixture::Services));
    TemplateUpdateHyperlinkVisitor visitor(&source.doc, &target.doc, {{1, 5}, {4, -1}, {2, 6}});
    visitor.VisitSpread(target.PageSpread(NavSiteFixture::Services));
    EXPECT_EQ(objects.BarEntries(), "page 5; page 3; none; ");
    EXPECT_EQ(objects.Messages(), "page 6; none; ");
}

// Deleting a page repairs the entries of a kept tree like every other
// link: the deleted page's entry keeps its title, later pages move up;
// Undo gives back the very entries, Redo the repaired ones; the bars that
// show the tree are told each time.
TEST(SharedNavTreeLinks, DeletingAPageRepairsAKeptTreeAndUndoGivesItBack)
{
    NavSiteFixture site;
    NavTreeDocAsset* asset = AddSharedTree(site.doc);
    const HyperlinkTree* former = asset->GetNavTree()->GetTree();
    ASSERT_EQ(SharedEntries(*asset), "page 1; page 2; page 5; ");

    HyperlinkUpdateVisitor visitor(&site.doc);
    visitor.SetPagesDeleted(Hyperlink::SitePage, 2, 1, 0, -1);
    visitor.Apply();
    const std::string repaired = "page 1; title; page 4; ";
    EXPECT_EQ(SharedEntries(*asset), repaired);
    visitor.Revert();
    EXPECT_EQ(asset->GetNavTree()->GetTree(), former);
    EXPECT_EQ(SharedEntries(*asset), "page 1; page 2; page 5; ");
    visitor.Reapply();
    EXPECT_EQ(SharedEntries(*asset), repaired);
}

// With the document's own resources asked for, a kept tree reports the
// file of each entry that links to one and a kept bar style the pictures
// of its options; without, neither is reported.
TEST(SharedNavTreeLinks, KeptTreesAndStylesReportTheirFiles)
{
    NavSiteFixture site;
    auto* first = new HyperlinkTree;
    first->GetHyperlink().SetURL(CString(u"https://example.org/"));
    Kernel::CPtr<FileResource> file(new FileResource);
    file->SetFileName(CString(u"price list.pdf"));
    auto* below = new HyperlinkTree;
    below->GetHyperlink().SetFile(file.get(), CString());
    first->AppendChild(below);
    Kernel::CPtr<NavTreeDocAsset> tree(new NavTreeDocAsset);
    tree->SetNavTree(new NavTree(first), true);
    delete first;
    tree->SetDocument(&site.doc);

    auto* options = new ScriptNavBarOptionTree;
    auto* image = new ScriptNavBarOptionImage;
    Kernel::CPtr<FileResource> picture(new FileResource);
    picture->SetFileName(CString(u"button.png"));
    image->SetImageResource(picture.get());
    options->GetOptionList().Append(image);
    auto* style = new NavBarStyle;
    style->SetOptionTree(options, true);
    Kernel::CPtr<NavBarStyleDocAsset> kept(new NavBarStyleDocAsset);
    kept->SetStyle(style, true);
    kept->SetDocument(&site.doc);

    const auto reported = [&](bool includeDocument) {
        ResourceVisitor visitor(false, includeDocument);
        visitor.VisitDocument(&site.doc);
        std::string names;
        for (const auto& link : visitor.GetLinks())
            if (!link->Object && link->Resource)
                names += Utf8(link->Resource->GetFileName()) + "; ";
        return names;
    };
    EXPECT_NE(reported(true).find("price list.pdf; button.png; "), std::string::npos) << reported(true);
    EXPECT_EQ(reported(false).find("price list.pdf"), std::string::npos);
    EXPECT_EQ(reported(false).find("button.png"), std::string::npos);
}
