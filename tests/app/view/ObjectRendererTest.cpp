#include <gtest/gtest.h>

#include <QImage>

#include "app/view/CObjectRenderer.h"
#include "model/DrawObject.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

constexpr int Px = 750; // paper units to the pixel at 96 dpi

// A drawable that paints a red square of 10 pixels at its origin.
class RedSquare : public DrawObject
{
public:
    int Render(VorelGDI::CRenderContextStack& context) override
    {
        ++renders;
        context.PushBrush(VorelGDI::CSurfaceBrush(0x0000FF));
        context.Rectangle(CRect(0, 0, 10 * Px, 10 * Px));
        context.PopBrush();
        return 0;
    }
    int renders = 0;
};

bool IsRed(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace

// The renderer draws its object where the context's transform puts it, and
// nothing at all until it is given one.
TEST(ObjectRenderer, DrawsItsObjectInTheContextsTransformAndNothingWithout)
{
    CObjectRenderer renderer;
    VorelGDI::CBitmapRC empty(40, 40);
    renderer.Render(empty, CRect(0, 0, 40 * Px, 40 * Px));
    const QImage untouched = empty.GetBitmap()->GetImage();
    for (int y = 0; y < 40; y += 5)
        for (int x = 0; x < 40; x += 5)
            EXPECT_EQ(untouched.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;

    RedSquare square;
    renderer.SetObject(&square);
    EXPECT_EQ(renderer.GetObject(), &square);
    VorelGDI::CBitmapRC rc(40, 40);
    rc.PushWorldTransform(V2DLtGeneral(1, 0, 0, 1, 20 * Px, 5 * Px));
    renderer.Render(rc, CRect(0, 0, 40 * Px, 40 * Px));
    rc.PopWorldTransform();
    const QImage drawn = rc.GetBitmap()->GetImage();
    EXPECT_EQ(square.renders, 1);
    EXPECT_TRUE(IsRed(drawn, 25, 10));
    EXPECT_FALSE(IsRed(drawn, 5, 10));
    EXPECT_FALSE(IsRed(drawn, 25, 30));
}
