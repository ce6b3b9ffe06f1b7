/*
 * Imports a site breadth first, one level of links at a time, or fetches the ready-made document
 * an upload left on the server. Run seeds its list from the site's Sitemap.xml or else from the
 * source, then a WebImportHtml engine loads each address through one shared HtmlSiteFetcher and
 * collects the links for the next level. The visited addresses and their page indexes live on the
 * object and feed the relinking at the end; Run does not clear them, so a second run on the same
 * object starts with them. Limits have to be set before either download starts.
 */
#include "import/html/WebImportHtmlSiteCrawl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>

#include "import/html/HtmlSiteFetcher.h"
#include "import/html/IWebImportHtmlOwner.h"
#include "import/html/WebImportHtml.h"
#include "platform/common/ResourceStrings.h"
#include "platform/inet/CInetFileList.h"
#include "platform/inet/InetPageFetch.h"
#include "platform/mfc/StringFormat.h"

namespace
{
constexpr UINT kInvalidUrl = 3139;
constexpr UINT kWrongType = 2339;
constexpr UINT kNoConnection = 2340;
constexpr UINT kNoFile = 2333;
constexpr UINT kCheckingWebsite = 6821;
constexpr UINT kCheckingSiteFile = 6822;
constexpr UINT kSiteFileDownloading = 6823;
constexpr UINT kCheckingSitemap = 7080;
constexpr UINT kDocumentExtension = 2379;
// The list an upload leaves on the server is small.
constexpr qint64 kManifestLimit = 5 * 1024 * 1024;
// Sitemaps are small; a larger one is not read.
constexpr qint64 kSitemapLimit = 5 * 1024 * 1024;

bool ContainsNoCase(const QStringList& list, const QString& text)
{
    for (const QString& item : list)
        if (item.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

WebImportHtmlSiteCrawl::WebImportHtmlSiteCrawl(DornelDoc* document, IWebImportHtmlOwner* owner, IHtmlLayout* layout)
    : m_document(document), m_owner(owner), m_layout(layout)
{
}

void WebImportHtmlSiteCrawl::Problem(const QString& type, const QString& description)
{
    if (m_owner)
        m_owner->AddProblem(CString(type), CString(description));
}

QString WebImportHtmlSiteCrawl::NormaliseSource(const QString& source)
{
    QString text = source.trimmed();
    if (text.isEmpty())
        return text;
    if (text.startsWith(u"\\\\"))
        return text;
    if (text.startsWith(u"file:", Qt::CaseInsensitive))
        text = QUrl(text).toLocalFile();
    if (text.startsWith(u'/')) {
        QFileInfo info(text);
        if (info.isDir())
            return QDir(text).filePath(QStringLiteral("index.html"));
        return text;
    }
    // A bare host name gets a scheme from fromUserInput. Text that still is not http or https
    // comes back with the string resource put in front.
    QUrl url = QUrl::fromUserInput(text);
    if (url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https"))
        return url.toString();
    return LoadResString(3110).ToQString() + text;
}

QStringList WebImportHtmlSiteCrawl::ReadSitemap(const QByteArray& xml, const QString& source)
{
    HtmlSiteLinks site;
    site.AddRoot(source);
    QStringList addresses;
    QXmlStreamReader reader(xml);
    int depth = 0;
    bool inUrlset = false, inUrl = false;
    // Broken XML ends the loop, and the addresses read up to there are still returned.
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            const QStringView name = reader.name();
            // Only a loc inside url inside a urlset root counts; a file with another root gives an
            // empty list.
            if (depth == 1 && name == u"urlset")
                inUrlset = true;
            else if (inUrlset && depth == 2 && name == u"url")
                inUrl = true;
            else if (inUrl && depth == 3 && name == u"loc") {
                const QString loc = reader.readElementText().trimmed();
                // readElementText has consumed the end of loc, so the branch below never sees it.
                // Without this step the end of url would come at depth 3 and inUrl would stay set.
                --depth;
                // Entries off the site are not the site's pages.
                if (!loc.isEmpty() && site.OnSite(loc) && !ContainsNoCase(addresses, loc))
                    addresses << loc;
            }
        } else if (reader.isEndElement()) {
            if (depth == 2)
                inUrl = false;
            if (depth == 1)
                inUrlset = false;
            --depth;
        }
    }
    return addresses;
}

// Each step that fails returns an empty path without reporting a problem, so the caller can fall
// back on Run.
QString WebImportHtmlSiteCrawl::FetchPublishedDocument(const QString& typed, const QString& intoFolder)
{
    const QString source = NormaliseSource(typed);
    if (!InetPageFetch::IsWebAddress(source))
        return {};
    if (m_owner)
        m_owner->SetActionText(LoadResString(kCheckingSiteFile));
    const QString folder = source.left(source.lastIndexOf(u'/') + 1);
    const InetPageFetch::Result manifest = InetPageFetch::Get(folder + QStringLiteral("TessaryDb.txt"), kManifestLimit);
    if (manifest.code != 200 || manifest.overLimit)
        return {};
    CInetFileList list;
    if (!list.ImportManifest(manifest.body, LoadResStringWithPlaceholders(kDocumentExtension)) ||
        list.GetDocumentFile().IsEmpty())
        return {};
    // One file-name component: the document stands in the source's folder.
    const QString name = list.GetDocumentFile().ToQString();
    if (m_owner) {
        m_owner->SetStatusText(CString(name));
        m_owner->SetActionText(LoadResString(kSiteFileDownloading));
    }
    const InetPageFetch::Result document = InetPageFetch::Get(folder + name, m_limits.bytesPerFile);
    if (document.code != 200 || document.overLimit || document.body.isEmpty())
        return {};
    // The folder is made only after a complete download, so a failed one leaves nothing on disk.
    if (!QDir().mkpath(intoFolder))
        return {};
    const QString path = QDir(intoFolder).filePath(name);
    // An earlier download of the same site was left read-only.
    if (QFileInfo::exists(path)) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document.body) != document.body.size())
        return {};
    return path;
}

bool WebImportHtmlSiteCrawl::Run(const QString& typed, const Options& options)
{
    const QString source = NormaliseSource(typed);
    HtmlSiteLinks site;
    site.AddRoot(source);
    // Declared before the engine, which is given its address, and so destroyed after it.
    HtmlSiteFetcher fetcher(site, m_limits);

    QStringList current;
    bool sitemapUsed = false;
    if (options.depth > 0 && InetPageFetch::IsWebAddress(source)) {
        if (m_owner)
            m_owner->SetActionText(LoadResString(kCheckingSitemap));
        const QString folder = source.left(source.lastIndexOf(u'/') + 1);
        InetPageFetch::Result sitemap = InetPageFetch::Get(folder + QStringLiteral("Sitemap.xml"), kSitemapLimit);
        if (sitemap.code == 200 && !sitemap.overLimit)
            current = ReadSitemap(sitemap.body, source);
        sitemapUsed = !current.isEmpty();
    }
    // A usable sitemap replaces the source as the start list; the source itself is then imported
    // only if the sitemap lists it or a page links to it.
    if (current.isEmpty())
        current << source;

    WebImportHtml engine(m_document, m_owner, false);
    engine.Initialise(options.width, options.height);
    engine.SetOptions(options.optionWord);
    engine.SetImportWithTables(options.useTables);
    engine.SetLayout(m_layout);
    engine.SetPageSource(&fetcher);
    engine.SetSitemapUsed(sitemapUsed);
    engine.AddSiteRoot(source);

    QStringList next;
    // Level starts at -1 for the start pages, so depth 0 makes one pass and depth 2 makes three,
    // at -1, 0 and 1, as long as links are found.
    for (int level = -1; level < options.depth && !current.isEmpty() && !m_cancelled;) {
        for (const QString& address : current) {
            // Cancel takes effect between pages; a page being loaded is not interrupted from here.
            if (m_cancelled || fetcher.LimitReached())
                break;
            if (ContainsNoCase(m_visited, address))
                continue;
            if (m_owner) {
                m_owner->SetActionText(LoadResString(kCheckingWebsite));
                m_owner->SetStatusText(CString(address));
            }
            // The last pass gets no list, since its links would not be followed: with depth 1,
            // links are gathered at level -1 and not at 0.
            engine.SetNextLevelList(level + 1 < options.depth ? &next : nullptr);
            const int result = engine.Navigate(CString(address));
            // The download itself failed here. A page that arrived with code 200 but could not be
            // imported passes on and is reported further down, after its final address is
            // recorded.
            if (fetcher.LastCode() != 200 && result < 0) {
                m_visited << address;
                if (fetcher.LimitReached())
                    break;
                const int kind = fetcher.LastErrorKind();
                // The address is filled in last or in one call with the other text, so a percent
                // escape in it, such as %20, is not taken for a placeholder.
                QString description;
                if (kind == InetPageFetch::WrongType)
                    description = QStringLiteral("%1; %2").arg(LoadResString(kWrongType).ToQString(), address);
                else if (kind == InetPageFetch::NotFound)
                    description = QStringLiteral("%1; %2").arg(LoadResString(kNoFile).ToQString(), address);
                else if (fetcher.LastCode() != 0)
                    description = QStringLiteral("%1: %2; %3")
                                      .arg(LoadResString(kNoConnection).ToQString())
                                      .arg(fetcher.LastCode())
                                      .arg(address);
                else
                    description = QStringLiteral("%1; %2").arg(engine.GetLastErrorMessage().ToQString(), address);
                Problem(LoadResString(kInvalidUrl).ToQString(), description);
                continue;
            }
            const QString finalAddress = engine.GetLocation().ToQString();
            if (!ContainsNoCase(m_visited, finalAddress))
                m_visited << finalAddress;
            // After a redirect from old.html to new.html both are marked visited, so a link to
            // either fetches nothing more.
            if (finalAddress.compare(address, Qt::CaseInsensitive) != 0 && !ContainsNoCase(m_visited, address))
                m_visited << address;
            if (result < 0) {
                Problem(LoadResString(kInvalidUrl).ToQString(),
                        QStringLiteral("%1; %2").arg(engine.GetLastErrorMessage().ToQString(), address));
                continue;
            }
            // Offsets the ++level at the end of the pass, so a frameset does not use up a level of
            // depth.
            if (engine.IsFrameSet())
                --level;
            for (const QString& visited : m_visited)
                if (m_pageOf.find(visited) == m_pageOf.end())
                    m_pageOf[visited] = engine.GetCurrentPageIndex();
            if (m_owner)
                m_owner->SetProgressPosition(100);
        }
        if (fetcher.LimitReached()) {
            m_limitReached = true;
            Problem(LoadResString(kInvalidUrl).ToQString(),
                    QStringLiteral("The import stopped at its limit of %1 pages or %2 MB.")
                        .arg(m_limits.pagesPerRun)
                        .arg(m_limits.bytesPerRun / (1024 * 1024)));
            break;
        }
        current.clear();
        // With current empty, the swap also leaves next empty for the coming level.
        current.swap(next);
        ++level;
    }
    // Relinking is skipped after Cancel but still done when a limit ended the run. Finish runs
    // either way.
    if (!m_cancelled)
        engine.RelinkPages(m_visited, m_pageOf);
    engine.Finish();
    // Reaching a limit also returns true; LimitReached tells the two apart.
    return !m_cancelled;
}
