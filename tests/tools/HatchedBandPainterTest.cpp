/*
 * Checks that HatchedBandPainter gives exactly the pixels of a QPainter fill with a checkered
 * brush, on repeated paints and under changing clips. Bands builds the path, and Painted and
 * Filled each draw it on an equal backdrop with the same raster operation, so the two images can
 * be compared whole.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "tools/HatchedBandPainter.h"

namespace {

// Eight bands round a box, turned by the angle about its middle.
QPainterPath Bands(double angle)
{
    const QRectF box(40.3, 30.6, 120.2, 80.7);
    const QPointF corners[] = {box.topLeft(),
                               {box.center().x(), box.top()},
                               box.topRight(),
                               {box.right(), box.center().y()},
                               box.bottomRight(),
                               {box.center().x(), box.bottom()},
                               box.bottomLeft(),
                               {box.left(), box.center().y()}};
    QTransform turn;
    // Qt applies these last to first: the middle goes to the origin, the turn is made, and the
    // middle goes back.
    turn.translate(box.center().x(), box.center().y()).rotate(angle).translate(-box.center().x(), -box.center().y());
    QPainterPath path;
    // Neighbouring bands overlap at the corners; the odd-even rule would leave holes there.
    path.setFillRule(Qt::WindingFill);
    for (int k = 0; k < 8; ++k) {
        // Two neighbouring points span a rectangle of no width or height, which the margin makes 7
        // thick: the first runs from x 36.8 to 103.9 and y 27.1 to 34.1. Normalizing first matters
        // for sides that run leftwards or upwards.
        const QRectF band = QRectF(corners[k], corners[(k + 1) % 8]).normalized().adjusted(-3.5, -3.5, 3.5, 3.5);
        path.addPolygon(turn.map(QPolygonF(band)));
        path.closeSubpath();
    }
    return path;
}

// The colours vary by pixel because the raster operation mixes source and destination.
QImage Backdrop()
{
    QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    return image;
}

QImage Painted(HatchedBandPainter& bands, const QPainterPath& path, const QRect& clip)
{
    QImage image = Backdrop();
    QPainter painter(&image);
    painter.setClipRect(clip);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    bands.Paint(painter, path, QColor(192, 192, 192));
    return image;
}

// What Qt's own fill with the pattern brush gives.
QImage Filled(const QPainterPath& path, const QRect& clip)
{
    QImage pattern(8, 8, QImage::Format_ARGB32_Premultiplied);
    // Under this operation white leaves a pixel as it was, while 192 inverts to 63 and flips the
    // low six bits of each channel.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pattern.setPixelColor(x, y, ((x + y) % 2 == 0) ? QColor(192, 192, 192) : QColor(255, 255, 255));
    QImage image = Backdrop();
    QPainter painter(&image);
    painter.setClipRect(clip);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, QBrush(pattern));
    return image;
}

} // namespace

TEST(HatchedBandPainterTest, BandsPaintedAgainAndAgainGiveThePatternFillsPixels)
{
    struct Case
    {
        const char* name;
        double angle;
        QRect clip;
    };
    const Case cases[] = {
        {"square to the image", 0, QRect(0, 0, 200, 150)},
        {"turned 30 degrees", 30, QRect(0, 0, 200, 150)},
        {"clipped across the bands", 0, QRect(35, 50, 90, 70)},
        {"turned and clipped", 12.5, QRect(60, 20, 120, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One painter lasts through all paints of a case, so whatever it keeps from one paint is
        // put to use in the next.
        HatchedBandPainter bands;
        const QPainterPath path = Bands(c.angle);
        const QImage expected = Filled(path, c.clip);
        // The first paint fills, the second takes the spans, the later
        // ones use them, also under another clip.
        for (int time = 0; time < 3; ++time)
            EXPECT_EQ(Painted(bands, path, c.clip), expected) << "paint " << time;
        EXPECT_EQ(Painted(bands, path, QRect(0, 0, 100, 75)), Filled(path, QRect(0, 0, 100, 75)));
    }
}
