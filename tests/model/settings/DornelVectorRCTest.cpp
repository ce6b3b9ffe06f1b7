// Bitmaps drawn into the program's recording context become picture fills
// of a depth the fills take: 8, 24 or 32 bits per pixel.
#include <gtest/gtest.h>

#include <QImage>

#include "model/settings/DornelVectorRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFillBitmap.h"

TEST(DornelVectorRC, BitmapsBecomeFillsOfEightTwentyFourOrThirtyTwoBits)
{
    struct Case
    {
        int depth;
        int filled;
    };
    const Case cases[] = {{1, 8}, {4, 8}, {8, 8}, {16, 24}, {24, 24}, {32, 32}};
    for (const Case& c : cases) {
        QImage pixels(4, 3, QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::black);
        pixels.setPixel(1, 1, qRgb(255, 255, 255));
        VorelGDI::CLtBitmap bitmap(pixels);
        if (c.depth != 32)
            ASSERT_TRUE(bitmap.SetColourDepth(c.depth, false)) << c.depth;
        ASSERT_EQ(bitmap.GetBitsPerPixel(), c.depth);

        DornelVectorRC recorder;
        recorder.DrawBitmap(bitmap, RECT{0, 0, 4000, 3000});
        ASSERT_EQ(recorder.GetShapes().size(), 1u) << c.depth;
        const auto& shape = recorder.GetShapes().front();
        ASSERT_TRUE(shape.brush.has_value());
        const auto* fill = dynamic_cast<const VorelGDI::CFillBitmap*>(&shape.brush->GetFill());
        ASSERT_NE(fill, nullptr);
        ASSERT_TRUE(fill->GetBitmap());
        EXPECT_EQ(fill->GetBitmap()->GetBitsPerPixel(), c.filled) << "drawn at " << c.depth;
        // The picture is the same.
        const auto* drawn = dynamic_cast<const VorelGDI::CLtBitmap*>(fill->GetBitmap().get());
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(QColor(drawn->GetImage().pixel(1, 1)), QColor(Qt::white)) << c.depth;
        EXPECT_EQ(QColor(drawn->GetImage().pixel(0, 0)), QColor(Qt::black)) << c.depth;
    }
}
