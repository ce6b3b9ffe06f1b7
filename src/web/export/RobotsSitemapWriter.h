#pragma once

#include <vector>

#include <QDateTime>

#include "platform/mfc/CString.h"

class DornelDoc;
class HTMLExport;
class Tree;
class WebSiteDirectory;

// Writes robots.txt (the pages and folders kept from search engines) and
// the sitemap (the pages open to them) of a site export into its output
// folder, both in UTF-8 with CR LF line ends, and records them as written.
class RobotsSitemapWriter
{
public:
    // The site's search-engine flags: which files to write.
    static constexpr int kWriteRobots = 0x04;
    static constexpr int kWriteSitemap = 0x08;

    RobotsSitemapWriter(DornelDoc* document, HTMLExport* exporter);

    // Both files as the site's flags ask, after the pages' paths are known.
    void Write();
    // False when the file cannot be written.
    bool WriteRobotsTxt();
    bool WriteSitemapXml();
    // For a sitemap address: '\' as '/', percent-encoded, then escaped for
    // XML text.
    static void EscapePath(CString& path);

private:
    // The search settings and published path of a page or HTML page item.
    struct Node
    {
        int flags = 0;
        int frequency = 0;
        int priority = 0;
        CString path;
    };
    // The pages and HTML page items of the site tree, depth first.
    const std::vector<Node>& GetNodes();
    void CollectNodes(Tree* node);
    void WriteFolderLines(const WebSiteDirectory* folder, QByteArray& text) const;

    DornelDoc* m_pDocument;
    HTMLExport* m_pExporter;
    CString m_strOutputFolder;
    int m_nSiteFlags = 0;
    int m_nSiteFrequency = 0;
    int m_nSitePriority = 0;
    CString m_strBaseUrl;
    QDateTime m_exportTime;
    bool m_bUrlWritten = false;
    bool m_bNodesCollected = false;
    std::vector<Node> m_nodes;
};
