#pragma once

#include <QByteArray>
#include <QImage>

class TempDir;

// Pictures the import tests read, made in code.
namespace TestPictures {

// Four quadrants of red, green, blue and yellow (the top left one half
// transparent with alpha), so that orientation, colours and alpha show.
QImage Quadrants(int width = 40, int height = 30, bool withAlpha = true);

// The image in that format through Qt's writer.
QByteArray Encode(const QImage& image, const char* format);

// A GIF of the image (at most 256 colours, alpha ignored): Qt reads GIF but
// does not write it. The LZW codes stay 9 bits wide by clearing the table
// before it grows.
QByteArray EncodeGif(const QImage& image);

// An uncompressed 24-bit TGA, top row first (Qt reads TGA only).
QByteArray EncodeTga(const QImage& image);

// A GIF of that many frames, made by ImageMagick from frames of ours in
// the folder.
QByteArray GifOfFrames(const TempDir& dir, int frames);

} // namespace TestPictures
