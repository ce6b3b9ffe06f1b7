/*
 * Holds one new value, a link or an image, and trades it with the channel's on each run. The mode
 * tells which of the two it is.
 */
#include "commands/web/RSSChannelCmd.h"

#include <utility>

#include "commands/web/RSSItemCmd.h"
#include "model/Hyperlink.h"
#include "model/links/RSSChannel.h"

RSSChannelCmd::RSSChannelCmd(DornelDoc& document, RSSChannel& channel) : m_document(document), m_channel(channel)
{
}

RSSChannelCmd::~RSSChannelCmd() = default;

void RSSChannelCmd::SetLink(std::unique_ptr<Hyperlink> link)
{
    m_nMode = Link;
    m_pValue = std::move(link);
}

void RSSChannelCmd::SetImage(std::unique_ptr<Hyperlink> image)
{
    m_nMode = Image;
    m_pValue = std::move(image);
}

CString RSSChannelCmd::GetDescription(int) const
{
    return RSSItemCmd::FeedsDescription();
}

void RSSChannelCmd::Do()
{
    Redo();
}

void RSSChannelCmd::Undo()
{
    Redo();
}

void RSSChannelCmd::Redo()
{
    // The channel takes the released pointer and returns its former one, which the command then
    // owns. Without a mode set, nothing happens.
    if (m_nMode == Link)
        m_pValue.reset(m_channel.ExchangeSiteLink(m_pValue.release()));
    else if (m_nMode == Image)
        m_pValue.reset(m_channel.ExchangeImage(m_pValue.release()));
}
