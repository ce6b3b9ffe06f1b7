#pragma once

#include <memory>
#include <vector>

#include "model/resources/IAlbum.h"

class AlbumCache;
class CAlbumImage;
class IImageTagList;

// An album kept in an ".alb" file of the albums folder, named after it,
// with an album cache of thumbnails and metadata beside it. Used on the UI
// thread only.
class CAlbum : public IAlbum
{
public:
    // A new empty album, loaded, with a cache once it is named.
    CAlbum();
    // The album of that file, not read yet.
    explicit CAlbum(const CString& path);
    // A loaded copy of the other album's name, path and images, without a
    // cache.
    explicit CAlbum(IAlbum& other);
    ~CAlbum() override;
    CAlbum(const CAlbum&) = delete;
    CAlbum& operator=(const CAlbum&) = delete;

    CString GetName() const override { return m_strName; }
    CString GetPath() const override { return m_strPath; }
    bool IsLoaded() const override { return m_bLoaded; }
    void SetPath(const CString& path) override;
    void SetName(const CString& name) override;
    bool Load() override;
    void StopCache() override;
    void AddImage(const CString& storedName, unsigned flags) override;
    void AddImages(IAlbum* other) override;
    void RemoveImage(const CString& path) override;
    void RemoveAll() override;
    unsigned GetImageCount() const override { return unsigned(m_images.size()); }
    IAlbumImage* GetImage(unsigned index) const override;
    IAlbumImage* FindImage(const CString& path) const override;
    Kernel::CPtr<VorelGDI::CBitmap>& GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap, const CString& path,
                                                  IImageCallback* callback) override;
    void CancelThumbnail(const CString& path, IImageCallback* callback) override;
    IAlbum* Clone() const override;

    // Writes the album file through a copy beside it that then replaces
    // it; false, with the old file left, when that fails or when the
    // album's file could not be read this run (writing it would lose what
    // it holds).
    virtual bool Save();
    // The metadata items the cache holds for the picture; null without a
    // cache.
    IImageTagList* GetImageTags(const CString& path);
    void DeleteCacheFile();

    bool IsCacheEnabled() const { return m_bCacheEnabled; }
    // Whether the file was there but could not be read.
    bool HasReadFailed() const { return m_bReadFailed; }

    // The album file's text: "album" holding one "image" per picture.
    QByteArray WriteAlbumFile() const;
    // The images of an album file, added in order; false, adding nothing,
    // for a file that does not parse or whose first node is not "album".
    bool ReadAlbumFile(const QByteArray& file);

    static constexpr const char16_t* kExtension = u".alb";

private:
    CString m_strName;
    CString m_strPath;
    bool m_bLoaded = false;
    bool m_bCacheEnabled = true;
    bool m_bReadFailed = false;
    std::unique_ptr<AlbumCache> m_pCache;
    std::vector<std::unique_ptr<CAlbumImage>> m_images;
};
