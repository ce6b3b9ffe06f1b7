#pragma once

#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class IAlbum;
class IImageCallback;
class IImageTagList;

// One picture of an album: the name the album file stores, the path that
// name resolves to here, and how it is placed.
class IAlbumImage
{
public:
    enum : unsigned
    {
        // Embedded in the document when placed, else linked.
        Embed = 0x1,
        // Placed at 96 dpi, else at its own resolution.
        PlaceAt96Dpi = 0x2,
    };

    virtual CString GetPath() const = 0;
    virtual CString GetStoredName() const = 0;
    virtual unsigned GetFlags() const = 0;
    virtual void SetFlags(unsigned flags) = 0;
    // Null for a picture of no album.
    virtual IAlbum* GetAlbum() const = 0;
    // The metadata items the album's cache holds; null without one. Valid
    // until the next call.
    virtual IImageTagList* GetTags() const = 0;
    virtual Kernel::CPtr<VorelGDI::CBitmap>& GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap,
                                                          IImageCallback* callback) const = 0;
    virtual void CancelThumbnail(IImageCallback* callback) const = 0;

protected:
    ~IAlbumImage() = default;
};
