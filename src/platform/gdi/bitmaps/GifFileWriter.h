#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

namespace VorelGDI {

// Encodes a picture as a GIF89a file with one global palette of up to 256
// colours. Each pixel takes the nearest palette colour; with a transparent
// entry, the pixels of exactly that colour (and pixels less than half
// opaque) take it and no other pixel does.
class GifFileWriter
{
public:
    // False for an empty picture or palette, a palette of more than 256
    // entries, a transparent index outside it (-1 means none), or a side
    // over 65535 pixels.
    static bool Encode(const QImage& image, const QVector<QRgb>& palette, int transparentIndex,
                       QByteArray& out);
};

} // namespace VorelGDI
