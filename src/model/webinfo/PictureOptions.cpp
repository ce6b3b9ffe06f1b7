/*
 * Turns an object's export settings, its source name and the site's defaults into one set of
 * publishing options. Resolve settles folder and name first and the format after them, because a
 * chosen name can decide the format. Compression, transparency and resampling are then taken from
 * the object or the site, whatever the format. The resource overload only supplies a file name to
 * the main one, and FromSite uses the site's values alone.
 */
#include "model/webinfo/PictureOptions.h"

#include <algorithm>

#include "model/IDornelDoc.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/gdi/DocResource.h"

namespace {

// The site's record, or a new one's defaults for a document without one.
const WebPictureOptions& SiteOptions(const IDornelDoc* document)
{
    // Shared by the calls, so that the reference returned for a document without a record stays
    // valid afterwards.
    static const WebPictureOptions defaults;
    const WebPictureOptions* site = document ? document->GetWebPictureOptions() : nullptr;
    return site ? *site : defaults;
}

CString Extension(const CString& name)
{
    const int dot = name.ReverseFind(u'.');
    // ReverseFind gives -1 when nothing is found, so a plain "photo.JPG" passes the test and
    // yields "jpg". A dot before the last slash belongs to a folder: "a.b/readme" has its dot at 1
    // and its slash at 3 and yields nothing.
    const int slash = std::max(name.ReverseFind(u'/'), name.ReverseFind(u'\\'));
    if (dot < 0 || dot < slash)
        return CString();
    CString extension = name.Mid(dot + 1);
    extension.MakeLower();
    return extension;
}

QUuid FormatOfPicType(int type, const WebPictureOptions& site)
{
    switch (type) {
    case WebExportInfo::PicGif:
        return WebPictureOptions::kGifFormat;
    case WebExportInfo::PicJpg:
        return WebPictureOptions::kJpegFormat;
    case WebExportInfo::PicPng:
        return WebPictureOptions::kPngFormat;
    // A type that is none of the three leaves the choice to the site's export format.
    default:
        return site.GetExportFormat();
    }
}

} // namespace

QUuid PictureOptions::FormatFromFileName(const CString& name)
{
    // Already in lower case, so one spelling of each extension is enough below.
    const CString extension = Extension(name);
    if (extension == CString(u"gif"))
        return WebPictureOptions::kGifFormat;
    if (extension == CString(u"jpg") || extension == CString(u"jpeg"))
        return WebPictureOptions::kJpegFormat;
    if (extension == CString(u"png"))
        return WebPictureOptions::kPngFormat;
    return QUuid();
}

PictureOptions PictureOptions::FromSite(const IDornelDoc* document)
{
    const WebPictureOptions& site = SiteOptions(document);
    PictureOptions options;
    options.format = site.GetExportFormat();
    options.jpegCompression = site.GetJpegCompression();
    options.transparent = site.GetExportTransparentPNGs();
    options.pngWorkaround = site.GetUseTransparentPNGHack();
    options.resampleFilter = site.GetResampleFilterType();
    return options;
}

PictureOptions PictureOptions::Resolve(const IDornelDoc* document, const WebExportInfo* info,
                                       const VorelGDI::DocResource* resource, bool forceGif, bool keepFormat,
                                       bool noTransparency, const Site* siteFolders)
{
    // Without a resource the name is empty, which makes Resolve skip the choices that depend on
    // the source.
    return Resolve(document, info, resource ? resource->GetFileName() : CString(), forceGif, keepFormat,
                   noTransparency, siteFolders);
}

PictureOptions PictureOptions::Resolve(const IDornelDoc* document, const WebExportInfo* info,
                                       const CString& sourceName, bool forceGif, bool keepFormat,
                                       bool noTransparency, const Site* folders)
{
    // Stands in when no folders are given: no tree to look in and default naming rules.
    static const Site noFolders;
    const Site& siteFolders = folders ? *folders : noFolders;
    const WebPictureOptions& site = SiteOptions(document);
    PictureOptions options;
    // An object without export settings is treated as one that chose the default.
    const int choice = info ? info->GetWebPictureOption() : WebExportInfo::PictureDefault;
    if (choice == WebExportInfo::PictureUserName) {
        // The user chose the file: its folder (the root when the folder is
        // gone) and its name, or one made from the source when it names none.
        const WebOutputFile& file = info->GetUserOutputFile();
        // A folder whose name is refused: the site's images folder stands in.
        if (const WebSiteDirectory* folder = file.GetDirectory(siteFolders.root))
            options.folderPath = MakeSafeFolderPath(folder->GetWebPath());
        options.fileName = file.GetFileName(siteFolders.naming, MakeWebFileName(siteFolders.naming, sourceName));
        // A stored name that is not one plain file name is not used.
        if (!options.fileName.IsEmpty() && !IsWebNameComponent(options.fileName))
            options.fileName = MakeWebFileName(siteFolders.naming, sourceName);
    } else if (choice == WebExportInfo::PictureUserFormat) {
        // Only the format was chosen: the source name is not looked at and the file name stays
        // empty.
        options.format = FormatOfPicType(info->GetWebPicType(), site);
    } else if (!sourceName.IsEmpty()) {
        const QUuid sourceFormat = FormatFromFileName(sourceName);
        // With original names on, "logo.gif" keeps its name and the GIF format. "scan.bmp" names
        // none of the known formats, so neither its name nor a format is taken from it.
        if (site.GetUseOriginalNames() && !sourceFormat.isNull()) {
            options.fileName = MakeWebFileName(siteFolders.naming, sourceName);
            options.format = sourceFormat;
        }
        // Reached with no format when the site does not keep original names or the source's format
        // is unknown. A "scan.pcd" then becomes JPEG, while "logo.png" is left to the site's
        // export format below. A forced GIF or keepFormat skips this step.
        if (options.format.isNull() && !forceGif && !keepFormat) {
            const CString extension = Extension(sourceName);
            if (extension == CString(u"jpg") || extension == CString(u"jpeg") || extension == CString(u"pcd"))
                options.format = WebPictureOptions::kJpegFormat;
        }
    }
    // A name whose extension names no format falls back like no name.
    if (options.format.isNull() && !options.fileName.IsEmpty())
        options.format = FormatFromFileName(options.fileName);
    // A forced GIF counts only here, where no format has been settled: one from the user's choice,
    // a kept source name or a chosen file name's extension wins over it.
    if (options.format.isNull())
        options.format = forceGif ? WebPictureOptions::kGifFormat : site.GetExportFormat();

    options.jpegCompression = info ? info->GetJpegCompression(document) : site.GetJpegCompression();

    // The caller's ban comes first and overrides even an object that asks for transparency. An
    // object that says neither yes nor no follows the site.
    if (noTransparency)
        options.transparent = false;
    else if (info && info->GetExportTransparentPNG() == WebExportInfo::TriYes)
        options.transparent = true;
    else if (info && info->GetExportTransparentPNG() == WebExportInfo::TriNo)
        options.transparent = false;
    else
        options.transparent = site.GetExportTransparentPNGs();

    if (info && info->GetUseTransparentPNGHack() == WebExportInfo::TriYes)
        options.pngWorkaround = true;
    else if (info && info->GetExportTransparentPNG() == WebExportInfo::TriNo)
        options.pngWorkaround = false;
    else
        options.pngWorkaround = site.GetUseTransparentPNGHack();

    // The object's filter counts only while its override is on; otherwise the site's is used.
    options.resampleFilter =
        info && info->GetOverrideResampler() ? info->GetResampleFilterType() : site.GetResampleFilterType();
    return options;
}
