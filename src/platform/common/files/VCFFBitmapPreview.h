#pragma once

#include <QByteArray>
#include <QImage>

// The preview picture of a document, kept beside its summary and stored as
// a JPEG.
class VCFFBitmapPreview
{
public:
    VCFFBitmapPreview() = default;
    explicit VCFFBitmapPreview(const QImage& bitmap) : m_Bitmap(bitmap) {}

    void SetBitmap(const QImage& bitmap) { m_Bitmap = bitmap; }
    const QImage& GetBitmap() const { return m_Bitmap; }

    // The bitmap as JPEG of that quality (0 to 100); false when there is
    // no bitmap or the encoding fails.
    static bool EncodeJpeg(const QImage& bitmap, int quality, QByteArray& out);

private:
    QImage m_Bitmap;
};
