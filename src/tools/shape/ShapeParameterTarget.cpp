/*
 * Gives the parameter handles one view of two unrelated object kinds, so that hit testing and
 * drawing are written once. For picks the adapter that fits the object, and the base class methods
 * work through its virtual accessors. Handle positions are worked out in the object's coordinates
 * by ParameterHandles, and drawing maps them to the device only at the end. An adapter refers to
 * its object without owning it, so it must not outlive that object.
 */
#include "tools/shape/ShapeParameterTarget.h"

#include <QPainter>

#include "model/shapes/QuickShape.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "tools/shape/ParameterHandles.h"

namespace {

constexpr UINT kEditQuickShape = 2252;
constexpr UINT kEditShapedFrame = 2258;
const QColor kTrackColour(192, 192, 192);

class QuickShapeTarget : public ShapeParameterTarget
{
public:
    explicit QuickShapeTarget(QuickShape& shape) : m_shape(shape) {}
    DrawObject& GetObject() const override { return m_shape; }
    // Dereferenced without a test: For makes this target only when the shape exists, and it has to
    // stay there while the target is used.
    V2DQuickShape& GetShape() const override { return *m_shape.GetQuickShape(); }
    int GetParamCount() const override { return m_shape.GetParamCount(); }
    const V2DQuickShapeParam& GetParam(int index) const override { return m_shape.GetParam(index); }
    void SetParam(int index, const V2DQuickShapeParam& param) override { m_shape.SetParam(index, param); }
    std::unique_ptr<DrawObject> Copy() const override { return std::make_unique<QuickShape>(m_shape); }
    void Restore(const DrawObject& backup) override
    {
        // The cast is unchecked, so the backup must really be a QuickShape, as one made by this
        // class's Copy is.
        m_shape.CopyFromQuickShape(static_cast<const QuickShape&>(backup));
        m_shape.InvalidateBounds(DrawObject::InvalidateDelay);
    }
    UINT GetEditDescription() const override { return kEditQuickShape; }
    bool InvalidatesPreview() const override { return true; }

private:
    QuickShape& m_shape;
};

class ShapedFrameTarget : public ShapeParameterTarget
{
public:
    explicit ShapedFrameTarget(ShapedFrame& frame) : m_frame(frame) {}
    DrawObject& GetObject() const override { return m_frame; }
    V2DQuickShape& GetShape() const override { return *m_frame.GetShape(); }
    int GetParamCount() const override { return m_frame.GetShapeParamCount(); }
    const V2DQuickShapeParam& GetParam(int index) const override { return m_frame.GetShapeParam(index); }
    void SetParam(int index, const V2DQuickShapeParam& param) override { m_frame.SetShapeParam(index, param); }
    std::unique_ptr<DrawObject> Copy() const override
    {
        // Duplicate returns a plain pointer; wrapping it at once makes the caller the owner of the
        // copy.
        return std::unique_ptr<DrawObject>(DrawObject::Duplicate(&m_frame));
    }
    void Restore(const DrawObject& backup) override
    {
        m_frame.CopyFrom(&backup);
        m_frame.InvalidateBounds(DrawObject::InvalidateDelay);
    }
    UINT GetEditDescription() const override { return kEditShapedFrame; }
    bool InvalidatesPreview() const override { return false; }

private:
    ShapedFrame& m_frame;
};

} // namespace

std::unique_ptr<ShapeParameterTarget> ShapeParameterTarget::For(DrawObject* object)
{
    // A dynamic_cast of null gives null, so a null object falls through both tests and returns
    // null.
    if (auto* frame = dynamic_cast<ShapedFrame*>(object); frame && frame->GetShape())
        return std::make_unique<ShapedFrameTarget>(*frame);
    if (auto* shape = dynamic_cast<QuickShape*>(object); shape && shape->GetQuickShape())
        return std::make_unique<QuickShapeTarget>(*shape);
    return nullptr;
}

bool ShapeParameterTarget::IsVisible(int index) const
{
    return ParameterHandles::IsVisible(GetShape(), index);
}

CRect ShapeParameterTarget::GetHandleRect(int index, int pixel, bool hitSize) const
{
    // The range is tested before IsVisible, so an index outside it never reaches the shape.
    // Callers take the empty rectangle as no handle.
    if (index < 0 || index >= GetParamCount() || !IsVisible(index))
        return CRect();
    const ParameterHandles handles(CRect(GetObject().GetBBox(true)), pixel);
    return handles.GetHandleRect(GetParam(index), hitSize ? ParameterHandles::kHitSize : ParameterHandles::kDrawSize);
}

int ShapeParameterTarget::HitHandle(const CPoint& point, int pixel) const
{
    // Where handles overlap, the lowest index wins, and the larger-purpose hit size is used in
    // place of the drawn one.
    for (int i = 0; i < GetParamCount(); ++i) {
        const CRect hit = GetHandleRect(i, pixel, true);
        if (!hit.IsRectEmpty() && hit.PtInRect(point))
            return i;
    }
    return -1;
}

// A negative value of only draws all tracks and then all visible handles; an index draws that one
// handle and no track. Handles come second so that they cover the track lines.
void ShapeParameterTarget::DrawHandles(QPainter& painter, const V2DLtGeneral& toDevice, int pixel, int only) const
{
    const ParameterHandles handles(CRect(GetObject().GetBBox(true)), pixel);
    // The point is passed by value, so the transform changes a copy and the track's own points
    // stay as they were.
    auto device = [&toDevice](CPoint p) {
        toDevice.ApplyTo(static_cast<POINT&>(p));
        return QPoint(p.x, p.y);
    };
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (only < 0) {
        painter.setPen(QPen(kTrackColour, 1));
        for (int i = 0; i < GetParamCount(); ++i) {
            ParameterHandles::Track track;
            // A parameter without a track is skipped here, but still gets its handle in the second
            // loop.
            if (!IsVisible(i) || !handles.GetTrack(GetParam(i).GetTrackSide(), track))
                continue;
            painter.drawLine(device(track.start), device(track.end));
            for (int end = 0; end < 2; ++end)
                painter.drawLine(device(track.tickStart[end]), device(track.tickEnd[end]));
        }
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    for (int i = 0; i < GetParamCount(); ++i) {
        if (!IsVisible(i) || (only >= 0 && i != only))
            continue;
        RECT r = handles.GetHandleRect(GetParam(i), ParameterHandles::kDrawSize);
        toDevice.ApplyTo(r);
        CRect rect(r);
        // A transform that mirrors swaps the edges, for example left 50 and right 40, which would
        // give a width of -10; normalizing makes it 10.
        rect.NormalizeRect();
        painter.drawRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
    }
}

CRect ShapeParameterTarget::GetHandleArea(int pixel) const
{
    CRect area(GetObject().GetBBox(true));
    // The offset and handle size are in pixels, so they are scaled to object units before the box
    // grows. The pixel size must therefore fit the current zoom, or the area comes out too small
    // or too large.
    const int reach = (ParameterHandles::kTrackOffset + ParameterHandles::kHitSize) * pixel;
    area.InflateRect(reach, reach);
    RECT mapped = area;
    GetObject().GetWorldTransform().ApplyTo(mapped);
    return CRect(mapped);
}
