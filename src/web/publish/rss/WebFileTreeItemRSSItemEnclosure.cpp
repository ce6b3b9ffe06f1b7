/*
 * Ties the feed item link row to the item's enclosure part, with its own description text.
 */
#include "web/publish/rss/WebFileTreeItemRSSItemEnclosure.h"

#include "model/webinfo/WebEditCommandRSSItem.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemRSSItemEnclosure, WebFileTreeItemRSSItemLink)

WebFileTreeItemRSSItemEnclosure::WebFileTreeItemRSSItemEnclosure(DornelDoc* document, RSSItem* item)
    : WebFileTreeItemRSSItemLink(document, item, WebEditCommandRSSItem::EnclosurePart, IdsDescription)
{
}
