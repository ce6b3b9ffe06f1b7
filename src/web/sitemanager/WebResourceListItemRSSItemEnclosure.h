#pragma once

#include "web/sitemanager/WebResourceListItemRSSItemLink.h"

// The media file of a podcast episode.
class WebResourceListItemRSSItemEnclosure : public WebResourceListItemRSSItemLink
{
    DECLARE_DYNAMIC(WebResourceListItemRSSItemEnclosure)

public:
    static constexpr UINT IdsUsage = 5173;

    WebResourceListItemRSSItemEnclosure(DornelDoc* document, RSSItem* item);

protected:
    WebResourceListItemRSSItemLink* MakeFresh() const override;
};
