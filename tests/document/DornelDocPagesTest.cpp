/*
 * Pins how a DornelDoc answers questions about its pages: file names, shown names, the home page,
 * site tree nodes, and master and special spreads. A page is built from a Spread holding a Page,
 * whose WebPageProperties carry the stored names, and from a WebSiteDocPage in the site tree that
 * is given the same properties pointer. Spread order sets the page index, while tree order picks
 * the home page, so the two can disagree. File names are worked out from both and kept between
 * calls, which is why some tests change the document and then ask again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/DornelDoc.h"
#include "model/LogoSpread.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"

namespace {

// A site document of page spreads, each with one page and, unless left
// out, its node at the end of the site tree.
class SiteDocument : public ::testing::Test
{
protected:
    // An empty storedName leaves the page to its default name. Pass false for inTree when the test
    // places the node itself or wants the page outside the site.
    Spread* AddPage(const char16_t* storedName = u"", bool inTree = true)
    {
        auto* spread = new Spread;
        spread->InsertPage(new Page(CRect(0, 0, 72000, 72000)), nullptr, -1);
        spread->GetPageProperties()->SetFileName(CString(storedName));
        doc.GetSpreads().Add(spread);
        if (inTree)
            AddNode(spread);
        return spread;
    }

    // The shared properties pointer is all that ties the node to its spread here. Without a parent
    // the node goes under the root, which needs GetWebSiteProperties() to be non-null, so this
    // can't be called so after SetDocumentMode(2).
    WebSiteDocPage* AddNode(Spread* spread, WebTree* parent = nullptr)
    {
        auto* node = new WebSiteDocPage;
        node->SetPageProperties(spread->GetPageProperties());
        if (parent)
            parent->AppendChild(node);
        else
            doc.GetWebSiteProperties()->GetRoot()->AppendChild(node);
        return node;
    }

    // Googletest builds a new fixture for each test, so page indices start again at 0 in each.
    DornelDoc doc;
};

} // namespace

TEST_F(SiteDocument, PageFileNames)
{
    // With ".html", or with "a" before ".htm", one character too many.
    const std::u16string longStem(251, u'x');
    // The limit shown is 255 characters: 251 + 5 for ".html" is 256, while 251 + 4 for ".htm" is
    // 255 and still fits until the letter makes it 256.
    const std::u16string longName = std::u16string(251, u'y') + u".htm";
    // These point into the two strings above, which must stay alive and unchanged while the table
    // is used.
    const char16_t* kLongestStem = longStem.c_str();
    const char16_t* kLongestName = longName.c_str();
    struct Case
    {
        const char* name;
        // Entry i is the stored name of page i, and the number of entries is the number of pages.
        std::vector<const char16_t*> stored;
        // Pages after the first are left out of the site tree from here.
        int firstOutsideTree;
        // May lie past the last page, as in the last row, so it must be checked before it indexes
        // stored.
        int page;
        const char16_t* expected;
    };
    // Names clash regardless of case, and a repeat takes one more "a" before its extension until
    // it is free: for x.htm, x.htm, X.htm the second becomes xa.htm, so the third, finding Xa.htm
    // taken, becomes Xaa.htm. An unusable stored name falls back to "page" and the index plus one.
    // A default that meets a name stored in the site moves to the next number, page3.html, but one
    // that meets a name stored outside the tree takes a letter, page2a.html. The 9 exceeds the
    // number of pages in each row, so it puts them all in the tree.
    const Case cases[] = {
        {"lone page", {u""}, 9, 0, u"index.html"},
        {"stored name kept", {u"", u"about.php"}, 9, 1, u"about.php"},
        {"stored twice, differing in case", {u"", u"Same.html", u"same.html"}, 9, 2, u"samea.html"},
        {"the first page storing a name keeps it", {u"", u"Same.html", u"same.html"}, 9, 1, u"Same.html"},
        {"stored three times", {u"", u"x.htm", u"x.htm", u"X.htm"}, 9, 3, u"Xaa.htm"},
        {"a repeat stays clear of a later stored name",
         {u"", u"x.htm", u"x.htm", u"xa.htm"},
         9,
         2,
         u"xaa.htm"},
        {"stored without an extension", {u"", u"about"}, 9, 1, u"about.html"},
        {"stored with and without an extension", {u"", u"about", u"about.html"}, 9, 2, u"abouta.html"},
        {"too long with the extension", {u"", kLongestStem}, 9, 1, u"page2.html"},
        {"too long with the letter", {u"", kLongestName, kLongestName}, 9, 2, u"page3.html"},
        {"the home page is index whatever it stores", {u"home.html", u""}, 9, 0, u"index.html"},
        {"the home page keeps a known extension of index", {u"INDEX.PHP"}, 9, 0, u"index.php"},
        {"the home page takes the site's extension for another", {u"index.txt"}, 9, 0, u"index.html"},
        {"another page named index gives way", {u"", u"index.html"}, 9, 1, u"indexa.html"},
        {"index in any case, first",
         {u"", u"index.html", u"INDEX.html", u"Index.HTML"},
         9,
         1,
         u"indexa.html"},
        {"index in any case, second",
         {u"", u"index.html", u"INDEX.html", u"Index.HTML"},
         9,
         2,
         u"INDEXaa.html"},
        {"index in any case, third",
         {u"", u"index.html", u"INDEX.html", u"Index.HTML"},
         9,
         3,
         u"Indexaaa.HTML"},
        {"a device name", {u"", u"con.html"}, 9, 1, u"page2.html"},
        {"a device name without an extension", {u"", u"LPT1"}, 9, 1, u"page2.html"},
        {"a trailing dot", {u"", u"x."}, 9, 1, u"page2.html"},
        {"a trailing blank", {u"", u"x.html "}, 9, 1, u"page2.html"},
        {"a bidirectional mark", {u"", u"lmth.\u202Eexe.html"}, 9, 1, u"page2.html"},
        {"a reserved character", {u"", u"a?b.html"}, 9, 1, u"page2.html"},
        {"a repeat beside a default", {u"", u"page2.html", u"page2.html"}, 9, 2, u"page2a.html"},
        {"second page", {u"", u""}, 9, 1, u"page2.html"},
        {"default taken in the site", {u"", u"", u"page2.html"}, 9, 1, u"page3.html"},
        {"stored by a page outside the tree", {u"", u"", u"PAGE2.html"}, 2, 1, u"page2a.html"},
        {"twice outside the tree", {u"", u"", u"page2.html", u"page2a.html"}, 2, 1, u"page2aa.html"},
        {"separator", {u"", u"../../etc/x.html"}, 9, 1, u"page2.html"},
        {"folder", {u"", u"sub/x.html"}, 9, 1, u"page2.html"},
        {"backslash", {u"", u"sub\\x.html"}, 9, 1, u"page2.html"},
        {"dots", {u"", u"a..html"}, 9, 1, u"page2.html"},
        {"control", {u"", u"x\u0001.html"}, 9, 1, u"page2.html"},
        {"past the pages", {u""}, 9, 3, u"page4.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A page's name depends on all the other pages, so each row gets its own document instead
        // of the fixture's.
        DornelDoc d;
        for (std::size_t i = 0; i < c.stored.size(); ++i) {
            auto* spread = new Spread;
            spread->InsertPage(new Page(CRect(0, 0, 72000, 72000)), nullptr, -1);
            spread->GetPageProperties()->SetFileName(CString(c.stored[i]));
            d.GetSpreads().Add(spread);
            // Nodes are appended in page order, which makes page 0 the home page in each row.
            if (static_cast<int>(i) < c.firstOutsideTree) {
                auto* node = new WebSiteDocPage;
                node->SetPageProperties(spread->GetPageProperties());
                d.GetWebSiteProperties()->GetRoot()->AppendChild(node);
            }
        }
        EXPECT_EQ(d.GetPageFileName(c.page), CString(c.expected));
        // One walk names every page as the single answers do.
        std::vector<CString> names;
        d.GetPageFileNames(names);
        // A fatal check, because the loop below indexes names by page number.
        ASSERT_EQ(static_cast<int>(names.size()), d.GetNumPages());
        for (int i = 0; i < d.GetNumPages(); ++i)
            EXPECT_EQ(names[i], d.GetPageFileName(i)) << i;
        // Nothing is stored.
        if (c.page < d.GetSpreadCount())
            EXPECT_EQ(d.GetSpread(c.page)->GetPageProperties()->GetFileName(), CString(c.stored[c.page]));
    }
}

TEST_F(SiteDocument, ADefaultNameKeepsAKnownExtension)
{
    AddPage();
    // The extension is given without its dot. The page stores no name, so its default follows the
    // new extension at the next call.
    doc.SetPageFileExtension(CString(u"pl"));
    EXPECT_EQ(doc.GetPageFileName(0), CString(u"index.pl"));
    doc.SetPageFileExtension(CString(u"txt"));
    EXPECT_EQ(doc.GetPageFileName(0), CString(u"index.txt.txt"));
}

TEST_F(SiteDocument, NamesAndEnsuringThem)
{
    AddPage();
    Spread* about = AddPage(u"about.php");
    about->GetPageProperties()->SetPageName(CString(u"About us"));
    AddPage();
    // Without a stored page name the home page is "Home" and another page is "Page" with its index
    // plus one. An index past the end gives an empty string here, whereas GetPageFileName still
    // makes up a name for it.
    EXPECT_EQ(doc.GetPageName(0), CString(u"Home"));
    EXPECT_EQ(doc.GetPageName(1), CString(u"About us"));
    EXPECT_EQ(doc.GetPageName(2), CString(u"Page 3"));
    EXPECT_EQ(doc.GetPageName(3), CString());
    // The entry already in the list shows that GetPageNames appends and does not clear.
    std::vector<CString> names{CString(u"kept")};
    doc.GetPageNames(names, false);
    EXPECT_EQ(names, (std::vector<CString>{CString(u"kept"), CString(u"Home"), CString(u"About us"),
                                           CString(u"Page 3")}));
    // The title is the file name without its extension: about.php gives about.
    EXPECT_EQ(doc.GetPageFileTitle(1), CString(u"about"));
    EXPECT_EQ(doc.GetPageFileTitle(7), CString());

    // Writes the names worked out so far into the pages and leaves stored ones as they are.
    doc.EnsurePageNames(false);
    const char16_t* files[] = {u"index.html", u"about.php", u"page3.html"};
    const char16_t* pages[] = {u"Home", u"About us", u"Page 3"};
    for (int i = 0; i < 3; ++i) {
        // Read from the properties, not through the document, since the document would give the
        // same names even if nothing had been stored.
        const WebPageProperties* properties = doc.GetSpread(i)->GetPageProperties();
        EXPECT_EQ(properties->GetFileName(), CString(files[i]));
        EXPECT_EQ(properties->GetPageName(), CString(pages[i]));
    }
}

// The list of names, made in one walk, is what GetPageName gives page by
// page, also where a spread holds two pages, one of them unnamed.
TEST_F(SiteDocument, TheNameListMatchesEachPagesNameAcrossSpreadsOfSeveralPages)
{
    AddPage();
    Spread* facing = AddPage();
    // Starts at x 72000, where the first page ends, so the two lie side by side.
    facing->InsertPage(new Page(CRect(72000, 0, 144000, 72000)), nullptr, -1);
    Spread* named = AddPage();
    named->InsertPage(new Page(CRect(72000, 0, 144000, 72000)), nullptr, -1);
    named->GetPageProperties()->SetPageName(CString(u"Pair"));
    AddPage();
    // The spreads hold 1, 2, 2 and 1 pages, so facing has pages 1 and 2, and named has pages 3 and
    // 4.
    ASSERT_EQ(doc.GetNumPages(), 6);
    std::vector<CString> names;
    doc.GetPageNames(names, false);
    ASSERT_EQ(names.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(names[size_t(i)], doc.GetPageName(i)) << i;
    // The number comes from the page index, not the spread index: this is the second page of the
    // second spread. Below, page 4 takes the name held by its spread, though it is the second page
    // there.
    EXPECT_EQ(names[2], CString(u"Page 3"));
    EXPECT_EQ(names[4], CString(u"Pair"));
}

TEST_F(SiteDocument, TheHomePageIsTheFirstPageOfTheSiteTree)
{
    // With no pages at all the answer is still 0, so a caller can't take it as proof that such a
    // page exists.
    EXPECT_EQ(doc.GetHomePageIndex(), 0);
    Spread* first = AddPage(u"", false);
    Spread* second = AddPage(u"", false);
    // A folder holding the second page comes before the first page.
    auto* folder = new WebTree;
    doc.GetWebSiteProperties()->GetRoot()->AppendChild(folder);
    WebSiteDocPage* secondNode = AddNode(second, folder);
    WebSiteDocPage* firstNode = AddNode(first);
    // The search goes down into the folder before moving on to its next sibling, so page 1 is met
    // before page 0.
    EXPECT_EQ(doc.GetHomePageIndex(), 1);
    EXPECT_EQ(doc.GetFirstSitePageIndex(firstNode), 0);
    EXPECT_EQ(doc.FindSitePage(second), secondNode);
    EXPECT_EQ(doc.GetSitePageOfPage(0), firstNode);
    EXPECT_EQ(doc.GetSitePageOfPage(-1), nullptr);
    EXPECT_EQ(doc.GetSitePageOfPage(2), nullptr);
    EXPECT_EQ(doc.FindSpreadForSitePage(secondNode), second);
    EXPECT_EQ(doc.FindSitePage(doc.GetSpecialSpread(1)), nullptr);

    // A page node without a spread ends the search of its own level: the
    // folder's second page is not reached, the page after the folder is.
    auto* orphan = new WebSiteDocPage;
    // The folder's children are now the orphan and then secondNode, so the orphan is met first.
    folder->InsertFirstChild(orphan);
    EXPECT_EQ(doc.GetFirstSitePageIndex(orphan), -1);
    EXPECT_EQ(doc.GetHomePageIndex(), 0);

    // In this mode there is no site tree: lookups give null, and the home page falls back to page
    // 0.
    doc.SetDocumentMode(2);
    EXPECT_EQ(doc.GetWebSiteProperties(), nullptr);
    EXPECT_EQ(doc.GetSiteRoot(), nullptr);
    EXPECT_EQ(doc.GetSitePageOfPage(0), nullptr);
    EXPECT_EQ(doc.GetHomePageIndex(), 0);
}

// The home page is the first page of the site tree: it is index.html
// wherever it lies, and page 0 takes a page name.
TEST_F(SiteDocument, TheHomePageOfTheSiteTreeIsIndex)
{
    AddPage(u"", false);
    Spread* home = AddPage(u"start.html", false);
    AddNode(home);
    std::vector<CString> names;
    doc.GetPageFileNames(names);
    // Page 0 is outside the tree and stores nothing, so it gets the numbered default. Page 1 is
    // home, so its stored start.html is passed over.
    EXPECT_EQ(names, (std::vector<CString>{CString(u"page1.html"), CString(u"index.html")}));
}

namespace {

// An undoable change of a page's stored file name.
class RenamePageCmd : public VCCmd
{
public:
    RenamePageCmd(WebPageProperties* page, const CString& name) : m_pPage(page), m_strName(name) {}
    void BaseDo(CObject*) override { Swap(); }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    // Exchanging the two names is its own inverse, so one routine serves do, undo and redo, as
    // long as they alternate.
    void Swap()
    {
        // A copy taken before the page is changed; without it the previous name would be lost and
        // undo would have nothing to put back.
        const CString old = m_pPage->GetFileName();
        m_pPage->SetFileName(m_strName);
        m_strName = old;
    }
    // Not owned. The page's properties must outlive the command, which may sit on the stack for a
    // later undo or redo.
    WebPageProperties* m_pPage;
    // The name the page does not have at the moment: contact.html before the command runs,
    // about.html after it.
    CString m_strName;
};

} // namespace

// The names are worked out once and kept; an edit and its undo, a hint that
// renames pages, a new page and a new extension each make them again.
TEST_F(SiteDocument, KeptPageFileNamesFollowEveryChangeOfTheirNames)
{
    AddPage();
    WebPageProperties* about = AddPage(u"about.html")->GetPageProperties();
    // This first question gets the names worked out, so a stale kept name would show up in the
    // steps below.
    EXPECT_EQ(doc.GetPageFileName(1), CString(u"about.html"));

    VCCmdStack& stack = *doc.GetCmdStack();
    stack.Open(CString(u"Rename"));
    stack.AddDo(nullptr, Kernel::CPtr<VCCmd>(new RenamePageCmd(about, CString(u"contact.html"))));
    stack.Close();
    EXPECT_EQ(doc.GetPageFileName(1), CString(u"contact.html"));
    EXPECT_EQ(doc.GetPageFolderPath(1), CString());
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(doc.GetPageFileName(1), CString(u"about.html"));

    // Changed outside the stack, with the hint that page names changed.
    about->SetFileName(CString(u"team.html"));
    // Must come after the name is set and before the next question, as nothing else here tells the
    // document about the change.
    doc.UpdateAllViews(nullptr, 60, nullptr);
    EXPECT_EQ(doc.GetPageFileName(1), CString(u"team.html"));

    // The earlier page keeps team.html, and the newcomer gives way with a letter.
    AddPage(u"team.html");
    EXPECT_EQ(doc.GetPageFileName(2), CString(u"teama.html"));
    // Only the default name changes; the stored .html names keep their own extension, as the list
    // below shows.
    doc.SetPageFileExtension(CString(u"htm"));
    EXPECT_EQ(doc.GetPageFileName(0), CString(u"index.htm"));
    std::vector<CString> folders;
    std::vector<CString> names;
    doc.GetPageFileNames(names, &folders);
    EXPECT_EQ(names,
              (std::vector<CString>{CString(u"index.htm"), CString(u"team.html"), CString(u"teama.html")}));
    // One entry for each page, in step with names, and empty since no page lies in a folder.
    EXPECT_EQ(folders, std::vector<CString>(3));
}

TEST_F(SiteDocument, PageIndexUnderARectangle)
{
    AddPage();
    Spread* page = AddPage();
    auto* master = new Spread;
    master->InsertPage(new Page(CRect(0, 0, 72000, 72000)), nullptr, -1);
    doc.GetMasterSpreads().Add(master);
    // Lies inside the page of either spread, as both pages cover the same coordinates, so the
    // spread passed in decides the answer.
    const CRect rect(10, 10, 20, 20);

    // Starts as true so that the check for false proves the flag was written.
    bool isMaster = true;
    EXPECT_EQ(doc.GetPageIndexAt(page, rect, &isMaster), 1);
    EXPECT_FALSE(isMaster);
    // Without a flag the caller could not tell a master index from a page index, so a master page
    // is reported as not found.
    EXPECT_EQ(doc.GetPageIndexAt(master, rect, nullptr), -1);
    EXPECT_EQ(doc.GetPageIndexAt(master, rect, &isMaster), 0);
    EXPECT_TRUE(isMaster);
    EXPECT_EQ(doc.GetPageIndexAt(doc.GetSpecialSpread(0), rect, &isMaster), -1);
    EXPECT_EQ(doc.GetSpreadOfPage(1), page);
    EXPECT_EQ(doc.GetSpreadOfPage(2), nullptr);
    // The master page is not counted, which is also why index 2 has no spread above.
    EXPECT_EQ(doc.GetNumPages(), 2);
}

// Master pages are listed by the names their spreads hold, each with its
// letter, and an unnamed one as "Master" and its letter: the lists of
// master pages (the Site tab, the Site Manager) show no blank entries.
TEST_F(SiteDocument, MasterPagesAreListedByTheirShownNames)
{
    // The letters follow the position in the list, so it has to be empty for the first spread
    // added to be A.
    doc.DeleteAllMasterSpreads();
    auto* unnamed = new Spread;
    auto* named = new Spread;
    named->SetMasterSpreadName(CString(u"Banner"));
    // An index of -1 appends, which makes this one A and the next one B.
    doc.InsertMasterSpread(unnamed, -1);
    doc.InsertMasterSpread(named, -1);
    std::vector<CString> names{CString(u"kept")};
    doc.GetPageNames(names, true);
    EXPECT_EQ(names, (std::vector<CString>{CString(u"kept"), CString(u"Master A"), CString(u"Banner B")}));
}

TEST_F(SiteDocument, SpecialAndMasterSpreads)
{
    Spread* logo = doc.GetSpecialSpread(3);
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->IsKindOf(RUNTIME_CLASS(LogoSpread)));
    // Asking again gives the same object, not a new one.
    EXPECT_EQ(doc.GetSpecialSpread(3), logo);
    EXPECT_EQ(doc.GetSpecialSpread(5), nullptr);

    auto* a = new Spread;
    auto* b = new Spread;
    doc.InsertMasterSpread(a, -1);
    // Index 0 inserts in front, so the order is now b, a.
    doc.InsertMasterSpread(b, 0);
    EXPECT_EQ(doc.GetMasterSpreadIndex(a), 1);
    // Two spreads from index 1 would run past the end of a list of two, so nothing is removed, not
    // even the one that exists.
    doc.RemoveMasterSpreads(1, 2);
    EXPECT_EQ(doc.GetMasterSpreadCount(), 2);
    doc.RemoveMasterSpreads(0, 1);
    EXPECT_EQ(doc.GetMasterSpreadCount(), 1);
    // Removal only takes the spread out of the list and leaves it to the caller, so b is freed
    // here, after it has left the document.
    delete b;
    doc.DeleteAllMasterSpreads();
    EXPECT_EQ(doc.GetMasterSpreadCount(), 0);
    // Master spreads that came and went leave the document counted as empty and unmodified, and so
    // does the logo spread fetched above. The flag alone then changes the answer.
    EXPECT_TRUE(doc.IsEmptyAndUnmodified());
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.IsEmptyAndUnmodified());
}
