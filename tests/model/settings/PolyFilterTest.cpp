/*
 * Checks how BitmapPolyFilter turns the visible part of a bitmap into a closed polygon.
 * ShapeBitmap paints an ellipse on a transparent ground, TracePolygon adds the outline to a point
 * list, and the tests compare its bounds and a few points with the painted shape. Where there is
 * no outline to follow, the rectangle of the requested size is expected instead.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "model/settings/BitmapPolyFilter.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DPolyPolygon.h"

namespace {

// A transparent bitmap with an opaque shape painted on it.
VorelGDI::CLtBitmap ShapeBitmap(int width, int height, const QRect& ellipse, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Without a pen the shape stays inside the given rectangle, so its bounds can be worked out
    // from it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(ellipse);
    // Painting has to be finished before the image is handed on.
    painter.end();
    return VorelGDI::CLtBitmap(image);
}

bool Inside(const V2DArrayPoint& polygon, int x, int y)
{
    V2DPolyPolygon region;
    region += polygon;
    return V2DGeometry::IsPointInRegion(CPoint(x, y), region);
}

// Differs from opaque white only in the top byte, so a white shape is told from it by alpha alone.
constexpr DWORD kTransparentWhite = 0x00FFFFFF;

} // namespace

TEST(PolyFilterTest, TracesTheShapeOfWhatThePictureShows)
{
    // Opaque white counts as shape against a transparent background.
    const VorelGDI::CLtBitmap bitmap = ShapeBitmap(100, 80, QRect(20, 10, 60, 60), Qt::white);
    const BitmapPolyFilter filter;
    V2DArrayPoint points;
    points.Add(CPoint(-5, -5));
    filter.TracePolygon(points, bitmap, 100, 80, kTransparentWhite);
    // Appended after what the list held.
    ASSERT_GT(points.GetSize(), 4);
    EXPECT_EQ(points[0], CPoint(-5, -5));
    V2DArrayPoint traced;
    // The point put in beforehand is skipped, as it would spoil both the closing test and the
    // bounds.
    for (int i = 1; i < points.GetSize(); ++i)
        traced.Add(points[i]);
    EXPECT_TRUE(traced.IsClosed());
    const CRect box = traced.GetBBox();
    EXPECT_NEAR(box.left, 20, 1);
    EXPECT_NEAR(box.top, 10, 1);
    // The last painted column is 20 + 60 - 1 = 79, and the last row 10 + 60 - 1 = 69.
    EXPECT_NEAR(box.right, 79, 1);
    EXPECT_NEAR(box.bottom, 69, 1);
    EXPECT_TRUE(Inside(traced, 50, 40));
    // This point is within the bounds but about 40 from the centre (50, 40), beyond the radius of
    // 30.
    EXPECT_FALSE(Inside(traced, 22, 12));

    // Another size: the bitmap is traced as resized to it.
    V2DArrayPoint half;
    filter.TracePolygon(half, bitmap, 50, 40, kTransparentWhite);
    EXPECT_NEAR(half.GetBBox().left, 10, 1);
    EXPECT_NEAR(half.GetBBox().right, 39, 1);
}

TEST(PolyFilterTest, NothingToTraceGivesTheWholeRectangle)
{
    const BitmapPolyFilter filter;
    const V2DArrayPoint rectangle(CRect(0, 0, 30, 20), true);
    struct Case
    {
        const char* name;
        VorelGDI::CLtBitmap bitmap;
        int width, height;
    };
    const Case cases[] = {
        {"all background", ShapeBitmap(30, 20, QRect(), Qt::white), 30, 20},
        {"no pixels", VorelGDI::CLtBitmap(), 30, 20},
        {"a single pixel", ShapeBitmap(30, 20, QRect(5, 5, 1, 1), Qt::red), 30, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        V2DArrayPoint points;
        filter.TracePolygon(points, c.bitmap, c.width, c.height, kTransparentWhite);
        EXPECT_EQ(points, rectangle);
    }
    // A size without pixels gives its own empty rectangle, closed.
    V2DArrayPoint empty;
    filter.TracePolygon(empty, ShapeBitmap(30, 20, QRect(0, 0, 30, 20), Qt::red), 0, -4, kTransparentWhite);
    EXPECT_TRUE(empty.IsClosed());
    // Four corners and the first one again.
    EXPECT_EQ(empty.GetSize(), 5);
}
