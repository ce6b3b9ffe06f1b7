#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class RSSItem;

// A file a feed item (an article) links to; the enclosure row derives from
// it with the other part of the item.
class WebFileTreeItemRSSItemLink : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemRSSItemLink)

public:
    static constexpr UINT IdsDescription = 5177;

    WebFileTreeItemRSSItemLink(DornelDoc* document, RSSItem* item);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;

protected:
    WebFileTreeItemRSSItemLink(DornelDoc* document, RSSItem* item, int part, UINT description);

private:
    RSSItem* m_pItem;
    int m_nPart;
    UINT m_nDescription;
};
