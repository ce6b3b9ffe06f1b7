/*
 * Matches a picture when a single tag has both a key starting with the wanted key and a value
 * containing the wanted value.
 */
#include "gallery/ui/ImageMetaFunctor_Exif.h"

#include "gallery/albums/IImageTag.h"
#include "gallery/albums/IImageTagList.h"
#include "model/resources/IAlbumImage.h"

ImageMetaFunctor_Exif::ImageMetaFunctor_Exif(const CString& text)
{
    const QString& t = text.ToQString();
    // "ISO|200" gives the key "iso" and value "200". Without a bar the value is empty, which every
    // text contains, so the key alone decides.
    const qsizetype bar = t.indexOf(u'|');
    m_strKey = (bar < 0 ? t : t.left(bar)).toLower();
    m_strValue = bar < 0 ? QString() : t.mid(bar + 1).toLower();
}

bool ImageMetaFunctor_Exif::Matches(IAlbumImage& image) const
{
    IImageTagList* tags = image.GetTags();
    for (unsigned i = 0; tags && i < tags->GetCount(); ++i) {
        IImageTag* tag = tags->GetAt(i);
        if (tag->GetKey().ToQString().startsWith(m_strKey, Qt::CaseInsensitive) &&
            tag->GetValue().ToQString().contains(m_strValue, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
