// The page writer of HTMLExport: one published page, its head and body
// streams joined, and the div helpers every object writer uses.
#include "web/export/HTMLExport.h"

#include <QCoreApplication>
#include <QThread>
#include "web/export/ExportUnits.h"
#include "web/export/visitors/HTMLExportVisitor.h"

#include <QDir>
#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <QFileInfo>

#include "document/DornelDoc.h"
#include "document/IDocumentHost.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "document/web/HtmlTempExportData.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/KeptMasterOffsets.h"
#include "model/Spread.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/settings/SpreadSecurityAttributes.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationElement.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebEditCommandEditHTML.h"
#include "model/webinfo/WebEditCommandEditHTMLGlyphObject.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCVersionString.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "web/export/HTMLExportFile.h"
#include "web/export/HtmlEscape.h"
#include "web/export/PageCodeItems.h"
#include "web/export/PictureDecisions.h"

namespace {
// Numbers of string resources. All but kObjectResourceRenamed are loaded here with LoadResString;
// that one is passed to CopyResourcePair by number.
constexpr UINT kPageExportError = 6195;
constexpr UINT kContentTypeAndGenerator = 3109;
constexpr UINT kDefaultLanguage = 3163;
constexpr UINT kObjectResourceRenamed = 6724;
constexpr UINT kSoundRenamedWarning = 6717;
constexpr const char16_t* kLineEnd = u"\r\n";

// The protection service's hash: hexadecimal digits, at most 64.
bool IsServiceHash(const CString& hash)
{
    const QString text = hash.ToQString();
    // A missing hash counts as invalid too, so a page marked as protected but without one is
    // refused by ExportPage.
    if (text.isEmpty() || text.size() > 64)
        return false;
    // Compared against the plain ASCII ranges, since QChar's own digit test would also let through
    // the digits of other scripts.
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

// Page-level code item placements.
enum Placement
{
    // The Object values are used by BeginObjectDiv and EndObjectDiv, the Border values by
    // BeginBorderDiv, and HtmlPageItem by WriteHtmlPageItem to find the code of a whole page.
    ObjectStyle = 6833,
    ObjectAttributes = 6834,
    ObjectStart = 6835,
    ObjectEnd = 6836,
    BorderStyle = 6843,
    BorderAttributes = 6844,
    BorderStart = 6845,
    HtmlPageItem = 6856
};

// The master pages of the page's layers, in layer order, each once.
std::vector<Spread*> MastersOf(Spread* page)
{
    // Holds one entry at most, the page's GetMaster, and is empty for a page without a master.
    // Callers loop over it and need no test of their own.
    std::vector<Spread*> masters;
    if (!page)
        return masters;
    if (Spread* master = page->GetMaster())
        masters.push_back(master);
    return masters;
}

const HTMLAnnotationListOwner* OwnerOf(Spread* spread)
{
    return DrawObjectAnnotations::OwnerOf(spread);
}

// The page's and its masters' code items of one place, in writing order.
void WritePlaceItems(HTMLExportTarget& target, PageCodeItems::Place place, Spread* page,
                     const std::vector<Spread*>& masters)
{
    // The page's own owner is needed first: without it nothing is written for this place, the
    // masters' items included.
    const HTMLAnnotationListOwner* owner = OwnerOf(page);
    if (!owner)
        return;
    std::vector<const HTMLAnnotationListOwner*> masterOwners;
    for (Spread* master : masters)
        masterOwners.push_back(OwnerOf(master));
    // Items that come from a master are also written with the page as their context.
    for (const PageCodeItems::Item& item : PageCodeItems::Collect(place, *owner, masterOwners))
        target.WriteCodeItem(CString(item.before), item.element, page, CString(item.after));
}
} // namespace

// Gives a scheme colour as 0xRRGGBB, the order CSS wants, and white when there is no scheme or no
// such colour.
unsigned HTMLExport::GetSchemeRgb(UINT index) const
{
    const VorelGDI::CColour* colour = m_pColourScheme ? m_pColourScheme->GetColour(index) : nullptr;
    if (!colour)
        return 0xFFFFFF;
    // A slot may hold a tint; the page shows the tinted colour.
    const DWORD bgr = colour->GetTintedRGB();
    // The Windows value holds red in its lowest byte, so red and blue change places: 0x0080FF, an
    // orange, becomes 0xFF8000.
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// The most particular setting wins: the site's languages are replaced by the master's and those by
// the page's own. An empty setting replaces nothing.
CString HTMLExport::GetLanguageList() const
{
    CString list = m_pDocument ? m_pDocument->GetKeyValues().m_strWebLanguage : CString();
    Spread* master = m_pCurrentPage ? m_pCurrentPage->GetMaster() : nullptr;
    if (master && master->GetPageProperties() && !master->GetPageProperties()->GetWebLanguage().IsEmpty())
        list = master->GetPageProperties()->GetWebLanguage();
    const WebPageProperties* own = m_pCurrentPage ? m_pCurrentPage->GetPageProperties() : nullptr;
    if (own && !own->GetWebLanguage().IsEmpty())
        list = own->GetWebLanguage();
    return list;
}

// Builds the Internet Explorer filter text for a page transition. Types 1 to 24 map to the
// numbered transitions 0 to 23, so type 3 lasting 1500 ms gives Duration=1.500 and Transition=2.
// Types 25 to 33 are filters with names of their own. Any other type, 0 among them, gives an empty
// string, and WriteHead then leaves the element out.
CString HTMLExport::RevealTrans(int type, int durationMs)
{
    const double seconds = durationMs / 1000.0;
    CString text;
    if (type >= 1 && type <= 24) {
        text.Format(u"RevealTrans(Duration=%.3f,Transition=%d)", seconds, type - 1);
        return text;
    }
    switch (type) {
    case 25: text.Format(u"blendTrans(duration=%.3f)", seconds); break;
    case 26: text.Format(u"progid:DXImageTransform.Microsoft.Pixelate(duration=%.3f)", seconds); break;
    case 27: text.Format(u"progid:DXImageTransform.Microsoft.gradientWipe(duration=%.3f)", seconds); break;
    case 28:
        text.Format(u"progid:DXImageTransform.Microsoft.Spiral(duration=%.3f, GridSizeX=200, GridSizeY=200)", seconds);
        break;
    case 29:
        text.Format(u"progid:DXImageTransform.Microsoft.Spiral(duration=%.3f, GridSizeX=400, GridSizeY=400)", seconds);
        break;
    case 30:
        text.Format(u"progid:DXImageTransform.Microsoft.Spiral(duration=%.3f, GridSizeX=800, GridSizeY=800)", seconds);
        break;
    case 31: text.Format(u"progid:DXImageTransform.Microsoft.Wheel(duration=%.3f, spokes=10)", seconds); break;
    case 32: text.Format(u"progid:DXImageTransform.Microsoft.RadialWipe(duration=%.3f)", seconds); break;
    case 33: text.Format(u"progid:DXImageTransform.Microsoft.Iris(duration=%.3f)", seconds); break;
    default: break;
    }
    return text;
}

// Writes one page from its preamble to the closed file. False means there was no page or its file
// could not be opened or written. A page left out on purpose, for invalid protection or a refused
// name, returns true with path empty and a warning, so that the site goes on. path also stays
// empty when the caller supplied the targets.
bool HTMLExport::ExportPage(HTMLExportVisitor* visitor, Spread* page, WebTree* siteNode, CString& path)
{
    path.Empty();
    if (!page)
        return false;
    // Navigation bars and site maps (the page's and its masters') list the
    // site as it is now. Page writers on other threads find their pages
    // refreshed by ExportSite: the document is only changed on its own
    // thread.
    GeneratedObjectUpdateMgr* generated = m_pDocument ? m_pDocument->GetGeneratedObjectUpdateMgr() : nullptr;
    if (generated && QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        generated->RefreshSpreadWithMasters(page, false, false);
    m_pCurrentPage = page;
    m_pCurrentNode = siteNode;
    ResetPageState();
    // The index is not set in this method, so it must already belong to the page when the method
    // is called.
    SetCurrentPage(m_nCurrentPageIndex);

    const WebPageProperties* properties = page->GetPageProperties();
    if (m_bNotObjectPreview && properties && properties->GetSecurityAttributes().IsProtected()) {
        // The hash is the service's: anything else came with the document
        // and could carry script into the page.
        if (!IsServiceHash(properties->GetSecurityAttributes().GetHash())) {
            // Decided before any output file is opened, so a refused page leaves the file from an
            // earlier export alone.
            CString text;
            text.Format(u"The protected page %s was not written: its protection settings are not valid",
                        GetCurrentPageFileName());
            m_pWarnings->Add(WebExportWarningList::kRefused, text, MakePageEditCommand(kPageSheetSecurity));
            return true;
        }
        // Read again by WritePageEnd, which enciphers the body only when this is set.
        m_bPageProtected = true;
        m_PageScripts.security = true;
    }
    // This check and the folder check below only warn. The name that is really used comes from
    // GetCurrentPageFileName.
    if (properties && !properties->GetFileName().IsEmpty() && !IsWebNameComponent(properties->GetFileName()))
        WarnRefusedName(properties->GetFileName());
    if (const WebSiteDirectory* folder =
            properties ? properties->GetDirectoryConnection().GetDirectory(m_pDocument->GetWebRootDir())
                       : nullptr) {
        bool refused = false;
        // Called only for its refused flag; the path it returns is not used.
        MakeSafeFolderPath(folder->GetWebPath(), &refused);
        if (refused)
            WarnRefusedFolder(folder->GetWebPath());
    }

    // With targets already in place the page goes into them, and closing and deleting them is left
    // to whoever made them.
    const bool openedHere = !m_pPageTarget;
    if (openedHere) {
        if (!GetOutputPath(GetCurrentPageFileName(), path)) {
            // A name that is refused only here (a link that leads out):
            // the page's default name in the same folder.
            WarnRefusedName(GetCurrentPageFileName());
            const CString fallback = m_pDocument->GetPageFolderPath(m_nCurrentPageIndex)
                                     + m_pDocument->GetDefaultPageFileName(m_nCurrentPageIndex);
            // Still refused (a link in the way): this page is left out,
            // the rest of the site is written.
            if (!GetOutputPath(fallback, path)) {
                WarnRefusedName(fallback);
                path.Empty();
                return true;
            }
            // The paths must follow the fallback name, because the page's relative links are
            // worked out from them.
            SetCurrentPagePaths(fallback);
        }
        int pageError = 0;
        auto pageFile = std::make_unique<HTMLExportFile>(visitor, this, path, GetCodePage(), false,
                                                         HTMLExportTarget::kDefaultWidth, pageError);
        // The body is joined to the page's file at the end: it stays in memory.
        auto bodyFile = std::make_unique<HTMLExportFile>(visitor, this, GetCodePage(), true,
                                                         HTMLExportTarget::kDefaultWidth);
        if (pageError) {
            m_pWarnings->Add(WebExportWarningList::kRefused, LoadResString(kPageExportError),
                             MakePageEditCommand(kPageSheetNavigation));
            path.Empty();
            return false;
        }
        // The unique pointers hold both files up to this point so that the error return frees
        // them. From here on DeletePageTargets has to do it.
        m_pPageTarget = pageFile.release();
        m_pBodyTarget = bodyFile.release();
        m_bOwnsTargets = true;
        AddPageFile(path);
        // A page writer's export does this when it merges the page.
        if (!m_pParent)
            GetTempExportData().RemovePlaceholder(path);
    }

    // Must come before the body is written: GetSchemeRgb and ExportPageBackground read the scheme
    // this sets. There is no return between here and ClearPageColourScheme, so it is cleared on
    // success and on failure.
    SetPageColourScheme(page, m_nMode != ModeNavBarPreview);
    const std::vector<Spread*> masters = MastersOf(page);
    // The page's code item files are copied in each mode, the masters' only when placement output
    // is on.
    CopyCodeItemResources(const_cast<HTMLAnnotationListOwner*>(OwnerOf(page)));
    if (IsPlacementOutputOn()) {
        for (Spread* master : masters)
            CopyCodeItemResources(const_cast<HTMLAnnotationListOwner*>(OwnerOf(master)));
        WritePlaceItems(*m_pPageTarget, PageCodeItems::Preamble, page, masters);
    }
    // Leaves the head open. The head and the body are separate streams, so objects walked later
    // can still add to the head, as WriteErrorSuppressionScript does, and WriteHeadEnd may only
    // follow the walk.
    WriteHead();
    WriteFeedLinks(page, masters);
    if (IsPlacementOutputOn())
        WritePlaceItems(*m_pPageTarget, PageCodeItems::Head, page, masters);
    WriteBody(visitor);
    // Every object of the page and its masters, written by a writer of this
    // page (pages may be written on several threads at once).
    HTMLExportVisitor objects(this, visitor ? visitor->GetOptimisation()
                                            : HTMLExportVisitor::GetSiteOptimisation(m_pDocument));
    {
        // A page written alone gives the masters back the view's heights;
        // a site's writer does that once all its pages are written.
        std::optional<KeptMasterOffsets> viewHeights;
        if (!m_pParent)
            viewHeights.emplace(m_pDocument);
        objects.WalkPage(page);
    }
    // Objects come from the object writer; the head end closes the head.
    WriteHeadEnd(page, IsPlacementOutputOn());
    if (IsPlacementOutputOn())
        WritePlaceItems(*m_pBodyTarget, PageCodeItems::PageEndMainDiv, page, masters);
    WritePageEnd();
    if (IsPlacementOutputOn())
        WritePlaceItems(*m_pBodyTarget, PageCodeItems::Postamble, page, masters);
    // Must wait until the body stream is complete, since what is written to it afterwards would
    // not reach the page's file.
    JoinBodyFile();
    // The page goes to disk whole here; until then its old file stands.
    bool written = true;
    if (openedHere) {
        // Closed by hand because the destructor, which would close it too, cannot report a
        // failure. The targets are deleted only once the result is known.
        if (auto* file = dynamic_cast<HTMLExportFile*>(m_pPageTarget))
            written = file->Close();
        DeletePageTargets();
    }
    ClearPageColourScheme();
    if (!written) {
        m_pWarnings->Add(WebExportWarningList::kRefused, LoadResString(kPageExportError),
                             MakePageEditCommand(kPageSheetNavigation));
        path.Empty();
        return false;
    }
    return true;
}

// Appends the body stream to the page's file. Where either target is not an HTMLExportFile, as
// with some other target supplied by a caller, the two stay apart and nothing happens.
void HTMLExport::JoinBodyFile()
{
    auto* pageFile = dynamic_cast<HTMLExportFile*>(m_pPageTarget);
    auto* bodyFile = dynamic_cast<HTMLExportFile*>(m_pBodyTarget);
    if (pageFile && bodyFile)
        pageFile->AppendFile(*bodyFile);
}

// Writes the start of the document and the head entries that come from the page, its master and
// the site. Most are left out when their setting is empty. The head is not closed here.
void HTMLExport::WriteHead()
{
    HTMLExportTarget& head = *m_pPageTarget;
    if (auto* file = dynamic_cast<HTMLExportFile*>(m_pPageTarget))
        file->WriteByteOrderMark();
    head.Write(CString(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"));
    const CString languages = GetLanguageList();
    static const QRegularExpression separators(u"[, ]"_qs);
    // A list such as en-GB, fr gives en-GB for the lang attribute, while the Content-Language
    // element further down gets the whole list. An empty list gives an empty string, which fails
    // the pattern and ends in the default language.
    QString first = languages.ToQString().split(separators, Qt::SkipEmptyParts).value(0);
    // The lang attribute takes a language code only; anything else would
    // make the page invalid.
    static const QRegularExpression languageCode(u"^[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8})*$"_qs);
    if (!languageCode.match(first).hasMatch())
        first = LoadResString(kDefaultLanguage).ToQString();
    head.WriteFormat(u"<html lang=\"%s\">\r\n", EscapeAttribute(CString(first)));
    head.Write(CString(u"<head>\r\n"));

    const bool home = m_pCurrentNode && m_pDocument && m_pCurrentNode == m_pDocument->GetFirstSiteNode();
    const VCVersionString version(CString(home ? u"%=VersionName% (%=FileVersion%)" : u"%=VersionName%"));
    const VCVersionString generator(LoadResString(kContentTypeAndGenerator));
    CString meta;
    // The format is a string resource, so its placeholders must take the character set first and
    // the version text second.
    meta.Format(generator.GetString(), GetCharsetName(), version.GetString());
    head.Write(meta);

    const WebPageProperties* properties = m_pCurrentPage ? m_pCurrentPage->GetPageProperties() : nullptr;
    // Written even when it is empty, because HTML 4.01 requires a title element.
    head.WriteFormat(u"<title>%s</title>\r\n", EscapeText(properties ? properties->GetTitle() : CString()));
    const DocumentKeyValues* site = m_pDocument ? &m_pDocument->GetKeyValues() : nullptr;

    CString keywords = properties ? properties->GetSearchWords() : CString();
    // The site's words are added to the page's and only if the page asks for them: a, b on the
    // page and c on the site give a, b, c. The description works differently: the site's text is
    // used only where the page has none.
    if (properties && properties->GetIncludeSiteKeywords() && site && !site->m_strWebSiteSearchWords.IsEmpty()) {
        if (!keywords.IsEmpty())
            keywords += u", ";
        keywords += site->m_strWebSiteSearchWords;
    }
    if (!keywords.IsEmpty())
        head.WriteFormat(u"<meta name=\"keywords\" content=\"%s\">\r\n", EscapeAttribute(keywords));
    CString description = properties ? properties->GetDescription() : CString();
    if (description.IsEmpty() && site)
        description = site->m_strWebSiteDescription;
    if (!description.IsEmpty())
        head.WriteFormat(u"<meta name=\"description\" content=\"%s\">\r\n", EscapeAttribute(description));
    if (site) {
        if (!site->m_strWebAuthor.IsEmpty())
            head.WriteFormat(u"<meta name=\"author\" content=\"%s\">\r\n", EscapeAttribute(site->m_strWebAuthor));
        if (!site->m_strWebCopyright.IsEmpty())
            head.WriteFormat(u"<meta name=\"copyright\" content=\"%s\">\r\n",
                             EscapeAttribute(site->m_strWebCopyright));
        if (site->m_bWebDateExport)
            head.WriteFormat(u"<meta name=\"date\" content=\"%s\">\r\n", m_strExportTime);
    }
    if (!languages.IsEmpty())
        head.WriteFormat(u"<meta http-equiv=\"Content-Language\" content=\"%s\">\r\n", EscapeAttribute(languages));

    // Compares positions in the mode list, so redirects, robots and transitions depend on the
    // modes being declared in their present order.
    if (m_nMode < ModeObjectPreview && properties) {
        if (const Hyperlink* redirect = properties->GetRedirectLink()) {
            CString href;
            CString target;
            CString attributes;
            const std::unique_ptr<WebEditCommand> command(MakePageEditCommand(kPageSheetNavigation));
            ResolveHyperlink(redirect, href, target, attributes, command.get(), false, false);
            head.WriteFormat(u"<meta http-equiv=\"Refresh\" content=\"%d;URL=%s\">\r\n",
                             properties->GetRedirectInterval(), EscapeUrlAttribute(href));
        }
        const int flags = properties->EffectiveSearchEngineFlags(site ? site->m_nWebSearchEngineFlags : 0);
        // Without the RobotsMeta flag no element is written at all. With it both halves are
        // stated: Index set and Follow not set gives index,nofollow.
        if (flags & WebPageProperties::RobotsMeta)
            head.WriteFormat(u"<meta name=\"robots\" content=\"%s%s\">\r\n",
                             CString((flags & WebPageProperties::Index) ? u"index" : u"noindex"),
                             CString((flags & WebPageProperties::Follow) ? u",follow" : u",nofollow"));
        // Type 0 means no transition. The master's effects are taken first, then entry and exit
        // are replaced separately: a page that sets only its exit transition keeps the entry
        // effect of its master.
        int entryType = 0;
        int entryDuration = WebPageProperties::kDefaultTransitionDuration;
        int exitType = 0;
        int exitDuration = WebPageProperties::kDefaultTransitionDuration;
        if (Spread* master = m_pCurrentPage->GetMaster()) {
            if (const WebPageProperties* own = master->GetPageProperties()) {
                entryType = own->GetPageEntryEffect();
                entryDuration = own->GetPageEntryDuration();
                exitType = own->GetPageExitEffect();
                exitDuration = own->GetPageExitDuration();
            }
        }
        if (properties->GetPageEntryTransition()) {
            entryType = properties->GetPageEntryEffect();
            entryDuration = properties->GetPageEntryDuration();
        }
        if (properties->GetPageExitTransition()) {
            exitType = properties->GetPageExitEffect();
            exitDuration = properties->GetPageExitDuration();
        }
        const CString entry = RevealTrans(entryType, entryDuration);
        if (!entry.IsEmpty())
            head.WriteFormat(u"<META http-equiv=\"Page-Enter\" CONTENT=\"%s\">\r\n", entry);
        const CString exit = RevealTrans(exitType, exitDuration);
        if (!exit.IsEmpty())
            head.WriteFormat(u"<META http-equiv=\"Page-Exit\" CONTENT=\"%s\">\r\n", exit);
    }
    WriteMarkOfTheWeb();
    if (!m_strSiteIconPath.IsEmpty()) {
        const CString url = EscapeUrlAttribute(GetRelativeUrl(m_strSiteIconPath));
        head.WriteFormat(u"<link rel=\"icon\" href=\"%s\" type=\"image/x-icon\">\r\n", url);
        // The same icon under the older name that Internet Explorer looks for.
        head.WriteFormat(u"<link rel=\"shortcut icon\" href=\"%s\" type=\"image/x-icon\">\r\n", url);
    }
}

void HTMLExport::WriteMarkOfTheWeb()
{
    // Lets a template author's browser open previews with internet rights.
    if (m_nMode == ModePreviewPages && IDocumentHost::MarkOfTheWeb())
        m_pPageTarget->Write(CString(u"<!-- saved from url=(0014)about:internet -->\r\n"));
}

// Writes a declaration into a style attribute that the caller has already opened. An object
// preview is transparent whatever the scheme says.
void HTMLExport::WriteBackgroundColour(bool transparent, UINT schemeColour)
{
    if (m_nMode == ModeObjectPreview || transparent)
        m_pBodyTarget->Write(CString(u"background-color:transparent;"));
    else
        m_pBodyTarget->WriteFormat(u"background-color:#%06x;", GetSchemeRgb(schemeColour));
}

// Exports the scheme's background picture and returns its path, which is empty when there is no
// picture or nothing was exported.
CString HTMLExport::ExportPageBackground()
{
    VorelGDI::DocResource* picture = m_pColourScheme ? m_pColourScheme->GetPictureBackground() : nullptr;
    if (!picture)
        return CString();
    // A writer of this page's own; pictures are shared between pages, so
    // they are read under the drawing lock as objects are.
    HTMLExportVisitor pictures(this, HTMLExportVisitor::GetSiteOptimisation(m_pDocument));
    // Held until the method returns, so the choice between copying and converting and the export
    // itself both see the picture undisturbed.
    const std::lock_guard<SpinningRecursiveMutex> drawing(HTMLExportVisitor::GetDrawingLock());
    const PictureOptions options = PictureOptions::FromSite(m_pDocument);
    const WebPictureOptions* site = m_pDocument ? m_pDocument->GetWebPictureOptions() : nullptr;
    // True when the picture's own file can go out as it is; otherwise it is converted under the
    // site's picture options.
    const bool copy = CanUseOriginalForFormat(options.format, picture, site && site->GetDontResampleIfSimilarSize());
    const std::unique_ptr<WebEditCommand> action(MakePageEditCommand());
    CString path;
    bool renamed = false;
    pictures.ExportResourceImage(path, picture, copy, options, renamed, action.get(), false);
    // The warning names the original file and the path it received, so the user can find it in the
    // site.
    if (renamed && !path.IsEmpty()) {
        m_pWarnings->AddRenamed(CString(QFileInfo(picture->GetFileName().ToQString()).fileName()), path,
                                MakePageEditCommand());
    }
    return path;
}

void HTMLExport::WriteBackgroundPicture()
{
    const CString path = ExportPageBackground();
    if (path.IsEmpty())
        return;
    // The address stands unquoted inside url(): brackets and apostrophes
    // are percent-encoded too so that it cannot end there.
    CString url = EscapeUrlAttribute(MakeResourceUrl(GetRelativeUrl(path)));
    // Done after the escaping, so the percent signs added here do not go through it.
    url.Replace(u"(", u"%28");
    url.Replace(u")", u"%29");
    url.Replace(u"'", u"%27");
    // The scheme cannot be null here: ExportPageBackground returns a path only when there is one.
    const WebBackgroundImageInfo& info = m_pColourScheme->GetPictureBackgroundInfo();
    m_pBodyTarget->WriteFormat(u"background-image:url(%s);%s%s%s", url, info.GetRepeatCss(), info.GetPositionCss(),
                               info.GetAttachmentCss());
}

// Opens the body and the main div and leaves both open for WritePageEnd to close. The tags are put
// together in pieces, so everything written before the closing quote lands in the style attribute
// and has to be CSS.
void HTMLExport::WriteBody(HTMLExportVisitor* visitor)
{
    HTMLExportTarget& body = *m_pBodyTarget;
    Spread* page = m_pCurrentPage;
    // A centred page takes two steps: the body centres its content, which older browsers need, and
    // the main div gets automatic margins and sets its own text back to the left.
    const bool centred = page && page->IsCentred() && m_nMode != ModeObjectPreview;
    body.Write(CString(u"<body text=\"#000000\" style=\""));
    // The body shows the background colour (7) and the main div the
    // on-page colour (10), each under its own transparency flag.
    WriteBackgroundColour(m_pColourScheme && m_pColourScheme->GetTransparentBackground(), 7);
    if (m_nMode != ModeObjectPreview && m_nMode != ModeNavBarPreview)
        WriteBackgroundPicture();
    if (centred)
        body.Write(CString(u" text-align:center;"));
    // A spread without pages gives an empty rectangle, and the div is then written with zero width
    // and height.
    const CRect rect = page && page->GetPageCount() > 0 ? page->GetPageRect(0) : CRect();
    const int width = UnitsToPixels(rect.Width());
    const int height = UnitsToPixels(rect.Height());
    const std::vector<Spread*> masters = MastersOf(page);
    if (IsPlacementOutputOn()) {
        body.WriteFormat(u" height:%dpx;", height);
        WritePlaceItems(body, PageCodeItems::BodyStyle, page, masters);
    }
    body.Write(CString(u"\""));
    if (IsPlacementOutputOn())
        WritePlaceItems(body, PageCodeItems::InBodyTag, page, masters);
    body.Write(CString(u">\r\n"));
    if (IsPlacementOutputOn())
        WritePlaceItems(body, PageCodeItems::BodyStart, page, masters);
    body.Write(CString(u"<div style=\""));
    WriteBackgroundColour(m_pColourScheme && m_pColourScheme->GetTransparentPageBackground(), 10);
    if (centred)
        body.Write(CString(u"text-align:left;margin-left:auto;margin-right:auto;"));
    body.WriteFormat(u"position:relative;width:%dpx;height:%dpx;\">\r\n", width, height);
    if (IsPlacementOutputOn())
        WritePlaceItems(body, PageCodeItems::PageStart, page, masters);
    // Leaves out the modes from ModeObjectPreview to ModeNavBarPreview, both included, so this too
    // depends on the order of the modes.
    if (m_nMode < ModeObjectPreview || m_nMode > ModeNavBarPreview)
        WritePageSound(visitor);
}

// Copies the page's sound into the site and writes a hidden player that starts by itself. A page
// without properties or sound, or a sound that could not be copied, adds nothing to the body.
void HTMLExport::WritePageSound(HTMLExportVisitor* visitor)
{
    Spread* page = m_pCurrentPage;
    const WebPageProperties* properties = page ? page->GetPageProperties() : nullptr;
    if (!properties)
        return;
    const ResourceOutputPair& sound = properties->GetSound();
    VorelGDI::DocResource* resource = sound.GetResource().get();
    if (!resource)
        return;
    const std::unique_ptr<WebEditCommand> action(MakePageEditCommand());
    bool renamed = false;
    const CString written =
        CopyResourceFile(resource, VCFileName::GetFolder(sound.GetOutputPath()), true, CString(), renamed, action.get());
    if (written.IsEmpty())
        return;
    if (renamed) {
        CString text;
        text.Format(LoadResString(kSoundRenamedWarning), CString(QFileInfo(resource->GetFileName().ToQString()).fileName()),
                    CString(QFileInfo(written.ToQString()).fileName()));
        m_pWarnings->Add(2, text, MakePageEditCommand());
    }
    // The page's spread stands for the sound: the player is hidden, with
    // no id and no size.
    HTMLExportVisitor::MediaFlags flags;
    flags.autoStart = true;
    flags.loop = properties->GetSoundLoop();
    flags.hidden = true;
    flags.showControls = false;
    // The page writer has no object writer of its own: a plain one writes
    // the player into this page's body.
    std::optional<HTMLExportVisitor> own;
    // The optional is declared at method level so that the visitor it holds is still alive when
    // the player is written below.
    if (!visitor)
        visitor = &own.emplace(this, HTMLExportVisitor::GetSiteOptimisation(m_pDocument));
    visitor->WriteMediaPlayer(page, GetRelativeUrl(written), CString(), flags, nullptr);
    m_pBodyTarget->SetBreakPending();
    CString path;
    // Recorded only when the name leads to an allowed output path.
    if (GetOutputPath(written, path))
        AddWrittenFile(path);
}

// Closes what WriteBody opened. PageEnd items still stand inside the main div and BodyEnd items
// between it and the end of the body, so the order of the steps decides where a user's code lands.
void HTMLExport::WritePageEnd()
{
    HTMLExportTarget& body = *m_pBodyTarget;
    Spread* page = m_pCurrentPage;
    const std::vector<Spread*> masters = MastersOf(page);
    if (IsPlacementOutputOn())
        WritePlaceItems(body, PageCodeItems::PageEnd, page, masters);
    body.Write(CString(u"</div>\r\n"));
    if (IsPlacementOutputOn())
        WritePlaceItems(body, PageCodeItems::BodyEnd, page, masters);
    body.Write(CString(u"</body>\r\n"));
    // ProtectBody replaces what the body stream holds so far. It must therefore run after the
    // closing body tag and before the closing html tag, which stays readable. The head is in the
    // other stream and is not enciphered.
    if (m_bPageProtected && m_bNotObjectPreview && page && page->GetPageProperties()) {
        const SpreadSecurityAttributes& security = page->GetPageProperties()->GetSecurityAttributes();
        body.ProtectBody(SpreadSecurityAttributes::WidenKey(security.GetKey()), security.GetHash());
    }
    body.Write(CString(u"</html>\r\n"));
}

// Opens an absolutely positioned div for an object, with rect in pixels, and raises the indent.
// EndObjectDiv has to follow with the same DivNoCodeItems flag, or the object's start code would
// be written without its end code.
void HTMLExport::BeginObjectDiv(const CRect& rect, const HTMLAnnotationListOwner* owner, DrawObject* object,
                                int flags, const CString& extraStyle, const CString& cssClass, const CString& id)
{
    HTMLExportTarget& body = *m_pBodyTarget;
    body.Write(CString(u"<div "));
    // An id that is passed in goes before the object's own. Without an object the passed one is
    // used even if empty, and then no id is written.
    const CString& written = !id.IsEmpty() || !object ? id : object->GetObjectID();
    if ((flags & DivWriteId) && !written.IsEmpty())
        body.WriteFormat(u"id=\"%s\" ", EscapeAttribute(written));
    if (!cssClass.IsEmpty())
        body.WriteFormat(u"class=\"%s\" ", EscapeAttribute(cssClass));
    body.Write(CString(u"style=\""));
    // With DivAutoSize the width and height are left out, so the content sets the size; otherwise
    // they come from the edges: left 10 and right 110 give 110 - 10 = 100px.
    if (flags & DivAutoSize)
        body.WriteFormat(u"text-align:left; position:absolute; left:%dpx; top:%dpx;", rect.left, rect.top);
    else
        body.WriteFormat(u"position:absolute; left:%dpx; top:%dpx; width:%dpx; height:%dpx;", rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top);
    if (!extraStyle.IsEmpty()) {
        body.Write(CString(u" "));
        body.Write(extraStyle);
    }
    // Stands last in the style attribute, where a declaration overrides an earlier one of the same
    // property, so the user's style can change the position or size written above.
    if (!(flags & DivNoCodeItems))
        body.WriteAnnotationWithPrefix(CString(u" "), owner, ObjectStyle, object, CString());
    body.Write(CString(u"\""));
    if (!(flags & DivNoCodeItems))
        body.WriteAnnotationWithPrefix(CString(u" "), owner, ObjectAttributes, object, CString());
    body.Write(CString(u">\r\n"));
    if (!(flags & DivNoCodeItems) && owner)
        body.WriteAnnotation(owner, ObjectStart, object, kLineEnd);
    body.RaiseIndent();
}

// Undoes BeginObjectDiv in reverse: the indent first, then the end code inside the div, then the
// tag. The end code is written without a context object.
void HTMLExport::EndObjectDiv(const HTMLAnnotationListOwner* owner, int flags)
{
    HTMLExportTarget& body = *m_pBodyTarget;
    body.LowerIndent();
    if (owner && !(flags & DivNoCodeItems))
        body.WriteAnnotation(owner, ObjectEnd, nullptr, kLineEnd);
    body.Write(CString(u"</div>\r\n"));
}

// Opens the div for an object's border. Unlike BeginObjectDiv it writes the code items without a
// flag to turn them off, and it does not raise the indent.
void HTMLExport::BeginBorderDiv(const CRect& rect, DrawObject* object, bool writeId, const CString& style,
                                const CString& style2, const CString& extraStyle)
{
    HTMLExportTarget& body = *m_pBodyTarget;
    const HTMLAnnotationListOwner* owner = DrawObjectAnnotations::OwnerOf(object);
    body.Write(CString(u"<div "));
    if (writeId && object && !object->GetObjectID().IsEmpty())
        body.WriteFormat(u"id=\"%s\" ", EscapeAttribute(object->GetObjectID()));
    // style and style2 follow the height directly, without a space, so each must bring its own
    // semicolons; extraStyle gets a space in front.
    body.WriteFormat(u"style=\"position:absolute; left:%dpx; top:%dpx; width:%dpx; height:%dpx;%s%s", rect.left,
                     rect.top, rect.right - rect.left, rect.bottom - rect.top, style, style2);
    if (!extraStyle.IsEmpty())
        body.WriteFormat(u" %s", extraStyle);
    body.WriteAnnotationWithPrefix(CString(u" "), owner, BorderStyle, object, CString());
    body.Write(CString(u"\""));
    body.WriteAnnotationWithPrefix(CString(u" "), owner, BorderAttributes, object, CString());
    body.Write(CString(u">\r\n"));
    body.WriteAnnotation(owner, BorderStart, object, kLineEnd);
}

void HTMLExport::WriteLinkEnd()
{
    m_pBodyTarget->Write(CString(u"</a>"));
}

// Makes the browser keep script errors of the page to itself. Any number of objects may ask for
// it: the flag keeps it to one copy, which goes to the head stream even when the call comes while
// the body is being written.
void HTMLExport::WriteErrorSuppressionScript()
{
    if (m_bErrorSuppressionWritten)
        return;
    m_bErrorSuppressionWritten = true;
    HTMLExportTarget& head = *m_pPageTarget;
    head.Write(CString(u"<script type=\"text/javascript\">\r\n"));
    head.Write(CString(u"window.onerror = new Function( \"return true;\" );\r\n"));
    head.Write(CString(u"</script>\r\n"));
    head.Write(CString(u"<!-- saved from url=(0014)about:internet -->"));
}

// Accepts null, so callers can pass on what OwnerOf returns without a test.
void HTMLExport::CopyCodeItemResources(HTMLAnnotationListOwner* owner)
{
    if (owner)
    {
        CObject* ownerObject = DrawObjectAnnotations::NodeOf(owner);
        // For a page or master the cast gives null, and the command is left with the owner alone.
        CopyOwnerResources(*owner, WebEditCommandEditHTML(dynamic_cast<DrawObject*>(ownerObject), ownerObject));
    }
}

// Does the same for an object that stands in a line of text. The result says whether the glyph at
// the position is an object with code items, not whether their files could be copied.
bool HTMLExport::CopyInlineCodeItemResources(const Story::CLogPos& position)
{
    const Story::CParagraph* paragraph = position.HasPosition() ? position.GetParagraph() : nullptr;
    const auto* glyph =
        paragraph ? dynamic_cast<const GlyphObject*>((*paragraph)[position.GetIGlyph()].GetGlyph()) : nullptr;
    DrawObject* object = glyph ? glyph->GetDrawObject() : nullptr;
    if (!object || !object->GetAnnotationPart().HasAnnotationCode())
        return false;
    CopyOwnerResources(object->GetAnnotationPart(), WebEditCommandEditHTMLGlyphObject(position));
    return true;
}

// Copies each file that the owner's code items refer to. The result of a copy is not looked at, so
// one that fails does not stop the rest.
void HTMLExport::CopyOwnerResources(const HTMLAnnotationListOwner& owner, const WebEditCommand& command)
{
    const ResourceOutputPairList& resources = owner.GetResources();
    for (int i = 0; i < resources.GetSize(); ++i)
        if (const ResourceOutputPair* pair = resources.GetAt(i))
            CopyResourcePair(*pair, &command, kObjectResourceRenamed, &command);
}

// Writes a file of the site that consists only of the user's own code. False is returned for a
// null item alone; a refused name or a file that cannot be opened returns true, so the export
// carries on.
bool HTMLExport::WriteHtmlPageItem(HTMLExportVisitor* visitor, const HTMLExportRequest&, WebTreeHtmlPage* item)
{
    if (!item)
        return false;
    // There is no spread behind this item, so helpers that look at the current page, such as
    // GetLanguageList, fall back to the site's settings.
    m_pCurrentPage = nullptr;
    m_pCurrentNode = item;
    bool refused = false;
    const CString webPath = item->GetOutputFile().GetPathName(m_pDocument->GetWebRootDir(),
                                                              WebFileNameOptions(), CString(), &refused);
    if (refused)
        WarnRefusedName(item->GetOutputFile().GetName());
    CString path;
    if (!GetOutputPath(webPath, path)) {
        WarnRefusedName(webPath);
        return true;
    }
    // Set before the code is written, so that relative addresses start from this item's folder.
    SetCurrentPagePaths(webPath);
    int error = 0;
    {
        // Lives in a block of its own because its destructor writes the file to disk; only after
        // the block can the path be recorded as written.
        HTMLExportFile file(visitor, this, path, GetCodePage(), true, HTMLExportTarget::kDefaultWidth, error);
        if (error)
            return true;
        const auto* owner = dynamic_cast<const HTMLAnnotationListOwner*>(item);
        if (const HTMLAnnotationElement* code = owner ? owner->FindAnnotationElement(HtmlPageItem) : nullptr) {
            // Works on a copy, so the default text that stands in for empty code does not get into
            // the document.
            HTMLAnnotationElement filled(*code);
            if (filled.GetText().IsEmpty())
                filled.SetText(code->GetDefaultText());
            file.WriteCodeItem(CString(), &filled, item, CString());
        }
    }
    AddWrittenFile(path);
    return true;
}
