#include "model/visitors/RSSFeedVisitor.h"

#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSItem.h"

namespace {

RSSFeedVisitor::DocumentFeedsWalk g_documentFeedsWalk = nullptr;

} // namespace

void RSSFeedVisitor::SetDocumentFeedsWalk(DocumentFeedsWalk walk)
{
    g_documentFeedsWalk = walk;
}

int RSSFeedVisitor::VisitDocumentFeeds(IDornelDoc* document)
{
    return document && g_documentFeedsWalk ? g_documentFeedsWalk(document, *this) : 0;
}

int RSSFeedVisitor::VisitFeeds(RSSFeed* const* feeds, int count)
{
    int result = 0;
    for (int i = 0; i < count; ++i)
        if (feeds[i])
            result = VisitFeed(*feeds[i]);
    return result;
}

int RSSFeedVisitor::VisitFeed(RSSFeed& feed)
{
    int result = 0;
    for (int i = 0; i < feed.GetChannelCount(); ++i)
        result = VisitChannel(*feed.GetChannel(i));
    return result;
}

int RSSFeedVisitor::VisitChannel(RSSChannel& channel)
{
    int result = 0;
    for (int i = 0; i < channel.GetItemCount(); ++i)
        result = VisitItem(*channel.GetItem(i));
    return result;
}

int RSSFeedVisitor::VisitItem(RSSItem&)
{
    return 0;
}
