/*
 * Implements the album interface without storage behind it, so loading succeeds at once and the
 * cache calls have nothing to do. The images live in a vector the album owns, and callers get
 * plain pointers into it that last until the image is removed or the album destroyed.
 */
#pragma once

#include <memory>
#include <vector>

#include "model/resources/IAlbum.h"

// An album over picture files named one by one, held in memory only: no
// file, no cache, thumbnails of none.
class ImageFileAlbum : public IAlbum
{
public:
    explicit ImageFileAlbum(const CString& name = CString());
    ImageFileAlbum(const ImageFileAlbum& other);
    ImageFileAlbum& operator=(const ImageFileAlbum&) = delete;
    ~ImageFileAlbum() override;

    // Appends an image; embed says how it is imported.
    void AddImage(const CString& fileName, bool embed) { AddImage(fileName, embed ? IAlbumImage::Embed : 0u); }

    CString GetName() const override { return m_strName; }
    CString GetPath() const override { return CString(); }
    bool IsLoaded() const override { return true; }
    void SetPath(const CString&) override {}
    void SetName(const CString& name) override { m_strName = name; }
    bool Load() override { return true; }
    void StopCache() override {}
    void AddImage(const CString& storedName, unsigned flags) override;
    void AddImages(IAlbum* other) override;
    void RemoveImage(const CString& path) override;
    void RemoveAll() override;
    unsigned GetImageCount() const override { return unsigned(m_images.size()); }
    IAlbumImage* GetImage(unsigned index) const override;
    IAlbumImage* FindImage(const CString& path) const override;
    Kernel::CPtr<VorelGDI::CBitmap>& GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap, const CString&,
                                                  IImageCallback*) override
    {
        // Clears whatever the caller passed in. The callback is dropped, so a caller must not wait
        // for a later notice.
        bitmap = nullptr;
        return bitmap;
    }
    void CancelThumbnail(const CString&, IImageCallback*) override {}
    // The caller must delete the copy.
    IAlbum* Clone() const override { return new ImageFileAlbum(*this); }

private:
    class Image;
    CString m_strName;
    // Held by pointer, so an image keeps its address when the vector grows or an earlier one is
    // erased.
    std::vector<std::unique_ptr<Image>> m_images;
};
