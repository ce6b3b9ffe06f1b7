/*
 * Keeps an ordered set of picture paths with their flags, each wrapped in an Image that points
 * back to its album. Additions go through AddImage, which looks the path up first, so no two
 * images differ in letter case alone. Copying an album builds new images rather than sharing them,
 * because each must point to its own owner.
 */
#include "model/resources/ImageFileAlbum.h"

class ImageFileAlbum::Image : public IAlbumImage
{
public:
    Image(ImageFileAlbum* album, const CString& path, unsigned flags) : m_pAlbum(album), m_strPath(path), m_nFlags(flags)
    {
    }
    virtual ~Image() = default;

    CString GetPath() const override { return m_strPath; }
    CString GetStoredName() const override { return m_strPath; }
    unsigned GetFlags() const override { return m_nFlags; }
    void SetFlags(unsigned flags) override { m_nFlags = flags; }
    IAlbum* GetAlbum() const override { return m_pAlbum; }
    IImageTagList* GetTags() const override { return nullptr; }
    Kernel::CPtr<VorelGDI::CBitmap>& GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap,
                                                  IImageCallback* callback) const override
    {
        return m_pAlbum->GetThumbnail(bitmap, m_strPath, callback);
    }
    void CancelThumbnail(IImageCallback*) const override {}

private:
    // Not owned; it stays valid because the album owns its images and destroys them with itself.
    ImageFileAlbum* m_pAlbum;
    CString m_strPath;
    unsigned m_nFlags;
};

ImageFileAlbum::ImageFileAlbum(const CString& name) : m_strName(name) {}

ImageFileAlbum::ImageFileAlbum(const ImageFileAlbum& other) : m_strName(other.m_strName)
{
    // AddImages takes a non-const album but just reads from it, which is why the const can be cast
    // away.
    AddImages(const_cast<ImageFileAlbum*>(&other));
}

// Defined here because destroying the images needs the complete Image class, which the header only
// declares.
ImageFileAlbum::~ImageFileAlbum() = default;

void ImageFileAlbum::AddImage(const CString& storedName, unsigned flags)
{
    // A repeated path keeps the first entry's flags: adding "a.gif" and then "A.GIF" with other
    // flags changes nothing.
    if (!FindImage(storedName))
        m_images.push_back(std::make_unique<Image>(this, storedName, flags));
}

void ImageFileAlbum::AddImages(IAlbum* other)
{
    for (unsigned i = 0; other && i < other->GetImageCount(); ++i)
        AddImage(other->GetImage(i)->GetStoredName(), other->GetImage(i)->GetFlags());
}

void ImageFileAlbum::RemoveImage(const CString& path)
{
    for (auto it = m_images.begin(); it != m_images.end(); ++it)
        if ((*it)->GetPath().CompareNoCase(path) == 0) {
            // Erasing invalidates the iterator, so the loop must end here; paths are unique, so no
            // second match can follow.
            m_images.erase(it);
            return;
        }
}

void ImageFileAlbum::RemoveAll()
{
    m_images.clear();
}

IAlbumImage* ImageFileAlbum::GetImage(unsigned index) const
{
    return index < m_images.size() ? m_images[index].get() : nullptr;
}

IAlbumImage* ImageFileAlbum::FindImage(const CString& path) const
{
    for (const auto& image : m_images)
        if (image->GetPath().CompareNoCase(path) == 0)
            return image.get();
    return nullptr;
}
