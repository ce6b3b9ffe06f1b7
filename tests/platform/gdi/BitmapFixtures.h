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

} // namespace BitmapFixtures
