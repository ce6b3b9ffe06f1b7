/*
 * Supplies a picture whose path and metadata are given by the test, with no album and no thumbnail
 * behind it. Tags() builds a list from key and value pairs, and the image stores the list and
 * hands out a pointer to it, so that pointer must not outlive the image.
 */
#pragma once

#include <optional>

#include "gallery/albums/CImageTagList.h"
#include "model/resources/IAlbumImage.h"

// A picture with its metadata items as the album cache gives them, or
// none (no cache).
class TaggedImage : public IAlbumImage
{
public:
    TaggedImage(const char16_t* path, std::optional<CImageTagList> tags) : m_strPath(path), m_tags(std::move(tags)) {}
    virtual ~TaggedImage() = default;
    CString GetPath() const override { return m_strPath; }
    CString GetStoredName() const override { return m_strPath; }
    unsigned GetFlags() const override { return 0; }
    void SetFlags(unsigned) override {}
    IAlbum* GetAlbum() const override { return nullptr; }
    IImageTagList* GetTags() const override { return m_tags ? &*m_tags : nullptr; }
    // The caller's bitmap comes back untouched and the callback is not used.
    Kernel::CPtr<VorelGDI::CBitmap>& GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap,
                                                  IImageCallback*) const override
    {
        return bitmap;
    }
    void CancelThumbnail(IImageCallback*) const override {}

private:
    CString m_strPath;
    // Mutable because the const GetTags() has to hand out a pointer through which the list can be
    // changed.
    mutable std::optional<CImageTagList> m_tags;
};

inline CImageTagList Tags(std::initializer_list<std::pair<const char16_t*, const char16_t*>> items)
{
    CImageTagList tags;
    for (const auto& [key, value] : items)
        tags.Add(CString(key), CString(value));
    return tags;
}
