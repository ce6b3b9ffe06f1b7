/*
 * Gives tests ready-made inputs in document units, 750 to a pixel at 96 dpi. Polyline builds one
 * curve, Square is a closed use of it, and Curves gathers such curves for shapes that take
 * several. The attribute helpers each hand the object the address of a local fill or line style
 * that ends with the call, so that pointer must not be kept.
 */
#pragma once

// Curves, attributes, pictures and drawables shared by the shape tests.

#include <initializer_list>

#include <QImage>

#include "model/DrawObject.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/kernel/CPtr.h"
#include "support/TestShape.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"

namespace ShapeTest {

// One 96-dpi pixel.
constexpr LONG kPx = 750;

// Straight segments through the points; closed when asked.
inline V2DCurve Polyline(std::initializer_list<POINT> points, bool closed = false)
{
    V2DCurve curve;
    bool first = true;
    for (const POINT& p : points) {
        // The first point opens the curve and later ones add lines to it, so an empty list returns
        // a curve that was not started.
        if (first)
            curve.StartCurve(p);
        else
            curve.AddLine(p);
        first = false;
    }
    if (closed)
        curve.AddClose();
    return curve;
}

// Four corners are enough, since closing the curve supplies the left edge back to (left, top).
inline V2DCurve Square(LONG left, LONG top, LONG side)
{
    return Polyline({{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}}, true);
}

inline V2DPolyCurve Curves(std::initializer_list<V2DCurve> curves)
{
    V2DPolyCurve result;
    for (const V2DCurve& c : curves)
        result.AddCurve(c);
    return result;
}

inline void SetSolidBrush(DrawObject& object, DWORD colour)
{
    const VorelGDI::CFillSolid fill(colour);
    object.SetBrushFill(&fill);
}

inline void SetNoBrush(DrawObject& object)
{
    // Having no brush is expressed by a CFillNone object, not by a null pointer.
    const VorelGDI::CFillNone none;
    object.SetBrushFill(&none);
}

// A solid pen of that colour and width.
inline void SetLine(DrawObject& object, DWORD colour, int width)
{
    const VorelGDI::CFillSolid pen(colour);
    object.SetPenFill(&pen);
    const VorelGDI::CLineStyleSolid line(width);
    object.SetLineStyle(&line);
}

inline void SetNoLine(DrawObject& object)
{
    const VorelGDI::CLineStyleNone none;
    object.SetLineStyle(&none);
}


// Nine tiles of their own colour each, cut from a picture of that size.
inline QImage NineColourImage(int width = 30, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer division picks the tile, counted row by row. In a 30 x 30 picture pixel (25,
            // 12) lies in column 2 of row 1, tile 5, with red 145, green 140 and blue 350 % 256 =
            // 94. Red and green stay within 20 to 240 up to tile 8, so just blue needs the modulo.
            const int tile = (y * 3 / height) * 3 + x * 3 / width;
            image.setPixel(x, y, qRgb(20 + tile * 25, 240 - tile * 20, (tile * 70) % 256));
        }
    return image;
}

// The colours lie in a 3 x 3 pattern whatever the arguments are, so other column or row counts cut
// across the coloured tiles.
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
        // Brush and pen apply between the push and the pop, which must stay paired. The rectangle
        // starts at (0, 0), so the caller's world transform has to place it.
        PushAttributes(context);
        context.Rectangle(RECT{0, 0, GetSize().cx, GetSize().cy});
        PopAttributes(context);
        return 0;
    }
    DrawObject* Clone() const override { return new BoxShape(*this); }
};

} // namespace ShapeTest
