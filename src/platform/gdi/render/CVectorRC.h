#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/render/CGDIBrush.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DPolyCurve.h"

namespace VorelGDI {

class CFill;
class CLineStyle;

// A render context whose output is vectors rather than pixels: it has no
// image, and what is drawn into it is recorded as shapes in drawing order,
// each with the brush it was painted with (none for a line a pen alone
// stroked) and the fill pen it was stroked with, if any. Text is recorded as its glyph outlines, a bitmap as its
// rectangle with a picture fill. Coordinates are world units: the world
// transforms pushed apply, the view does not. Drawing code asks for it by
// type (pictures leave out what only raster output shows, such as printer
// checks). Its logical units are document units at 96 dpi for the
// coordinate conversions.
class CVectorRC : public CRenderContextStack
{
public:
    // The fill pen a shape was stroked with, each part an own copy.
    struct Pen
    {
        std::shared_ptr<const CFill> fill;
        std::shared_ptr<const CFill> transparency;
        std::shared_ptr<const CLineStyle> style;
    };
    struct Shape
    {
        V2DPolyCurve curves;
        std::optional<CGDIBrush> brush;
        std::optional<Pen> pen;
    };

    // The options are kept for the drawing code that records into it.
    explicit CVectorRC(int options = 0);

    int GetOptions() const { return m_nOptions; }
    bool HasRasterDpi() const override { return false; }

    const std::vector<Shape>& GetShapes() const { return m_shapes; }
    void ClearShapes() { m_shapes.clear(); }

protected:
    void RecordShape(const QPainterPath& world, bool brushed) override;
    void RecordBitmap(const CLtBitmap& bitmap, const RECT& rect) override;

private:
    int m_nOptions;
    std::vector<Shape> m_shapes;
};

} // namespace VorelGDI
