/*
 * Fetches a site's pages and the resources they show, from disk or over the web, and holds them to
 * the limits of one run. FetchPage asks m_site about the address and about each redirect after it;
 * FetchResource follows web redirects without that question and keeps its results in two tables
 * keyed by address. Web bodies pass through Charge, and once a limit is hit m_limitReached stays
 * set and later web requests are refused.
 */
#include "import/html/HtmlSiteFetcher.h"

#include <QMimeDatabase>
#include <QUrl>

#include "platform/inet/InetPageFetch.h"

bool HtmlSiteFetcher::Charge(qint64 bytes)
{
    // The bytes are added before the test, so a body that crosses the limit is still counted; a
    // total exactly at the limit passes.
    m_bytes += bytes;
    if (m_bytes > m_limits.bytesPerRun) {
        m_limitReached = true;
        return false;
    }
    return true;
}

bool HtmlSiteFetcher::FetchPage(const QString& address, QByteArray& bytes, QString& finalAddress, QString& error)
{
    // Defaults for the early returns: an address refused before any request leaves code 0 and
    // NoConnection, unless a branch below sets another kind.
    m_lastCode = 0;
    m_lastErrorKind = InetPageFetch::NoConnection;
    if (m_limitReached || m_pages >= m_limits.pagesPerRun) {
        m_limitReached = true;
        error = QStringLiteral("The import's limit of %1 pages is reached").arg(m_limits.pagesPerRun);
        return false;
    }
    if (HtmlSiteLinks::IsLocal(address)) {
        // A local page only for a local site, inside its folder tree.
        if (!m_site.OnSite(address)) {
            m_lastErrorKind = InetPageFetch::NotFound;
            error = QStringLiteral("The file does not exist");
            return false;
        }
        ++m_pages;
        if (!m_local.FetchPage(address, bytes, finalAddress, error)) {
            m_lastErrorKind = InetPageFetch::NotFound;
            return false;
        }
        m_lastCode = 200;
        return Charge(bytes.size());
    }
    QString current = address;
    // Five redirects allowed means six requests at most. Each request counts as a page, so a page
    // reached after two redirects uses up three.
    for (int hop = 0; hop <= m_limits.redirectsPerAddress; ++hop) {
        // Every address of the chain must be on the site's hosts.
        if (!m_site.OnSite(current)) {
            error = QStringLiteral("The address leaves the site: %1").arg(current);
            return false;
        }
        ++m_pages;
        InetPageFetch::Result result = InetPageFetch::Get(current, m_limits.bytesPerPage);
        m_lastCode = result.code;
        // Charged before the status is looked at, since the bodies of redirects and error pages
        // were downloaded too.
        if (!Charge(result.body.size())) {
            error = QStringLiteral("The import's limit of %1 MB is reached").arg(m_limits.bytesPerRun / (1024 * 1024));
            return false;
        }
        if (result.code >= 300 && result.code < 400 && !result.location.isEmpty()) {
            // A relative location is resolved against the address that sent it: "c.html" from
            // "/a/b.html" gives "/a/c.html".
            current = QUrl(current).resolved(QUrl(result.location)).toString();
            if (m_pages >= m_limits.pagesPerRun) {
                m_limitReached = true;
                error = QStringLiteral("The import's limit of %1 pages is reached").arg(m_limits.pagesPerRun);
                return false;
            }
            continue;
        }
        if (result.overLimit) {
            error = QStringLiteral("The page is larger than %1 MB").arg(m_limits.bytesPerPage / (1024 * 1024));
            // The server may have answered 200, which LastCode keeps for a page that came, so the
            // code is cleared.
            m_lastCode = 0;
            return false;
        }
        if (result.code == 404 || result.code == 410) {
            m_lastErrorKind = InetPageFetch::NotFound;
            error = QStringLiteral("The file does not exist");
            return false;
        }
        if (result.code != 200) {
            error = result.error.isEmpty() ? QStringLiteral("HTTP %1").arg(result.code) : result.error;
            return false;
        }
        // A missing type is let through, and the prefix test accepts parameters, as in "text/html;
        // charset=utf-8".
        if (!result.contentType.isEmpty() && !result.contentType.startsWith(u"text/html", Qt::CaseInsensitive)
            && !result.contentType.startsWith(u"application/xhtml", Qt::CaseInsensitive)) {
            m_lastErrorKind = InetPageFetch::WrongType;
            m_lastCode = 0;
            error = QStringLiteral("Incorrect HTML file type");
            return false;
        }
        bytes = result.body;
        finalAddress = current;
        return true;
    }
    error = QStringLiteral("More than %1 redirects").arg(m_limits.redirectsPerAddress);
    m_lastCode = 0;
    return false;
}

bool HtmlSiteFetcher::FetchResource(const QString& address, QByteArray& bytes, QString& mimeType)
{
    // Looked up before the limits, so a resource fetched earlier is still served once the run's
    // limit is reached.
    auto cached = m_resources.constFind(address);
    if (cached != m_resources.constEnd()) {
        bytes = *cached;
        mimeType = m_types.value(address);
        return true;
    }
    if (HtmlSiteLinks::IsLocal(address)) {
        // Only a local site's own files.
        if (!m_site.OnSite(address) || !m_local.FetchResource(address, bytes, mimeType))
            return false;
    } else {
        if (m_limitReached)
            return false;
        // What a page shows comes from wherever it is, redirects included,
        // within the limits.
        QString current = address;
        InetPageFetch::Result result;
        for (int hop = 0; hop <= m_limits.redirectsPerAddress; ++hop) {
            result = InetPageFetch::Get(current, m_limits.bytesPerFile);
            if (!Charge(result.body.size()))
                return false;
            if (result.code >= 300 && result.code < 400 && !result.location.isEmpty()) {
                current = QUrl(current).resolved(QUrl(result.location)).toString();
                continue;
            }
            break;
        }
        // When the redirects run out, the last result still carries its 3xx code and is refused
        // here as well.
        if (result.code != 200 || result.overLimit)
            return false;
        bytes = result.body;
        mimeType = result.contentType.section(u';', 0, 0).trimmed();
        if (mimeType.isEmpty())
            mimeType = QMimeDatabase().mimeTypeForData(bytes).name();
    }
    // Only successes are stored, under the address asked for rather than the one redirected to; a
    // failed address is tried again next time.
    m_resources.insert(address, bytes);
    m_types.insert(address, mimeType);
    return true;
}
