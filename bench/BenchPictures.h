#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

// A 200 x 150 picture of its own for each page and slot: a colour ramp with
// a disc, as PNG bytes. The first row of pixels spells page and slot, so that
// no two pictures of a site are the same file.
inline QByteArray BenchPictureBytes(int page, int slot)
{
    constexpr int kWidth = 200, kHeight = 150;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb(255 * x / kWidth, 255 * y / kHeight, (page * 2 + slot) % 256));
    for (int x = 0; x < 32; ++x)
        image.setPixel(x, 0, ((page * 2 + slot) >> x) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 30, (page / 256) * 20 % 256));
    painter.drawEllipse(QRectF(40 + slot * 30, 30, 90, 80));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The largest channel difference between two pictures of one size, so that a
// run shows that a reference draws the same content.
inline int WorstChannelDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            worst = std::max({worst, std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                              std::abs(qBlue(pa[x]) - qBlue(pb[x])), std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
    }
    return worst;
}
