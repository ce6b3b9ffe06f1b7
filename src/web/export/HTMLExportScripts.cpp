// The exporter's script, style sheet and CSS class output: what the body's
// writers noted becomes the end of the page head.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportFile.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"

namespace {

// A failed copy is not reported: the page is written all the same. The copy
// replaces the old one whole, as pages do theirs, and pages written at once
// may copy the same file.
bool CopyProgramFile(const QString& source, const CString& target)
{
    // The source is opened before the target is touched, so a source that can't be read leaves an
    // earlier copy as it was. The result of mkpath isn't looked at: a folder that couldn't be made
    // shows up as a failed write.
    QFile file(source);
    QDir().mkpath(QFileInfo(target.ToQString()).path());
    if (!file.open(QIODevice::ReadOnly) || !AtomicReplace::Write(target.ToQString(), file.readAll()))
        return false;
    // A read-only copy left by an earlier export must not stay so.
    QFile::setPermissions(target.ToQString(), QFile::permissions(target.ToQString()) | QFileDevice::WriteOwner);
    return true;
}

// The UINT ids below are string resources: the first two give the registry key and value that hold
// the script folder, the rest give file names. The two int ids further down are annotation numbers
// handed to WriteAnnotation.
constexpr UINT kDirectoriesKey = 4865;
constexpr UINT kScriptFolderValue = 4893;
constexpr UINT kFlashVersionScript = 3152;
constexpr UINT kFrameScript = 3153;
constexpr UINT kMenusScript = 3154;
constexpr UINT kNavBarFunctionsScript = 3155;
constexpr UINT kPngFixScript = 3156;
constexpr UINT kBlankImage = 3157;
constexpr UINT kPopupRolloverScript = 3158;
constexpr UINT kRolloverScript = 3159;
constexpr UINT kSecurityScript = 3160;
constexpr UINT kUtilitiesScript = 3161;
constexpr UINT kValidationScript = 3162;
constexpr UINT kJQueryScript = 6973;
constexpr UINT kJQueryTimersScript = 6974;
constexpr UINT kGalleryScript = 6975;
constexpr UINT kLightboxScript = 7033;
// The lightbox's buttons and loading picture, in the order they are copied.
constexpr UINT kFirstLightboxGraphic = 7038;
// The last id is included in the copy loop, so 7038 to 7044 gives seven files. Ids between the two
// bounds must stay without gaps.
constexpr UINT kLastLightboxGraphic = 7044;
constexpr int kMasterStyleSheet = 6828;
constexpr int kPageStyleSheet = 6827;

const HTMLAnnotationListOwner* OwnerOf(Spread* spread)
{
    return DrawObjectAnnotations::OwnerOf(spread);
}

} // namespace

// Word breaks need both the caller's wish and the document's setting; without a document they are
// off.
CString HTMLExport::EscapeText(const CString& text, bool wordBreak) const
{
    const bool siteBreaks = m_pDocument && m_pDocument->GetKeyValues().m_bWriteWBRtag;
    return EscapeHtmlText(text, GetCodePage(), wordBreak && siteBreaks, false);
}

// Climbs the parent chain, so that nested exporters share one record of names and claimed CSS
// blocks. Only the root's m_pSharedFiles is read here, and it must be set before this is called.
HTMLExportSharedFiles& HTMLExport::GetSharedFiles() const
{
    const HTMLExport* root = this;
    while (root->m_pParent)
        root = root->m_pParent;
    return *root->m_pSharedFiles;
}

// An empty path writes nothing, which lets UseScriptLibrary pass on the result of a failed
// CopyScriptLibrary unchecked. Nothing here stops a second link to the same script; callers keep
// the flags or sets that do.
void HTMLExport::WriteScriptLink(const CString& webPath)
{
    if (webPath.IsEmpty() || !m_pPageTarget)
        return;
    m_pPageTarget->WriteFormat(u"<script type=\"text/javascript\" src=\"%s\"></script>\r\n",
                               EscapeForContext(GetRelativeUrl(webPath), EscapeContext::Url, GetCodePage()));
    CString path;
    if (GetOutputPath(webPath, path))
    {
        // The file is recorded both for the whole export and for this page, but only when its path
        // is accepted. The link above has been written either way.
        AddWrittenFile(path);
        AddPageFile(path);
    }
}

void HTMLExport::WriteStylesheetLink(const CString& webPath)
{
    if (webPath.IsEmpty() || !m_pPageTarget)
        return;
    m_pPageTarget->WriteFormat(u"<link rel=\"stylesheet\" href=\"%s\" type=\"text/css\">\r\n",
                               EscapeForContext(GetRelativeUrl(webPath), EscapeContext::Url, GetCodePage()));
    CString path;
    if (GetOutputPath(webPath, path))
    {
        AddWrittenFile(path);
        AddPageFile(path);
    }
}

// Returns the web path even when the copy itself failed, so the page still links the script. Empty
// means that no script folder is configured or that the output path was refused.
CString HTMLExport::CopyScriptLibrary(UINT fileNameId)
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(2);
    CString folder =
        registry ? registry->GetString(LoadResString(kDirectoriesKey), LoadResString(kScriptFolderValue)) : CString();
    // A missing registry also gives an empty folder, so this return protects the use of
    // registry->GetPath() below. A relative folder is resolved against the directory of that path:
    // "Scripts" with a registry at C:/App/settings.dat becomes C:/App/Scripts.
    if (folder.IsEmpty())
        return {};
    // The installation names its own folder relative to itself.
    if (QDir::isRelativePath(folder.ToQString()))
        folder = CString(QDir::cleanPath(QFileInfo(registry->GetPath()).absoluteDir().filePath(folder.ToQString())));
    const CString name = LoadResString(fileNameId);
    const CString webPath = GetScriptsWebPath() + name;
    CString target;
    if (!GetOutputPath(webPath, target))
        return {};
    CopyProgramFile(VCFileName::BuildFileName(folder, name).ToQString(), target);
    return webPath;
}

// Copies the file on the first request of a page and afterwards only builds its URL. The name is
// noted after the path has been accepted, so a request that returned empty is tried again by the
// next call.
CString HTMLExport::GetSupportFileUrl(UINT fileNameId)
{
    const CString name = LoadResString(fileNameId);
    CString webPath = GetScriptsWebPath() + name;
    if (!m_PageScripts.supportFiles.contains(name))
    {
        webPath = CopyScriptLibrary(fileNameId);
        CString path;
        if (webPath.IsEmpty() || !GetOutputPath(webPath, path))
            return {};
        m_PageScripts.supportFiles.insert(name);
        AddWrittenFile(path);
        AddPageFile(path);
    }
    return GetRelativeUrl(webPath);
}

// Only the first call on a page has any effect; the graphicsFolder of later calls is ignored.
void HTMLExport::UseLightbox(const CString& graphicsFolder)
{
    if (m_PageScripts.lightbox)
        return;
    m_PageScripts.lightbox = true;
    // jQuery is linked ahead of the lightbox script because scripts run in page order and the
    // plug-in needs jQuery to be there when it loads.
    UseJQuery();
    UseScriptLibrary(kLightboxScript);
    const CString& imagesWeb = m_Paths[PathImagesWeb];
    // With no images folder the graphics land in the root, so the script is given the page's
    // relative path to the base instead of a folder URL.
    const CString folderUrl = imagesWeb.IsEmpty() ? m_Paths[PathBaseRelative] : GetFolderUrl(imagesWeb);
    m_PageScripts.documentReadyCode.AppendFormat(u"\r\n$('a[rel*=tzlightbox]').tzlightbox({ strImageDir: '%s' });\r\n",
        EscapeForContext(folderUrl, EscapeContext::ScriptString, GetCodePage()));
    for (UINT id = kFirstLightboxGraphic; id <= kLastLightboxGraphic; ++id)
    {
        const CString name = LoadResString(id);
        CString target;
        if (!GetOutputPath(imagesWeb + name, target))
            continue;
        // A graphic that can't be copied is left out of the file records, and the loop goes on
        // with the next one.
        if (!CopyProgramFile(VCFileName::BuildFileName(graphicsFolder, name).ToQString(), target))
            continue;
        AddWrittenFile(target);
        AddPageFile(target);
    }
}

void HTMLExport::UseScriptLibrary(UINT fileNameId)
{
    WriteScriptLink(CopyScriptLibrary(fileNameId));
}

// The flag is a reference into m_PageScripts, so it lasts for one page. It is set before the copy,
// which means a library that could not be copied isn't tried again on that page.
void HTMLExport::UseScriptLibraryOnce(bool& used, UINT fileNameId)
{
    if (used)
        return;
    used = true;
    UseScriptLibrary(fileNameId);
}

// Links the navigation tree's file without copying it. The flag is set even when there is no
// document to name the file.
void HTMLExport::UseNavTreeScript()
{
    if (m_PageScripts.navTree)
        return;
    m_PageScripts.navTree = true;
    if (m_pDocument)
        WriteScriptLink(m_pDocument->GetGlobalNavTreeFileName());
}

void HTMLExport::UseNavBarFunctions()
{
    UseScriptLibraryOnce(m_PageScripts.navBarFunctions, kNavBarFunctionsScript);
}

void HTMLExport::UseJQuery()
{
    UseScriptLibraryOnce(m_PageScripts.jQuery, kJQueryScript);
}

void HTMLExport::UseJQueryTimers()
{
    UseScriptLibraryOnce(m_PageScripts.jQueryTimers, kJQueryTimersScript);
}

void HTMLExport::UseGalleryScript()
{
    // The flag is only tested here. UseScriptLibraryOnce sets it at the end; setting it earlier
    // would make that call return without linking the gallery script.
    if (m_PageScripts.gallery)
        return;
    UseJQuery();
    UseJQueryTimers();
    // Raises a count of 0 to 1 and leaves a higher one alone. One is enough for WriteHeadEnd to
    // copy the blank image, but not to write the blankSrc variable.
    m_PageScripts.blankImageCount = std::max(m_PageScripts.blankImageCount, 1);
    UseScriptLibraryOnce(m_PageScripts.gallery, kGalleryScript);
}

void HTMLExport::UsePopupRolloverScript()
{
    // The count is compared before it goes up: the first call sees 0 and links the script, the
    // second sees 1 and only counts.
    if (m_PageScripts.popupRolloverCount++ == 0)
        UseScriptLibrary(kPopupRolloverScript);
}

void HTMLExport::AddImageSwap(const HtmlRolloverInfo& record)
{
    m_PageScripts.imageSwapList.push_back(record);
}

void HTMLExport::ClearImageSwaps()
{
    m_PageScripts.imageSwapList.clear();
}

void HTMLExport::WriteImageSwapSetup()
{
    if (!m_pPageTarget || !m_PageScripts.imageSwaps || m_PageScripts.imageSwapList.empty())
        return;
    // The library is linked before the inline block so that it has loaded by the time the
    // DNImgInit calls run.
    UseScriptLibrary(kRolloverScript);
    HTMLExportTarget& head = *m_pPageTarget;
    head.Write(CString(u"<script type=\"text/javascript\">\r\n<!--\r\n"));
    // The rollover writer made every value safe for a single-quoted string.
    for (const HtmlRolloverInfo& record : m_PageScripts.imageSwapList)
        head.WriteFormat(u"DNImgInit('%s','%s','%s','%s','%s',%d,%d);\r\n", record.name, record.images[0],
                         record.images[1], record.images[2], record.images[3], record.startsDown ? 1 : 0,
                         record.radio ? 1 : 0);
    head.Write(CString(u"//-->\r\n</script>\r\n"));
    // Emptying the list makes a second call on the same page write nothing.
    ClearImageSwaps();
}

// Puts a named CSS block on the page, either embedded or as a link to a shared file. The name must
// give an acceptable output path in both cases, even though an embedded block writes no file.
void HTMLExport::WriteCssBlock(const CString& name, const CString& css, bool inlineBlock)
{
    const CString webPath = GetScriptsWebPath() + name + u".css";
    CString path;
    if (!GetOutputPath(webPath, path))
    {
        WarnRefusedName(name);
        return;
    }
    // The claim is made across the whole export, so the first page to use a name writes the file
    // and later pages only link it. Because inlineBlock is tested first, an embedded block doesn't
    // use up the claim.
    if (!inlineBlock && GetSharedFiles().ClaimCssBlock(name))
    {
        int error = 0;
        HTMLExportFile file(nullptr, this, path, GetCodePage(), true, 0, error);
        if (file.IsOpen())
        {
            file.Write(css);
            file.Close();
        }
    }
    // One set covers both forms, so a name embedded earlier on this page isn't linked as well, nor
    // the other way round.
    if (!m_PageScripts.cssBlocks.insert(name).second || !m_pPageTarget)
        return;
    if (inlineBlock)
    {
        m_pPageTarget->Write(CString(u"<style type=\"text/css\">\r\n<!--\r\n"));
        m_pPageTarget->Write(css);
        m_pPageTarget->Write(CString(u"-->\r\n</style>\r\n"));
    }
    else
        WriteStylesheetLink(webPath);
}

// emplace leaves an existing entry alone: adding ".a" with "color: red" and then with "color:
// blue" writes the red rule. Rules must be added before WritePageStyleBlock runs to reach the
// page.
void HTMLExport::AddCssRule(const CString& selector, const CString& declarations)
{
    m_PageScripts.cssRules.emplace(selector, declarations);
}

void HTMLExport::WritePageStyleBlock(Spread* page, bool includeMasters)
{
    if (!m_pPageTarget)
        return;
    HTMLExportTarget& head = *m_pPageTarget;
    head.Write(CString(u"<style type=\"text/css\">\r\n<!--\r\n"));
    head.Write(CString(u"body {margin: 0px; padding: 0px;}\r\n"));
    // The padding to six digits matters: a value of 255 must come out as #0000ff, as #ff is no
    // valid colour. The four link rules weigh the same, so the later one wins; hover has to follow
    // visited, and active has to follow hover.
    head.WriteFormat(u"a:link {color: #%06x;}\r\n", GetSchemeRgb(5));
    head.WriteFormat(u"a:visited {color: #%06x;}\r\n", GetSchemeRgb(6));
    head.WriteFormat(u"a:hover {color: #%06x;}\r\n", GetSchemeRgb(9));
    head.WriteFormat(u"a:active {color: #%06x;}\r\n", GetSchemeRgb(8));
    for (const auto& style : m_ParaStyles)
        style->WriteCss(head, GetCodePage());
    for (const auto& style : m_CharStyles)
        style->WriteCss(head, GetCodePage());
    // Master pages' style text comes before the page's own, so that where rules of equal weight
    // clash, the page's prevails.
    if (includeMasters && page)
    {
        for (Layer* layer = page->GetNextLayer(); layer; layer = page->GetNextLayer(layer))
        {
            Spread* master = layer->GetMasterSpread(0);
            head.WriteAnnotation(OwnerOf(master), kMasterStyleSheet, master, u"\r\n");
        }
    }
    if (page)
        head.WriteAnnotation(OwnerOf(page), kPageStyleSheet, page, u"\r\n");
    for (const auto& [selector, declarations] : m_PageScripts.cssRules)
        head.Write(selector + u" { " + declarations + u" }\r\n");
    head.Write(CString(u"-->\r\n</style>\r\n"));
}

// Writes the rest of the head and closes it. It must run after the writers have noted what they
// need, since a flag set later has no effect on this head.
void HTMLExport::WriteHeadEnd(Spread* page, bool includeMasters)
{
    if (!m_pPageTarget)
        return;
    HTMLExportTarget& head = *m_pPageTarget;
    WritePageStyleBlock(page, includeMasters);
    // A reference to the live record, not a copy, so what the calls below change in it is seen
    // here too.
    const HTMLExportPageScripts& scripts = m_PageScripts;
    if (scripts.utilities)
        UseScriptLibrary(kUtilitiesScript);
    if (scripts.flashVersionCheck)
        UseScriptLibrary(kFlashVersionScript);
    if (scripts.pngFix)
        UseScriptLibrary(kPngFixScript);
    // A count of 1 only copies the image, as for a gallery alone. From 2 on, the page also gets
    // blankSrc holding its URL, provided the image's path was accepted.
    if (scripts.blankImageCount >= 1)
    {
        const CString blank = GetSupportFileUrl(kBlankImage);
        if (!blank.IsEmpty() && scripts.blankImageCount > 1)
            head.WriteFormat(u"<script type=\"text/javascript\"><!--\r\nvar blankSrc = \"%s\";\r\n--></script>\r\n",
                             EscapeForContext(blank, EscapeContext::ScriptString, GetCodePage()));
    }
    if (scripts.security)
        UseScriptLibrary(kSecurityScript);
    if (scripts.validation)
        UseScriptLibrary(kValidationScript);
    if (scripts.menus)
        UseScriptLibrary(kMenusScript);
    if (scripts.frameScript)
        UseScriptLibrary(kFrameScript);
    if (scripts.siteSearch)
        WriteSiteSearchScript();
    // This code calls $, so whoever adds to it must also ask for jQuery, as UseLightbox does; that
    // link then already stands earlier in the head.
    if (!scripts.documentReadyCode.IsEmpty())
    {
        head.Write(CString(u"\r\n<script type=\"text/javascript\">\r\n"));
        head.Write(CString(u"$(document).ready(function() {\r\n"));
        head.Write(scripts.documentReadyCode);
        head.Write(CString(u"\r\n})\r\n"));
        head.Write(CString(u"</script>\r\n\r\n"));
    }
    // Follows the library links and the ready handler, so code placed here can call functions from
    // the libraries linked above.
    head.Write(scripts.headCode);
    WriteImageSwapSetup();
    // Goes in last before the head closes, behind the image swap setup.
    if (!scripts.lateHeadText.IsEmpty())
    {
        head.Write(CString(u"\r\n"));
        head.Write(scripts.lateHeadText);
    }
    head.Write(CString(u"</head>\r\n\r\n"));
    head.Write(CString(u"\r\n"));
}
