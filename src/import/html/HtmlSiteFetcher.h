#pragma once

#include <QHash>
#include <QStringList>

#include "import/html/HtmlFetchLimits.h"
#include "import/html/HtmlSiteLinks.h"
#include "platform/htmlparse/HtmlLocalPageSource.h"
#include "platform/htmlparse/IHtmlPageSource.h"

// The crawl's fetcher: pages only from the site's hosts (every redirect
// checked), pictures and media from any web host, local files only for a
// local source, all within the limits.
class HtmlSiteFetcher : public IHtmlPageSource
{
public:
    explicit HtmlSiteFetcher(const HtmlSiteLinks& site, const HtmlFetchLimits& limits = HtmlFetchLimits())
        : m_site(site), m_limits(limits)
    {
    }

    bool FetchPage(const QString& address, QByteArray& bytes, QString& finalAddress, QString& error) override;
    bool FetchResource(const QString& address, QByteArray& bytes, QString& mimeType) override;

    // The status of the last page asked for (200 when it came) and why not.
    int LastCode() const { return m_lastCode; }
    int LastErrorKind() const { return m_lastErrorKind; }
    // Set once the pages or the bytes of the run are used up.
    bool LimitReached() const { return m_limitReached; }
    int PagesFetched() const { return m_pages; }

private:
    bool Charge(qint64 bytes);

    HtmlSiteLinks m_site;
    HtmlFetchLimits m_limits;
    HtmlLocalPageSource m_local;
    QHash<QString, QByteArray> m_resources;
    QHash<QString, QString> m_types;
    int m_pages = 0;
    qint64 m_bytes = 0;
    bool m_limitReached = false;
    int m_lastCode = 0;
    int m_lastErrorKind = 0;
};
