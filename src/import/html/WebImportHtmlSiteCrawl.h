#pragma once

#include <QString>
#include <QStringList>

#include <map>

#include "import/html/HtmlFetchLimits.h"

class DornelDoc;
class IHtmlLayout;
class IWebImportHtmlOwner;

// An import of a page or a site named by address or path: each page
// reached within the depth becomes a page of the site, then the links
// between them are repaired. Only the site's own hosts are crawled, within
// the limits; problems go to the owner.
class WebImportHtmlSiteCrawl
{
public:
    struct Options
    {
        unsigned optionWord = 0;
        bool useTables = false;
        int width = 800;
        int height = 600;
        // 0 a single page, else the levels of links followed.
        int depth = 0;
    };

    WebImportHtmlSiteCrawl(DornelDoc* document, IWebImportHtmlOwner* owner, IHtmlLayout* layout);

    // The source as typed, made an address or a path.
    static QString NormaliseSource(const QString& source);
    // The start addresses of a sitemap: its "loc" entries on the site.
    static QStringList ReadSitemap(const QByteArray& xml, const QString& source);

    // The site document an upload left beside the pages of a web source,
    // downloaded into the folder when the list the upload left names it:
    // its path, empty when there is none (then the pages are imported).
    // Only the source's own folder on its host is asked.
    QString FetchPublishedDocument(const QString& source, const QString& intoFolder);

    void SetLimits(const HtmlFetchLimits& limits) { m_limits = limits; }
    // Runs the whole import; false when cancelled.
    bool Run(const QString& source, const Options& options);
    void Cancel() { m_cancelled = true; }

    const QStringList& Visited() const { return m_visited; }
    bool LimitReached() const { return m_limitReached; }

private:
    void Problem(const QString& type, const QString& description);

    DornelDoc* m_document;
    IWebImportHtmlOwner* m_owner;
    IHtmlLayout* m_layout;
    HtmlFetchLimits m_limits;
    bool m_cancelled = false;
    bool m_limitReached = false;
    QStringList m_visited;
    std::map<QString, int> m_pageOf;
};
