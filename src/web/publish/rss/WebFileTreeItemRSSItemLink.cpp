/*
 * Turns one link of a feed item into a publish row. The part number chosen by the constructor
 * feeds both the edit command and GetHyperlink, so a derived row only has to pass another part and
 * description.
 */
#include "web/publish/rss/WebFileTreeItemRSSItemLink.h"

#include "model/Hyperlink.h"
#include "model/links/RSSItem.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandRSSItem.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemRSSItemLink, WebFileTreeItemHyperlink)

WebFileTreeItemRSSItemLink::WebFileTreeItemRSSItemLink(DornelDoc* document, RSSItem* item)
    : WebFileTreeItemRSSItemLink(document, item, WebEditCommandRSSItem::LinkPart, IdsDescription)
{
}

// The item is kept as a plain pointer that later calls dereference, so it must outlive the row.
WebFileTreeItemRSSItemLink::WebFileTreeItemRSSItemLink(DornelDoc* document, RSSItem* item, int part,
                                                       UINT description)
    : WebFileTreeItemHyperlink(document), m_pItem(item), m_nPart(part), m_nDescription(description)
{
    SetEditAction(new WebEditCommandRSSItem(item, part));
}

Hyperlink* WebFileTreeItemRSSItemLink::GetHyperlink() const
{
    if (!m_pItem)
        return nullptr;
    // Any part but EnclosurePart falls through to the item's own link.
    return m_nPart == WebEditCommandRSSItem::EnclosurePart ? m_pItem->GetEnclosure() : m_pItem->GetItemLink();
}

CString WebFileTreeItemRSSItemLink::GetDescription() const
{
    CString text;
    text.Format(LoadResString(m_nDescription), m_pItem ? m_pItem->GetTitle() : CString());
    return text;
}
