/*
 * Turns an album picture's stored name into a usable path and passes requests about the picture on
 * to its album. The constructor resolves the name once and keeps both forms, so a folder setting
 * changed later does not alter the path. The album pointer is not owned and may be null, in which
 * case there are no tags and no thumbnail.
 */
#include "gallery/albums/CAlbumImage.h"

#include "gallery/albums/CAlbum.h"
#include "model/resources/IAlbum.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"

namespace {
constexpr UINT IDS_DIRECTORIES = 4865;
}

CAlbumImage::CAlbumImage(IAlbum* album, const CString& storedName, unsigned flags)
    : m_strPath(ResolveStoredName(storedName)), m_strStoredName(storedName), m_nFlags(flags), m_pAlbum(album)
{
}

CString CAlbumImage::ResolveStoredName(const CString& storedName)
{
    const QString& stored = storedName.ToQString();
    // A name without "$" is returned unchanged, backslashes included.
    if (!stored.contains(u'$'))
        return storedName;
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    const CString section = LoadResString(IDS_DIRECTORIES);
    QString resolved;
    // With A set to "C:\Pics", "$A$\b.jpg" splits into "", "A" and "\b.jpg" and ends as
    // "C:/Pics/b.jpg".
    const QStringList pieces = stored.split(u'$');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Even pieces lie outside a reference, odd ones are tokens.
        if (i % 2 == 0)
            resolved += pieces[i];
        else
            resolved += registry ? registry->GetString(section, CString(pieces[i]), CString(u"\\")).ToQString()
                                 : QStringLiteral("\\");
    }
    // Settings and stored names separate folders with backslashes, as
    // they were written on another system; here they are folder separators.
    resolved.replace(u'\\', u'/');
    return CString(resolved);
}

IImageTagList* CAlbumImage::GetTags() const
{
    // GetImageTags is reached through CAlbum, so an album of another type, like a null pointer,
    // gives null.
    auto* album = dynamic_cast<CAlbum*>(m_pAlbum);
    return album ? album->GetImageTags(m_strPath) : nullptr;
}

Kernel::CPtr<VorelGDI::CBitmap>& CAlbumImage::GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap,
                                                           IImageCallback* callback) const
{
    if (!m_pAlbum) {
        bitmap = nullptr;
        return bitmap;
    }
    return m_pAlbum->GetThumbnail(bitmap, m_strPath, callback);
}

void CAlbumImage::CancelThumbnail(IImageCallback* callback) const
{
    if (m_pAlbum)
        m_pAlbum->CancelThumbnail(m_strPath, callback);
}
