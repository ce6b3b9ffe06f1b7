#pragma once

#include "web/sitemanager/WebResourceListItemRSSChannelLink.h"

// The picture a feed channel shows as its image.
class WebResourceListItemRSSChannelImage : public WebResourceListItemRSSChannelLink
{
    DECLARE_DYNAMIC(WebResourceListItemRSSChannelImage)

public:
    static constexpr UINT IdsUsage = 5148;

    WebResourceListItemRSSChannelImage(DornelDoc* document, RSSChannel* channel);

protected:
    WebResourceListItemRSSChannelLink* MakeFresh() const override;
};
