#pragma once

#include "model/resources/IAlbumImage.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class IAlbum;

// One picture of an album, or a stand-alone one (a file dropped from the
// desktop), with how it is to be placed. The stored name may hold $TOKEN$
// references to folder settings; the path is what it resolves to here.
class CAlbumImage : public IAlbumImage
{
public:
    CAlbumImage(IAlbum* album, const CString& storedName, unsigned flags);
    virtual ~CAlbumImage() = default;

    CString GetPath() const override { return m_strPath; }
    CString GetStoredName() const override { return m_strStoredName; }
    unsigned GetFlags() const override { return m_nFlags; }
    void SetFlags(unsigned flags) override { m_nFlags = flags; }
    IAlbum* GetAlbum() const override { return m_pAlbum; }
    IImageTagList* GetTags() const override;
    Kernel::CPtr<VorelGDI::CBitmap>& GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap,
                                                  IImageCallback* callback) const override;
    void CancelThumbnail(IImageCallback* callback) const override;

    bool IsEmbedded() const { return (m_nFlags & Embed) != 0; }

    // Each piece between "$" signs, every other one, is replaced by the
    // "Directories" setting it names ("\" when it is not set); a name
    // ending inside a reference takes the rest as a token too.
    static CString ResolveStoredName(const CString& storedName);

private:
    CString m_strPath;
    CString m_strStoredName;
    unsigned m_nFlags;
    IAlbum* m_pAlbum;
};
