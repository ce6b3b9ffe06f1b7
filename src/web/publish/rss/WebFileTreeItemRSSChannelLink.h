#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class RSSChannel;

// A file a feed channel's site link points to; the image row derives from
// it with the other part of the channel.
class WebFileTreeItemRSSChannelLink : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemRSSChannelLink)

public:
    static constexpr UINT IdsDescription = 5153;

    WebFileTreeItemRSSChannelLink(DornelDoc* document, RSSChannel* channel);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;

protected:
    WebFileTreeItemRSSChannelLink(DornelDoc* document, RSSChannel* channel, int part, UINT description);

private:
    RSSChannel* m_pChannel;
    int m_nPart;
    UINT m_nDescription;
};
