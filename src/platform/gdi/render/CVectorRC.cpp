/*
 * Turns each drawn outline or bitmap into a shape appended to one list, in drawing order. The
 * constructor switches recording on in the base class; the two record methods then convert the
 * path to curves and attach the current brush and pen, or a picture fill. A path that yields no
 * curves leaves no shape.
 */
#include "platform/gdi/render/CVectorRC.h"

#include <QPainterPath>

#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/render/CurvePath.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/CPtr.h"

namespace VorelGDI {

CVectorRC::CVectorRC(int options) : CRenderContextStack(CLtBitmap::DefaultResolution), m_nOptions(options)
{
    SetRecordsShapes(true);
}

void CVectorRC::RecordShape(const QPainterPath& world, bool brushed)
{
    Shape shape;
    // The brushed flag doubles as the area flag: painted outlines are closed, while a line that
    // only a pen stroked stays open unless its ends meet.
    CurvesOf(world, brushed, shape.curves);
    if (shape.curves.GetCount() == 0)
        return;
    if (brushed)
        shape.brush.emplace(&GetCurrentBrushFill(), &GetCurrentBrushTransparency());
    // The pen's parts are cloned so that the shape keeps them when the context's pen changes
    // later.
    if (const CFill* penFill = GetCurrentPenFill()) {
        const CLineStyle* style = GetCurrentLineStyle();
        // A pen that draws no line stroked nothing.
        if (style && penFill->GetKind() != CFill::Kind::None && !style->IsNone())
            shape.pen = Pen{std::shared_ptr<const CFill>(penFill->Clone()),
                            std::shared_ptr<const CFill>(GetCurrentPenTransparency()->Clone()),
                            std::shared_ptr<const CLineStyle>(style->Clone())};
    }
    m_shapes.push_back(std::move(shape));
}

void CVectorRC::RecordBitmap(const CLtBitmap& bitmap, const RECT& rect)
{
    CRect box(rect);
    box.NormalizeRect();
    QPainterPath path;
    path.addRect(QRectF(box.left, box.top, box.Width(), box.Height()));
    Shape shape;
    CurvesOf(GetQWorldTransform().map(path), true, shape.curves);
    if (shape.curves.GetCount() == 0)
        return;
    auto fill = std::make_shared<CFillBitmap>();
    fill->SetBitmap(Kernel::CPtr<CBitmap>(new CLtBitmap(bitmap)));
    // The fill gets the rectangle as given, not the normalised box, then follows the world
    // transform as the outline did.
    fill->SetControlsForNonTiling(rect);
    fill->Transform(GetWorldTransform());
    shape.brush.emplace(std::move(fill), std::shared_ptr<const CFill>(CTransparency::GetNull().Clone()));
    m_shapes.push_back(std::move(shape));
}

} // namespace VorelGDI
