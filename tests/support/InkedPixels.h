#pragma once

#include <QImage>
#include <QRect>

#include <cstdlib>

// Two pixels that a browser and the editor may draw a little apart.
inline bool NearPixels(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 32 && std::abs(qGreen(a) - qGreen(b)) <= 32 &&
           std::abs(qBlue(a) - qBlue(b)) <= 32;
}

// The share of the rectangle's inked pixels (those that are not the white
// page in either image) that match; 1 when none is inked. Paper that both
// show says nothing of what is drawn on it.
inline double InkedMatchingShare(const QImage& a, const QImage& b, const QRect& area)
{
    const QRgb paper = qRgb(255, 255, 255);
    qint64 inked = 0, matching = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == paper && q == paper)
                continue;
            ++inked;
            matching += NearPixels(p, q) ? 1 : 0;
        }
    return inked ? double(matching) / double(inked) : 1.0;
}
