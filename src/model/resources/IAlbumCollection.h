#pragma once

#include "model/resources/IAlbumList.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/kernel/CPtr.h"

class CAlbum;
class IImageCallback;

// The program's albums: the temporary one first, then one for each album
// file.
class IAlbumCollection : public IAlbumList
{
public:
    // Null until the albums were loaded.
    virtual IAlbum* GetTemporaryAlbum() const = 0;
    // A new empty album, not listed.
    virtual CAlbum* CreateAlbum() = 0;
    // Destroys the album and its cache file; nothing for the temporary
    // album. A listed album is taken out with Remove first.
    virtual void DeleteAlbum(IAlbum* album) = 0;
    // A copy with no cache, not listed.
    virtual CAlbum* CreateCopy(IAlbum* album) = 0;
    virtual void CancelThumbnailRequests(IImageCallback* callback) = 0;
    virtual Kernel::CPtr<VorelGDI::CBitmap>& GetLoadingBitmap(Kernel::CPtr<VorelGDI::CBitmap>& bitmap) = 0;
    virtual Kernel::CPtr<VorelGDI::CBitmap>& GetMissingBitmap(Kernel::CPtr<VorelGDI::CBitmap>& bitmap) = 0;
    virtual Kernel::CPtr<VorelGDI::CBitmap>& GetNotSupportedBitmap(Kernel::CPtr<VorelGDI::CBitmap>& bitmap) = 0;

protected:
    ~IAlbumCollection() = default;
};
