/*
 * Exercises the node tree that describes a web site: placing, finding and removing nodes, choosing
 * IDs and file names, building navigation entries, walking with a visitor, and storing through
 * archives and properties. A small document class owns the site and the page properties, and a
 * page node leads to its spread through the address of those properties. Tree shapes are compared
 * as short strings such as A(A1,A2),B. The later tests share one prepared site, which is decorated
 * before it is written and checked by a common helper after it is read.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/NeighbourTestSupport.h"
#include "model/Spread.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/PageFileNameChecker.h"
#include "model/site/SiteNavigation.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/site/WebTreeVisitor.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"
#include "support/TestShape.h"

using namespace NeighbourTest;

namespace {

// A site with page spreads; each spread's page properties are held beside
// it, as the spread itself will hold them.
class SiteDocument : public IDornelDoc
{
public:
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    WebSiteProperties* GetWebSiteProperties() override { return &site; }
    int GetDocumentMode() override { return mode; }
    // HTML pages built with this document take their extension from here, which is why the tests
    // expect names such as htmlpage1.htm.
    void GetPageFileExtension(CString& extension) override { extension = u"htm"; }
    Spread* FindSpreadForSitePage(const WebSiteDocPage* node) override
    {
        // Matches by the address of the properties, so a node holding an equal copy, or properties
        // of no page here, yields null.
        for (auto& [spread, properties] : pages)
            if (properties.get() == node->GetPageProperties())
                return spread.get();
        return nullptr;
    }

    // A new spread with a page node at the end of the top level.
    WebSiteDocPage* AddPage(const char16_t* name)
    {
        // The spread number is the count of pages before it: the first page gets 0, the second 1.
        // Link expectations such as "0#top" rely on this.
        auto spread = std::make_unique<Spread>(this, static_cast<int>(pages.size()));
        auto properties = std::make_unique<WebPageProperties>();
        properties->SetPageName(name);
        auto* node = new WebSiteDocPage;
        // The node only borrows the properties; the document's pages list owns them, so they have
        // to stay there while the node is in use.
        node->SetPageProperties(properties.get());
        site.GetRoot()->AppendChild(node);
        // The plain pointer is taken before the move on the next line, which leaves the local
        // unique_ptr null.
        spreads.push_back(spread.get());
        pages.emplace_back(std::move(spread), std::move(properties));
        return node;
    }

    WebSiteProperties site;
    // Read through GetDocumentMode; the visitor test sets it to 2 to get a walk that visits
    // nothing.
    int mode = 0;
    std::vector<std::pair<std::unique_ptr<Spread>, std::unique_ptr<WebPageProperties>>> pages;
    // Borrowed pointers in the same order as pages, so the index equals the spread number.
    std::vector<Spread*> spreads;
};

// Makes a plain node that belongs to the caller until it is put into a tree.
WebTree* Named(const char16_t* title)
{
    auto* node = new WebTree;
    node->SetTitle(title);
    return node;
}

// Writes a sibling list as text, with children in parentheses after their parent: A with children
// A1 and A2, followed by B, gives "A(A1,A2),B". A null first node gives an empty string. It serves
// both site nodes and navigation entries; whatever is not a HyperlinkTree is cast to WebTree
// unchecked, so no other kind of tree may be passed.
std::string Titles(const Tree* first)
{
    std::string text;
    for (const Tree* node = first; node; node = node->GetNextSibling()) {
        if (!text.empty())
            text += ",";
        if (const auto* item = dynamic_cast<const HyperlinkTree*>(node))
            text += Str(item->GetTitle());
        else
            text += Str(static_cast<const WebTree*>(node)->GetTitle());
        // The recursive call covers the child and all its siblings, so one call per parent is
        // enough.
        if (node->GetFirstChild())
            text += "(" + Titles(node->GetFirstChild()) + ")";
    }
    return text;
}

} // namespace

// Covers the four ways AddNode can place a node, then checks that RemoveNode detaches one without
// deleting it.
TEST(SiteTreeTest, AddNodePlacesByRelative)
{
    struct Case
    {
        const char* name;
        // Without a relative the node goes to the front of the top level, and the two flags below
        // are false in that case.
        bool withRelative;
        bool asChild;
        bool last;
        const char* expected;
    };
    const Case cases[] = {
        {"no relative: the new home page", false, false, false, "N,A(A1,A2),B"},
        {"after the relative", true, false, false, "A(A1,A2),N,B"},
        {"last child", true, true, true, "A(A1,A2,N),B"},
        {"first child", true, true, false, "A(N,A1,A2),B"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new site, because the added N would otherwise remain for the
        // next one.
        WebSiteProperties site;
        WebTree* a = Named(u"A");
        site.AddNode(a, nullptr, false, false);
        site.AddNode(Named(u"B"), a, false, false);
        // A2 goes in first as last child, then A1 as first child, so the starting tree A(A1,A2),B
        // already depends on both placements.
        site.AddNode(Named(u"A2"), a, true, true);
        site.AddNode(Named(u"A1"), a, true, false);
        site.AddNode(Named(u"N"), c.withRelative ? a : nullptr, c.asChild, c.last);
        EXPECT_EQ(Titles(site.GetFirstNode()), c.expected) << c.name;
    }

    WebSiteProperties site;
    WebTree* home = Named(u"Home");
    site.InsertFirst(home);
    WebTree* removed = Named(u"Gone");
    site.AddNode(removed, home, true, true);
    site.RemoveNode(removed);
    EXPECT_EQ(removed->GetParent(), nullptr);
    EXPECT_EQ(home->GetFirstChild(), nullptr);
    // RemoveNode hands the node back to the caller: it has no parent any more, and the site will
    // not delete it.
    delete removed;
}

// A node's ancestors count and its own flag does not: clearing the flag of Top changes the answer
// for Child but not for Top.
TEST(SiteTreeTest, AncestorsDecideNavigation)
{
    WebSiteProperties site;
    WebTree* top = Named(u"Top");
    site.AddNode(top, nullptr, false, false);
    WebTree* child = Named(u"Child");
    site.AddNode(child, top, true, true);
    EXPECT_TRUE(top->AreAncestorsInNavigation()) << "the root's flag keeps its default";
    EXPECT_TRUE(child->AreAncestorsInNavigation());
    top->SetInNavigation(false);
    EXPECT_FALSE(child->AreAncestorsInNavigation()) << "its own flag is still set";
    EXPECT_TRUE(top->AreAncestorsInNavigation()) << "the node's own flag does not count";
}

// Page nodes take their title from the page properties and are looked up by them; deleting a page
// node must not take its child pages with it.
TEST(SiteTreeTest, PageNodesFollowTheirProperties)
{
    SiteDocument document;
    WebSiteDocPage* home = document.AddPage(u"Home");
    WebSiteDocPage* about = document.AddPage(u"About");
    // A page below a page.
    WebSiteDocPage* team = document.AddPage(u"Team");
    // AddPage has already put Team at the top level, so this call moves an existing node; it must
    // not end up in both places.
    document.site.AddNode(team, about, true, true);
    EXPECT_EQ(Str(about->GetTitle()), "About") << "the page's name";
    EXPECT_EQ(document.site.FindPageNode(team->GetPageProperties()), team);
    WebPageProperties stranger;
    EXPECT_EQ(document.site.FindPageNode(&stranger), nullptr) << "compared by identity, not value";

    // The spread of About leaves: its node goes, Team takes its place.
    document.site.DeletePageNode(about->GetPageProperties());
    EXPECT_EQ(Titles(document.site.GetFirstNode()), "Home,Team");
    EXPECT_EQ(home->GetNextSibling(), team);
    EXPECT_EQ(team->GetParent(), document.site.GetRoot());
}

// Every page is found wherever it stands: at the top, below pages and
// below other nodes, first, last and in between.
TEST(SiteTreeTest, EveryPageIsFoundAtAnyDepth)
{
    SiteDocument document;
    const char16_t* const names[] = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L"};
    std::vector<WebSiteDocPage*> pages;
    for (int i = 0; i < 12; ++i) {
        WebSiteDocPage* page = document.AddPage(names[i]);
        // In each group of four, the second and third page go below the first. The twelve pages
        // form A(B,C),D,E(F,G),H,I(J,K),L.
        if (i % 4 == 1)
            document.site.AddNode(page, pages.back(), true, true);
        else if (i % 4 == 2)
            document.site.AddNode(page, pages[size_t(i) - 2], true, true);
        pages.push_back(page);
    }
    WebTree* folder = Named(u"Folder");
    // With no relative the folder becomes the first top-level node, so the search has to pass
    // through a node that is no page to reach Inside.
    document.site.AddNode(folder, nullptr, false, false);
    WebSiteDocPage* inside = document.AddPage(u"Inside");
    document.site.AddNode(inside, folder, true, true);
    pages.push_back(inside);
    for (WebSiteDocPage* page : pages)
        EXPECT_EQ(document.site.FindPageNode(page->GetPageProperties()), page) << Str(page->GetTitle());
    WebPageProperties stranger;
    EXPECT_EQ(document.site.FindPageNode(&stranger), nullptr);
}

// Numbers, titles and file names of HTML pages are fixed when the page is constructed with a
// document and a number.
TEST(SiteTreeTest, HtmlPageNumbersAndFileNames)
{
    SiteDocument document;
    EXPECT_EQ(NextHtmlPageNumber(&document), 1);
    // The number is worked out before the page joins the tree. The constructor does not add the
    // page, so a second request before AddNode would still give 1.
    auto* first = new WebTreeHtmlPage(&document, NextHtmlPageNumber(&document));
    document.site.AddNode(first, nullptr, false, false);
    EXPECT_EQ(first->GetId(), 1);
    EXPECT_EQ(Str(first->GetTitle()), "HTML Page 1");
    EXPECT_EQ(Str(first->GetFileName()), "htmlpage1.htm") << "the document's page-file extension";
    EXPECT_NE(first->FindAnnotation(WebTreeHtmlPage::kPageSourcePlacement), nullptr);
    EXPECT_EQ(first->GetSitemapPriority(), 5);
    EXPECT_EQ(first->GetSearchEngineFlags(), 0x1F0);

    auto* fourth = new WebTreeHtmlPage(&document, 4);
    document.site.AddNode(fourth, first, false, false);
    // With IDs 1 and 4 in the tree the next number is 5: it follows the highest ID, and the gap at
    // 2 and 3 is not filled.
    EXPECT_EQ(NextHtmlPageNumber(&document), 5);
    EXPECT_EQ(FindHtmlPageNode(&document, 4), fourth);
    EXPECT_EQ(FindHtmlPageNode(&document, 2), nullptr);

    // A page of the document already publishes as the first candidate.
    document.AddPage(u"Old")->GetPageProperties();
    // The name sits on the properties of the page just added, the last in the list, so the check
    // has to cover document pages as well as HTML pages.
    document.pages.back().second->SetFileName(u"HTMLPAGE3.htm");
    // This page never joins the tree; the constructor alone picks the name. htmlpage3.htm is taken
    // in another case, so the first numbered variant is used.
    WebTreeHtmlPage third(&document, 3);
    EXPECT_EQ(Str(third.GetFileName()), "htmlpage3_1.htm") << "names compare ignoring case";

    // No document, or number -1: no title and no name.
    WebTreeHtmlPage plain;
    EXPECT_EQ(plain.GetId(), -1);
    EXPECT_TRUE(plain.GetTitle().IsEmpty());
    EXPECT_TRUE(plain.GetFileName().IsEmpty());
}

// Fills the plain name and the variants 1 to 999, a thousand names in all, and checks that the
// search goes on to 1000 and does not settle for a taken name.
TEST(SiteTreeTest, HtmlPageNameBeyondTheThousandCandidates)
{
    SiteDocument document;
    const auto take = [&](const CString& name) {
        // Built without a document so that it chooses no name itself; the name is then set
        // directly and the page put in the tree, where the search sees it.
        auto* page = new WebTreeHtmlPage;
        page->SetId(100);
        page->GetOutputFile().SetName(name);
        document.site.GetRoot()->AppendChild(page);
    };
    take(u"htmlpage7.htm");
    for (int i = 1; i <= 999; ++i) {
        CString name;
        name.Format(u"htmlpage7_%d.htm", i);
        take(name);
    }
    // The page stays outside the tree, so its own name does not count as taken when the checker
    // looks at it below.
    WebTreeHtmlPage page(&document, 7);
    EXPECT_EQ(Str(page.GetFileName()), "htmlpage7_1000.htm") << "never a name another page publishes as";
    const PageFileNameChecker checker(&document);
    EXPECT_TRUE(checker.IsUnique(CString(), page.GetFileName()));
    EXPECT_TRUE(checker.IsUnique(u"sub/", u"htmlpage7.htm")) << "another folder";
}

// A page file name must be a single path component. Empty names, names made of dots only, and
// names with a slash, backslash, colon or line break are refused.
TEST(SiteTreeTest, PageFileNamesAreOneComponent)
{
    struct Case
    {
        const char16_t* name;
        bool accepted;
    };
    const Case cases[] = {{u"page.html", true}, {u"", false},          {u"..", false},
                          {u"../x.html", false}, {u"a/b.html", false}, {u"a\\b.html", false},
                          {u"c:x.html", false},  {u"a\nb", false},     {u"...", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsPageFileNameComponent(c.name), c.accepted) << Str(c.name);

    WebTreeHtmlPage page;
    EXPECT_TRUE(page.SetFileName(u"ok.html"));
    // A refused name returns false and leaves the earlier one in place, as the next line checks.
    EXPECT_FALSE(page.SetFileName(u"../../etc/x.html"));
    EXPECT_EQ(Str(page.GetFileName()), "ok.html");

    // A stored name that would leave the folder is dropped when read.
    page.GetOutputFile().SetName(u"../evil.html");
    auto archived = ArchiveObjectRoundTrip<WebTreeHtmlPage>(page);
    ASSERT_TRUE(archived);
    EXPECT_TRUE(archived->GetFileName().IsEmpty());
    // The property path is a separate reader, so it needs the same check as the archive path.
    auto property = PropertyRoundTrip<WebTreeHtmlPage>(page, false);
    ASSERT_TRUE(property);
    EXPECT_TRUE(property->GetFileName().IsEmpty());
}

// A link built with a document has its ID at once. One built without stays at -1 until GetId is
// called with a document, and then keeps the number it got.
TEST(SiteTreeTest, ExternalLinkIds)
{
    SiteDocument document;
    auto* first = new WebTreeExternalLink(&document);
    EXPECT_EQ(first->GetId(nullptr), 1);
    document.site.AddNode(first, nullptr, false, false);
    auto* later = new WebTreeExternalLink;
    EXPECT_EQ(later->GetId(nullptr), -1) << "no ID until a document is given";
    // The first link holds ID 1 in the tree, so this one receives 2 when it is first asked with
    // the document.
    document.site.AddNode(later, first, true, true);
    EXPECT_EQ(later->GetId(&document), 2);
    EXPECT_EQ(later->GetId(&document), 2) << "kept once given";
}

// Writes the old layout by hand, field by field, and checks that each stored kind number becomes
// the right link type.
TEST(SiteTreeTest, OldExternalLinksReadTheirKind)
{
    struct Case
    {
        LONG kind;
        int type;
        const char* text;
    };
    // The last row has a kind that gives no link; its expected text is empty although some text is
    // written for it.
    const Case cases[] = {{1, Hyperlink::InternetPage, "http://a.example/"},
                          {3, Hyperlink::Email, "me@a.example"},
                          {5, Hyperlink::Anchor, "2#top"},
                          {13, Hyperlink::SmartObject, "obj"},
                          {7, Hyperlink::NoLink, ""}};
    for (const Case& c : cases) {
        // Schema 0: the tree part, the title, then text, kind and target.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            int schema = 0;
            VCFF::SerializeSchema(ar, schema); // the link node
            VCFF::SerializeSchema(ar, schema); // its WebTree part
            // The tree part has its own schema number, here 1, independent of the two zeros before
            // it. The order of these writes is the format, so none may be moved.
            int treeSchema = 1;
            VCFF::SerializeSchema(ar, treeSchema);
            ar.WriteObject(nullptr);
            CString title = u"Old";
            VCFF::Serialize(ar, title);
            CString text = CString(QString::fromUtf8(c.text));
            // Text is stored for the kind without a link so that the empty result proves the
            // reader dropped it.
            if (c.kind == 7)
                text = u"ignored";
            LONG kind = c.kind;
            // The old target is a frame name; "_blank" has to come back as the target type New.
            CString target = u"_blank";
            VCFF::Serialize(ar, text);
            VCFF::Serialize(ar, kind);
            VCFF::Serialize(ar, target);
        });
        WebTreeExternalLink link;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { link.Serialize(ar); }), 0) << c.kind;
        ASSERT_NE(link.GetHyperlink(), nullptr);
        EXPECT_EQ(link.GetHyperlink()->GetType(), c.type) << c.kind;
        EXPECT_EQ(Str(link.GetHyperlink()->GetText()), c.text) << c.kind;
        EXPECT_EQ(link.GetHyperlink()->m_Target.GetTargetType(), HyperlinkTarget::New) << c.kind;
        EXPECT_EQ(Str(link.GetTitle()), "Old");
        // Schema 0 holds no flags and no ID, so these three values are the defaults the node keeps
        // after reading.
        EXPECT_TRUE(link.IsInNavigation());
        EXPECT_TRUE(link.GetPublishAfterMerge());
        EXPECT_EQ(link.GetId(nullptr), -1);
    }
}

// Reads an HTML page from the oldest layout, where missing fields keep their defaults, and refuses
// a node from a schema newer than the code knows.
TEST(SiteTreeTest, OldHtmlPageAndNodeSchemas)
{
    // An HTML page of schema 0: tree part, ID and code items only.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
        VCFF::SerializeSchema(ar, schema);
        int treeSchema = 1;
        VCFF::SerializeSchema(ar, treeSchema);
        ar.WriteObject(nullptr);
        CString title = u"Legacy";
        VCFF::Serialize(ar, title);
        LONG id = 9;
        VCFF::Serialize(ar, id);
        // A page built without a document writes its code items here, so this part of the bytes
        // follows the current annotation writer.
        WebTreeHtmlPage().SerializeAnnotations(ar);
    });
    WebTreeHtmlPage page;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { page.Serialize(ar); }), 0);
    EXPECT_EQ(page.GetId(), 9);
    EXPECT_EQ(Str(page.GetTitle()), "Legacy");
    // Neither priority nor target is in the old layout; 5 and Self are what a page has without
    // them.
    EXPECT_EQ(page.GetSitemapPriority(), 5);
    EXPECT_EQ(page.GetTarget().GetTargetType(), HyperlinkTarget::Self);

    // One more than the current schema is the smallest number the reader must refuse. Nothing
    // follows it, since reading has to stop there with badSchema.
    const QByteArray future = ArchiveBytes([](CArchive& ar) {
        int schema = WebTree::kSchema + 1;
        VCFF::SerializeSchema(ar, schema);
    });
    WebTree node;
    EXPECT_EQ(ArchiveLoadCause(future, [&](CArchive& ar) { node.Serialize(ar); }), CArchiveException::badSchema);
}

namespace {

// Home (anchors on its spread) > Team; Hidden (out of navigation) > Below;
// Code (HTML page 2); Away (external link).
struct NavigationSite
{
    // Each top-level node is placed after the one before it, which gives
    // Home(Team),Hidden(Below),HTML Page 2,Away. Team is the second page added, so its spread
    // number is 1 although it stands below Home.
    NavigationSite()
    {
        home = document.AddPage(u"Home");
        team = document.AddPage(u"Team");
        document.site.AddNode(team, home, true, true);
        hidden = Named(u"Hidden");
        hidden->SetInNavigation(false);
        document.site.AddNode(hidden, home, false, false);
        below = Named(u"Below");
        document.site.AddNode(below, hidden, true, true);
        // The ID is 2 although this is the only HTML page, so a link that used a position where
        // the ID belongs would show up.
        html = new WebTreeHtmlPage(&document, 2);
        html->SetSeparatorBefore(true);
        html->SetNavDescription(u"code page");
        document.site.AddNode(html, hidden, false, false);
        away = new WebTreeExternalLink(&document);
        away->SetTitle(u"Away");
        auto* link = new Hyperlink;
        link->SetURL(u"https://away.example/");
        away->SetHyperlink(link);
        document.site.AddNode(away, html, false, false);

        // The first spread belongs to Home, so the anchors placed on this layer are listed below
        // the entry for Home.
        Layer* layer = document.spreads[0]->GetNextLayer();
        const auto anchor = [&](const char16_t* name, bool inNav, const char16_t* title) {
            auto* shape = new TestShape;
            shape->SetAnchorName(name);
            shape->SetAnchorInfo(new AnchorInfo(inNav, title, false, true, u"d"), true);
            layer->AppendChild(shape);
        };
        // Only this anchor is both in navigation and titled. With navigation respected the other
        // two must be left out, one for its flag and one for its empty title.
        anchor(u"top", true, u"Top of page");
        anchor(u"quiet", false, u"Not listed");
        anchor(u"untitled", true, u"");
    }
    // Declared first so that it exists before the nodes that are built with it. The pointers below
    // are borrowed from its tree and end with it.
    SiteDocument document;
    WebSiteDocPage* home;
    WebSiteDocPage* team;
    WebTree* hidden;
    WebTree* below;
    WebTreeHtmlPage* html;
    WebTreeExternalLink* away;
};

} // namespace

// Builds entries for the site from the home node on. The caller owns the returned list; first and
// focus only point into it.
TEST(SiteTreeTest, NavigationTreeFromTheHomePage)
{
    NavigationSite site;
    struct Case
    {
        const char* name;
        bool respect;
        bool children;
        bool anchors;
        const char* expected;
    };
    const Case cases[] = {
        {"everything", false, true, false, "Home(Team),Hidden(Below),HTML Page 2,Away"},
        {"navigation respected", true, true, false, "Home(Team),HTML Page 2,Away"},
        {"top level only", true, false, false, "Home,HTML Page 2,Away"},
        {"with anchors", true, true, true, "Home(Team,Top of page),HTML Page 2,Away"},
    };
    for (const Case& c : cases) {
        HyperlinkTree* first = nullptr;
        HyperlinkTree* focus = nullptr;
        std::unique_ptr<HyperlinkTree> tree(BuildSiteHyperlinkTree(site.home, &site.document, c.respect, site.html,
                                                                   first, focus, c.children, c.anchors));
        ASSERT_TRUE(tree) << c.name;
        EXPECT_EQ(Titles(tree.get()), c.expected) << c.name;
        // The entry made for the start node heads the list when that node is shown.
        EXPECT_EQ(first, tree.get()) << c.name;
        ASSERT_NE(focus, nullptr) << c.name;
        // Focus is the entry built for the node passed as the focus node, here the HTML page.
        EXPECT_EQ(Str(focus->GetTitle()), "HTML Page 2") << c.name;
    }

    HyperlinkTree* first = nullptr;
    HyperlinkTree* focus = nullptr;
    std::unique_ptr<HyperlinkTree> tree(
        BuildSiteHyperlinkTree(site.home, &site.document, false, site.below, first, focus, true, true));
    const Hyperlink& homeLink = tree->GetHyperlink();
    EXPECT_EQ(homeLink.GetType(), Hyperlink::SitePage);
    EXPECT_EQ(homeLink.GetLinkPage(), 0);
    EXPECT_EQ(homeLink.m_Target.GetTargetType(), HyperlinkTarget::Default);
    // Child pages come before anchors: the first item below Home is Team, the next the anchor.
    HyperlinkTree* anchor = tree->GetFirstItem()->GetNextItem();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->GetHyperlink().GetType(), Hyperlink::Anchor);
    // Anchor text is the spread number, a hash sign and the anchor name, so top on spread 0 gives
    // "0#top".
    EXPECT_EQ(Str(anchor->GetHyperlink().GetText()), "0#top");
    EXPECT_TRUE(anchor->GetSeparatorAfter());
    EXPECT_EQ(Str(anchor->GetDescription()), "d");

    HyperlinkTree* hidden = tree->GetNextItem();
    // The entry does not copy the cleared flag of its node when navigation is not respected.
    EXPECT_TRUE(hidden->IsInNavigation()) << "navigation not respected";
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(Str(focus->GetTitle()), "Below");
    HyperlinkTree* code = hidden->GetNextItem();
    EXPECT_EQ(code->GetHyperlink().GetType(), Hyperlink::HtmlPageItem);
    // For an HTML page the link carries the page's ID, while a site page carries its spread
    // number.
    EXPECT_EQ(code->GetHyperlink().GetLinkPage(), 2);
    EXPECT_TRUE(code->GetSeparatorBefore());
    EXPECT_EQ(Str(code->GetDescription()), "code page");
    HyperlinkTree* away = code->GetNextItem();
    EXPECT_TRUE(away->IsExternal());
    EXPECT_EQ(Str(away->GetHyperlink().GetURL()), "https://away.example/");
}

TEST(SiteTreeTest, NavigationTreeEdges)
{
    NavigationSite site;
    // A hidden home page: the first following page heads the result.
    site.home->SetInNavigation(false);
    HyperlinkTree* first = nullptr;
    HyperlinkTree* focus = nullptr;
    std::unique_ptr<HyperlinkTree> tree(
        BuildSiteHyperlinkTree(site.home, &site.document, true, nullptr, first, focus, true, false));
    EXPECT_EQ(Titles(tree.get()), "HTML Page 2,Away");
    EXPECT_EQ(first, tree.get()) << "the first site node's result, though it made no entry itself";

    // A build from a node below the top level covers that node only.
    std::unique_ptr<HyperlinkTree> sub(site.team->BuildHyperlinkTree(&site.document));
    EXPECT_EQ(Titles(sub.get()), "Team");
    // Team is the second page of the document, so its link points to spread 1.
    EXPECT_EQ(sub->GetHyperlink().GetLinkPage(), 1);

    // A page node whose properties belong to no spread: an entry, no link.
    WebPageProperties loose;
    // The document compares addresses and knows no page with these properties, so the lookup gives
    // null and the entry stays without a link.
    site.team->SetPageProperties(&loose);
    std::unique_ptr<HyperlinkTree> unlinked(site.team->BuildHyperlinkTree(&site.document));
    EXPECT_EQ(unlinked->GetHyperlink().GetType(), Hyperlink::NoLink);
}

// Kind 13 has an empty name, whereas a number outside the list, such as 42, is named like Home.
TEST(SiteTreeTest, NavigationKindNames)
{
    const std::pair<int, const char*> cases[] = {
        {0, "Top Level"}, {1, "Parent Level"}, {2, "Same Level"}, {3, "Previous and Next"},
        {4, "Child Level"}, {5, "Home"}, {6, "Previous"}, {7, "Next"}, {8, "Up"}, {9, "Back"},
        {10, "Custom"}, {11, "Breadcrumb"}, {12, "Anchor"}, {13, ""}, {42, "Home"}};
    for (const auto& [kind, text] : cases)
        EXPECT_EQ(Str(GetNavigationKindName(kind)), text) << kind;
}

TEST(SiteTreeTest, VisitorWalksInDocumentOrderAndStops)
{
    NavigationSite site;
    // Notes the title of each visited node. A result other than 0 ends the walk and becomes the
    // result of Walk.
    struct Recorder : WebTreeVisitor
    {
        using WebTreeVisitor::WebTreeVisitor;
        int VisitPage(WebSiteDocPage* node) override { return Record(node); }
        int VisitHtmlPage(WebTreeHtmlPage* node) override { return Record(node); }
        int VisitExternalLink(WebTreeExternalLink* node) override { return Record(node); }
        int Record(WebTree* node)
        {
            seen += (seen.empty() ? "" : ",") + Str(node->GetTitle());
            // The title is added before the stop is decided, so the stopping node still appears in
            // the record. With stopAt left null no node matches and the walk runs to the end.
            return node == stopAt ? 7 : 0;
        }
        std::string seen;
        const WebTree* stopAt = nullptr;
    };
    Recorder all(&site.document);
    EXPECT_EQ(all.Walk(), 0);
    EXPECT_EQ(all.seen, "Home,Team,HTML Page 2,Away") << "plain nodes are not visited";

    Recorder stopping(&site.document);
    stopping.stopAt = site.team;
    // Team comes directly after its parent Home, so the walk goes into children before it moves on
    // to siblings.
    EXPECT_EQ(stopping.Walk(), 7);
    EXPECT_EQ(stopping.seen, "Home,Team");

    site.document.mode = 2;
    Recorder none(&site.document);
    EXPECT_EQ(none.Walk(), 0);
    EXPECT_EQ(none.seen, "");
}

namespace {

// Checks a site that was read back against the prepared one, including the links between parents
// and siblings. It returns void because the ASSERT macros need that, and a failed ASSERT leaves
// only this function, not the calling test.
void ExpectSameSite(WebSiteProperties& read, NavigationSite& site, bool pagesShared)
{
    EXPECT_EQ(Titles(read.GetFirstNode()), "Home(Team),Hidden(Below),HTML Page 2,Away");
    auto* home = dynamic_cast<WebSiteDocPage*>(read.GetFirstNode());
    ASSERT_NE(home, nullptr);
    if (pagesShared)
        EXPECT_EQ(home->GetPageProperties(), site.home->GetPageProperties());
    auto* hidden = dynamic_cast<WebTree*>(home->GetNextSibling());
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->IsInNavigation());
    // Parent links are checked apart from the titles, since the title string follows child and
    // sibling links only.
    EXPECT_EQ(hidden->GetFirstChild()->GetParent(), hidden) << "relinked";
    auto* html = dynamic_cast<WebTreeHtmlPage*>(hidden->GetNextSibling());
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->GetId(), 2);
    EXPECT_EQ(Str(html->GetFileName()), "htmlpage2.htm");
    EXPECT_EQ(html->GetSitemapPriority(), 5);
    // The named target and the page source below come from Decorate, so the site must have been
    // decorated before it was written.
    EXPECT_EQ(html->GetTarget().GetTargetType(), HyperlinkTarget::Named);
    ASSERT_NE(html->FindAnnotation(WebTreeHtmlPage::kPageSourcePlacement), nullptr);
    EXPECT_EQ(Str(*html->FindAnnotation(WebTreeHtmlPage::kPageSourcePlacement)), "<html></html>");
    auto* away = dynamic_cast<WebTreeExternalLink*>(html->GetNextSibling());
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->GetId(nullptr), 1);
    ASSERT_NE(away->GetHyperlink(), nullptr);
    EXPECT_TRUE(away->GetHyperlink()->IsEqual(*site.away->GetHyperlink()));
    EXPECT_EQ(away->GetPreviousSibling(), html);
}

// Gives the HTML page values that differ from its defaults, so that a reader which skips them is
// noticed. The page source annotation can be used unchecked because a page built with a document
// has one.
void Decorate(NavigationSite& site)
{
    site.html->GetTarget().SetTargetType(HyperlinkTarget::Named);
    site.html->GetTarget().SetTargetName(u"frame");
    *site.html->FindAnnotation(WebTreeHtmlPage::kPageSourcePlacement) = u"<html></html>";
}

} // namespace

// In an archive a page node refers to properties that were stored earlier, so that after loading
// the node and the spread's holder share one object.
TEST(SiteTreeTest, ArchiveRoundTripSharesPageProperties)
{
    NavigationSite site;
    Decorate(site);
    // The spreads' page properties go first, as the document stores them.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        for (auto& [spread, properties] : site.document.pages)
            ar.WriteObject(properties.get());
        site.document.site.Serialize(ar);
    });
    // Declared before the site that is read, so it is destroyed after it; the nodes point to
    // properties owned here.
    std::vector<std::unique_ptr<WebPageProperties>> owners;
    WebSiteProperties read;
    EXPECT_EQ(ArchiveLoad(bytes,
                          [&](CArchive& ar) {
                              // Reads as many objects as were written and in the same order,
                              // before the site, so that the nodes find their properties already
                              // loaded.
                              for (size_t i = 0; i < site.document.pages.size(); ++i)
                                  owners.emplace_back(static_cast<WebPageProperties*>(
                                      ar.ReadObject(RUNTIME_CLASS(WebPageProperties))));
                              read.Serialize(ar);
                          }),
              0);
    auto* home = dynamic_cast<WebSiteDocPage*>(read.GetFirstNode());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetPageProperties(), owners[0].get()) << "one object with the spread's";
    EXPECT_EQ(Str(home->GetTitle()), "Home");
    ExpectSameSite(read, site, false);

    // A page node may not bring page properties of its own.
    const QByteArray alone = ArchiveBytes([&](CArchive& ar) { site.document.site.Serialize(ar); });
    WebSiteProperties refused;
    EXPECT_EQ(ArchiveLoadCause(alone, [&](CArchive& ar) { refused.Serialize(ar); }), CArchiveException::badIndex);
}

// Unlike the archive, the property form stores the page properties with the node, so the node that
// is read has its own copy.
TEST(SiteTreeTest, PropertyRoundTripOfTheWholeTree)
{
    NavigationSite site;
    Decorate(site);
    for (bool writesAll : {false, true}) {
        auto read = PropertyRoundTrip<WebSiteProperties>(site.document.site, writesAll);
        ASSERT_TRUE(read) << writesAll;
        ExpectSameSite(*read, site, false);
        auto* home = static_cast<WebSiteDocPage*>(read->GetFirstNode());
        ASSERT_NE(home->GetPageProperties(), nullptr);
        EXPECT_EQ(Str(home->GetTitle()), "Home") << "a copy the node keeps";
    }

    // Missing "RootPage" fails.
    Pass empty;
    WebSiteProperties site2;
    // A session with nothing in it lacks the root node, and reading reports that by returning
    // false.
    EXPECT_FALSE(site2.SetProperties(empty.Root()));
}

// Flags that have their default value are left out unless the session writes everything; values
// that differ must survive the trip.
TEST(SiteTreeTest, NodeFlagsAtDefaultsAreNotWritten)
{
    WebTree node;
    node.SetTitle(u"T");
    Pass pass;
    ASSERT_TRUE(node.GetProperties(pass.Root()));
    for (const char16_t* key :
         {u"IsInNavigation", u"PublishAfterMerge", u"SeparatorBefore", u"SeparatorAfter", u"Expanded"}) {
        CVariant value;
        EXPECT_FALSE(pass.Root()->GetValue(key, value)) << Str(key);
    }
    // A session made with true writes the defaults too, so the same node now yields the key.
    Pass all(true);
    ASSERT_TRUE(node.GetProperties(all.Root()));
    CVariant value;
    EXPECT_TRUE(all.Root()->GetValue(u"IsInNavigation", value));

    // An HTML page stored without its priority reads the stored default.
    WebTreeHtmlPage page;
    // 8 differs from the default of 5, so losing it on the way would show as a 5 after reading.
    page.SetSitemapPriority(8);
    auto read = PropertyRoundTrip<WebTreeHtmlPage>(page, false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetSitemapPriority(), 8);
    page.SetSitemapPriority(5);
    read = PropertyRoundTrip<WebTreeHtmlPage>(page, false);
    EXPECT_EQ(read->GetSitemapPriority(), 5);

    // A node closed in the site tree view opens closed again.
    EXPECT_TRUE(read->IsExpanded());
    page.SetExpanded(false);
    read = PropertyRoundTrip<WebTreeHtmlPage>(page, false);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->IsExpanded());
}
