/*
 * Turns one link of a feed channel into a publish row. The part number given at construction goes
 * both to the edit command and to the hyperlink choice, so the row and its editor address the same
 * link.
 */
#include "web/publish/rss/WebFileTreeItemRSSChannelLink.h"

#include "model/Hyperlink.h"
#include "model/links/RSSChannel.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandRSSChannel.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemRSSChannelLink, WebFileTreeItemHyperlink)

WebFileTreeItemRSSChannelLink::WebFileTreeItemRSSChannelLink(DornelDoc* document, RSSChannel* channel)
    : WebFileTreeItemRSSChannelLink(document, channel, WebEditCommandRSSChannel::LinkPart, IdsDescription)
{
}

// The channel is kept as a plain pointer that later calls dereference, so it must outlive the row.
WebFileTreeItemRSSChannelLink::WebFileTreeItemRSSChannelLink(DornelDoc* document, RSSChannel* channel, int part,
                                                             UINT description)
    : WebFileTreeItemHyperlink(document), m_pChannel(channel), m_nPart(part), m_nDescription(description)
{
    SetEditAction(new WebEditCommandRSSChannel(channel, part));
}

Hyperlink* WebFileTreeItemRSSChannelLink::GetHyperlink() const
{
    if (!m_pChannel)
        return nullptr;
    // Every part other than ImagePart gives the site link; a further part would need its own case
    // here.
    return m_nPart == WebEditCommandRSSChannel::ImagePart ? m_pChannel->GetImage() : m_pChannel->GetSiteLink();
}

CString WebFileTreeItemRSSChannelLink::GetDescription() const
{
    CString text;
    text.Format(LoadResString(m_nDescription), m_pChannel ? m_pChannel->GetTitle() : CString());
    return text;
}
