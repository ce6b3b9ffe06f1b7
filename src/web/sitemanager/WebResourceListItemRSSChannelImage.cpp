#include "web/sitemanager/WebResourceListItemRSSChannelImage.h"

IMPLEMENT_DYNAMIC(WebResourceListItemRSSChannelImage, WebResourceListItemRSSChannelLink)

WebResourceListItemRSSChannelImage::WebResourceListItemRSSChannelImage(DornelDoc* document, RSSChannel* channel)
    : WebResourceListItemRSSChannelLink(document, channel, ImagePart, IdsUsage)
{
}

WebResourceListItemRSSChannelLink* WebResourceListItemRSSChannelImage::MakeFresh() const
{
    return new WebResourceListItemRSSChannelImage(GetDocument(), GetChannel());
}
