#pragma once

#include <QByteArray>

class QImage;

namespace VorelGDI {

class CLtBitmap;

// JPEG by compression factor, as the gallery caches ask for it: factor f
// (1 the least compression, 100 the most) is quality 101 - f.
class JpegCompression
{
public:
    // The factor is held to 1 to 100 first.
    static int QualityOf(int compressionFactor);
    // 24 bits per pixel (transparent pixels over white); false, with out
    // unchanged, for a bitmap without pixels.
    static bool SaveToMemory(const CLtBitmap& bitmap, int compressionFactor, QByteArray& out);
    static bool SaveToMemory(const QImage& image, int compressionFactor, QByteArray& out);
};

} // namespace VorelGDI
