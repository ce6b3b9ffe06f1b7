/*
 * Draws each placeholder icon on its first request and returns a reference to that same image from
 * then on.
 */
#include "gallery/caches/GalleryIconPlaceholders.h"

#include <QPainter>

namespace {

QImage Blank()
{
    QImage image(GalleryIconPlaceholders::kSide, GalleryIconPlaceholders::kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

const QImage& GalleryIconPlaceholders::NotCached()
{
    static const QImage icon = [] {
        QImage image = Blank();
        QPainter painter(&image);
        // With a side of 150 the bar starts at (10, 67) and measures 130 x 16, centred both ways.
        painter.fillRect(QRect(10, kSide / 2 - 8, kSide - 20, 16), QColor(192, 192, 192));
        return image;
    }();
    return icon;
}

const QImage& GalleryIconPlaceholders::Failed()
{
    static const QImage icon = [] {
        QImage image = Blank();
        QPainter painter(&image);
        painter.setPen(QColor(160, 0, 0));
        // An outline one pixel wide reaches one past the given size, so it runs from 2 to 147 and
        // leaves a margin of 2 pixels on every side.
        painter.drawRect(QRect(2, 2, kSide - 5, kSide - 5));
        painter.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Failed To Load"));
        return image;
    }();
    return icon;
}
