#pragma once

// Pictures and drawables shared by the group and decoration tests.

#include <QImage>

#include "model/DrawObject.h"
#include "platform/gdi/CLtBitmap.h"
#include "platform/gdi/CRenderContextStack.h"
#include "platform/gdi/VOZBitmapResource.h"
#include "platform/kernel/CPtr.h"
#include "support/TestShape.h"

namespace ShapeTests {

// Nine tiles of their own colour each, cut from a picture of that size.
inline QImage NineColourImage(int width = 30, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int tile = (y * 3 / height) * 3 + x * 3 / width;
            image.setPixel(x, y, qRgb(20 + tile * 25, 240 - tile * 20, (tile * 70) % 256));
        }
    return image;
}

inline Kernel::CPtr<VorelGDI::VOZBitmapResource> TileResource(int columns = 3, int rows = 3, int width = 30,
                                                              int height = 30)
{
    Kernel::CPtr<VorelGDI::VOZBitmapResource> resource(new VorelGDI::VOZBitmapResource);
    resource->CreateFromBitmap(
        Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(NineColourImage(width, height))), columns,
        rows);
    return resource;
}

// A box of its size that draws itself with its brush and pen.
class BoxShape : public TestShape
{
public:
    explicit BoxShape(const CSize& size) { SetSize(size); }
    int Render(VorelGDI::CRenderContextStack& context) override
    {
        PushAttributes(context);
        context.Rectangle(RECT{0, 0, GetSize().cx, GetSize().cy});
        PopAttributes(context);
        return 0;
    }
    DrawObject* Clone() const override { return new BoxShape(*this); }
};

} // namespace ShapeTests
