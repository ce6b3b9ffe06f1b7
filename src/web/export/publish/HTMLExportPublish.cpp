#include "web/export/HTMLExport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "document/DornelDoc.h"
#include "document/DocSummary.h"
#include "document/web/HtmlTempExportData.h"
#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "model/site/WebTree.h"
#include "model/visitors/VWRVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "web/export/publish/FlashSecurityManager.h"

namespace {
constexpr UINT kTemplateObjects = 5041;
constexpr UINT kErrorCreatingSite = 3206;
constexpr UINT kCannotLaunchBrowser = 1437;

// Through the program's one road for messages; without an application the
// answer is the one a closed box gives.
int ShowMessage(const CString& text, UINT type, UINT stringId)
{
    if (CWinApp* app = CWinApp::Get())
        return app->DoMessageBox(text, type, stringId);
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}

int ShowMessage(UINT stringId, UINT type)
{
    return ShowMessage(LoadResString(stringId), type, stringId);
}

// The folder as the exporter takes it: '/' between folders, one at the end.
CString WithTrailingSlash(const CString& folder)
{
    QString text = QDir::fromNativeSeparators(folder.ToQString());
    if (!text.endsWith(u'/'))
        text += u'/';
    return CString(text);
}

// A path becomes a file URL, anything else a URL with its scheme, so that
// no address can pass for one of a browser's own options.
QString BrowserAddress(const CString& url)
{
    const QString text = url.ToQString();
    const QUrl address = QDir::isAbsolutePath(text) ? QUrl::fromLocalFile(text) : QUrl::fromUserInput(text);
    return address.isValid() ? address.toString(QUrl::FullyEncoded) : QString();
}

// An exception's own message first, then the export's failure.
void ReportExportFailure(DNProgress& progress, const CException* error)
{
    progress.Finish();
    CString message;
    if (error && error->GetErrorMessage(message) && !message.IsEmpty())
        ShowMessage(message, MB_OK | MB_ICONWARNING, 0);
    ShowMessage(kErrorCreatingSite, MB_OK | MB_ICONWARNING);
}
} // namespace

bool HTMLExport::CheckTemplateObjects() const
{
    VWRVisitor visitor;
    visitor.VisitDocument(m_pDocument);
    return !visitor.HasObjects() || ShowMessage(kTemplateObjects, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool HTMLExport::IsLocalExportCurrent() const
{
    return GetTempExportData().IsCurrent(m_Pages, m_pDocument->GetSiteChangeCount());
}

bool HTMLExport::PublishToDisk(const CString& folder, CString& homePagePath)
{
    homePagePath.Empty();
    if (!m_pDocument || !CheckTemplateObjects())
        return false;
    m_nMode = ModePublishFolder;
    if (!CheckCodePage())
        return false;
    m_pDocument->ResetStaleLocalExport();
    try {
        HTMLExportRequest request;
        request.OutputFolder = WithTrailingSlash(folder);
        if (!ExportSite(request)) {
            ReportExportFailure(m_Progress, nullptr);
            return false;
        }
        m_pDocument->GetSummary().GetSummaryInfo().SetPublishTime(COleDateTime::GetCurrentTime());
        homePagePath = GetOutputFolder() + GetHomePageFileName();
        if (m_bFlashFileCopied && m_bOutsideLinkWritten)
            FlashSecurityManager::Get().AskAfterPublish(nullptr);
        return true;
    } catch (const CException& error) {
        ReportExportFailure(m_Progress, &error);
        return false;
    }
}

bool HTMLExport::ExportToPublishFolder(DornelDoc* includeDocument)
{
    if (!m_pDocument || !CheckCodePage())
        return false;
    m_nMode = ModeLocalPublish;
    if (IsLocalExportCurrent())
        return true;
    HtmlTempExportData& local = GetTempExportData();
    local.Reset();
    if (local.GetFolder().IsEmpty())
        return false;
    HTMLExportRequest request;
    request.OutputFolder = WithTrailingSlash(local.GetFolder());
    request.IncludeDocument = includeDocument;
    if (!ExportSite(request))
        return false;
    local.RecordExport(m_Pages, m_pDocument->GetSiteChangeCount());
    return true;
}

bool HTMLExport::ExportForPreview(CString& homePagePath, bool reset, bool wholeSite)
{
    homePagePath.Empty();
    if (!m_pDocument)
        return false;
    m_nMode = wholeSite ? ModePreviewSite : ModePreviewPages;
    if (!CheckCodePage())
        return false;
    m_pDocument->ResetStaleLocalExport();
    HtmlTempExportData& local = GetTempExportData();
    if (!wholeSite && m_Items.empty() && IsLocalExportCurrent()) {
        SetOutputFolder(local.GetFolder());
    } else {
        if (reset)
            local.Reset();
        if (local.GetFolder().IsEmpty())
            return false;
        HTMLExportRequest request;
        request.OutputFolder = WithTrailingSlash(local.GetFolder());
        request.PlaceholderPages = !wholeSite;
        if (!ExportSite(request))
            return false;
        local.RecordExport(m_Pages, m_pDocument->GetSiteChangeCount());
    }
    homePagePath = WithTrailingSlash(local.GetFolder()) + GetHomePageFileName();
    return true;
}

bool HTMLExport::PreviewInBrowser(const CString& browserProgram, WebTree* siteNode, bool wholeSite)
{
    if (!m_pDocument)
        return false;
    m_nMode = ModePreviewPages;
    if (!CheckCodePage())
        return false;
    WebTree* node = siteNode ? siteNode : m_pDocument->GetFirstSiteNode();
    try {
        CString homePage;
        if (!ExportForPreview(homePage, true, wholeSite)) {
            ReportExportFailure(m_Progress, nullptr);
            return false;
        }
        if (wholeSite)
            return LaunchBrowser(homePage, browserProgram);
        // The node's path is checked by the path builder like every output
        // path; one that would leave the folder opens nothing. A site
        // without pages in its tree opens its home page.
        const CString nodePath = node ? GetTreeNodeFileName(node) : CString();
        CString page = homePage;
        if (!nodePath.IsEmpty() && !GetOutputPath(nodePath, page)) {
            ReportExportFailure(m_Progress, nullptr);
            return false;
        }
        return LaunchBrowser(page, browserProgram);
    } catch (const CException& error) {
        ReportExportFailure(m_Progress, &error);
        return false;
    }
}

QStringList MakeBrowserArguments(const CString& url, const CString& browserProgram)
{
    QStringList arguments;
    if (browserProgram.ToQString().toLower().contains(u"safari"))
        arguments << QStringLiteral("-url");
    arguments << BrowserAddress(url);
    return arguments;
}

bool LaunchBrowser(const CString& url, const CString& browserProgram)
{
    IModelUIServices* desktop = ModelServices::GetUIServices();
    // A browser that starts and ends at once (one that will not run here)
    // opened nothing either.
    const auto failedLater = [] { ShowMessage(kCannotLaunchBrowser, MB_OK | MB_ICONWARNING); };
    bool launched = false;
    if (BrowserAddress(url).isEmpty()) {
        // An address that is no URL opens nothing.
    } else if (desktop && browserProgram.IsEmpty()) {
        launched = desktop->OpenUrl(CString(BrowserAddress(url)), failedLater);
    } else if (desktop) {
        // A listed program may be a command with arguments of its own; a
        // path that names a file is taken whole, blanks and all.
        QString program = browserProgram.ToQString();
        QStringList arguments;
        if (!QFileInfo::exists(program)) {
            arguments = QProcess::splitCommand(program);
            program = arguments.isEmpty() ? QString() : arguments.takeFirst();
        }
        arguments << MakeBrowserArguments(url, browserProgram);
        launched = !program.isEmpty() && desktop->StartProgram(CString(program), arguments, failedLater);
    }
    if (!launched)
        ShowMessage(kCannotLaunchBrowser, MB_OK | MB_ICONWARNING);
    return launched;
}
