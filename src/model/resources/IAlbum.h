#pragma once

#include "platform/mfc/CString.h"

// An album of images: a name and an ordered list of images, each with its
// file name and how it is to be imported (embedded or linked).
class IAlbum
{
public:
    virtual ~IAlbum() = default;

    virtual CString GetName() const = 0;
    virtual int GetImageCount() const = 0;
    // An empty name for an index out of range.
    virtual CString GetImageFileName(int index) const = 0;
    // True: the picture is embedded in the document; false: linked.
    virtual bool GetImageImportFlag(int index) const = 0;
    // A copy the caller owns.
    virtual IAlbum* Clone() const = 0;
};
