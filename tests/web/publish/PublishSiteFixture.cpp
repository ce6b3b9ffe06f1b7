/*
 * Builds a small web site in memory and publishes it for real, for tests that need a document with
 * a site tree. The constructor first redirects process-wide state, then makes and names the pages,
 * and then arranges the tree, because the tree nodes are looked up from the pages. The destructor
 * puts the process-wide state back. Publish runs the exporter on the whole document, and Snapshot
 * turns a folder into a map, so two folders can be compared with one equality check.
 */
#include "PublishSiteFixture.h"

#include <QDirIterator>
#include <QFile>

#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCAppRegistry.h"
#include "web/export/HTMLExport.h"
#include "web/publish/ui/HTMLExportFolderDlg.h"

PublishSiteFixture::PublishSiteFixture()
{
    // The registry is a singleton that outlives the fixture, so its files are moved into the
    // temporary folder here and the destructor must set the default ones again.
    VCAppRegistry::Instance()->SetFiles(m_Dir.File(QStringLiteral("user.txt")),
                                        m_Dir.File(QStringLiteral("install.txt")));
    HTMLExportFolderDlg::ResetRemembered();

    m_Document.SetDocModel(std::make_unique<DocModelMultiple>());
    m_Document.GetDocModel()->CreateDefaultSpreads();
    // The default spread and these two pages make the three spreads that the naming loop reaches
    // by index 0 to 2.
    m_Document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    m_Document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    const char16_t* names[] = {u"Home", u"About", u"Team"};
    for (int i = 0; i < 3; ++i)
        m_Document.GetSpread(i)->GetPageProperties()->SetPageName(CString(names[i]));

    WebSiteProperties& site = *m_Document.GetWebSiteProperties();
    WebSiteDocPage* about = m_Document.FindSitePage(m_Document.GetSpread(1));
    WebSiteDocPage* team = m_Document.FindSitePage(m_Document.GetSpread(2));
    // The node is already in the tree, so it is taken out before it is added again below "About".
    site.RemoveNode(team);
    site.AddNode(team, about, true, true);

    m_pLink = new WebTreeExternalLink(&m_Document);
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/"));
    m_pLink->SetHyperlink(link);
    m_pLink->SetTitle(CString(u"Elsewhere"));
    site.AddNode(m_pLink, team, false, false);

    m_pHtmlPage = new WebTreeHtmlPage(&m_Document, NextHtmlPageNumber(&m_Document));
    site.AddNode(m_pHtmlPage, about, false, false);
}

PublishSiteFixture::~PublishSiteFixture()
{
    HTMLExportFolderDlg::ResetRemembered();
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

std::map<QString, QByteArray> PublishSiteFixture::Snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // For the folder "/t/out" the path "/t/out/css" gives the key "/css/": the separator stays
        // at the front when the folder is passed without a final slash.
        const QString relative = path.mid(folder.size());
        if (it.fileInfo().isDir()) {
            files[relative + u'/'] = QByteArray();
        } else {
            QFile file(path);
            // A file that cannot be opened gets a marker as its bytes, as an empty array would
            // look like an empty file.
            files[relative] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
    }
    return files;
}

bool PublishSiteFixture::Publish(const QString& folder)
{
    std::vector<int> pages;
    for (int i = 0; i < m_Document.GetNumPages(); ++i)
        pages.push_back(i);
    std::vector<WebTreeHtmlPage*> items;
    m_Document.GetHtmlPageNodes(items);
    HTMLExport exporter(&m_Document, pages, items);
    exporter.SetMode(HTMLExport::ModePublishFolder);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder);
    return exporter.ExportSite(request);
}
