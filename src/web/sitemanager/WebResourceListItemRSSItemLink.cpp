#include "web/sitemanager/WebResourceListItemRSSItemLink.h"

#include "commands/CmdTransaction.h"
#include "commands/web/RSSItemCmd.h"
#include "model/Hyperlink.h"
#include "model/links/RSSItem.h"
#include "model/webinfo/WebEditCommandRSSItem.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemRSSItemLink, WebResourceListItemHyperlink)

WebResourceListItemRSSItemLink::WebResourceListItemRSSItemLink(DornelDoc* document, RSSItem* item)
    : WebResourceListItemRSSItemLink(document, item, LinkPart, IdsUsage)
{
}

WebResourceListItemRSSItemLink::WebResourceListItemRSSItemLink(DornelDoc* document, RSSItem* item, int part,
                                                               UINT usage)
    : WebResourceListItemHyperlink(document), m_pItem(item), m_nPart(part), m_nUsage(usage)
{
    SetEditAction(new WebEditCommandRSSItem(item, part));
}

WebResourceListItemRSSItemLink* WebResourceListItemRSSItemLink::MakeFresh() const
{
    return new WebResourceListItemRSSItemLink(GetDocument(), m_pItem);
}

Hyperlink* WebResourceListItemRSSItemLink::GetHyperlink() const
{
    if (!m_pItem)
        return nullptr;
    return m_nPart == EnclosurePart ? m_pItem->GetEnclosure() : m_pItem->GetItemLink();
}

void WebResourceListItemRSSItemLink::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(m_nUsage), m_pItem ? m_pItem->GetTitle() : CString());
}

void WebResourceListItemRSSItemLink::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                             WebResourceVisitor& visitor)
{
    if (!m_pItem || !GetDocument())
        return;
    auto command = Kernel::CPtr<RSSItemCmd>(new RSSItemCmd(*GetDocument(), *m_pItem));
    if (m_nPart == EnclosurePart)
        command->SetEnclosure(MakeReplacementLink(resource), m_pItem->GetEnclosureFileSize(),
                              m_pItem->GetEnclosureMimeType());
    else
        command->SetLink(MakeReplacementLink(resource));
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    if (IsFileLink(GetHyperlink()))
        visitor.AddRow(MakeFresh());
}
