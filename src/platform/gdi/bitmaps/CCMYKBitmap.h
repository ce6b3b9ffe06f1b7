#pragma once

#include <QByteArray>

#include <vector>

#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace VorelGDI {

// A bitmap decoded from CMYK samples: it draws as the RGB its colour profile
// gives and keeps the samples (four bytes a pixel, 0 = no ink) for output
// that wants them. Stored forms are those of CLtBitmap (the RGB pixels):
// the samples are decoded again from the resource's file.
class CCMYKBitmap : public CLtBitmap
{
    DECLARE_SERIAL(CCMYKBitmap)

public:
    CCMYKBitmap() = default;
    CCMYKBitmap(const QImage& rgb, QByteArray cmyk);

    const QByteArray& GetCMYKSamples() const { return m_cmyk; }
    // The samples of one pixel as C, M, Y, K packed high to low.
    quint32 GetCMYKPixel(int x, int y) const;

    // A CMYK (or YCCK) JPEG decoded at 1/2^level, its embedded profile
    // applied; null for any other file, with the reason in error when the
    // file is a damaged CMYK JPEG. The header's size is checked against the
    // bitmap limits before anything is allocated.
    static Kernel::CPtr<CCMYKBitmap> FromJpeg(const QByteArray& file, int level, QString* error = nullptr);
    // Whether the file is a JPEG with four components.
    static bool IsCmykJpeg(const QByteArray& file);
    // The same for a separated (CMYK) 8-bit TIFF page, stored in strips;
    // null for any other file or page.
    static Kernel::CPtr<CCMYKBitmap> FromTiff(const QByteArray& file, int level, int page, QString* error = nullptr);
    static bool IsTiff(const QByteArray& file);

private:
    // The samples (uninverted) made RGB and reduced to the level.
    static Kernel::CPtr<CCMYKBitmap> FromSamples(std::vector<uchar>& samples, int width, int height,
                                                 bool inverted, const QByteArray& profile, int reduceBy);

    QByteArray m_cmyk;
};

} // namespace VorelGDI
