#pragma once

#include "model/visitors/RSSFeedVisitor.h"
#include "model/visitors/Visitor.h"
#include "platform/story/visitors/CVisitorLogical.h"

class HTMLAnnotationListOwner;
class Hyperlink;
class HyperlinkTree;
class WebTree;
class WebTreeExternalLink;

namespace Story {
class CHyperLinkAtt;
class CLogGlyphState;
class CParagraph;
class CStory;
} // namespace Story

// Reaches every hyperlink of a site document and hands each to one
// overridable operation: object links, the messages of marquees, links on
// runs of text in frames, tables, artistic text and text on a path, the
// entries of custom navigation bars and of the navigation trees the
// document keeps, the off-site links of the site tree, the links of the
// site's feeds and, as a report of their own, each object's HTML code
// items. The base changes nothing and
// every report answers 0.
//
// A non-zero answer of a report ends the part of the walk that made it; a
// stop in the objects, the story root or the site tree ends Run with it.
class CompleteHyperlinkVisitor : public Visitor, public RSSFeedVisitor, public Story::CVisitorLogical
{
public:
    // With visitStoriesPerObject set each text object reports its stories
    // as the walk meets it; clear, Run reports the whole story root once,
    // after the objects.
    CompleteHyperlinkVisitor(IDornelDoc* document, bool visitStoriesPerObject);
    ~CompleteHyperlinkVisitor() override = default;

    // The whole document: objects, stories, site tree, feeds, kept
    // navigation trees (a stop in the last two is not passed on).
    int Run();

    int VisitDrawObject(DrawObject* object) override;
    // Frames, tables, artistic text and text on a path: the object's own
    // link, then (per object) the links in its text.
    int VisitTextObject(TextObject* object) override;
    // The marquee's own link, then each message's link that is set.
    int VisitAnimatedMarqueeObject(AnimatedMarqueeObject* object) override;
    // The bar's own link; then, for a bar of the custom kind (not a script
    // bar, whose links the document's trees hold), its entries. Bars of
    // the other kinds take their links from the site tree.
    int VisitNavBarObject(NavBarObject* object) override;
    // A channel's site link and image, an item's link and enclosure, each
    // to VisitLink when it is set: like every other place but an object's
    // own link, a link of type none is not reported.
    int VisitChannel(RSSChannel& channel) override;
    int VisitItem(RSSItem& item) override;
    // The theme-graphic store holds no links of the document's own.
    int VisitThemeGraphicMgr(ThemeGraphicMgr* store) override;

    // The off-site links of the site tree (nothing without a site tree).
    virtual int VisitSiteLinks();
    virtual int VisitTextLink(const Story::CHyperLinkAtt& link);
    // What a subclass overrides to act on each Hyperlink record.
    virtual int VisitLink(Hyperlink& link);
    // An object's own link, also one of type none.
    virtual int VisitObjectLink(DrawObject& object, Hyperlink& link);
    // A marquee's message link, by the message's index.
    virtual int VisitMarqueeLink(DrawObject& marquee, int index, Hyperlink& link);
    // An entry of a link tree whose type is set.
    virtual int VisitNavTreeNode(HyperlinkTree& node);
    // Only links whose type is set.
    virtual int VisitExternalLink(WebTreeExternalLink& node);
    // A run [first, last) of glyph states that carries a link.
    virtual int VisitTextRun(Story::CParagraph& paragraph, int first, int last);
    virtual int VisitHtmlCode(HTMLAnnotationListOwner& owner);

    using Story::CVisitorLogical::VisitStory;
    void VisitRun(Story::CParagraph& paragraph, int first, int last) override;

    // Every story of the document's story root; the kept text result.
    int VisitAllStories();
    // Pre-order over the site tree from the node, siblings after the
    // node's subtree.
    int WalkSiteTree(WebTree* node);
    // The same order over the entries of a link tree.
    int WalkNavTree(HyperlinkTree* node);
    // The trees the document keeps for bars to share, in its order.
    int VisitNavTreeAssets();

    IDornelDoc* GetDocument() const { return Document; }
    // The hyperlink attribute a glyph state carries, or null.
    static const Story::CHyperLinkAtt* GetRunLink(const Story::CLogGlyphState& state);

protected:
    // The story, then the kept text result.
    int VisitStoryResult(Story::CStory& story);

    IDornelDoc* Document;
    bool VisitStoriesPerObject;
    // The text engine's walk answers nothing: the result of the last run
    // of a story is kept here and read when the story is done.
    int TextResult = 0;
};
