#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/gdi/render/CSurfacePen.h"
#include "platform/ui/CRenderClientDC.h"
#include "platform/ui/V2DScrollView32.h"
#include "platform/ui/XorOverlay.h"
#include "support/WhiteImage.h"

namespace {

struct ClientView
{
    ClientView()
    {
        view.resize(200, 150);
        view.SetUnitsPerInch(72000);
        view.SetPaperRect(CRect(0, 0, 72000 * 20, 72000 * 20));
        view.UpdateZoomRange(1, 5000, 100);
        view.ScrollTo(CPoint(0, 0));
    }
    QImage Composed()
    {
        QImage image = WhiteImage(40, 40);
        QPainter painter(&image);
        view.GetXorOverlay().Compose(painter);
        return image;
    }
    V2DScrollView32 view;
};

// A small disc drawn on the overlay fills its pixels; drawn again it goes.
TEST(CRenderClientDCTest, ASmallEllipseIsFilledAndGoesWhenDrawnTwice)
{
    ClientView client;
    // 750 paper units are one pixel at 100 %: the centre is (20, 20).
    const CPoint centre(15000, 15000);
    {
        CRenderClientDC dc(client.view);
        dc.SetXorColour(0x323232);
        dc.SmallEllipse(centre, 5);
    }
    const QImage shown = client.Composed();
    for (const QPoint& inside : {QPoint(20, 20), QPoint(18, 20), QPoint(22, 20), QPoint(20, 18), QPoint(20, 22)})
        EXPECT_EQ(shown.pixelColor(inside), QColor(50, 50, 50)) << inside.x() << "," << inside.y();
    EXPECT_EQ(shown.pixelColor(17, 17), QColor(Qt::white)) << "round, not square";
    EXPECT_EQ(shown.pixelColor(24, 20), QColor(Qt::white));
    {
        CRenderClientDC dc(client.view);
        dc.SetXorColour(0x323232);
        dc.SmallEllipse(centre, 5);
    }
    EXPECT_TRUE(client.view.GetXorOverlay().IsEmpty());
}

// Dotted outlines stay apart from solid ones of the same path.
TEST(CRenderClientDCTest, DottedAndSolidOutlinesOfOnePathAreTwoPrimitives)
{
    ClientView client;
    {
        CRenderClientDC dc(client.view);
        dc.PushPen(VorelGDI::CSurfacePen::Device(0xFF0000));
        dc.SetDotted(true);
        dc.Rectangle(CRect(750, 750, 15000, 15000));
        dc.SetDotted(false);
        dc.Rectangle(CRect(750, 750, 15000, 15000));
        dc.PopPen();
    }
    const auto& shown = client.view.GetXorOverlay().GetPrimitives();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].dotted);
    EXPECT_FALSE(shown[1].dotted);
}

} // namespace
