/*
 * Keeps the list of albums in step with the files of one folder and serves thumbnails from a
 * shared cache to albums that have none of their own. Load fills the list, SaveAll brings the
 * folder in line with it, and Clear destroys what is listed. When a thumbnail is not ready, its
 * callback is registered with the callback window and the loading picture is returned; the cache's
 * notice later comes back through that window.
 */
#include "gallery/albums/AlbumCollection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "gallery/albums/AlbumCallbackWnd.h"
#include "gallery/albums/AlbumPlaceholders.h"
#include "gallery/albums/CAlbum.h"
#include "gallery/albums/CTemporaryAlbum.h"
#include "gallery/caches/BitmapCache.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"

namespace {
constexpr UINT IDS_DIRECTORIES = 4865;
constexpr UINT IDS_ALBUMS_DIR = 4843;
} // namespace

AlbumCollection& AlbumCollection::Instance()
{
    static AlbumCollection collection;
    return collection;
}

AlbumCollection::AlbumCollection()
    : m_pThumbnails(std::make_unique<BitmapCache>()), m_pCallbackWnd(std::make_unique<CCallbackWnd>())
{
    CCallbackWnd* window = m_pCallbackWnd.get();
    m_pThumbnails->SetNotify([window](const CString& path) { window->PostReady(path); });
}

AlbumCollection::~AlbumCollection()
{
    Clear();
    // The thread ends before the window it posts to.
    m_pThumbnails.reset();
    m_pCallbackWnd.reset();
}

void AlbumCollection::Clear()
{
    // Each CAlbum's cache is stopped before the first album is deleted. At index 0 stands the
    // temporary album, whose cache file goes too; the others keep theirs.
    for (std::size_t i = 0; i < m_albums.size(); ++i) {
        if (auto* album = dynamic_cast<CAlbum*>(m_albums[i])) {
            album->StopCache();
            if (i == 0)
                album->DeleteCacheFile();
        }
    }
    for (IAlbum* album : m_albums)
        delete album;
    m_albums.clear();
    m_nCursor = 0;
}

bool AlbumCollection::GetAlbumsFolder(CString& folder)
{
    folder = VCAppUserFile::GetUserRegDataFolder(LoadResString(IDS_DIRECTORIES), LoadResString(IDS_ALBUMS_DIR),
                                                 CString(u"albums"));
    return !folder.IsEmpty();
}

bool AlbumCollection::Load()
{
    CString folder;
    if (!GetAlbumsFolder(folder))
        return false;
    // A second start in one process scans afresh.
    Clear();
    VCAppUserFile::CopyNewFiles(LoadResString(IDS_DIRECTORIES), LoadResString(IDS_ALBUMS_DIR));
    QDir().mkpath(folder.ToQString());
    // Added first, to an empty list, so that it gets index 0, where GetTemporaryAlbum looks for
    // it.
    Add(new CTemporaryAlbum());
    const QDir dir(folder.ToQString());
    // Name filters ignore case, so "Trip.alb" and "Trip.ALB" can both turn up where the file
    // system tells them apart. Both give the name "Trip", and the second is passed over.
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.alb")}, QDir::Files, QDir::Name)) {
        // A file named like a listed album is left alone: its cache file
        // is that album's.
        if (FindByName(CString(file.completeBaseName())))
            continue;
        Add(new CAlbum(CString(file.absoluteFilePath())));
    }
    return true;
}

void AlbumCollection::SaveAll()
{
    // With an empty list no name would be found below, and every album file in the folder would be
    // deleted.
    if (m_albums.empty())
        return;
    CString folder;
    if (!GetAlbumsFolder(folder))
        return;
    const QDir dir(folder.ToQString());
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.alb")}, QDir::Files))
        if (!FindByName(CString(file.completeBaseName())))
            QFile::remove(file.absoluteFilePath());
    IAlbum* temporary = GetTemporaryAlbum();
    for (IAlbum* entry : m_albums) {
        auto* album = dynamic_cast<CAlbum*>(entry);
        // An album not yet read does not hold its file's images, so writing it would lose them.
        if (album && album->IsLoaded() && entry != temporary)
            album->Save();
    }
}

IAlbum* AlbumCollection::GetAt(unsigned index) const
{
    return index < m_albums.size() ? m_albums[index] : nullptr;
}

IAlbum* AlbumCollection::GetFirst()
{
    m_nCursor = 0;
    return GetAt(0);
}

IAlbum* AlbumCollection::GetNext()
{
    // The collection has one cursor, so a second walk started inside a first one disturbs it. With
    // three albums GetFirst gives index 0, then GetNext gives 1, 2 and null.
    ++m_nCursor;
    return m_nCursor < 0 ? nullptr : GetAt(unsigned(m_nCursor));
}

void AlbumCollection::Add(IAlbum* album)
{
    if (album && !FindByName(album->GetName()))
        m_albums.push_back(album);
}

// Matches by name, not by pointer, and does not delete: the album is the caller's afterwards.
void AlbumCollection::Remove(IAlbum* album)
{
    if (!album)
        return;
    const CString name = album->GetName();
    for (auto it = m_albums.begin(); it != m_albums.end(); ++it)
        if ((*it)->GetName() == name) {
            m_albums.erase(it);
            return;
        }
}

IAlbum* AlbumCollection::FindByName(const CString& name) const
{
    for (IAlbum* album : m_albums)
        if (album->GetName() == name)
            return album;
    return nullptr;
}

CAlbum* AlbumCollection::CreateAlbum()
{
    return new CAlbum();
}

// Does not take the album off the list, so Remove has to come first or the list keeps a dead
// pointer. The ".alb" file stays until SaveAll finds no album of its name.
void AlbumCollection::DeleteAlbum(IAlbum* album)
{
    if (!album || album == GetTemporaryAlbum())
        return;
    if (auto* own = dynamic_cast<CAlbum*>(album)) {
        own->StopCache();
        own->DeleteCacheFile();
    }
    delete album;
}

// The copy takes the original's path and with it the name, so Add leaves it out while the original
// is listed.
CAlbum* AlbumCollection::CreateCopy(IAlbum* album)
{
    return album ? new CAlbum(*album) : nullptr;
}

void AlbumCollection::CancelThumbnailRequests(IImageCallback* callback)
{
    for (IAlbum* album : m_albums)
        album->CancelThumbnail(CString(), callback);
    // Reaches the requests of albums outside the list too, such as copies, which ask through this
    // window.
    m_pCallbackWnd->Cancel(CString(), callback);
}

Kernel::CPtr<VorelGDI::CBitmap>& AlbumCollection::GetLoadingBitmap(Kernel::CPtr<VorelGDI::CBitmap>& bitmap)
{
    bitmap = AlbumPlaceholders::Get(AlbumPlaceholders::Loading);
    return bitmap;
}

Kernel::CPtr<VorelGDI::CBitmap>& AlbumCollection::GetMissingBitmap(Kernel::CPtr<VorelGDI::CBitmap>& bitmap)
{
    bitmap = AlbumPlaceholders::Get(AlbumPlaceholders::Missing);
    return bitmap;
}

Kernel::CPtr<VorelGDI::CBitmap>& AlbumCollection::GetNotSupportedBitmap(Kernel::CPtr<VorelGDI::CBitmap>& bitmap)
{
    bitmap = AlbumPlaceholders::Get(AlbumPlaceholders::NotSupported);
    return bitmap;
}

Kernel::CPtr<VorelGDI::CBitmap>& AlbumCollection::GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap,
                                                               const CString& path, IImageCallback* callback)
{
    Kernel::CPtr<VorelGDI::CBitmap> found;
    switch (m_pThumbnails->GetBitmap(path, found)) {
    case BitmapCache::Found:
        // An entry found without a bitmap stands for a picture that could not be decoded.
        if (!found)
            return GetNotSupportedBitmap(bitmap);
        bitmap = found;
        return bitmap;
    case BitmapCache::Pending:
        // Each request with a callback is called back, a second one too.
        if (callback)
            m_pCallbackWnd->Register(path, callback);
        return GetLoadingBitmap(bitmap);
    case BitmapCache::Absent:
        if (!QFileInfo::exists(path.ToQString()))
            return GetMissingBitmap(bitmap);
        if (callback)
            m_pCallbackWnd->Register(path, callback);
        // The callback is registered by now, so the repeated call below passes null to avoid a
        // second registration.
        m_pThumbnails->Enqueue(path, 1);
        if (!m_pThumbnails->IsLoading())
            m_pThumbnails->StartThread();
        // Asked again, the picture moves to the front: the one asked for
        // last is loaded first.
        return GetThumbnail(bitmap, path, nullptr);
    }
    bitmap = nullptr;
    return bitmap;
}

void AlbumCollection::CancelThumbnail(const CString& path, IImageCallback* callback)
{
    m_pCallbackWnd->Cancel(path, callback);
}

void AlbumCollection::OnThumbnailReady(const CString& path)
{
    m_pCallbackWnd->Ready(path);
}
