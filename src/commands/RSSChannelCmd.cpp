/*
 * Changes a feed channel's link or image by exchanging it with the stored value, so Do, Undo and
 * Redo are the same step. SetLink or SetImage must come first, as without a mode Redo does
 * nothing; the later call wins.
 */
#include "commands/RSSChannelCmd.h"

#include <utility>

#include "commands/RSSItemCmd.h"
#include "model/links/RSSFeed.h"

RSSChannelCmd::RSSChannelCmd(DornelDoc& document, RSSChannel& channel) : m_document(document), m_channel(channel)
{
}

RSSChannelCmd::~RSSChannelCmd() = default;

void RSSChannelCmd::SetLink(const CString& link)
{
    m_nMode = Link;
    m_strValue = link;
}

void RSSChannelCmd::SetImage(const CString& image)
{
    m_nMode = Image;
    m_strValue = image;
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
    if (m_nMode == Link)
        std::swap(m_channel.m_strLink, m_strValue);
    else if (m_nMode == Image)
        std::swap(m_channel.m_strImage, m_strValue);
}
