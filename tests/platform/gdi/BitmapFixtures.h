#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>

#include <vector>

// Picture files Qt does not write, made with the libraries that read them.
namespace BitmapFixtures {

struct GifFrame
{
    QRect rect;
    QColor colour;
    // 0 unspecified, 1 keep, 2 clear to background, 3 put back.
    int disposal = 1;
};
// An animated GIF on a transparent canvas, each frame one solid rectangle.
QByteArray AnimatedGif(int width, int height, const std::vector<GifFrame>& frames);

// A CMYK JPEG, every pixel those samples (0 = no ink), written as Adobe
// writes them (inverted, with its marker) when adobe is set.
QByteArray CmykJpeg(int width, int height, const unsigned char cmyk[4], bool adobe);

// A TIFF of one strip-stored page per entry: CMYK pages (8 bits, as
// separated ink) when cmyk is set, else RGB pages of the colour.
struct TiffPage
{
    int width = 0;
    int height = 0;
    QColor colour;
    bool cmyk = false;
    unsigned char ink[4] = {0, 0, 0, 0};
};
QByteArray Tiff(const std::vector<TiffPage>& pages);

// An icon file holding a PNG image of each size, in that order.
QByteArray Icon(const std::vector<int>& sizes);

} // namespace BitmapFixtures
