#pragma once

#include "gallery/ui/ImageMetaFunctor.h"
#include "platform/mfc/CString.h"

// ":exif.image.model|canon", ":xmp|beach", ":iptc": an item whose key
// starts with the key (letter case aside) and whose value holds the value.
class ImageMetaFunctor_Exif : public ImageMetaFunctor
{
public:
    // The term without its colon: key, "|", value.
    explicit ImageMetaFunctor_Exif(const CString& text);
    bool Matches(IAlbumImage& image) const override;

    const QString& GetKey() const { return m_strKey; }
    const QString& GetValue() const { return m_strValue; }

private:
    QString m_strKey;
    QString m_strValue;
};
