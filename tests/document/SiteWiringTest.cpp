// The site tree, page names, links and bookmarks of a real document as the
// page-arrangement model inserts and deletes pages, with undo and redo.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/document/DocumentDump.h"
#include "document/DornelDoc.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/PagePosition.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/Page.h"
#include "support/TestShape.h"

namespace {

std::string Str(const CString& text)
{
    return text.ToUtf8().toStdString();
}

// A site of single pages (not facing), the first made by the model.
struct SiteDocument
{
    // The model has to be in place before the spreads are made, because CreateDefaultSpreads is
    // called on the model the document holds.
    SiteDocument()
    {
        doc.SetDocModel(std::make_unique<DocModelMultiple>());
        doc.GetDocModel()->CreateDefaultSpreads();
    }
    DocModel& model() { return *doc.GetDocModel(); }
    WebSiteProperties& site() { return *doc.GetWebSiteProperties(); }

    // The titles of the site tree in document order, children in brackets.
    std::string Tree(const WebTree* node = nullptr)
    {
        // Each call writes one level and calls itself for a node's children. Home followed by Page
        // 2 with Page 3 below it gives "Home,Page 2(Page 3)"; a leaf gets no brackets, and the
        // root's own title is left out.
        std::string out;
        const ::Tree* child = (node ? node : site().GetRoot())->GetFirstChild();
        for (; child; child = child->GetNextSibling()) {
            const auto* web = static_cast<const WebTree*>(child);
            out += (out.empty() ? "" : ",") + Str(web->GetTitle());
            if (web->GetFirstChild())
                out += "(" + Tree(web) + ")";
        }
        return out;
    }

    DornelDoc doc;
};

// Names each page's spread after the page's place, so that moves show.
void NamePages(DornelDoc& doc, const char* const* names, int count)
{
    // Names go by spread index, so count may exceed neither the entries in names nor the spreads
    // in the document.
    for (int i = 0; i < count; ++i)
        doc.GetSpread(i)->GetPageProperties()->SetPageName(CString::FromUtf8(names[i]));
}

} // namespace

TEST(SiteWiring, InsertedPagesJoinTheSiteAfterThePageBeforeThem)
{
    SiteDocument sd;
    EXPECT_EQ(sd.Tree(), "Home") << "the model's first page is the home page";
    sd.model().InsertPage(-1, nullptr, nullptr);
    sd.model().InsertPage(-1, nullptr, nullptr);
    EXPECT_EQ(sd.Tree(), "Home,Page 2,Page 3");

    // A page put below another keeps its place; a page inserted after it
    // follows it at its level.
    WebSiteDocPage* second = sd.doc.FindSitePage(sd.doc.GetSpread(1));
    // Both nodes are looked up before the next insertion, since that shifts the spread indexes:
    // this node belongs to spread 2 now and to spread 3 afterwards.
    WebSiteDocPage* third = sd.doc.FindSitePage(sd.doc.GetSpread(2));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    // Moving a node takes two steps, out of its old place and then in below its new parent; the
    // same node object is used throughout.
    sd.site().RemoveNode(third);
    sd.site().AddNode(third, second, true, true);
    // The new page becomes spread 2. The page before it is spread 1, whose node is at the top
    // level, so the new node goes there too, while the old third page stays a child. Named for its
    // place, it is a second "Page 3".
    sd.model().InsertPage(2, nullptr, nullptr);
    EXPECT_EQ(sd.Tree(), "Home,Page 2(Page 3),Page 3")
        << "the new page follows the node of the page before it at its level; names once given stay";
    EXPECT_EQ(sd.doc.FindSitePage(sd.doc.GetSpread(3)), third);
    EXPECT_EQ(Str(sd.doc.GetSpread(2)->GetPageProperties()->GetPageName()), "Page 3");

    // A page inserted first becomes the home page in the tree; names
    // already given stay.
    sd.model().InsertPage(0, nullptr, nullptr);
    EXPECT_EQ(Str(sd.doc.GetSpread(0)->GetPageProperties()->GetPageName()), "Home");
    // The former first page is now spread 1 and still carries the name it was given, so two pages
    // are called "Home" and only the node's position tells them apart.
    EXPECT_EQ(Str(sd.doc.GetSpread(1)->GetPageProperties()->GetPageName()), "Home");
    EXPECT_EQ(sd.site().GetFirstNode()->GetTitle(), sd.doc.GetSpread(0)->GetPageProperties()->GetPageName());
    EXPECT_EQ(sd.doc.FindSitePage(sd.doc.GetSpread(0)), sd.site().GetFirstNode());

    // Every node finds its spread, and only page spreads have nodes.
    for (int i = 0; i < sd.doc.GetSpreadCount(); ++i) {
        WebSiteDocPage* node = sd.doc.FindSitePage(sd.doc.GetSpread(i));
        ASSERT_NE(node, nullptr) << i;
        EXPECT_EQ(sd.doc.FindSpreadForSitePage(node), sd.doc.GetSpread(i)) << i;
    }
    EXPECT_EQ(sd.doc.FindSitePage(sd.doc.GetMasterSpread(0)), nullptr);
    // These properties belong to no spread, so a node that carries them has no spread to be found.
    WebPageProperties loose;
    WebSiteDocPage stray;
    stray.SetPageProperties(&loose);
    EXPECT_EQ(sd.doc.FindSpreadForSitePage(&stray), nullptr);
    EXPECT_EQ(sd.doc.FindSpreadForSitePage(nullptr), nullptr);
}

TEST(SiteWiring, DeletedPageNodeComesBackWithUndoInItsPlace)
{
    SiteDocument sd;
    // Three insertions and the model's own first page make the four spreads that are named below.
    for (int i = 0; i < 3; ++i)
        sd.model().InsertPage(-1, nullptr, nullptr);
    const char* const names[] = {"Home", "About", "Team", "Contact"};
    NamePages(sd.doc, names, 4);
    // Team below About, Contact below Team: deleting About lifts Team
    // (with Contact) into its place.
    WebSiteDocPage* about = sd.doc.FindSitePage(sd.doc.GetSpread(1));
    WebSiteDocPage* team = sd.doc.FindSitePage(sd.doc.GetSpread(2));
    WebSiteDocPage* contact = sd.doc.FindSitePage(sd.doc.GetSpread(3));
    sd.site().RemoveNode(team);
    sd.site().AddNode(team, about, true, true);
    sd.site().RemoveNode(contact);
    sd.site().AddNode(contact, team, true, true);
    ASSERT_EQ(sd.Tree(), "Home,About(Team(Contact))");
    // Whole-document dumps are kept from before and after the deletion, so that undo and redo are
    // held to everything the dump shows and not just to the tree.
    const std::string before = DocumentDump::DumpDocument(sd.doc);

    // The record returned by DeletePage is the undo step: Restore puts the page back and Remove
    // takes it out again.
    auto deleted = std::make_unique<PagePosition>(sd.model().DeletePage(1, nullptr));
    EXPECT_EQ(sd.Tree(), "Home,Team(Contact)");
    const std::string afterDelete = DocumentDump::DumpDocument(sd.doc);

    deleted->Restore();
    // Compares addresses, so a newly made node with the same title and place would not pass.
    EXPECT_EQ(sd.doc.FindSitePage(sd.doc.GetSpread(1)), about) << "the same node";
    EXPECT_EQ(sd.Tree(), "Home,About(Team(Contact))") << "back after Home, with the pages that took its place";
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(sd.doc));
    deleted->Remove();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, afterDelete, DocumentDump::DumpDocument(sd.doc));
    deleted->Restore();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(sd.doc));

    // Undoing an insertion takes the node out; redoing it puts it back.
    auto inserted = std::make_unique<PagePosition>(sd.model().InsertPage(1, nullptr, nullptr));
    WebSiteDocPage* fresh = sd.doc.FindSitePage(sd.doc.GetSpread(1));
    ASSERT_NE(fresh, nullptr);
    // The page goes in at index 1, so its node follows Home and its name comes from being the
    // second page.
    EXPECT_EQ(sd.Tree(), "Home,Page 2,About(Team(Contact))");
    inserted->Remove();
    EXPECT_EQ(sd.Tree(), "Home,About(Team(Contact))");
    inserted->Restore();
    EXPECT_EQ(sd.doc.FindSitePage(sd.doc.GetSpread(1)), fresh);
    EXPECT_EQ(sd.Tree(), "Home,Page 2,About(Team(Contact))");

    // A record dropped while its spread is out takes the node with it; the
    // document destroying a record it still holds out frees it as well.
    inserted->Remove();
    // Called after Remove, when the spread is held by the record and no longer by the document.
    inserted->DeleteContents();
    inserted.reset();
    EXPECT_EQ(sd.Tree(), "Home,About(Team(Contact))");
    // Assigning destroys the earlier deletion record, whose page has been back in the document
    // since its last Restore. About must therefore still be in the tree below. Index 3 is Contact
    // again, because the inserted page is gone.
    deleted = std::make_unique<PagePosition>(sd.model().DeletePage(3, nullptr));
    EXPECT_EQ(sd.Tree(), "Home,About(Team)");
    deleted->DeleteContents();
}

TEST(SiteWiring, LinksAndNavigationAskTheDocument)
{
    SiteDocument sd;
    sd.model().InsertPage(-1, nullptr, nullptr);
    // The second page is left without a name on purpose: a link to it has to describe it as "Page
    // 2", while the navigation tree shows the empty name as stored.
    const char* const names[] = {"Home", ""};
    NamePages(sd.doc, names, 2);
    // The 3 is the item's own number, which the HtmlPageItem links below look for. It is not a
    // page index, as the document has only two pages.
    auto* code = new WebTreeHtmlPage(&sd.doc, 3);
    sd.site().AddNode(code, sd.doc.FindSitePage(sd.doc.GetSpread(1)), false, false);

    struct Case
    {
        const char* name;
        int type;
        // A page index counted from 0 for SitePage, an HTML item's number for HtmlPageItem; the
        // loop picks the setter to match.
        int page;
        bool valid;
        const char* description;
    };
    const Case cases[] = {
        {"first page", Hyperlink::SitePage, 0, true, "Home"},
        {"unnamed page", Hyperlink::SitePage, 1, true, "Page 2"},
        {"past the pages", Hyperlink::SitePage, 2, false, ""},
        {"HTML page item", Hyperlink::HtmlPageItem, 3, true, "HTML Page 3"},
        {"no such item", Hyperlink::HtmlPageItem, 4, false, ""},
    };
    const ILinkDocument& links = sd.doc;
    // The HTML item sits in the site tree but does not count as a page.
    EXPECT_EQ(links.GetPageCount(), 2);
    EXPECT_EQ(Str(links.GetPageName(-1)), "");
    for (const Case& c : cases) {
        Hyperlink link;
        if (c.type == Hyperlink::SitePage)
            link.SetSitePage(c.page);
        else
            link.SetSitePageIndex(c.page);
        EXPECT_EQ(link.IsTargetValid(&links), c.valid) << c.name;
        CString text;
        link.GetDescription(text, &links, true);
        EXPECT_EQ(Str(text), c.description) << c.name;
    }

    // The navigation tree links page nodes to their spreads' pages.
    HyperlinkTree* first = nullptr;
    HyperlinkTree* focus = nullptr;
    // Only the returned root is owned here. first and focus are filled in by the call and point
    // into the same tree, first at the root and focus at the item for the node passed in, so they
    // must not outlive it.
    std::unique_ptr<HyperlinkTree> tree(sd.doc.BuildSiteHyperlinkTree(false, code, first, focus, true, false));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(first, tree.get());
    EXPECT_EQ(Str(tree->GetTitle()), "Home");
    EXPECT_EQ(tree->GetHyperlink().GetType(), Hyperlink::SitePage);
    EXPECT_EQ(tree->GetHyperlink().GetLinkPage(), 0);
    HyperlinkTree* second = tree->GetNextItem();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Str(second->GetTitle()), "") << "the node shows the stored name";
    EXPECT_EQ(second->GetHyperlink().GetLinkPage(), 1);
    EXPECT_EQ(focus, second->GetNextItem());
    EXPECT_EQ(focus->GetHyperlink().GetType(), Hyperlink::HtmlPageItem);
}

TEST(SiteWiring, DumpShowsPagePropertiesAndBookmarks)
{
    SiteDocument sd;
    WebPageProperties* properties = sd.doc.GetSpread(0)->GetPageProperties();
    const std::string plain = DocumentDump::DumpDocument(sd.doc);
    EXPECT_NE(plain.find("pageName=\"Home\""), std::string::npos);

    properties->SetFileName(u"start.html");
    properties->SetCentre(WebPageProperties::CentreCentre);
    const std::string changed = DocumentDump::DumpDocument(sd.doc);
    EXPECT_NE(changed.find("pageFileName=\"start.html\""), std::string::npos);
    EXPECT_NE(DocumentDump::Difference(plain, changed), "");

    auto* bookmark = new Bookmark(CString(u"Top"));
    bookmark->GetLink().SetSitePage(0);
    sd.doc.GetBookmarkManager().PlaceBookmark(bookmark, nullptr, false);
    const std::string marked = DocumentDump::DumpDocument(sd.doc);
    EXPECT_NE(marked.find("bookmarkName=\"Top\""), std::string::npos);
    // Compared with the dump taken just before the bookmark was placed, not with the first one, so
    // the earlier property changes cannot account for the difference.
    EXPECT_NE(DocumentDump::Difference(changed, marked), "");
}

TEST(SiteWiring, MasterHeightsFollowThePageSpread)
{
    SiteDocument sd;
    Spread* master = sd.doc.GetMasterSpread(0);
    Spread* page = sd.doc.GetSpread(0);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(page, nullptr);
    auto* footer = new TestShape;
    footer->SetSize(CSize(1000, 1000));
    master->AddObject(footer, true);
    Layer* layer = page->GetNextLayer();
    ASSERT_NE(layer, nullptr);
    // ApplyMasterHeights is called on this layer, so the layer has to be tied to the master that
    // holds the footer before the offsets below mean anything.
    ASSERT_EQ(layer->GetMasterSpread(0), master);

    // The page grows by 5000 units and shrinks by 3000; the master keeps
    // its height, and its objects take the difference each time.
    const CRect start = page->GetPage(0)->GetRect();
    // Each height is measured from the starting rectangle, not from the last one. The bottom edge
    // really moves by 5000, then -8000, then 3000, yet the offsets expected are 5000, -3000 and 0,
    // so each call must replace the previous offset and not add to it.
    for (const int grow : {5000, -3000, 0}) {
        CRect rect = start;
        rect.bottom += grow;
        page->GetPage(0)->SetRect(rect);
        layer->ApplyMasterHeights(page);
        EXPECT_EQ(footer->GetBottomOffset(), grow) << grow;
    }
}
