#pragma once

#include "web/sitemanager/WebResourceListItemHyperlink.h"

class RSSChannel;

// The file a feed channel's site link points to; the image row derives
// from it with the other part of the channel.
class WebResourceListItemRSSChannelLink : public WebResourceListItemHyperlink
{
    DECLARE_DYNAMIC(WebResourceListItemRSSChannelLink)

public:
    static constexpr UINT IdsUsage = 5153;
    enum Part
    {
        LinkPart = 1,
        ImagePart = 2
    };

    WebResourceListItemRSSChannelLink(DornelDoc* document, RSSChannel* channel);

    Hyperlink* GetHyperlink() const override;
    void GetUsage(CString& usage) const override;
    // Through an RSSChannelCmd; a fresh row while the part still links a
    // file.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread*) const override { return false; }
    Spread* GetSpread() const override { return nullptr; }

    RSSChannel* GetChannel() const { return m_pChannel; }

protected:
    WebResourceListItemRSSChannelLink(DornelDoc* document, RSSChannel* channel, int part, UINT usage);
    // A new row of this one's kind.
    virtual WebResourceListItemRSSChannelLink* MakeFresh() const;

private:
    RSSChannel* m_pChannel;
    int m_nPart;
    UINT m_nUsage;
};
