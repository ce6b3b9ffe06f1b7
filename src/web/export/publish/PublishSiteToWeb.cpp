/*
 * Takes a site from export to upload in two ways. Both export into the document's local publish
 * folder, list the files found there, hand the lists to the FTP update and set the publish time
 * only once the upload has succeeded. The full way can loop through export and warnings before it
 * uploads and ends with a summary window; the quick way goes straight through and ends in a
 * browser.
 */
#include "web/export/publish/PublishSiteToWeb.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>

#include <memory>

#include "document/DocumentKeyValues.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "document/web/HtmlTempExportData.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/common/files/VCFileName.h"
#include "platform/inet/CFTPInfo.h"
#include "platform/inet/CFTPUtils.h"
#include "platform/inet/CInetFileList.h"
#include "platform/inet/CInetUploadOptions.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/DialogResults.h"
#include "web/export/publish/BrowserPreviewList.h"
#include "web/export/HTMLExport.h"
#include "web/export/publish/IWebPublishHost.h"

const char16_t* const kSiteListFileName = u"TessaryDb.txt";

namespace {

constexpr UINT IDS_HTTP = 3110;

// What the local folder holds, as the upload takes it: paths inside the
// folder with their last-write times. The folder holds exactly what the
// exports since its reset wrote (pages, pictures, scripts, copied files).
void MakeFileLists(const HtmlTempExportData& local, CInetFileList& published, CInetFileList& placeholders)
{
    const QDir folder(local.GetFolder().ToQString());
    // Hidden files must be asked for by name, or an exported file starting with a dot would be
    // missing from the upload.
    QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        published.AddWritten(CString(folder.relativeFilePath(files.filePath())),
                             files.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    // Placeholders carry time 0 in a list of their own. They are files in the same folder, so a
    // path can stand in both lists.
    for (const CString& path : local.GetPlaceholders())
        placeholders.AddWritten(CString(folder.relativeFilePath(QDir::fromNativeSeparators(path.ToQString()))), 0);
}

// Only counts are compared: with 5 pages and 2 HTML pages in the document, lists of 5 and 2 make a
// whole site. The lists must therefore name each page of this document once.
bool IsWholeSite(DornelDoc* document, const std::vector<int>& pages, const std::vector<WebTreeHtmlPage*>& items)
{
    std::vector<WebTreeHtmlPage*> all;
    document->GetHtmlPageNodes(all);
    return int(pages.size()) == document->GetPageCount() && items.size() == all.size();
}

CString LocalFolder(HTMLExport& exporter)
{
    QString folder = exporter.GetTempExportData().GetFolder().ToQString();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return CString(folder);
}

// Works from the files in the folder, not from what this exporter wrote, so it also serves when
// the export found the folder current and wrote nothing. The failure text is fetched right after
// the update, before another transfer could replace it.
int Upload(DornelDoc* document, HTMLExport& exporter, const CFTPInfo& account, bool fullSite,
           IWebPublishHost& host, const CInetUploadOptions* options, bool quick)
{
    CInetFileList published;
    CInetFileList placeholders;
    MakeFileLists(exporter.GetTempExportData(), published, placeholders);
    const int result = CFTPUtils::DoFtpUpdate(VCFileName::GetFileTitle(document->GetPathName()), LocalFolder(exporter),
                                              published, placeholders, account, CString(kSiteListFileName), fullSite,
                                              &host, options, quick);
    if (!result)
        host.ShowUploadFailure(CFTPUtils::GetLastError());
    return result;
}

} // namespace

// With "index.html" as home page, "host/site/" becomes "host/site/index.html". Without a final
// slash the name is added only to a bare host: after the IDS_HTTP prefix, "host" becomes
// "host/index.html", but "host/site" holds a slash, may name a file, and is returned as it stands.
CString MakePublishedSiteUrl(const CString& httpUrl, const CString& homePageFileName)
{
    const QString url = httpUrl.ToQString();
    if (url.endsWith(u'/'))
        return CString(url + homePageFileName.ToQString());
    const QString http = LoadResString(IDS_HTTP).ToQString();
    if (url.left(http.size()).compare(http, Qt::CaseInsensitive) == 0 && !url.mid(http.size()).contains(u'/'))
        return CString(url + u'/' + homePageFileName.ToQString());
    return httpUrl;
}

// Here "host/site" becomes "host/site/index.html", where the rule above would leave it alone.
CString MakeQuickPublishUrl(const CString& httpUrl, const CString& homePageFileName)
{
    QString url = httpUrl.ToQString();
    if (!url.endsWith(u'/'))
        url += u'/';
    return CString(url + homePageFileName.ToQString());
}

bool PublishSiteToWeb(DornelDoc* document, const std::vector<int>& pages, const std::vector<WebTreeHtmlPage*>& items,
                      const CFTPInfo& account, bool includeDocument, const CInetUploadOptions* options,
                      IWebPublishHost& host)
{
    if (!document)
        return false;
    auto exporter = std::make_unique<HTMLExport>(document, pages, items);
    // Asked once, ahead of the loop, so exporting again does not repeat the question.
    if (!exporter->CheckTemplateObjects())
        return false;
    document->ResetStaleLocalExport();
    for (;;) {
        // Returns true without writing when the folder already holds a current export of these
        // pages.
        if (!exporter->ExportToPublishFolder(includeDocument ? document : nullptr))
            return false;
        if (!!exporter->GetWarnings().IsEmpty())
            break;
        const int answer = host.ShowBeforeUploadWarnings(*exporter, options && options->unattended);
        if (answer == IDCANCEL)
            return false;
        // Any answer other than IDCANCEL and ExportAgain goes on to the upload.
        if (answer != IWebPublishHost::ExportAgain)
            break;
        // A new exporter; what the user changed meanwhile is exported.
        exporter = std::make_unique<HTMLExport>(document, pages, items);
    }
    // The exporter is the one from the last round, so the home page name used below belongs to the
    // files uploaded.
    if (!Upload(document, *exporter, account, IsWholeSite(document, pages, items), host, options, false))
        return false;
    host.ShowAfterUploadDialog(*exporter, MakePublishedSiteUrl(account.GetHttpUrl(), exporter->GetHomePageFileName()));
    document->GetSummary().GetSummaryInfo().SetPublishTime(COleDateTime::GetCurrentTime());
    return true;
}

bool QuickPublishSite(DornelDoc* document, const std::vector<int>& pages, const std::vector<WebTreeHtmlPage*>& items,
                      const CFTPInfo& account, IWebPublishHost& host)
{
    if (!document)
        return false;
    HTMLExport exporter(document, pages, items);
    if (!exporter.CheckTemplateObjects())
        return false;
    document->ResetStaleLocalExport();
    if (!exporter.ExportToPublishFolder(nullptr))
        return false;
    if (!Upload(document, exporter, account, IsWholeSite(document, pages, items), host, nullptr, true))
        return false;
    const CString url = MakeQuickPublishUrl(account.GetHttpUrl(), exporter.GetHomePageFileName());
    // A separate list, read from the user's stored one, so the program's shared list is not
    // touched.
    BrowserPreviewList browsers;
    browsers.LoadOrDetect();
    CString program;
    const std::vector<BrowserPreviewList::Entry>& entries = browsers.GetEntries();
    // The loop runs to the end, so of several entries with the same name the last one counts.
    for (const BrowserPreviewList::Entry& entry : entries)
        if (entry.first == document->GetKeyValues().m_strWebSiteBrowser)
            program = entry.second;
    // An unknown name, or an entry with an empty command, falls back to the first browser. With no
    // entries the program stays empty and LaunchBrowser leaves the choice to the desktop.
    if (program.IsEmpty() && !entries.empty())
        program = entries.front().second;
    // The result is not used: the upload is done, so a browser that fails to start does not make
    // the publish fail.
    LaunchBrowser(url, program);
    document->GetSummary().GetSummaryInfo().SetPublishTime(COleDateTime::GetCurrentTime());
    return true;
}
