/*
 * Holds stateless helpers for a Flash gallery's movie, its image set and the files around them.
 * Some read the player template and link, copy or register files; others decide whether files stay
 * with the document after a read. The rest cover publishing, drawing, copying and storing the
 * cached picture. Callers pass in the movie, set or exchange, and the functions keep nothing
 * between calls.
 */
#include "gallery/objects/FlashGalleryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/DornelDoc.h"
#include "document/gallery/CGalleryManager.h"
#include "document/gallery/CacheFolder.h"
#include "gallery/objects/CGalleryObject.h"
#include "model/Hyperlink.h"
#include "model/resources/ResourceHelpers.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/PropertyValues.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/VideoResource.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/common/strings/VCCodePage.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "web/export/HTMLExport.h"
#include "web/objects/MediaObjectLink.h"
#include "web/objects/VideoObject.h"
#include "web/objects/VideoParamPair.h"

namespace FlashGalleryFiles {

namespace {
// Windows Western European, in which byte 0x80 is the euro sign.
constexpr UINT kEightBitCodePage = 1252;
}

// On failure the text is left as it was. A file without any "<" still succeeds, with empty text.
// Cutting at the first "<" also drops a byte order mark: EF BB BF followed by "<a>" gives "<a>".
bool ReadTemplateText(const CString& path, CString& text)
{
    QFile file(path.ToQString());
    if (path.IsEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const qsizetype first = bytes.indexOf('<');
    bytes = first < 0 ? QByteArray() : bytes.mid(first);
    text = WidenEightBit(bytes);
    return true;
}

CString WidenEightBit(const QByteArray& bytes)
{
    return VCCodePage::Decode(kEightBitCodePage, bytes);
}

void LinkPlayer(VideoObject& movie, DornelDoc* document, const CString& path)
{
    if (path.IsEmpty() || !QFileInfo(path.ToQString()).isFile())
        return;
    Kernel::CPtr<VorelGDI::DocResource> resource;
    if (ResourceManager* manager = document ? document->GetResourceManager() : nullptr)
        resource = manager->FindOrImportResource(path, true, RUNTIME_CLASS(FileResource));
    // Reached without a document, but also when its resource manager returned nothing. If the file
    // cannot be set up here either, the movie keeps the link it had.
    if (!resource) {
        Kernel::CPtr<FileResource> own(new FileResource());
        if (!own->Create(path, true, nullptr))
            return;
        resource = Kernel::CPtr<VorelGDI::DocResource>(own.get());
    }
    MediaObjectLink::LinkToFile(movie, resource.get());
}

bool WritePlayer(const VideoObject& movie, const CString& path)
{
    VorelGDI::DocResource* player = movie.GetMediaFile();
    if (!player)
        return false;
    // The player was checked above, so a movie without one leaves an existing file in place. The
    // folder is created because the target may lie in one that does not exist yet.
    QFile::remove(path.ToQString());
    QDir().mkpath(QFileInfo(path.ToQString()).absolutePath());
    return player->CopyResourceTo(path);
}

void AddResource(VideoObject& movie, const CString& path, int position)
{
    Kernel::CPtr<FileResource> resource(new VideoResource());
    if (!resource->Create(path, false, nullptr))
        VCAssertFailed("Resource file could not be set", "FlashGalleryFiles", __FILE__, __LINE__);
    FileResourceList& list = movie.GetVideoResources();
    // In a list of two, positions 0 and 1 insert before the entry there, while -1, 2 and anything
    // higher append.
    if (position < 0 || position >= list.GetSize())
        list.Add(resource);
    else
        list.InsertAt(position, resource);
}

// The name is used only for a parameter added here; a first parameter that already exists keeps
// its own name and just gets the value.
void SetFirstParam(VideoObject& movie, const char16_t* name, const CString& value)
{
    if (movie.GetParamCount() == 0)
        movie.AddParam(new VideoParamPair(CString(name), CString()));
    movie.GetParam(0)->SetValue(value);
}

void UseParamFile(VideoObject& movie, const CString& name)
{
    if (movie.GetParamCount() > 0 && !name.IsEmpty())
        movie.GetParam(0)->SetValue(name);
}

// A name that is not plain comes back empty, which FileExists reports as not there and
// UseParamFile ignores.
CString PlainFileName(const CString& stored)
{
    return CacheFolder::IsPlainName(stored) ? stored : CString();
}

bool FileExists(const CString& folder, const CString& name)
{
    return !name.IsEmpty() && QFileInfo(QDir(folder.ToQString()).filePath(name.ToQString())).isFile();
}

CString NewName(const CString& folder, const char16_t* extension)
{
    return CGalleryObject::MakeUniqueName(folder, CString(extension));
}

// With "_silent.xml", "show.xml" becomes "show_silent.xml". The match is case-sensitive, so
// "show.XML" comes back unchanged.
CString Sibling(const CString& name, const char16_t* suffix)
{
    QString sibling = name.ToQString();
    return CString(sibling.replace(QStringLiteral(".xml"), QString::fromUtf16(suffix)));
}

bool CopyReplacing(const CString& source, const CString& target)
{
    if (source.IsEmpty() || !QFileInfo(source.ToQString()).isFile())
        return false;
    // This must come before the removal: with source and target the same file, removing the target
    // would destroy the source. Canonical paths resolve links, and a target that does not exist
    // has an empty one, so it never matches.
    if (QFileInfo(source.ToQString()).canonicalFilePath() == QFileInfo(target.ToQString()).canonicalFilePath())
        return true;
    // QFile::copy does not overwrite, so the old target has to go first.
    QFile::remove(target.ToQString());
    return QFile::copy(source.ToQString(), target.ToQString());
}

void HandOver(const CGalleryObject& set, const CString& path, bool keep)
{
    if (path.IsEmpty())
        return;
    DornelDoc* document = set.GetDocument();
    if (document)
        document->GetGalleryManager().RegisterFile(path, keep);
    else
        QFile::remove(path.ToQString());
}

bool KeepsFiles(bool savedInDocument, bool filesOwnedByDocument)
{
    return !CGalleryObject::DeletesCacheFiles() && (savedInDocument || filesOwnedByDocument);
}

DornelDoc* DocumentOfRead(const PropertyExchange& ex)
{
    const VCClassPropertySession* session = ex.GetNode() ? ex.GetNode()->GetSession() : nullptr;
    return session ? dynamic_cast<DornelDoc*>(session->GetDocument()) : nullptr;
}

// A read without a session, or whose session lacks the value, counts as an ordinary read.
bool IsClipboardRead(const PropertyExchange& ex)
{
    const VCClassPropertySession* session = ex.GetNode() ? ex.GetNode()->GetSession() : nullptr;
    int clipboard = 0;
    return session && session->GetNamedValue(CString(u"ClipboardSession"), clipboard) && clipboard != 0;
}

void ExportBesideMovie(VideoObject& movie, CGalleryObject& set, HTMLExport& exporter)
{
    if (!set.GetDocument())
        set.AttachToDocument(exporter.GetDocument());
    // The link gets the web form of the images folder, while the pictures below are written to its
    // absolute path.
    if (Hyperlink* link = movie.GetHyperlink())
        link->SetOutputFolderPath(exporter.GetCurrentPath(HTMLExport::PathImagesWeb));
    set.CloseCache(false);
    // Every path the set reports is entered twice with the exporter, as a written file and as a
    // file of the page.
    set.ExportImages(exporter.GetCurrentPath(HTMLExport::PathImagesAbsolute), [&](const CString& path) {
        exporter.AddWrittenFile(path);
        exporter.AddPageFile(path);
    });
}

void SetMovieDefaults(VideoObject& movie)
{
    movie.SetDisplayType(5);
    movie.SetIsLoop(true);
    movie.SetIsTransparentBackground(true);
    movie.SetIsLiveConnect(true);
    movie.SetIsShockwaveFile(true);
    movie.SetIconResource(GetSwfPlaceholderBitmap().get());
    movie.SetHyperlink(new Hyperlink);
}

int RenderGallery(VideoObject& movie, const VorelGDI::CLtBitmap* cached, VorelGDI::CRenderContextStack& context)
{
    // The qualified call skips virtual dispatch, so an override of Render can call this function
    // without ending up in itself again.
    if (!cached)
        return movie.VideoObject::Render(context);
    const VCRect box = movie.GetBBox(true);
    if (!box.IsRectEmpty())
        context.DrawBitmap(*cached, box);
    return 0;
}

void CopyDrawableKeepingLink(DrawObject& target, const DrawObject* source)
{
    // Cloned before the copy, which replaces the target's link. The qualified CopyFrom below runs
    // just the DrawObject part, whatever the target's real type.
    std::unique_ptr<Hyperlink> kept(target.GetHyperlink() ? target.GetHyperlink()->Clone() : nullptr);
    target.DrawObject::CopyFrom(source);
    // The drawable's copy brought the source's link: ours goes back.
    std::unique_ptr<Hyperlink> copied(target.GetHyperlink());
    target.SetHyperlink(kept.release());
}

CString ExportFolderOf(const CGalleryObject& set)
{
    return set.GetExportPath().IsEmpty() ? CString() : set.GetExportFolder();
}

// Without a bitmap nothing is written. The property name must stay the same as in
// ReadCachedBitmap, or stored pictures are no longer found.
void WriteCachedBitmap(PropertyExchange& ex, VorelGDI::CLtBitmap* bitmap)
{
    if (bitmap)
        Kernel::Props::WriteObject(ex.GetNode(), u"CachedBitmap", bitmap);
}

Kernel::CPtr<VorelGDI::CLtBitmap> ReadCachedBitmap(PropertyExchange& ex)
{
    bool found = false;
    auto bitmap = Kernel::Props::ReadOwnedObject<VorelGDI::CLtBitmap>(ex.GetNode(), u"CachedBitmap", found);
    return Kernel::CPtr<VorelGDI::CLtBitmap>(bitmap.release());
}

// Without a session IsClipboardRead is false, so such a read depends on the stock images alone.
bool FilesOwnedAfterRead(const CGalleryObject& set, const PropertyExchange& ex)
{
    return !set.HasStockImages() && !IsClipboardRead(ex);
}

} // namespace FlashGalleryFiles
