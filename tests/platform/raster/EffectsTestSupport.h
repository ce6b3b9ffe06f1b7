#pragma once

#include <QImage>

#include "platform/raster/CLayerEffects.h"

namespace RasterTest {

// A 20 x 20 square of one colour: the object every effect is tried on.
inline QImage Square(QRgb colour, int size = 20)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Object pixel (0, 0) lands on pixel (kAt, kAt) of a 64 x 64 target.
constexpr int kAt = 22;

inline QImage Build(CLayerEffects& effects, const QImage& object, bool drawNoObject = false)
{
    QImage target(64, 64, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    effects.Open(object, nullptr, CPoint(0, 0));
    effects.SetDrawNoObject(drawNoObject);
    effects.PreProcess(object);
    effects.Draw(target, CPoint(-kAt, -kAt));
    effects.Close();
    return target;
}

// The target pixel of an object pixel.
inline QRgb At(const QImage& target, int x, int y)
{
    return target.pixel(x + kAt, y + kAt);
}

// Bounds of the pixels with any coverage, in object pixels.
inline QRect Coverage(const QImage& target)
{
    QRect r;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            if (qAlpha(target.pixel(x, y)) > 0)
                r = r.united(QRect(x - kAt, y - kAt, 1, 1));
    return r;
}

inline int Grey(QRgb p)
{
    return qGray(p);
}

} // namespace RasterTest
