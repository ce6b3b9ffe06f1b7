#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class IAlbum;

// One picture of an album, or a stand-alone one (a file dropped from the
// desktop), with how it is to be placed.
class CAlbumImage
{
public:
    enum : DWORD
    {
        Embed = 0x1,
        PlaceAt96Dpi = 0x2,
    };

    CAlbumImage(IAlbum* album, const CString& path, DWORD flags) : m_pAlbum(album), m_strPath(path), m_nFlags(flags)
    {
    }

    IAlbum* GetAlbum() const { return m_pAlbum; }
    const CString& GetPath() const { return m_strPath; }
    DWORD GetFlags() const { return m_nFlags; }
    void SetFlags(DWORD flags) { m_nFlags = flags; }
    bool IsEmbedded() const { return (m_nFlags & Embed) != 0; }

private:
    IAlbum* m_pAlbum;
    CString m_strPath;
    DWORD m_nFlags;
};
