#include "model/links/RSSFeed.h"

#include <QString>

#include "model/webinfo/WebOutputFile.h"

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

RSSFeed::RSSFeed(const CString& hash) : m_strHash(hash), m_pOutputFile(std::make_unique<WebOutputFile>())
{
}

RSSFeed::RSSFeed(const RSSFeed& other)
    : m_strHash(other.m_strHash), m_pOutputFile(std::make_unique<WebOutputFile>(*other.m_pOutputFile)),
      m_channels(other.m_channels)
{
}

RSSFeed& RSSFeed::operator=(const RSSFeed& other)
{
    m_strHash = other.m_strHash;
    *m_pOutputFile = *other.m_pOutputFile;
    m_channels = other.m_channels;
    return *this;
}

RSSFeed::~RSSFeed() = default;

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
