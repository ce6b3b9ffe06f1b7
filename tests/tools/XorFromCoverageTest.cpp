/*
 * Checks that XorFromCoverage paints a dotted line pixel for pixel as Qt's own raster operation
 * does, by drawing it both ways on equal backdrops and comparing the images.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/ui/XorFromCoverage.h"

namespace {

QImage Backdrop()
{
    QImage image(240, 180, QImage::Format_ARGB32_Premultiplied);
    // Colours change from pixel to pixel, so a dot shifted by one pixel or blended wrongly shows
    // in the comparison.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 3) % 256, (y * 11) % 256, (x * y) % 256));
    return image;
}

// Both paintings go through this function, so pen, dots and line cannot differ between them.
void DottedLine(QPainter& painter, const QLineF& line)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
    painter.drawLine(line);
}

} // namespace

TEST(XorFromCoverageTest, ADottedLineGivesTheRasterOpsPixelsUnderEachClip)
{
    struct Case
    {
        const char* name;
        QLineF line;
        QRect clip;
    };
    const Case cases[] = {
        {"level, unclipped", QLineF(20, 40, 200, 40), QRect()},
        {"slanted, fractional ends", QLineF(12.4, 150.6, 211.7, 9.3), QRect()},
        {"cut by the clip on both sides", QLineF(5, 10, 230, 170), QRect(40, 30, 120, 100)},
        {"starting off the image", QLineF(-30.5, 60.2, 150.1, 175.8), QRect(0, 50, 240, 130)},
        {"upright, clip across its dots", QLineF(100, 5, 100, 175), QRect(0, 37, 240, 61)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage expected = Backdrop();
        {
            QPainter painter(&expected);
            // A default QRect is null and stands for no clip at all.
            if (!c.clip.isNull())
                painter.setClipRect(c.clip);
            painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
            DottedLine(painter, c.line);
        }
        QImage painted = Backdrop();
        {
            QPainter painter(&painted);
            if (!c.clip.isNull())
                painter.setClipRect(c.clip);
            // Normalizing is needed for the slanted line, whose y falls from 150.6 to 9.3. The
            // margin gives flat lines an area: the level one at y 40 has no height, and its box
            // becomes 4 high from y 38.
            const QRect box = QRectF(c.line.p1(), c.line.p2()).normalized().toAlignedRect().adjusted(-2, -2, 2, 2);
            ASSERT_TRUE(XorFromCoverage::Paint(painter, box, qRgb(0, 0, 255),
                                               [&](QPainter& on) { DottedLine(on, c.line); }));
        }
        EXPECT_EQ(painted, expected);
    }
}
