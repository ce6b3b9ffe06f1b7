#include "web/sitemanager/WebResourceListItemRSSChannelLink.h"

#include "commands/CmdTransaction.h"
#include "commands/web/RSSChannelCmd.h"
#include "model/Hyperlink.h"
#include "model/links/RSSChannel.h"
#include "model/webinfo/WebEditCommandRSSChannel.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemRSSChannelLink, WebResourceListItemHyperlink)

WebResourceListItemRSSChannelLink::WebResourceListItemRSSChannelLink(DornelDoc* document, RSSChannel* channel)
    : WebResourceListItemRSSChannelLink(document, channel, LinkPart, IdsUsage)
{
}

WebResourceListItemRSSChannelLink::WebResourceListItemRSSChannelLink(DornelDoc* document, RSSChannel* channel,
                                                                     int part, UINT usage)
    : WebResourceListItemHyperlink(document), m_pChannel(channel), m_nPart(part), m_nUsage(usage)
{
    SetEditAction(new WebEditCommandRSSChannel(channel, part));
}

WebResourceListItemRSSChannelLink* WebResourceListItemRSSChannelLink::MakeFresh() const
{
    return new WebResourceListItemRSSChannelLink(GetDocument(), m_pChannel);
}

Hyperlink* WebResourceListItemRSSChannelLink::GetHyperlink() const
{
    if (!m_pChannel)
        return nullptr;
    return m_nPart == ImagePart ? m_pChannel->GetImage() : m_pChannel->GetSiteLink();
}

void WebResourceListItemRSSChannelLink::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(m_nUsage), m_pChannel ? m_pChannel->GetTitle() : CString());
}

void WebResourceListItemRSSChannelLink::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                                WebResourceVisitor& visitor)
{
    if (!m_pChannel || !GetDocument())
        return;
    auto command = Kernel::CPtr<RSSChannelCmd>(new RSSChannelCmd(*GetDocument(), *m_pChannel));
    if (m_nPart == ImagePart)
        command->SetImage(MakeReplacementLink(resource));
    else
        command->SetLink(MakeReplacementLink(resource));
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    if (IsFileLink(GetHyperlink()))
        visitor.AddRow(MakeFresh());
}
