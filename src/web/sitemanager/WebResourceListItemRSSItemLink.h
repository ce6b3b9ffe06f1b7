#pragma once

#include "web/sitemanager/WebResourceListItemHyperlink.h"

class RSSItem;

// The file a feed item (an article) links to; the enclosure row derives
// from it with the other part of the item.
class WebResourceListItemRSSItemLink : public WebResourceListItemHyperlink
{
    DECLARE_DYNAMIC(WebResourceListItemRSSItemLink)

public:
    static constexpr UINT IdsUsage = 5177;
    enum Part
    {
        LinkPart = 1,
        EnclosurePart = 2
    };

    WebResourceListItemRSSItemLink(DornelDoc* document, RSSItem* item);

    Hyperlink* GetHyperlink() const override;
    void GetUsage(CString& usage) const override;
    // Through an RSSItemCmd (an enclosure keeps its size and type); a
    // fresh row while the part still links a file.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread*) const override { return false; }
    Spread* GetSpread() const override { return nullptr; }

    RSSItem* GetItem() const { return m_pItem; }

protected:
    WebResourceListItemRSSItemLink(DornelDoc* document, RSSItem* item, int part, UINT usage);
    // A new row of this one's kind.
    virtual WebResourceListItemRSSItemLink* MakeFresh() const;

private:
    RSSItem* m_pItem;
    int m_nPart;
    UINT m_nUsage;
};
