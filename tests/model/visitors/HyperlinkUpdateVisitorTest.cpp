/*
 * Checks how HyperlinkUpdateVisitor rewrites links after pages are inserted, deleted or moved, and
 * after anchors or inline frames are renamed or anchors removed. A test usually sets one mode on a
 * visitor, calls Apply, then Revert and at times Reapply, and compares the links as short strings
 * made by Describe. The links sit on objects, in text, in page redirects, in the site tree, in
 * navigation trees and in feeds. Mode setters only prepare the visitor; the document changes with
 * Apply.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "LinkTestDocument.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/visitors/links/HyperlinkUpdateVisitor.h"
#include "model/webinfo/WebPageProperties.h"

namespace {

// "type page" of a link, or "none" for a missing one; anchors add their name.
std::string Describe(const Hyperlink* link)
{
    // The type numbers in the expected strings are 1 for an address, 2 for a site page, 5 for an
    // anchor and 7 for an HTML page. AnchorLink(3, u"top") thus reads "5 3 top" and PageLink(6)
    // reads "2 6".
    if (!link)
        return "none";
    std::string text = std::to_string(link->GetType()) + " " + std::to_string(link->GetTargetPage());
    if (link->GetType() == Hyperlink::Anchor) {
        int page = 0;
        CString name;
        link->ParseAnchor(page, name);
        text += " " + name.ToQString().toStdString();
    }
    return text;
}

std::string Describe(const Story::CHyperLinkAtt* link)
{
    // An attribute that is present but empty counts as "none" too. The string is printed as
    // stored, so a text anchor reads "5 3#top" where the same link on an object reads "5 3 top".
    if (!link || link->IsNone())
        return "none";
    return std::to_string(link->GetType()) + " " + link->GetString().ToQString().toStdString();
}

using SetUp = std::function<void(HyperlinkUpdateVisitor&)>;

SetUp Inserted(int first, int count)
{
    // The numbers are captured by value, since the function runs later, on the visitor that the
    // row's own test pass creates.
    return [=](HyperlinkUpdateVisitor& v) { v.SetPagesInserted(first, count); };
}

// type is the kind of the deleted pages, 2 or 7 in the rows. A newType of 0 with newPage -1 means
// that no replacement is given, and links to the deleted pages are emptied.
SetUp Deleted(int type, int first, int count, int newType, int newPage)
{
    return [=](HyperlinkUpdateVisitor& v) { v.SetPagesDeleted(type, first, count, newType, newPage); };
}

// to is the number the page has after the move: with 2 to 5, a link to 2 ends at 5.
SetUp Moved(int from, int to)
{
    return [=](HyperlinkUpdateVisitor& v) { v.SetPageMoved(from, to); };
}

struct PageRow
{
    const char* name;
    SetUp setUp;
    // A function and not a link, so that the new Hyperlink is made only when its row runs.
    std::function<Hyperlink*()> link;
    std::string expected;
};

} // namespace

// The page arithmetic, on an object link of the last page: Do gives the
// expected link ("none" when it became empty and left the object), Undo
// the former one, Redo the expected one again.
TEST(HyperlinkUpdateVisitorTest, PageLinksFollowInsertedDeletedAndMovedPages)
{
    // Deleting 5 to 7 takes three pages, so a link to 9 goes to 6 and an anchor on 8 to 5. Moving
    // 2 to 5 lowers pages 3 to 5 by one; moving 5 to 2 raises pages 2 to 4 by one. Two pages
    // inserted at 4 push page 4 itself to 6, and 8 + 2 = 10 is cut to the last page, 9. HTML pages
    // do not close ranks: after HTML page 2 is deleted, a link to HTML page 3 still says 3.
    const PageRow rows[] = {
        {"delete 5-7: a link to 5 goes", Deleted(2, 5, 3, 0, -1), [] { return PageLink(5); }, "none"},
        // Every page of the deleted range counts as its first page.
        {"delete 5-7: a link to 6 goes too", Deleted(2, 5, 3, 0, -1), [] { return PageLink(6); }, "none"},
        {"delete 5-7: a link to 7 goes too", Deleted(2, 5, 3, 0, -1), [] { return PageLink(7); }, "none"},
        {"delete 5-7: a link to 9 moves down", Deleted(2, 5, 3, 0, -1), [] { return PageLink(9); }, "2 6"},
        {"delete 5-7: a link to 3 stays", Deleted(2, 5, 3, 0, -1), [] { return PageLink(3); }, "2 3"},
        {"delete 5-7: an anchor after the range", Deleted(2, 5, 3, 0, -1), [] { return AnchorLink(8, u"top"); },
         "5 5 top"},
        {"delete 5-7: an HTML page link is another kind", Deleted(2, 5, 3, 0, -1), [] { return HtmlPageLink(6); },
         "7 6"},
        // The replacement is given before the deletion: 9 becomes 6.
        {"delete 5-7 for 9: a link to 5", Deleted(2, 5, 3, 2, 9), [] { return PageLink(5); }, "2 6"},
        {"delete 5-7 for 9: a link to 7", Deleted(2, 5, 3, 2, 9), [] { return PageLink(7); }, "2 6"},
        {"delete 5-7 for 9: a link to 4 stays", Deleted(2, 5, 3, 2, 9), [] { return PageLink(4); }, "2 4"},
        {"delete 5 for HTML page 3", Deleted(2, 5, 1, 7, 3), [] { return PageLink(5); }, "7 3"},
        {"delete HTML page 2: its link goes", Deleted(7, 2, 1, 0, -1), [] { return HtmlPageLink(2); }, "none"},
        {"delete HTML page 2: HTML page 3 stays", Deleted(7, 2, 1, 0, -1), [] { return HtmlPageLink(3); }, "7 3"},
        {"delete HTML page 2: page 2 stays", Deleted(7, 2, 1, 0, -1), [] { return PageLink(2); }, "2 2"},
        {"delete HTML page 2 for page 4", Deleted(7, 2, 1, 2, 4), [] { return HtmlPageLink(2); }, "2 4"},
        {"move 2 to 5: 2", Moved(2, 5), [] { return PageLink(2); }, "2 5"},
        {"move 2 to 5: 3", Moved(2, 5), [] { return PageLink(3); }, "2 2"},
        {"move 2 to 5: 5", Moved(2, 5), [] { return PageLink(5); }, "2 4"},
        {"move 2 to 5: 1 stays", Moved(2, 5), [] { return PageLink(1); }, "2 1"},
        {"move 2 to 5: 6 stays", Moved(2, 5), [] { return PageLink(6); }, "2 6"},
        {"move 5 to 2: 2", Moved(5, 2), [] { return PageLink(2); }, "2 3"},
        {"move 5 to 2: 5", Moved(5, 2), [] { return PageLink(5); }, "2 2"},
        {"insert 2 at 4: 4", Inserted(4, 2), [] { return PageLink(4); }, "2 6"},
        {"insert 2 at 4: 3 stays", Inserted(4, 2), [] { return PageLink(3); }, "2 3"},
        {"insert 2 at 4: clamped to the last page", Inserted(4, 2), [] { return PageLink(8); }, "2 9"},
        {"insert 2 at 0: an anchor keeps its name", Inserted(0, 2), [] { return AnchorLink(3, u"top"); },
         "5 5 top"},
        {"insert: an address is no page link", Inserted(0, 2),
         [] {
             auto* link = new Hyperlink;
             // An address has target page 0, and the pages are inserted at 0, so it is the type
             // alone that keeps this link from being shifted.
             link->SetURL(u"https://example.org/");
             return link;
         },
         "1 0"},
        {"a frame renamed on its page changes no link",
         [](HyperlinkUpdateVisitor& v) { v.SetPageFrameRenamed(3, u"old", u"new"); }, [] { return PageLink(3); },
         "2 3"},
    };
    for (const PageRow& row : rows) {
        SCOPED_TRACE(row.name);
        LinkTestDocument doc;
        // The link stands on spread 9, which is outside the deleted ranges, because links on the
        // spread of the first deleted page are skipped.
        DrawObject* object = doc.AddLinked(doc.PageSpread(9), row.link());
        // Kept as text and not as a pointer, since the link may leave the object during Apply.
        const std::string before = Describe(object->GetHyperlink());
        HyperlinkUpdateVisitor visitor(&doc);
        row.setUp(visitor);
        visitor.Apply();
        const std::string after = Describe(object->GetHyperlink());
        EXPECT_EQ(after, row.expected);
        visitor.Revert();
        EXPECT_EQ(Describe(object->GetHyperlink()), before);
        // Reapply starts from the restored link and has to arrive at the same string as Apply did.
        visitor.Reapply();
        EXPECT_EQ(Describe(object->GetHyperlink()), after);
    }
}

struct PlaceRow
{
    const char* name;
    bool notesLayer;
    // A negative number stands for the master.
    int spread;
    std::string expected;
};

// Links on a non-printing layer are repaired like the others; links on the
// spread that goes with the first deleted page are left alone.
TEST(HyperlinkUpdateVisitorTest, EveryLayerIsRepairedButNotTheDeletedSpread)
{
    const PlaceRow rows[] = {
        {"printing layer", false, 9, "2 6"},
        {"non-printing layer", true, 9, "2 6"},
        {"non-printing layer of a master", true, -1, "2 6"},
        {"the spread of the first deleted page", false, 5, "2 9"},
        {"a later page of the deleted range is walked", false, 6, "2 6"},
    };
    for (const PlaceRow& row : rows) {
        SCOPED_TRACE(row.name);
        LinkTestDocument doc;
        Spread* spread = row.spread < 0 ? doc.Master() : doc.PageSpread(row.spread);
        // The link leads to page 9 in all rows, so 9 - 3 = 6 shows that it was repaired and 9 that
        // it was skipped.
        DrawObject* object = doc.AddLinked(spread, PageLink(9), row.notesLayer);
        HyperlinkUpdateVisitor visitor(&doc);
        visitor.SetPagesDeleted(2, 5, 3, 0, -1);
        visitor.Apply();
        EXPECT_EQ(Describe(object->GetHyperlink()), row.expected);
        // On the skipped spread there is nothing to take back, and Revert must leave the link at
        // 9.
        visitor.Revert();
        EXPECT_EQ(Describe(object->GetHyperlink()), "2 9");
    }
}

// One deletion repairs a text link, an object link, a page redirect and an
// off-site link of the site tree; Undo gives every one back exactly.
TEST(HyperlinkUpdateVisitorTest, DeletionRepairsEveryPlaceAndUndoGivesThemBack)
{
    LinkTestDocument doc;
    DrawObject* picture = doc.AddLinked(doc.PageSpread(8), PageLink(9));
    auto* textLink = new HyperLinkAttProxy(Story::GlyphHyperLink::PageIndex);
    // 6 lies in the deleted range 5 to 7, so this link has to go; the one in farText leads to 9
    // and moves to 6.
    textLink->SetString(u"6");
    Frame* frame = doc.AddText(doc.PageSpread(1), u"see page six", 4, 8, textLink, true);
    auto* farText = new HyperLinkAttProxy(Story::GlyphHyperLink::PageIndex);
    farText->SetString(u"9");
    Frame* far = doc.AddText(doc.PageSpread(2), u"last", 0, 4, farText);
    doc.PageSpread(0)->GetPageProperties()->SetRedirect(PageLink(8), 5, true);
    auto* node = new WebTreeExternalLink;
    node->SetTitle(u"Old news");
    Hyperlink* nodeLink = PageLink(5);
    // The title is what remains of the link when its page is deleted, so it has to be set on the
    // link as well as on the node.
    nodeLink->m_strTitle = u"Old news";
    node->SetHyperlink(nodeLink);
    doc.m_Site.InsertFirst(node);

    HyperlinkUpdateVisitor visitor(&doc);
    visitor.SetPagesDeleted(2, 5, 3, 0, -1);
    // The second round calls Apply again after Revert and then Reapply on top of it, with the same
    // results expected. A repeated shift would show: the link moved from 9 to 6 would now fall in
    // the deleted range and disappear.
    for (int round = 0; round < 2; ++round) {
        visitor.Apply();
        if (round)
            visitor.Reapply();
        EXPECT_EQ(Describe(picture->GetHyperlink()), "2 6");
        // Character 5 lies in the linked word, which starts at 4; character 3 is just before it
        // and never has a link.
        EXPECT_EQ(Describe(LinkTestDocument::LinkAt(frame, 5)), "none");
        EXPECT_EQ(Describe(LinkTestDocument::LinkAt(frame, 3)), "none");
        EXPECT_EQ(Describe(LinkTestDocument::LinkAt(far, 1)), "2 6");
        // The redirect goes from 8 to 8 - 3 = 5, and its interval must come through unchanged.
        EXPECT_EQ(Describe(doc.PageSpread(0)->GetPageProperties()->GetRedirectLink()), "2 5");
        EXPECT_EQ(doc.PageSpread(0)->GetPageProperties()->GetRedirectInterval(), 5);
        // The off-site entry stays in the tree by its title.
        ASSERT_TRUE(node->GetHyperlink());
        EXPECT_EQ(node->GetHyperlink()->GetType(), Hyperlink::TitleOnly);
        EXPECT_EQ(node->GetHyperlink()->m_strTitle, CString(u"Old news"));

        visitor.Revert();
        EXPECT_EQ(Describe(picture->GetHyperlink()), "2 9");
        EXPECT_EQ(Describe(LinkTestDocument::LinkAt(frame, 5)), "2 6");
        // Giving the link back must not spread it beyond the characters that had it.
        EXPECT_EQ(Describe(LinkTestDocument::LinkAt(frame, 3)), "none");
        EXPECT_EQ(Describe(LinkTestDocument::LinkAt(far, 1)), "2 9");
        EXPECT_EQ(Describe(doc.PageSpread(0)->GetPageProperties()->GetRedirectLink()), "2 8");
        EXPECT_EQ(Describe(node->GetHyperlink()), "2 5");
    }
}

// Text anchors move with their page and keep what follows the "#".
TEST(HyperlinkUpdateVisitorTest, TextAnchorLinksKeepTheirNameWhenPagesAreInserted)
{
    LinkTestDocument doc;
    auto* link = new HyperLinkAttProxy(Story::GlyphHyperLink::Anchor);
    // The page number stands before the "#" and the anchor's name after it. Two pages inserted at
    // 0 turn "3#top" into "5#top".
    link->SetString(u"3#top");
    Frame* frame = doc.AddText(doc.PageSpread(0), u"to the top", 0, 2, link);
    HyperlinkUpdateVisitor visitor(&doc);
    visitor.SetPagesInserted(0, 2);
    visitor.Apply();
    EXPECT_EQ(Describe(LinkTestDocument::LinkAt(frame, 0)), "5 5#top");
    // The link covers the first two characters only, so character 3 stays without one.
    EXPECT_EQ(Describe(LinkTestDocument::LinkAt(frame, 3)), "none");
    visitor.Revert();
    EXPECT_EQ(Describe(LinkTestDocument::LinkAt(frame, 0)), "5 3#top");
}

// An anchor on the master is reached from every page that uses the master;
// the name compares ignoring case.
TEST(HyperlinkUpdateVisitorTest, RenamingAnAnchorOnAMasterRenamesLinksFromEveryPageUsingIt)
{
    LinkTestDocument doc;
    // Written with a capital, while the rename below names "top", to show that the comparison
    // ignores case.
    DrawObject* fromFirst = doc.AddLinked(doc.PageSpread(0), AnchorLink(0, u"Top"));
    DrawObject* fromFourth = doc.AddLinked(doc.PageSpread(9), AnchorLink(4, u"top"));
    // The last page does not use the master.
    DrawObject* fromLast = doc.AddLinked(doc.PageSpread(2), AnchorLink(9, u"top"));
    DrawObject* otherName = doc.AddLinked(doc.PageSpread(2), AnchorLink(4, u"bottom"));
    auto* text = new HyperLinkAttProxy(Story::GlyphHyperLink::Anchor);
    text->SetString(u"6#top");
    Frame* frame = doc.AddText(doc.PageSpread(3), u"up", 0, 2, text);

    HyperlinkUpdateVisitor visitor(&doc);
    // The first argument is the spread on which the anchor lies. For a master this stands for all
    // pages that use it, here 0, 4 and 6 but not 9.
    visitor.SetAnchorRenamed(doc.Master(), u"top", u"head");
    visitor.Apply();
    EXPECT_EQ(Describe(fromFirst->GetHyperlink()), "5 0 head");
    EXPECT_EQ(Describe(fromFourth->GetHyperlink()), "5 4 head");
    EXPECT_EQ(Describe(fromLast->GetHyperlink()), "5 9 top");
    EXPECT_EQ(Describe(otherName->GetHyperlink()), "5 4 bottom");
    EXPECT_EQ(Describe(LinkTestDocument::LinkAt(frame, 0)), "5 6#head");
    visitor.Revert();
    // The former spelling "Top" returns, not the "top" that was given to SetAnchorRenamed.
    EXPECT_EQ(Describe(fromFirst->GetHyperlink()), "5 0 Top");
    EXPECT_EQ(Describe(LinkTestDocument::LinkAt(frame, 0)), "5 6#top");
}

// On a page spread only links to that page's anchor are renamed.
TEST(HyperlinkUpdateVisitorTest, RenamingAnAnchorOnAPageRenamesOnlyLinksToThatPage)
{
    LinkTestDocument doc;
    // Both links stand on spread 0 and have the same name, so only their target pages, 3 and 4,
    // tell them apart.
    DrawObject* same = doc.AddLinked(doc.PageSpread(0), AnchorLink(3, u"top"));
    DrawObject* other = doc.AddLinked(doc.PageSpread(0), AnchorLink(4, u"top"));
    HyperlinkUpdateVisitor visitor(&doc);
    visitor.SetAnchorRenamed(doc.PageSpread(3), u"top", u"head");
    visitor.Apply();
    EXPECT_EQ(Describe(same->GetHyperlink()), "5 3 head");
    EXPECT_EQ(Describe(other->GetHyperlink()), "5 4 top");
}

// A text frame's own link follows a page move and an anchor rename as an
// object's does, beside the links in its text.
TEST(HyperlinkUpdateVisitorTest, ATextFramesOwnLinkFollowsLikeAnyObjectLink)
{
    LinkTestDocument doc;
    // The empty range and the null link leave the text itself without links, so what changes below
    // is the frame's own link.
    Frame* page = doc.AddText(doc.PageSpread(0), u"see page", 0, 0, nullptr);
    page->SetHyperlink(PageLink(5));
    Frame* anchor = doc.AddText(doc.PageSpread(1), u"see top", 0, 0, nullptr);
    anchor->SetHyperlink(AnchorLink(3, u"top"));
    {
        HyperlinkUpdateVisitor visitor(&doc);
        // Page 5 becomes page 2 and pages 2 to 4 move up by one, which takes the anchor's page
        // from 3 to 4.
        visitor.SetPageMoved(5, 2);
        visitor.Apply();
        EXPECT_EQ(Describe(page->GetHyperlink()), "2 2");
        EXPECT_EQ(Describe(anchor->GetHyperlink()), "5 4 top");
        visitor.Revert();
        EXPECT_EQ(Describe(page->GetHyperlink()), "2 5");
        EXPECT_EQ(Describe(anchor->GetHyperlink()), "5 3 top");
    }
    // The first visitor is gone and its change reverted, so the rename starts from the anchor on
    // page 3 again.
    HyperlinkUpdateVisitor visitor(&doc);
    visitor.SetAnchorRenamed(doc.PageSpread(3), u"top", u"head");
    visitor.Apply();
    EXPECT_EQ(Describe(anchor->GetHyperlink()), "5 3 head");
    visitor.Revert();
    EXPECT_EQ(Describe(anchor->GetHyperlink()), "5 3 top");
}

struct RemovalRow
{
    // With neither flag set the links stay as they are, although their anchor has been removed.
    bool removeLinks;
    // Turns an anchor link into a link to the anchor's page: "5 3 top" becomes "2 3", and the
    // text's "3#top" becomes "3" with the page type.
    bool convertToPageLinks;
    std::string objectLink;
    std::string textLink;
};

TEST(HyperlinkUpdateVisitorTest, RemovingAnAnchorClearsOrConvertsItsLinksByTheFlags)
{
    const RemovalRow rows[] = {
        {false, false, "5 3 top", "5 3#top"},
        {true, false, "none", "none"},
        {false, true, "2 3", "2 3"},
        // Converting wins over removing.
        {true, true, "2 3", "2 3"},
    };
    for (const RemovalRow& row : rows) {
        // The label shows the two flags as digits, so "10" is removing without converting.
        SCOPED_TRACE(std::to_string(row.removeLinks) + std::to_string(row.convertToPageLinks));
        LinkTestDocument doc;
        DrawObject* object = doc.AddLinked(doc.PageSpread(9), AnchorLink(3, u"top"));
        auto* text = new HyperLinkAttProxy(Story::GlyphHyperLink::Anchor);
        text->SetString(u"3#top");
        Frame* frame = doc.AddText(doc.PageSpread(1), u"up", 0, 2, text);
        HyperlinkUpdateVisitor visitor(&doc);
        visitor.SetAnchorRemoved(doc.PageSpread(3), u"top", row.removeLinks, row.convertToPageLinks);
        visitor.Apply();
        EXPECT_EQ(Describe(object->GetHyperlink()), row.objectLink);
        EXPECT_EQ(Describe(LinkTestDocument::LinkAt(frame, 0)), row.textLink);
        visitor.Revert();
        EXPECT_EQ(Describe(object->GetHyperlink()), "5 3 top");
        EXPECT_EQ(Describe(LinkTestDocument::LinkAt(frame, 0)), "5 3#top");
    }
}

// A new name for an inline frame retargets links and page targets that
// open in it, and nothing else.
TEST(HyperlinkUpdateVisitorTest, RenamingAnInlineFrameRetargetsLinksThatOpenInIt)
{
    LinkTestDocument doc;
    Hyperlink* inFrame = PageLink(2);
    inFrame->m_Target = HyperlinkTarget(HyperlinkTarget::IFrame, u"box");
    Hyperlink* elsewhere = PageLink(2);
    // Differs from the first link only in the capital letter of the frame name; page and target
    // kind are the same.
    elsewhere->m_Target = HyperlinkTarget(HyperlinkTarget::IFrame, u"Box");
    DrawObject* a = doc.AddLinked(doc.PageSpread(1), inFrame);
    DrawObject* b = doc.AddLinked(doc.PageSpread(1), elsewhere);
    HyperlinkUpdateVisitor visitor(&doc);
    visitor.SetFrameRenamed(doc.PageSpread(1), u"box", u"panel");
    visitor.Apply();
    EXPECT_EQ(a->GetHyperlink()->m_Target.GetTargetName(), CString(u"panel"));
    // Only the name of the target changes; the page that the link leads to stays.
    EXPECT_EQ(Describe(a->GetHyperlink()), "2 2");
    // Frame names compare exactly.
    EXPECT_EQ(b->GetHyperlink()->m_Target.GetTargetName(), CString(u"Box"));
    visitor.Revert();
    EXPECT_EQ(a->GetHyperlink()->m_Target.GetTargetName(), CString(u"box"));
}

// A navigation tree keeps an entry whose page went, by its title.
TEST(HyperlinkUpdateVisitorTest, NavigationTreeEntriesOfDeletedPagesKeepTheirTitles)
{
    LinkTestDocument doc;
    HyperlinkTree root;
    auto* gone = new HyperlinkTree;
    // GetHyperlink returns a reference, so the tree item's link is set in place.
    gone->GetHyperlink().SetSitePage(5);
    auto* later = new HyperlinkTree;
    later->GetHyperlink().SetSitePage(9);
    root.AppendChild(gone);
    // The later entry hangs below the one whose page goes, so the update has to descend past an
    // entry that has lost its page.
    gone->AppendChild(later);
    HyperlinkUpdateVisitor visitor(&doc);
    visitor.SetPagesDeleted(2, 5, 3, 0, -1);
    // This tree does not belong to the document, so it is passed in directly. The mode set above
    // is enough, and Apply is not called first.
    visitor.UpdateTree(root.GetFirstItem());
    EXPECT_EQ(gone->GetHyperlink().GetType(), Hyperlink::TitleOnly);
    EXPECT_EQ(Describe(&later->GetHyperlink()), "2 6");
}

// Without a mode, and before Apply, nothing happens.
TEST(HyperlinkUpdateVisitorTest, WithoutAModeOrBeforeApplyNothingChanges)
{
    LinkTestDocument doc;
    doc.m_bHasSite = false;
    DrawObject* object = doc.AddLinked(doc.PageSpread(9), PageLink(5));
    // No mode is set on this visitor, so all three calls must leave the document alone.
    HyperlinkUpdateVisitor idle(&doc);
    idle.Apply();
    idle.Revert();
    idle.Reapply();
    EXPECT_EQ(Describe(object->GetHyperlink()), "2 5");
    HyperlinkUpdateVisitor waiting(&doc);
    waiting.SetPagesDeleted(2, 5, 1, 0, -1);
    // The mode would remove the link to page 5, but Reapply and Revert work on what Apply has
    // done, and Apply was not called.
    waiting.Reapply();
    waiting.Revert();
    EXPECT_EQ(Describe(object->GetHyperlink()), "2 5");
}

// A feed channel's site link and an article's link follow deleted and
// moved pages like any other link; a link whose page went stays, empty, so
// the feed still writes its element. Images and enclosures are files and
// are left alone. Undo and redo alternate.
TEST(HyperlinkUpdateVisitorTest, FeedLinksFollowThePagesTheyLeadTo)
{
    LinkTestDocument doc;
    // The arguments are the channel's site link, its image, the article's link and the enclosure,
    // in this order. Image and article both start at page 6, and site link and enclosure both at
    // 9, so that each pair shows one link that follows and one that is left alone.
    RSSChannel* channel = doc.AddFeed(PageLink(9), PageLink(6), PageLink(6), PageLink(9));
    RSSItem* item = channel->GetItem(0);
    HyperlinkUpdateVisitor visitor(&doc);
    visitor.SetPagesDeleted(2, 5, 3, 0, -1);
    visitor.Apply();
    // Both rounds begin in the applied state, the first after Apply and the second after the
    // Reapply that ends the first.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Describe(channel->GetSiteLink()), "2 6");
        // "0 0" is a link that exists but is empty; a removed one would read "none".
        EXPECT_EQ(Describe(item->GetItemLink()), "0 0") << "emptied, not removed";
        EXPECT_EQ(Describe(channel->GetImage()), "2 6");
        EXPECT_EQ(Describe(item->GetEnclosure()), "2 9");
        visitor.Revert();
        EXPECT_EQ(Describe(channel->GetSiteLink()), "2 9");
        EXPECT_EQ(Describe(item->GetItemLink()), "2 6");
        visitor.Reapply();
    }

    LinkTestDocument moved;
    // The image and the enclosure may be null. Moving page 2 to 4 takes the site link from 2 to 4
    // and lowers pages 3 and 4 by one, so the article's link goes from 4 to 3.
    RSSChannel* second = moved.AddFeed(PageLink(2), nullptr, PageLink(4), nullptr);
    HyperlinkUpdateVisitor move(&moved);
    move.SetPageMoved(2, 4);
    move.Apply();
    EXPECT_EQ(Describe(second->GetSiteLink()), "2 4");
    EXPECT_EQ(Describe(second->GetItem(0)->GetItemLink()), "2 3");
}
