#pragma once

#include <QByteArray>
#include <QImage>

namespace VorelGDI {

// The frames of a GIF file, each composed over the frames before it as their
// disposal says (kept, cleared to transparent, or put back). Every size and
// count comes from the file, so each is checked before it is used: the
// canvas and each frame within the bitmap limits, at most MaxFrames frames,
// at most MaxDecodedPixels pixels decoded in one call.
class GifFrameReader
{
public:
    static constexpr int MaxFrames = 10000;
    static constexpr long long MaxDecodedPixels = 1LL << 28;

    static bool IsGif(const QByteArray& bytes);
    // The number of frames, or -1 when the file cannot be read.
    static int CountFrames(const QByteArray& bytes);
    // The canvas after the frame is drawn (ARGB32), or a null image with the
    // reason in error when the file is damaged or the frame does not exist.
    static QImage ReadFrame(const QByteArray& bytes, int frame, QString* error = nullptr);
};

} // namespace VorelGDI
