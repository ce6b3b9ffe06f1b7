#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/gdi/render/CDeviceXorSession.h"
#include "support/WhiteImage.h"

namespace {

// What is drawn twice in the session leaves the picture as it was, on
// light and dark ground alike; after the session the painter draws plainly.
TEST(CDeviceXorSessionTest, DrawingTwiceRestoresThePicture)
{
    QImage image = WhiteImage(40, 30);
    {
        QPainter ground(&image);
        ground.fillRect(QRect(0, 15, 40, 15), QColor(20, 90, 160));
    }
    const QImage before = image;
    auto draw = [&image] {
        QPainter painter(&image);
        VorelGDI::CDeviceXorSession session(painter);
        painter.setPen(QPen(QColor(255, 150, 50), 0));
        painter.setBrush(QColor(255, 150, 50));
        painter.drawRect(QRect(5, 5, 10, 20));
        painter.drawEllipse(QPointF(28, 15), 6, 6);
    };
    draw();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 150, 50)) << "not-XOR over white shows the colour";
    EXPECT_NE(image.pixelColor(10, 20), QColor(20, 90, 160));
    draw();
    EXPECT_EQ(image, before);
    QPainter painter(&image);
    {
        VorelGDI::CDeviceXorSession session(painter);
    }
    painter.fillRect(QRect(0, 0, 2, 2), Qt::black);
    painter.end();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black)) << "the painter is back to plain drawing";
}

} // namespace
