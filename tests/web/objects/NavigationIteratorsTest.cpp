// What each navigation kind lists for a page of a three-level site, with
// the settings that change it, and which settings each kind takes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NavSiteFixture.h"
#include "model/Hyperlink.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIteratorFactoryInterface.h"
#include "model/site/WebSiteDocPage.h"

namespace {

// Passed on as a null page; it lies outside the fixture's indices 0 to 6, so it must never reach
// Node.
constexpr int kNoPage = -1;

// Settings as letters: H home, P parent, A anchors, C hide current, N named.
HyperlinkTreeIterator::Options Settings(const char* letters)
{
    // Letters may come in any order and add up: "HP" sets includeHome and includeParent and leaves
    // the rest at their defaults. An unknown letter fails the test but does not stop it, and the
    // letters after it still count.
    HyperlinkTreeIterator::Options options;
    for (const char* c = letters; *c; ++c) {
        switch (*c) {
        case 'H':
            options.includeHome = true;
            break;
        case 'P':
            options.includeParent = true;
            break;
        case 'A':
            options.includeAnchors = true;
            break;
        case 'C':
            options.hideCurrent = true;
            break;
        case 'N':
            options.named = true;
            break;
        default:
            ADD_FAILURE() << "unknown setting " << *c;
        }
    }
    return options;
}

// The labels in order, "*" after an entry that links nowhere.
std::string Walk(DornelDoc& doc, WebSiteDocPage* page, int kind, const char* settings,
                 HyperlinkTree* custom = nullptr)
{
    // Declared before the iterator, so the iterator is destroyed first and never outlives the
    // factory that made it.
    std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> factory(CreateHyperlinkTreeIteratorFactory(kind));
    std::unique_ptr<HyperlinkTreeIterator> it(
        factory->CreateIterator(&doc, page, custom, false, Settings(settings)));
    std::string out;
    // The guard stops an iterator that never runs out after 100 entries, far above the longest
    // list expected here, which has seven. The check after the loop then finds an entry still
    // current and fails, so such a walk is reported instead of hanging the run.
    for (int guard = 0; it->Current() && guard < 100; ++guard, it->Next()) {
        // The comma goes in front of each entry but the first, so an empty walk gives "" and a
        // lone entry has no comma. Two entries without a target come out as "Previous*,Next*".
        out += (out.empty() ? "" : ",") + Utf8(it->GetLabel());
        if (!it->HasTarget())
            out += "*";
    }
    EXPECT_EQ(it->Current(), nullptr) << "the walk ends";
    return out;
}

// One expected walk: the kind goes to the factory, the page is a fixture index or kNoPage, the
// settings are letters for Settings, and the entries are the exact string Walk must return, order
// and stars included.
struct Row
{
    int kind;
    int page;
    const char* settings;
    const char* entries;
};

using F = NavSiteFixture;

// Hidden and Secret appear in no row's entries. The rows for kind 3 show how names change a
// missing neighbour: Team has no page before or after it, so without "N" both entries stay as
// "Previous*,Next*", while with "N" both are dropped and the home page stands in. The single links
// behave otherwise: kind 6 on Welcome with "N" keeps its generic label, "Previous*". Kind 10 has
// no rows because it walks a list given by the caller, which a Row cannot hold.
const Row kRows[] = {
    // 0 top level
    {0, F::About, "", "Welcome,About,Services,Blog"},
    {0, F::About, "C", "Welcome,Services,Blog"},
    {0, F::Contact, "C", "Welcome,About,Services,Blog"},
    // 1 parent level: home never in the middle of a level
    {1, F::Team, "", "Welcome,About,Services,Blog"},
    {1, F::Contact, "", "Team"},
    {1, F::Contact, "H", "Welcome,Team"},
    {1, F::About, "", "About,Services,Blog"},
    {1, F::About, "H", "Welcome,About,Services,Blog"},
    {1, F::About, "HC", "Welcome,Services,Blog"},
    {1, kNoPage, "", "About,Services,Blog"},
    // 2 same level
    {2, F::Team, "", "Team"},
    {2, F::Team, "P", "About,Team"},
    {2, F::Team, "H", "Welcome,Team"},
    {2, F::Team, "HP", "Welcome,About,Team"},
    {2, F::About, "H", "Welcome,About,Services,Blog"},
    {2, F::About, "", "Welcome,About,Services,Blog"},
    {2, F::About, "HP", "Welcome,About,Services,Blog"},
    {2, F::About, "C", "Welcome,Services,Blog"},
    {2, F::Services, "HC", "Welcome,About,Blog"},
    {2, kNoPage, "H", "Welcome"},
    {2, kNoPage, "", ""},
    // 3 previous and next
    {3, F::About, "", "Previous,Next"},
    {3, F::About, "N", "Welcome,Services"},
    {3, F::Team, "", "Previous*,Next*"},
    {3, F::Team, "N", "Welcome"},
    {3, F::Team, "P", "Previous*,Up,Next*"},
    {3, F::Team, "PN", "About"},
    {3, F::Welcome, "H", "Home,Previous*,Next"},
    {3, F::Welcome, "HN", "Welcome,About"},
    {3, F::About, "HP", "Home,Previous,Up*,Next"},
    {3, F::Contact, "HP", "Home,Previous*,Up,Next*"},
    // 4 child level
    {4, F::About, "", "Team"},
    {4, F::About, "H", "Welcome,Team"},
    {4, F::Team, "", "Contact"},
    {4, F::Contact, "", "Welcome"},
    {4, F::Services, "A", "Prices"},
    {4, F::Services, "", "Welcome"},
    {4, kNoPage, "", "Welcome"},
    // 5 home
    {5, F::Contact, "", "Home"},
    {5, F::Contact, "N", "Welcome"},
    // 6 previous, 7 next, 8 up
    {6, F::About, "", "Previous"},
    {6, F::About, "N", "Welcome"},
    {6, F::Welcome, "N", "Previous*"},
    {7, F::About, "N", "Services"},
    {7, F::Services, "N", "Blog"},
    {7, F::Team, "", "Next*"},
    {8, F::Team, "", "Up"},
    {8, F::Team, "N", "About"},
    {8, F::About, "N", "Up*"},
    // 9 back
    {9, F::Contact, "HN", "Back"},
    // 11 breadcrumb
    {11, F::Contact, "H", "Welcome,About,Team,Contact"},
    {11, F::Contact, "", "About,Team,Contact"},
    {11, F::Contact, "C", "About,Team"},
    {11, F::Welcome, "H", "Welcome"},
    {11, F::About, "C", "Welcome"},
    {11, kNoPage, "", "Welcome"},
    // 12 anchors of the page, whatever the anchors setting says
    {12, F::Services, "", "Prices"},
    {12, F::About, "", "Welcome"},
    {12, kNoPage, "", "Welcome"},
    // 13 every level, depth first
    {13, F::About, "", "Welcome,About,Team,Contact,Services,Blog"},
    {13, F::About, "A", "Welcome,About,Team,Contact,Services,Prices,Blog"},
    {13, F::About, "C", "Welcome,Team,Contact,Services,Blog"},
    // kinds outside the table list the home page
    {14, F::About, "", "Home"},
    {-3, F::About, "N", "Welcome"},
};

} // namespace

TEST(NavigationIterators, EachKindListsThePagesItPicksForThePage)
{
    // One site serves all rows, so a walk must leave the tree as it found it; a row that changed
    // it could upset the rows after it.
    NavSiteFixture site;
    for (const Row& row : kRows) {
        WebSiteDocPage* page = row.page == kNoPage ? nullptr : site.Node(row.page);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the message
        // names the row, since the line number is the same for all of them.
        EXPECT_EQ(Walk(site.doc, page, row.kind, row.settings), row.entries)
            << "kind " << row.kind << " page " << row.page << " settings \"" << row.settings << "\"";
    }
}

TEST(NavigationIterators, EntriesLinkToTheirPagesAndTheBackEntryToHistory)
{
    NavSiteFixture site;
    std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> factory(CreateHyperlinkTreeIteratorFactory(13));
    std::unique_ptr<HyperlinkTreeIterator> it(
        factory->CreateIterator(&site.doc, site.Node(F::About), nullptr, false, Settings("A")));
    std::vector<std::pair<int, std::string>> links;
    for (; it->Current(); it->Next()) {
        const Hyperlink& link = it->Current()->GetHyperlink();
        // The text depends on the link type: an internet link is recorded by its address, the
        // others by their label. The last entry is therefore the blog's address and not "Blog".
        links.emplace_back(link.GetType(),
                           Utf8(link.GetType() == Hyperlink::InternetPage ? link.GetURL() : it->GetLabel()));
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {Hyperlink::SitePage, "Welcome"},
        {Hyperlink::SitePage, "About"},
        {Hyperlink::SitePage, "Team"},
        {Hyperlink::SitePage, "Contact"},
        {Hyperlink::SitePage, "Services"},
        {Hyperlink::Anchor, "Prices"},
        {Hyperlink::InternetPage, "https://blog.example.org/"},
    };
    // Comparing whole vectors also checks the count and the order: Prices has to come between
    // Services and the blog, and Terms must not turn up.
    EXPECT_EQ(links, expected);

    std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> back(CreateHyperlinkTreeIteratorFactory(9));
    std::unique_ptr<HyperlinkTreeIterator> b(
        back->CreateIterator(&site.doc, nullptr, nullptr, false, Settings("")));
    // ASSERT is needed because the next line dereferences the entry. The page passed in is null,
    // so the back entry has to exist without one.
    ASSERT_NE(b->Current(), nullptr);
    EXPECT_EQ(Utf8(b->Current()->GetHyperlink().GetURL()), "javascript:history.back()");
}

TEST(NavigationIterators, CustomListsSkipHiddenEntriesAndStayTheCallers)
{
    NavSiteFixture site;
    auto* first = new HyperlinkTree;
    first->SetTitle(CString(u"One"));
    auto* hidden = new HyperlinkTree;
    hidden->SetTitle(CString(u"Two"));
    hidden->SetInNavigation(false);
    auto* third = new HyperlinkTree;
    third->SetTitle(CString(u"Three"));
    first->AppendSibling(hidden);
    first->AppendSibling(third);
    // The test owns the list head and lends Walk a plain pointer. It reads the list again once
    // Walk's iterator and factory are destroyed, so neither of them may delete it.
    std::unique_ptr<HyperlinkTree> custom(first);
    EXPECT_EQ(Walk(site.doc, site.Node(F::About), 10, "", custom.get()), "One,Three");
    // Hidden entries are passed over during the walk and not unlinked, so "Two" still follows
    // "One" afterwards.
    EXPECT_EQ(Utf8(custom->GetNextItem()->GetTitle()), "Two") << "the list is left as it was";
}

// A home page left out of navigation has no entry: a bar on it is on no
// listed page, so nothing is hidden as its own and no level is its; home
// is the first page listed.
TEST(NavigationIterators, AHomePageOutOfNavigationIsNoListedPage)
{
    NavSiteFixture site;
    site.Node(F::Welcome)->SetInNavigation(false);
    // Compare with the main table: kind 0 on About with "C" gave "Welcome,Services,Blog" there and
    // loses Welcome here. About takes over as home, which is why kind 5 on Team with "N" gives
    // "About", and kind 2 on Welcome gives it only when "H" asks for home.
    const Row rows[] = {
        {0, F::Welcome, "C", "About,Services,Blog"},
        {0, F::About, "C", "Services,Blog"},
        {2, F::Welcome, "C", ""},
        {2, F::Welcome, "HC", "About"},
        {3, F::Welcome, "", "Previous*,Next*"},
        {5, F::Team, "N", "About"},
        {11, F::Welcome, "", "About"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Walk(site.doc, site.Node(row.page), row.kind, row.settings), row.entries)
            << "kind " << row.kind << " page " << row.page << " settings \"" << row.settings << "\"";
}

TEST(NavigationIterators, ADocumentWithoutSiteListsOnlyWhatNeedsNoTree)
{
    NavSiteFixture site;
    // The mode changes after the fixture has built its pages, so the empty lists below come from
    // the mode and not from a lack of pages.
    site.doc.SetDocumentMode(2);
    const struct
    {
        int kind;
        const char* entries;
    } rows[] = {{0, ""}, {2, ""}, {4, ""}, {5, ""}, {11, ""}, {13, ""}, {9, "Back"}, {3, "Previous*,Next*"}};
    // The page is null in each row, yet that alone does not empty a list: kind 4 without a page
    // gives "Welcome" in the main table and "" here. Back and the unnamed previous and next
    // entries remain, the latter two without a target.
    for (const auto& row : rows)
        EXPECT_EQ(Walk(site.doc, nullptr, row.kind, ""), row.entries) << "kind " << row.kind;
}

// Each string is indexed by kind and holds one digit per question, in the order given above it.
// For kind 0, "0011010" means that anchors, hide current and sub-levels are taken and the other
// four are not.
TEST(NavigationIterators, FactoriesSayWhichSettingsEachKindTakes)
{
    // home, parent, anchors, hide current, named, sub-levels, single link
    const char* const answers[] = {
        "0011010", "1011010", "1111010", "1110110", "1010010", "0010111", "0010111",
        "0010111", "0010111", "0000001", "0000010", "1011010", "0000000", "0011010",
    };
    // The bound has to match the number of strings in answers; a new kind needs both changed.
    for (int kind = 0; kind < 14; ++kind) {
        std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> f(CreateHyperlinkTreeIteratorFactory(kind));
        // Adding a bool to '0' gives the digit as an int, and the cast is required because a
        // braced list of char does not accept a narrowing int.
        const std::string got = {char('0' + f->SupportsIncludeHome()),
                                 char('0' + f->SupportsIncludeParent()),
                                 char('0' + f->SupportsIncludeAnchors()),
                                 char('0' + f->SupportsHideCurrent()),
                                 char('0' + f->SupportsNamed()),
                                 char('0' + f->SupportsSubLevels()),
                                 char('0' + f->IsSingleLink())};
        EXPECT_EQ(got, answers[kind]) << "kind " << kind;
        EXPECT_EQ(f->GetKind(), kind);
        // The clone is a separate object that the caller must delete, hence its own unique_ptr.
        std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> copy(f->Clone());
        EXPECT_EQ(copy->GetKind(), kind);
    }
    // A kind outside the table yields the home factory, which reports 5 and not the number asked
    // for. This agrees with the rows for kinds 14 and -3 in the main table, which list the home
    // page.
    std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> unknown(CreateHyperlinkTreeIteratorFactory(99));
    EXPECT_EQ(unknown->GetKind(), 5);
}
