#pragma once

#include <QObject>

#include <memory>
#include <utility>
#include <vector>

#include "model/resources/IAlbumCollection.h"

class BitmapCache;
class CAlbum;
class IAlbum;

// The program's one collection of albums: the temporary album at index 0,
// then one album for each ".alb" file of the albums folder, read only when
// used. Built before the main window and written back first at exit. The
// callback window calls thumbnail requesters of albums without a cache
// back on the UI thread. Used on the UI thread only.
class AlbumCollection : public IAlbumCollection
{
public:
    static AlbumCollection& Instance();
    ~AlbumCollection();
    AlbumCollection(const AlbumCollection&) = delete;
    AlbumCollection& operator=(const AlbumCollection&) = delete;

    // The albums folder ("Directories"/"AlbumsDir", "albums" in the user's
    // data folder); false when none is known.
    static bool GetAlbumsFolder(CString& folder);

    // The start-up scan: the temporary album, then an unread album for each
    // file. False, leaving the collection empty, without an albums folder.
    bool Load();
    // Deletes the files of albums no longer listed and writes every loaded
    // album but the temporary one.
    void SaveAll();
    // Destroys every album (the temporary album's cache file goes too):
    // what the program's end does, and tests between runs.
    void Clear();

    unsigned GetCount() const override { return unsigned(m_albums.size()); }
    IAlbum* GetAt(unsigned index) const override;
    IAlbum* GetFirst() override;
    IAlbum* GetNext() override;
    void Add(IAlbum* album) override;
    void Remove(IAlbum* album) override;
    IAlbum* FindByName(const CString& name) const override;

    IAlbum* GetTemporaryAlbum() const override { return GetAt(0); }
    CAlbum* CreateAlbum() override;
    void DeleteAlbum(IAlbum* album) override;
    CAlbum* CreateCopy(IAlbum* album) override;
    void CancelThumbnailRequests(IImageCallback* callback) override;
    Kernel::CPtr<VorelGDI::CBitmap>& GetLoadingBitmap(Kernel::CPtr<VorelGDI::CBitmap>& bitmap) override;
    Kernel::CPtr<VorelGDI::CBitmap>& GetMissingBitmap(Kernel::CPtr<VorelGDI::CBitmap>& bitmap) override;
    Kernel::CPtr<VorelGDI::CBitmap>& GetNotSupportedBitmap(Kernel::CPtr<VorelGDI::CBitmap>& bitmap) override;

    // Thumbnails of albums without a cache of their own.
    Kernel::CPtr<VorelGDI::CBitmap>& GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap, const CString& path,
                                                  IImageCallback* callback);
    // An empty path forgets all of the callback's requests.
    void CancelThumbnail(const CString& path, IImageCallback* callback);
    // The ready notice of the thumbnail cache: every requester of exactly
    // that path is called once and forgotten.
    void OnThumbnailReady(const CString& path);
    BitmapCache& GetThumbnailCache() { return *m_pThumbnails; }

    class CCallbackWnd;

private:
    AlbumCollection();

    std::vector<IAlbum*> m_albums;
    int m_nCursor = 0;
    std::unique_ptr<BitmapCache> m_pThumbnails;
    std::unique_ptr<CCallbackWnd> m_pCallbackWnd;
};
