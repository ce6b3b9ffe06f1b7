/*
 * Writes the crawler rules and the XML sitemap of an exported site. Write copies the site-wide
 * settings first, because pages without settings of their own take them over, and then makes the
 * files the site's flags ask for. Both files draw on one list of pages, collected from the site
 * tree on first use and kept: a page without the index bit is barred in the one and left out of
 * the other. Output paths come from the exporter, which is also told which files belong to the
 * export.
 */
#include "web/export/RobotsSitemapWriter.h"

#include <algorithm>

#include <QDir>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCExportTime.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/HtmlEscape.h"
#include "web/export/OutputPathGuard.h"

namespace {

constexpr UINT kRobotsFileName = 5108;
constexpr UINT kSitemapFileName = 5463;
// Bits of the flags of a page or of the whole site. The last three each add one element to a
// page's sitemap entry.
constexpr int kIndex = 0x10;
constexpr int kOwnSettings = 0x01;
constexpr int kLastModified = 0x40;
constexpr int kChangeFrequency = 0x80;
constexpr int kPriority = 0x100;

const char* FrequencyWord(int code)
{
    // The stored code is the index into this list, so the order must stay. Codes outside 0 to 6
    // become monthly.
    static const char* const words[] = {"always", "hourly", "daily", "weekly", "monthly", "yearly", "never"};
    return code >= 0 && code <= 6 ? words[code] : "monthly";
}

QByteArray Utf8(const CString& text)
{
    return text.ToQString().toUtf8();
}

// The file, replaced whole; false when it cannot be written.
bool WriteWhole(const CString& path, const QByteArray& bytes)
{
    return AtomicReplace::Write(path.ToQString(), bytes);
}

} // namespace

RobotsSitemapWriter::RobotsSitemapWriter(DornelDoc* document, HTMLExport* exporter)
    : m_pDocument(document), m_pExporter(exporter)
{
}

void RobotsSitemapWriter::Write()
{
    if (!m_pDocument || !m_pExporter)
        return;
    m_strOutputFolder = m_pExporter->GetOutputFolder();
    const DocumentKeyValues& site = m_pDocument->GetKeyValues();
    // These must be set before the first call of GetNodes, which copies them into the pages it
    // collects.
    m_nSiteFlags = site.m_nWebSearchEngineFlags;
    m_nSiteFrequency = site.m_nSitemapFrequencyOption;
    m_nSitePriority = site.m_nSitemapPriorityOption;
    // A name the exporter gives no path for is not recorded.
    const auto record = [this](const CString& name) {
        CString path;
        if (m_pExporter->GetOutputPath(name, path))
        {
            m_pExporter->AddPageFile(path);
            m_pExporter->AddWrittenFile(path);
        }
    };
    if (m_nSiteFlags & kWriteRobots)
    {
        WriteRobotsTxt();
        record(LoadResString(kRobotsFileName));
    }
    // Without the site's absolute address there is no sitemap: its
    // addresses must be absolute, and an export asks nobody for it (the
    // exporter warns of an address that is not absolute).
    if ((m_nSiteFlags & kWriteSitemap) &&
        OutputPathGuard::IsAbsoluteSiteAddress(m_pDocument->GetSiteBaseUrl())) {
        if (WriteSitemapXml())
            record(m_pDocument->GetSitemapFileName());
    }
}

const std::vector<RobotsSitemapWriter::Node>& RobotsSitemapWriter::GetNodes()
{
    // A flag and not an empty list tells that the tree was walked, so a site without pages is not
    // walked twice. Later changes to the tree or the settings do not reach the list.
    if (!m_bNodesCollected)
    {
        m_bNodesCollected = true;
        CollectNodes(m_pDocument->GetFirstSiteNode());
    }
    return m_nodes;
}

// Visits a node, then its children, then its next sibling, so pages are listed in tree order.
// Nodes that are not listed, such as a page without properties, still have their children visited.
void RobotsSitemapWriter::CollectNodes(Tree* node)
{
    for (; node; node = node->GetNextSibling())
    {
        Node settings;
        bool listed = false;
        if (auto* page = dynamic_cast<WebSiteDocPage*>(node))
        {
            if (const WebPageProperties* properties = page->GetPageProperties())
            {
                settings.flags = properties->GetSearchEngineFlags();
                settings.frequency = properties->GetSitemapFrequencyOptions();
                settings.priority = properties->GetSitemapPriorityOptions();
                listed = true;
            }
        }
        else if (auto* item = dynamic_cast<WebTreeHtmlPage*>(node))
        {
            settings.flags = item->GetSearchEngineFlags();
            settings.frequency = item->GetSitemapFrequency();
            settings.priority = item->GetSitemapPriority();
            listed = true;
        }
        if (listed)
        {
            // The path the page is written under, the name checks applied.
            settings.path = m_pExporter->GetTreeNodeFileName(static_cast<WebTree*>(node));
            // The three settings are replaced together, never one by one. The site's index bit
            // then decides for the page, while the path stays its own.
            if (!(settings.flags & kOwnSettings))
            {
                settings.flags = m_nSiteFlags;
                settings.frequency = m_nSiteFrequency;
                settings.priority = m_nSitePriority;
            }
            m_nodes.push_back(settings);
        }
        CollectNodes(node->GetFirstChild());
    }
}

bool RobotsSitemapWriter::WriteRobotsTxt()
{
    CString path;
    if (!m_pExporter->GetOutputPath(LoadResString(kRobotsFileName), path))
        return false;
    QByteArray text("User-agent: *\r\n");
    // A flag on the root folder bars the whole site with one line, and pages and subfolders are
    // not looked at.
    const WebSiteDirectory* root = m_pDocument->GetWebRootDir();
    if (root && root->GetAddToRobot())
        text += "Disallow: /\r\n";
    else
    {
        for (const Node& node : GetNodes())
        {
            // Besides pages open to indexing, those without a path are skipped: an empty one would
            // come out as a bare slash and bar the whole site.
            if ((node.flags & kIndex) || node.path.IsEmpty())
                continue;
            CString web = node.path;
            web.Replace(u"\\", u"/");
            // Percent-encoded, so that no character of a name can start a
            // line of its own.
            text += "Disallow: /" + Utf8(EscapeUrl(web)) + "\r\n";
        }
        if (root)
        {
            // The root's own flag was answered above, so the walk starts with its children.
            for (const WebSiteDirectory* child : root->GetChildren())
                WriteFolderLines(child, text);
        }
    }
    return WriteWhole(path, text);
}

void RobotsSitemapWriter::WriteFolderLines(const WebSiteDirectory* folder, QByteArray& text) const
{
    if (!folder)
        return;
    // A rule covers every address that starts with its path, so nothing below a barred folder
    // needs a line.
    if (folder->GetAddToRobot())
    {
        text += "Disallow: /" + Utf8(EscapeUrl(folder->GetWebPath())) + "\r\n";
        return;
    }
    for (const WebSiteDirectory* child : folder->GetChildren())
        WriteFolderLines(child, text);
}

bool RobotsSitemapWriter::WriteSitemapXml()
{
    // The default name is stored in the document, so Write reads the same name when it records the
    // file.
    if (m_pDocument->GetSitemapFileName().IsEmpty())
        m_pDocument->SetSitemapFileName(LoadResString(kSitemapFileName));
    CString path;
    if (!m_pExporter->GetOutputPath(m_pDocument->GetSitemapFileName(), path))
    {
        m_pExporter->WarnRefusedName(m_pDocument->GetSitemapFileName());
        return false;
    }

    // Page paths are joined on directly, so the base must end in a slash.
    QString base = m_pDocument->GetSiteBaseUrl().ToQString().trimmed();
    if (!base.endsWith(u'/'))
        base += u'/';
    CString escapedBase(base);
    // The base is escaped once here and each path by itself later; the joined address is not
    // escaped again, which would double the escapes.
    EscapePath(escapedBase);
    m_strBaseUrl = escapedBase;
    // Taken as UTC because the time stamp below writes a fixed offset of +00:00.
    m_exportTime = VCExportTime::Now().toUTC();
    m_bUrlWritten = false;

    // The UTF-8 byte order mark.
    QByteArray text("\xef\xbb\xbf");
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    text += "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\" ";
    text += "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" \r\n";
    text += "xsi:schemaLocation=\"http://www.sitemaps.org/schemas/sitemap/0.9 "
            "http://www.sitemaps.org/schemas/sitemap/0.9/sitemap.xsd\">";
    text += "\r\n";
    for (const Node& node : GetNodes())
    {
        if (node.path.IsEmpty() || !(node.flags & kIndex))
            continue;
        CString location = node.path;
        EscapePath(location);
        text += "   <url>\r\n";
        text += "      <loc>" + Utf8(m_strBaseUrl) + Utf8(location) + "</loc>\r\n";
        if (node.flags & kLastModified)
        {
            CString stamp;
            const QDate date = m_exportTime.date();
            const QTime time = m_exportTime.time();
            // Every page gets the time of this export, not the time of its own last edit.
            stamp.Format(u"      <lastmod>%04d-%02d-%02dT%02d:%02d:%02d+00:00</lastmod>\r\n", date.year(), date.month(),
                         date.day(), time.hour(), time.minute(), time.second());
            text += Utf8(stamp);
        }
        if (node.flags & kChangeFrequency)
            text += QByteArray("      <changefreq>") + FrequencyWord(node.frequency) + "</changefreq>\r\n";
        if (node.flags & kPriority)
        {
            // Sitemaps take priorities from 0.0 to 1.0 only.
            CString priority;
            // The setting counts tenths: 7 is written as 0.7, and 15 is cut to 10 and written as
            // 1.0.
            priority.Format(u"      <priority>%.1f</priority>\r\n", std::clamp(node.priority, 0, 10) / 10.0);
            text += Utf8(priority);
        }
        text += "   </url>\r\n";
        m_bUrlWritten = true;
    }
    // The sitemap schema wants at least one entry, so a site with no listed page gives its base
    // address.
    if (!m_bUrlWritten)
        text += "   <url>\r\n      <loc>" + Utf8(m_strBaseUrl) + "</loc>\r\n   </url>\r\n";
    text += "</urlset>\r\n";
    return WriteWhole(path, text);
}

void RobotsSitemapWriter::EscapePath(CString& path)
{
    CString web = path;
    web.Replace(u"\\", u"/");
    // Percent-encoding comes first, then an ampersand left in the address becomes an XML entity.
    // In the other order the URL escaping would work on the entities.
    path = EscapeXmlText(EscapeUrl(web));
}
