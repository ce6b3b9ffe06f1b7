#pragma once

class IDornelDoc;
class RSSChannel;
class RSSFeed;
class RSSItem;

// The walk of the site's feeds, channels and items, which live beside the
// page tree: visitors that must see every link or file of the site mix it
// in, override the level they care about and call the base to go on. Each
// level answers its last inner call's result (0 when there is nothing
// inside); results never stop the walk.
class RSSFeedVisitor
{
public:
    virtual ~RSSFeedVisitor() = default;

    // The document's feeds through VisitFeeds; 0 without a document or
    // without a walk installed.
    virtual int VisitDocumentFeeds(IDornelDoc* document);

    // The feeds are the document library's, above this one: it installs
    // the walk of a document's collection (a document of another kind
    // answers 0).
    using DocumentFeedsWalk = int (*)(IDornelDoc* document, RSSFeedVisitor& visitor);
    static void SetDocumentFeedsWalk(DocumentFeedsWalk walk);

    // The document's feeds, in order (the collection's Accept walks them
    // here).
    virtual int VisitFeeds(RSSFeed* const* feeds, int count);
    virtual int VisitFeed(RSSFeed& feed);
    virtual int VisitChannel(RSSChannel& channel);
    virtual int VisitItem(RSSItem& item);
};
