#include "model/links/RSSFeed.h"

#include <QString>

CString MakeRSSFeedLink(const CString& hash, int agent)
{
    return hash + CString(u"_") + CString(QString::number(agent));
}

void ParseRSSFeedLink(const CString& reference, CString& hash, int& agent)
{
    const int separator = reference.Find(u'_');
    hash = separator < 0 ? reference : reference.Left(separator);
    bool ok = false;
    agent = separator < 0 ? 0 : reference.Mid(separator + 1).ToQString().trimmed().toInt(&ok);
    if (!ok)
        agent = 0;
}

CString GetRSSFeedLinkHash(const CString& reference)
{
    CString hash;
    int agent = 0;
    ParseRSSFeedLink(reference, hash, agent);
    return hash;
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
