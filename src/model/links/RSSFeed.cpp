#include "model/links/RSSFeed.h"

CString GetRSSFeedLinkHash(const CString& reference)
{
    const int separator = reference.Find(u'_');
    return separator < 0 ? reference : reference.Left(separator);
}

const RSSChannel* RSSFeed::GetChannel(int index) const
{
    if (index < 0 || index >= GetChannelCount())
        return nullptr;
    return &m_channels[static_cast<size_t>(index)];
}

RSSChannel* RSSFeed::GetChannel(int index)
{
    return const_cast<RSSChannel*>(static_cast<const RSSFeed*>(this)->GetChannel(index));
}
