#pragma once

#include <QImage>

// A white picture to draw on, in the format the render contexts paint.
inline QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}
