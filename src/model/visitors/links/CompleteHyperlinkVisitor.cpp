/*
 * Walks a document's hyperlinks in a fixed order: the objects, the text, the site tree, the feeds
 * and last the kept navigation trees. The walkers find the places that hold links and hand each
 * one to a narrow report such as VisitObjectLink or VisitNavTreeNode. By default these pass
 * Hyperlink records on to VisitLink and text runs to VisitTextLink, so a subclass can act at
 * either level. Answers travel back as return values, except for text, where VisitRun leaves its
 * answer in TextResult and the method that started the story walk reads it afterwards.
 */
#include "model/visitors/links/CompleteHyperlinkVisitor.h"

#include <algorithm>
#include <vector>

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSItem.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/TextObject.h"
#include "model/visitors/links/InternalHyperlinkVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/NodeAnnotations.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

// The stories a text object shows, each once: its own, then those of its
// columns (a table's cells, a frame's further columns).
std::vector<Story::CStory*> StoriesOf(const TextObject& object)
{
    // Keeps the order in which stories are first met. If GetStory gives A and the columns show A
    // and then B, the result is A, B.
    std::vector<Story::CStory*> stories;
    const auto add = [&](Story::CStory* story) {
        if (story && std::find(stories.begin(), stories.end(), story) == stories.end())
            stories.push_back(story);
    };
    // The first null ends the list, so this relies on GetStory answering null for the index after
    // the last story.
    for (int i = 0; Story::CStory* story = object.GetStory(i); ++i)
        add(story);
    // Columns that are missing or have no layout yet are passed over and do not end the loop.
    for (int i = 0; i < object.GetColumnCount(); ++i)
        if (Story::CColumn* column = object.GetColumn(i); column && column->GetLayout())
            add(column->GetLayout()->GetStory());
    return stories;
}

} // namespace

// Null both when the state carries no attributes and when the HyperLink slot is empty or holds
// another class. An attribute that stands for "no link" is still returned; VisitRun filters it
// with IsNone.
const Story::CHyperLinkAtt* CompleteHyperlinkVisitor::GetRunLink(const Story::CLogGlyphState& state)
{
    const Story::CGlyphAtts* atts = state.GetAtts();
    return atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->Get(Story::GlyphAtt::HyperLink)) : nullptr;
}

CompleteHyperlinkVisitor::CompleteHyperlinkVisitor(IDornelDoc* document, bool visitStoriesPerObject)
    : Document(document), VisitStoriesPerObject(visitStoriesPerObject)
{
}

int CompleteHyperlinkVisitor::Run()
{
    if (!Document)
        return 0;
    // The base walk, not the slot: a subclass may route VisitDocument here.
    if (const int result = Visitor::VisitDocument(Document))
        return result;
    // In per-object mode VisitTextObject has already reported the text during the walk above, and
    // walking the story root as well would report it twice.
    if (!VisitStoriesPerObject) {
        if (const int result = VisitAllStories())
            return result;
    }
    if (const int result = VisitSiteLinks())
        return result;
    // The answers of these two walks are dropped and Run still returns 0. A subclass that must
    // know about a stop here has to record it itself.
    VisitDocumentFeeds(Document);
    VisitNavTreeAssets();
    return 0;
}

namespace {

// Filters out null and unset links for both feed reports. The answer of VisitLink is not passed
// back, so a non-zero one does not keep the remaining links of the channel or item from being
// offered.
void OfferFeedLink(CompleteHyperlinkVisitor& visitor, Hyperlink* link)
{
    if (link && link->GetType() != Hyperlink::NoLink)
        visitor.VisitLink(*link);
}

} // namespace

int CompleteHyperlinkVisitor::VisitChannel(RSSChannel& channel)
{
    OfferFeedLink(*this, channel.GetSiteLink());
    OfferFeedLink(*this, channel.GetImage());
    return RSSFeedVisitor::VisitChannel(channel);
}

int CompleteHyperlinkVisitor::VisitItem(RSSItem& item)
{
    OfferFeedLink(*this, item.GetItemLink());
    OfferFeedLink(*this, item.GetEnclosure());
    return RSSFeedVisitor::VisitItem(item);
}

int CompleteHyperlinkVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    // Code items come before the link, so a non-zero answer to them leaves the object's link
    // unreported.
    if (const int result = VisitHtmlCode(object->GetAnnotationPart()))
        return result;
    if (Hyperlink* link = object->GetHyperlink())
        return VisitObjectLink(*object, *link);
    return 0;
}

int CompleteHyperlinkVisitor::VisitTextObject(TextObject* object)
{
    if (!object)
        return 0;
    if (const int result = VisitHtmlCode(object->GetAnnotationPart()))
        return result;
    // A text object's own link is a link like any other: left out, an
    // anchor rename or a page move would leave a frame's link behind.
    if (Hyperlink* link = object->GetHyperlink()) {
        if (const int result = VisitObjectLink(*object, *link))
            return result;
    }
    TextResult = 0;
    if (!VisitStoriesPerObject)
        return 0;
    // A table's cells report their own code items as their text is met.
    if (auto* table = dynamic_cast<TableObject*>(object)) {
        Table::CTable* cells = table->GetTable();
        const Table::CRange range = cells ? cells->GetCellRange() : Table::CRange();
        std::vector<const Table::CCell*> seen;
        // Row by row, with exclusive upper bounds: X1 = 0 and X2 = 3 visits columns 0, 1 and 2.
        for (int y = range.GetY1(); y < range.GetY2(); ++y)
            for (int x = range.GetX1(); x < range.GetX2(); ++x) {
                Table::CCell* cell = cells->GetCell(x, y);
                // A merged cell covers several places: it reports once.
                if (!cell || std::find(seen.begin(), seen.end(), cell) != seen.end())
                    continue;
                // Compared by pointer: a cell that GetCell returns at both (0, 0) and (1, 0) is
                // recorded at the first place and skipped at the second.
                seen.push_back(cell);
                // A cell that is not a TableCellProxy has no code items to report, but its story
                // is still visited below.
                if (auto* proxy = dynamic_cast<TableCellProxy*>(cell)) {
                    if (const int result = VisitHtmlCode(proxy->GetAnnotationPart()))
                        return result;
                }
                if (Story::CStory* story = cell->GetStory()) {
                    if (const int result = VisitStoryResult(*story))
                        return result;
                }
            }
        // Must not fall through to StoriesOf, which would find the cells' stories again through
        // the table's columns.
        return 0;
    }
    for (Story::CStory* story : StoriesOf(*object)) {
        if (const int result = VisitStoryResult(*story))
            return result;
    }
    return 0;
}

int CompleteHyperlinkVisitor::VisitAnimatedMarqueeObject(AnimatedMarqueeObject* object)
{
    DrawObject* marquee = VisitAsParent<DrawObject>(object);
    if (!marquee)
        return 0;
    // Reports the marquee's code items and its own link, as for a plain object, before the
    // messages.
    if (const int result = VisitDrawObject(marquee))
        return result;
    // The marquee class lives above this library; the link lister reads it.
    InternalHyperlinkVisitor messages;
    messages.VisitAnimatedMarqueeObject(object);
    // The index handed on is the one recorded with the message, not its position in Links.
    for (const auto& message : messages.Links)
        if (const int result = VisitMarqueeLink(*marquee, message->Index, *message->Link))
            return result;
    return 0;
}

int CompleteHyperlinkVisitor::VisitNavBarObject(NavBarObject* object)
{
    DrawObject* bar = VisitAsParent<DrawObject>(object);
    if (!bar)
        return 0;
    if (const int result = VisitDrawObject(bar))
        return result;
    // The class is looked up by its runtime name because its type is not included here. If no
    // class of that name is registered the result is null, and the bar goes straight to the
    // custom-bar test.
    const CRuntimeClass* scriptBar = CRuntimeClass::FromName("ScriptNavBarObject");
    if (scriptBar && bar->IsKindOf(scriptBar))
        return 0;
    if (!InternalHyperlinkVisitor::IsCustomBar(bar))
        return 0;
    return WalkNavTree(InternalHyperlinkVisitor::GetBarTree(bar));
}

int CompleteHyperlinkVisitor::VisitThemeGraphicMgr(ThemeGraphicMgr*)
{
    return 0;
}

int CompleteHyperlinkVisitor::VisitSiteLinks()
{
    WebSiteProperties* site = Document ? Document->GetWebSiteProperties() : nullptr;
    return site ? WalkSiteTree(site->GetRoot()) : 0;
}

int CompleteHyperlinkVisitor::VisitTextLink(const Story::CHyperLinkAtt&)
{
    return 0;
}

int CompleteHyperlinkVisitor::VisitLink(Hyperlink&)
{
    return 0;
}

// Passes the link on whatever its type, so an override of VisitLink has to cope with NoLink even
// though the other default reports filter it out.
int CompleteHyperlinkVisitor::VisitObjectLink(DrawObject&, Hyperlink& link)
{
    return VisitLink(link);
}

int CompleteHyperlinkVisitor::VisitMarqueeLink(DrawObject&, int, Hyperlink& link)
{
    return VisitLink(link);
}

// The type test sits here and not in WalkNavTree, so an override receives unset entries too and
// must make the test itself if it wants only set ones.
int CompleteHyperlinkVisitor::VisitNavTreeNode(HyperlinkTree& node)
{
    Hyperlink& link = node.GetHyperlink();
    return link.GetType() != Hyperlink::NoLink ? VisitLink(link) : 0;
}

// As with navigation entries, WalkSiteTree calls this for external nodes without a set link as
// well; an override must check for null and NoLink.
int CompleteHyperlinkVisitor::VisitExternalLink(WebTreeExternalLink& node)
{
    Hyperlink* link = node.GetHyperlink();
    return link && link->GetType() != Hyperlink::NoLink ? VisitLink(*link) : 0;
}

// Reads the link from the first glyph state, as VisitRun does, and lets it stand for the whole
// run. The index must lie inside the paragraph, which VisitRun checks before calling.
int CompleteHyperlinkVisitor::VisitTextRun(Story::CParagraph& paragraph, int first, int)
{
    const Story::CHyperLinkAtt* link = GetRunLink(paragraph[first]);
    return link ? VisitTextLink(*link) : 0;
}

int CompleteHyperlinkVisitor::VisitHtmlCode(HTMLAnnotationListOwner&)
{
    return 0;
}

void CompleteHyperlinkVisitor::VisitRun(Story::CParagraph& paragraph, int first, int last)
{
    TextResult = 0;
    // Only the start is checked against the paragraph's size. With 5 states, the run [5, 6) is
    // dropped, but [3, 9) is passed on with its end unchanged, so an override that loops to last
    // must bound it itself.
    if (first < 0 || first >= last || first >= paragraph.size())
        return;
    if (const Story::CHyperLinkAtt* link = GetRunLink(paragraph[first]); link && !link->IsNone())
        TextResult = VisitTextRun(paragraph, first, last);
}

int CompleteHyperlinkVisitor::VisitAllStories()
{
    TextResult = 0;
    // The qualified call runs the text engine's own walk, which comes back to this class through
    // VisitRun.
    if (Story::CRoot* root = Document ? Document->GetStoryRoot() : nullptr)
        Story::CVisitorLogical::VisitRoot(*root);
    return TextResult;
}

int CompleteHyperlinkVisitor::VisitStoryResult(Story::CStory& story)
{
    // Cleared first, so that a story without any runs answers 0 and not what an earlier story left
    // behind.
    TextResult = 0;
    Story::CVisitorLogical::VisitStory(story);
    return TextResult;
}

int CompleteHyperlinkVisitor::WalkSiteTree(WebTree* node)
{
    // Siblings in a loop, children by recursion: a long list of pages
    // does not deepen the stack.
    for (; node; node = static_cast<WebTree*>(node->GetNextSibling())) {
        // Only external nodes are reported, yet the children of every node are walked, since an
        // external link may stand below an ordinary page.
        if (auto* external = dynamic_cast<WebTreeExternalLink*>(node)) {
            if (const int result = VisitExternalLink(*external))
                return result;
        }
        if (const int result = WalkSiteTree(static_cast<WebTree*>(node->GetFirstChild())))
            return result;
    }
    return 0;
}

// For entries A (with children B and C) and D the order is A, B, C, D. A null node, such as the
// first item of a leaf, answers 0 at once, which ends the recursion.
int CompleteHyperlinkVisitor::WalkNavTree(HyperlinkTree* node)
{
    for (; node; node = node->GetNextItem()) {
        if (const int result = VisitNavTreeNode(*node))
            return result;
        if (const int result = WalkNavTree(node->GetFirstItem()))
            return result;
    }
    return 0;
}

int CompleteHyperlinkVisitor::VisitNavTreeAssets()
{
    // Tested again although Run has done so, because this method is public and can be called by
    // itself.
    if (!Document)
        return 0;
    // Each tree's keeper stays held while its links are visited.
    for (const SharedLinkTree& tree : Document->GetSharedLinkTrees())
        if (const int result = WalkNavTree(tree.Root))
            return result;
    return 0;
}
