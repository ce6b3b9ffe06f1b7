/*
 * Ties the channel link row to the image part of a feed channel, with its own description text.
 */
#include "web/publish/rss/WebFileTreeItemRSSChannelImage.h"

#include "model/webinfo/WebEditCommandRSSChannel.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemRSSChannelImage, WebFileTreeItemRSSChannelLink)

WebFileTreeItemRSSChannelImage::WebFileTreeItemRSSChannelImage(DornelDoc* document, RSSChannel* channel)
    : WebFileTreeItemRSSChannelLink(document, channel, WebEditCommandRSSChannel::ImagePart, IdsDescription)
{
}
