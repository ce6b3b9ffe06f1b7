#pragma once

#include "platform/mfc/CString.h"

class IAlbum;

// An ordered list of albums with one shared cursor.
class IAlbumList
{
public:
    virtual unsigned GetCount() const = 0;
    // Null when the index is not below the count.
    virtual IAlbum* GetAt(unsigned index) const = 0;
    virtual IAlbum* GetFirst() = 0;
    // Null past the end.
    virtual IAlbum* GetNext() = 0;
    // Takes the album, unless one of that name is listed: then the caller
    // keeps it.
    virtual void Add(IAlbum* album) = 0;
    // Takes the album of the same name out; the caller owns it again.
    virtual void Remove(IAlbum* album) = 0;
    // Exact, letter case included.
    virtual IAlbum* FindByName(const CString& name) const = 0;

protected:
    ~IAlbumList() = default;
};
