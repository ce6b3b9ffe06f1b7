/*
 * Builds small documents that hold links of several kinds and checks which of them
 * FindHyperlinkVisitor counts as leading to a given page. The main test is table driven: a row
 * puts its link on spread 7 of a fresh document, a new visitor walks that spread alone, and its
 * Found flag is compared with the row. The other tests check the return value for a page redirect
 * and the search through a navigation tree. Composed text, numbered links and text attributes come
 * from small local helpers on top of LinkTestDocument.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "LinkTestDocument.h"
#include "model/site/HyperlinkTree.h"
#include "model/text/frames/FrameLayout.h"
#include "model/visitors/links/FindHyperlinkVisitor.h"
#include "model/webinfo/WebPageProperties.h"

namespace {

// A drawable that takes a link, and optionally numbered links as a
// marquee's messages do.
class LinkableObject : public NamedObject
{
public:
    LinkableObject() : NamedObject("linkable") {}
    bool CanHaveHyperlink() const override { return true; }
    int GetIndexedHyperlinkCount() const override { return int(messages.size()); }
    // There is no range check, so an index must lie between 0 and GetIndexedHyperlinkCount() - 1.
    Hyperlink* GetIndexedHyperlink(int index) const override { return messages[index].get(); }
    // Owns the numbered links; GetIndexedHyperlink gives out raw pointers that are valid only as
    // long as this object.
    std::vector<std::unique_ptr<Hyperlink>> messages;
};

// A frame of the text with one column, composed as on a shown page.
void AddComposedText(LinkTestDocument& doc, Spread* spread, const char16_t* text, Story::CHyperLinkAtt* link)
{
    // The link covers the characters from 4 up to 8, which is "page" in "see page three" and
    // "home" in "see home". Sample texts therefore need a word at that place.
    Frame* frame = doc.AddText(spread, text, 4, 8, link);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->FullUpdate();
}

bool Finds(LinkTestDocument& doc, Spread* spread, int soughtPage)
{
    // The sought page is the first page of its own spread, while the walk covers the spread that
    // holds the link. A match thus comes from the link's target and not from where the link
    // stands.
    FindHyperlinkVisitor visitor(&doc, doc.PageSpread(soughtPage)->GetPage(0));
    visitor.VisitSpread(spread);
    return visitor.Found;
}

// The returned pointer keeps the attribute alive. Callers use .get() within a single expression,
// so the temporary lasts until AddComposedText has returned.
Kernel::CPtr<HyperLinkAttProxy> TextLink(int type, const char16_t* text)
{
    Kernel::CPtr<HyperLinkAttProxy> link(new HyperLinkAttProxy(type));
    link->SetString(CString(text));
    return link;
}

// Which links lead to the sought page: only site-page links of objects,
// marquee messages, text and the page redirect; not other kinds, pages
// outside the document, links on non-printing layers, or a text object's
// own link.
TEST(FindHyperlinkVisitorTest, FindsOnlySitePageLinksToThePage)
{
    struct Row
    {
        const char* what;
        std::function<void(LinkTestDocument&, Spread*)> place;
        int sought;
        bool found;
    };
    // The link is made while the table is built and caught as a raw pointer, so a placer may run
    // only once; a second run would put the same link on two objects. With notes set, the object
    // goes to the spread's last layer, the non-printing one.
    auto object = [](Hyperlink* link, bool notes = false) {
        return [link, notes](LinkTestDocument& doc, Spread* spread) {
            auto* linkable = new LinkableObject;
            linkable->SetHyperlink(link);
            (notes ? spread->GetLastLayer() : spread->GetNextLayer())->AddObject(linkable, true);
            (void)doc;
        };
    };
    // The rows for HTML, anchor, non-printing, address and frame links still carry the sought
    // number 3, so it is the kind or place of the link that rules them out.
    const Row rows[] = {
        {"object link to the page", object(PageLink(3)), 3, true},
        {"object link to another page", object(PageLink(4)), 3, false},
        {"HTML page link", object(HtmlPageLink(3)), 3, false},
        {"anchor link on an object", object(AnchorLink(3, u"here")), 3, false},
        {"page index -1", object(PageLink(-1)), 3, false},
        {"page index at the page count", object(PageLink(LinkTestDocument::kPages)), 3, false},
        {"link on a non-printing layer", object(PageLink(3), true), 3, false},
        {"third marquee message",
         [](LinkTestDocument&, Spread* spread) {
             // The second message has the sought number 2 but is an HTML page link, so the search
             // has to go on to the third.
             auto* marquee = new LinkableObject;
             marquee->messages.emplace_back(PageLink(1));
             marquee->messages.emplace_back(HtmlPageLink(2));
             marquee->messages.emplace_back(PageLink(2));
             spread->GetNextLayer()->AddObject(marquee, true);
         },
         2, true},
        {"text link \"3\"",
         [](LinkTestDocument& doc, Spread* spread) {
             AddComposedText(doc, spread, u"see page three", TextLink(Story::GlyphHyperLink::PageIndex, u"3").get());
         },
         3, true},
        {"text link starting with a letter is page 0",
         [](LinkTestDocument& doc, Spread* spread) {
             // The string does not begin with a digit, so it reads as 0 and the 7 after the letter
             // does not count.
             AddComposedText(doc, spread, u"see home", TextLink(Story::GlyphHyperLink::PageIndex, u"x7").get());
         },
         0, true},
        {"text address link",
         [](LinkTestDocument& doc, Spread* spread) {
             AddComposedText(doc, spread, u"see site", TextLink(Story::GlyphHyperLink::Url, u"3").get());
         },
         3, false},
        {"frame's own link with unlinked text",
         [](LinkTestDocument& doc, Spread* spread) {
             Frame* frame = doc.AddText(spread, u"plain text", 0, 0, nullptr);
             frame->SetHyperlink(PageLink(3));
         },
         3, false},
        {"page redirect",
         [](LinkTestDocument&, Spread* spread) { spread->GetPageProperties()->SetRedirect(PageLink(5), 0, true); },
         5, true},
    };
    for (const Row& row : rows) {
        LinkTestDocument doc;
        Spread* spread = doc.PageSpread(7);
        row.place(doc, spread);
        EXPECT_EQ(Finds(doc, spread, row.sought), row.found) << row.what;
    }
}

// A redirect to the page answers at once, without walking the objects.
TEST(FindHyperlinkVisitorTest, RedirectAnswersWithoutTheWalk)
{
    LinkTestDocument doc;
    Spread* spread = doc.PageSpread(1);
    spread->GetPageProperties()->SetRedirect(PageLink(4), 0, true);
    FindHyperlinkVisitor visitor(&doc, doc.PageSpread(4)->GetPage(0));
    EXPECT_EQ(visitor.VisitSpread(spread), 1);
    EXPECT_TRUE(visitor.Found);
}

// A navigation tree matches site pages and the page part of anchors, in
// any depth; other kinds never match.
TEST(FindHyperlinkVisitorTest, LinkTreesMatchPagesAndAnchors)
{
    LinkTestDocument doc;
    auto node = [](Hyperlink* link) {
        auto* item = new HyperlinkTree;
        // The item takes the link by reference and the source is deleted right after, so the item
        // has to hold a copy of its own.
        item->SetHyperlink(*link);
        delete link;
        return item;
    };
    // Number 2 stands in the HTML page link and in the anchor one level below it, 6 in the next
    // sibling, and 3 nowhere in the tree.
    HyperlinkTree root;
    HyperlinkTree* first = node(HtmlPageLink(2));
    root.AppendChild(first);
    first->AppendChild(node(AnchorLink(2, u"contact")));
    root.AppendChild(node(PageLink(6)));
    struct Row
    {
        int sought;
        bool found;
    };
    for (const Row& row : {Row{2, true}, Row{6, true}, Row{3, false}}) {
        // Found stays with the visitor, so a row needs a new one to start unset.
        FindHyperlinkVisitor visitor(&doc, doc.PageSpread(row.sought)->GetPage(0));
        EXPECT_EQ(visitor.CheckLinkTree(root.GetFirstItem()) != 0, row.found) << row.sought;
        EXPECT_EQ(visitor.Found, row.found) << row.sought;
    }
}

} // namespace
