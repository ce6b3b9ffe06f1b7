#include "web/sitemanager/WebResourceListItemRSSItemEnclosure.h"

IMPLEMENT_DYNAMIC(WebResourceListItemRSSItemEnclosure, WebResourceListItemRSSItemLink)

WebResourceListItemRSSItemEnclosure::WebResourceListItemRSSItemEnclosure(DornelDoc* document, RSSItem* item)
    : WebResourceListItemRSSItemLink(document, item, EnclosurePart, IdsUsage)
{
}

WebResourceListItemRSSItemLink* WebResourceListItemRSSItemEnclosure::MakeFresh() const
{
    return new WebResourceListItemRSSItemEnclosure(GetDocument(), GetItem());
}
