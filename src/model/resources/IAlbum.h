#pragma once

#include "model/resources/IAlbumImage.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class IImageCallback;

// An album of pictures: a name, the file it is kept in, and an ordered list
// of images.
class IAlbum
{
public:
    virtual CString GetName() const = 0;
    virtual CString GetPath() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void SetPath(const CString& path) = 0;
    virtual void SetName(const CString& name) = 0;
    // Reads the album's file, once; false when it could not be read.
    virtual bool Load() = 0;
    virtual void StopCache() = 0;
    // Nothing when a picture of that path (letter case aside) is in it.
    virtual void AddImage(const CString& storedName, unsigned flags) = 0;
    virtual void AddImages(IAlbum* other) = 0;
    virtual void RemoveImage(const CString& path) = 0;
    virtual void RemoveAll() = 0;
    virtual unsigned GetImageCount() const = 0;
    // The index must be below the count.
    virtual IAlbumImage* GetImage(unsigned index) const = 0;
    // By resolved path, ignoring letter case; null when absent.
    virtual IAlbumImage* FindImage(const CString& path) const = 0;
    // A picture at once (a placeholder while the thumbnail is made); the
    // callback, when given, is told once the real one is ready.
    virtual Kernel::CPtr<VorelGDI::CBitmap>& GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap,
                                                          const CString& path, IImageCallback* callback) = 0;
    // An empty path forgets all of the callback's requests.
    virtual void CancelThumbnail(const CString& path, IImageCallback* callback) = 0;
    virtual ~IAlbum() = default;

    // A copy the caller owns, with the same images and flags.
    virtual IAlbum* Clone() const = 0;

    CString GetImageFileName(unsigned index) const
    {
        return index < GetImageCount() ? GetImage(index)->GetPath() : CString();
    }
    // True: the picture is embedded in the document; false: linked.
    bool GetImageImportFlag(unsigned index) const
    {
        return index < GetImageCount() && (GetImage(index)->GetFlags() & IAlbumImage::Embed) != 0;
    }
};
