#pragma once

#include "web/publish/rss/WebFileTreeItemRSSItemLink.h"

// The media file of a podcast episode.
class WebFileTreeItemRSSItemEnclosure : public WebFileTreeItemRSSItemLink
{
    DECLARE_DYNAMIC(WebFileTreeItemRSSItemEnclosure)

public:
    static constexpr UINT IdsDescription = 5173;

    WebFileTreeItemRSSItemEnclosure(DornelDoc* document, RSSItem* item);
};
