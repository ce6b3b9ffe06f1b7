#pragma once

#include "web/publish/rss/WebFileTreeItemRSSChannelLink.h"

// The picture a feed channel shows as its image.
class WebFileTreeItemRSSChannelImage : public WebFileTreeItemRSSChannelLink
{
    DECLARE_DYNAMIC(WebFileTreeItemRSSChannelImage)

public:
    static constexpr UINT IdsDescription = 5148;

    WebFileTreeItemRSSChannelImage(DornelDoc* document, RSSChannel* channel);
};
