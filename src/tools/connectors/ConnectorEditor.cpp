/*
 * Supplies a select tool with what connectors need: nearby connection points shown under the
 * pointer, handles on inner segments, and a working curve to draw during a drag. UpdateHover
 * stores the objects found and the hot point; ShowPorts later walks them to paint or to
 * invalidate. Segment numbers are shared by the midpoints, the hit test, the cursor and
 * MoveSegment, and number 0 is the second segment of the curve. Points go from object to paper to
 * client coordinates, and both kinds of square are sized in client pixels, so zooming does not
 * change them.
 */
#include "tools/connectors/ConnectorEditor.h"

#include <QPainter>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/connect/Port.h"
#include "model/shapes/ConnectorObject.h"
#include "platform/geom/V2DCurve.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/ui/CRenderClientDC.h"
#include "settings/ConnectionPointSnap.h"
#include "tools/SelectTool.h"

namespace {

constexpr UINT kToolbar[] = {34129, 0, 34796, 34797, 0, 34794, 0, 34795, 0, 34793, 0, 34799, 34798};
// The tool framework's feedback colour and the hot port's.
const QColor kPortColour(0, 0, 255);
const QColor kHotColour(255, 0, 0);
// The segment handles are drawn as the curve engine draws end nodes.
const QColor kSegmentColour(255, 50, 150);
// Must stay equal to ConnectorEditTool::kSegmentDrag, because GetSegmentCursor compares it with
// the drag state passed in by that tool.
constexpr int kSegmentDrag = 33;
constexpr int kCursorAcross = 17004;
constexpr int kCursorAlong = 17005;

// A square of the size in pixels centred on the client point.
QRect Square(const QPoint& centre, int pixels)
{
    // An odd size is centred exactly, while an even one reaches a pixel further to the left and
    // top: around 50, size 7 covers 47 to 53 and size 6 covers 47 to 52.
    const int half = pixels / 2;
    return QRect(centre.x() - half, centre.y() - half, pixels, pixels);
}

} // namespace

// Keeps a reference to the tool, which must therefore outlive this object.
ConnectorEditor::ConnectorEditor(SelectTool& tool) : m_tool(tool), m_pHover(std::make_unique<Selection>())
{
}

ConnectorEditor::~ConnectorEditor() = default;

ConnectorObject* ConnectorEditor::GetConnector() const
{
    // Looked up on each call and not cached, so a changed selection takes effect at once; null
    // when the selected object is of another type.
    return dynamic_cast<ConnectorObject*>(m_tool.GetSingleSelectedObject());
}

void ConnectorEditor::BuildContextToolbar()
{
    // Cleared first, or a second call would append the whole list again.
    m_tool.ClearContextToolbar();
    for (const UINT id : kToolbar)
        m_tool.AddContextControl(id);
}

DrawObject* ConnectorEditor::SnapToConnectionPoint(const CPoint& point, CPoint& snapped)
{
    auto* view = dynamic_cast<DornelView*>(m_tool.GetView());
    // Preset so that without a view the caller gets its own point back, together with a null
    // object.
    snapped = point;
    DrawObject* object = nullptr;
    if (view)
        ConnectionPointSnap::SnapToConnectionPoint(*view, point, nullptr, object, snapped);
    return object;
}

DrawObject* ConnectorEditor::GetPressSpread()
{
    TileEngine* engine = m_tool.GetTileEngine();
    return engine ? engine->GetSpreadAtPoint(m_tool.GetDragStart()) : nullptr;
}

V2DLtGeneral ConnectorEditor::GetObjectTransform(DrawObject* object)
{
    TileEngine* engine = m_tool.GetTileEngine();
    return engine && object ? engine->GetObjectTransform(object, false) : V2DLtGeneral();
}

V2DLtGeneral ConnectorEditor::GetSpreadTransform(DrawObject* spread)
{
    TileEngine* engine = m_tool.GetTileEngine();
    return engine ? engine->GetSpreadTransform(dynamic_cast<Spread*>(spread)) : V2DLtGeneral();
}

void ConnectorEditor::ClearHover()
{
    m_pHover->Clear();
    m_pHotObject = nullptr;
}

void ConnectorEditor::UpdateHover(const CPoint& paper, bool excludeConnector)
{
    // Emptied before anything can fail, so a missing view or engine leaves no ports shown rather
    // than the old ones.
    m_pHover->Clear();
    m_pHotObject = nullptr;
    DornelView* view = dynamic_cast<DornelView*>(m_tool.GetView());
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!view || !engine)
        return;
    // The tolerance is fixed in pixels and converted to paper units, so the reach on screen stays
    // the same at every zoom. The larger of the two axes is used.
    const CSize tolerance = view->PixelsToPaper(CSize(HandlePixels, HandlePixels));
    engine->HitTest(*m_pHover, paper, true, int(std::max(tolerance.cx, tolerance.cy)), 0);
    // Takes the connector itself out, so that its own ports are not offered as targets.
    if (excludeConnector) {
        if (ConnectorObject* connector = GetConnector())
            m_pHover->RemoveObjects(Selection(nullptr, connector));
    }
    DrawObject* object = nullptr;
    CPoint snapped;
    // The snap searches by itself and may return an object that the hit test missed or that was
    // just removed; only one in the hover list becomes hot. The hot point is in paper coordinates
    // and means something only while the hot object is set.
    if (ConnectionPointSnap::SnapToConnectionPoint(*view, paper, nullptr, object, snapped) &&
        m_pHover->Contains(object)) {
        m_pHotObject = object;
        m_hotPoint = snapped;
    }
}

void ConnectorEditor::DrawPorts(VorelGDI::CRenderContextStack& surface, bool erase)
{
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    if (erase) {
        ShowPorts(nullptr);
    } else if (screen && screen->GetBitmap()) {
        QPainter painter(&screen->GetBitmap()->GetImage());
        screen->ClipToDevice(painter);
        ShowPorts(&painter);
    }
}

void ConnectorEditor::InvalidatePorts()
{
    ShowPorts(nullptr);
}

// One walk serves both uses: with a painter it draws the squares, with null it invalidates the
// same places. Sharing the geometry keeps erasing in step with drawing.
void ConnectorEditor::ShowPorts(QPainter* painter)
{
    DornelView* view = dynamic_cast<DornelView*>(m_tool.GetView());
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!view || !engine)
        return;
    const V2DLtGeneral paperToClient = view->GetPaperToClient();
    auto toClient = [&paperToClient](CPoint point) {
        paperToClient.ApplyTo(static_cast<POINT&>(point));
        return QPoint(point.x, point.y);
    };
    auto show = [&](const QRect& square, bool hot) {
        if (!painter) {
            // QRect's right and bottom are the last pixels inside, while CRect's lie one past the
            // end. A square over 47 to 53 thus gives 46 to 55, which is the square plus a margin
            // of one pixel on each side.
            view->InvalidateViewRect(
                CRect(square.left() - 1, square.top() - 1, square.right() + 2, square.bottom() + 2));
            return;
        }
        painter->setPen(QPen(hot ? kHotColour : kPortColour, 1));
        painter->setBrush(hot ? QBrush(kHotColour) : QBrush(Qt::NoBrush));
        // A one pixel pen draws an outline one pixel wider and higher than the rectangle given, so
        // that is taken off first to keep the square at its full size.
        painter->drawRect(square.adjusted(0, 0, -1, -1));
    };
    for (int i = 0; i < m_pHover->GetCount(); ++i) {
        DrawObject* object = m_pHover->GetAt(i);
        // Ports are stored in their object's coordinates, so each object needs its own transform
        // to paper.
        const V2DLtGeneral toPaper = engine->GetObjectTransform(object, false);
        for (int p = 0; p < object->GetPortCount(); ++p) {
            CPoint point = object->GetPort(p)->GetPosition();
            toPaper.ApplyTo(static_cast<POINT&>(point));
            show(Square(toClient(point), HandlePixels), false);
        }
    }
    // Drawn last, so the filled square covers the plain one at the same port.
    if (m_pHotObject)
        show(Square(toClient(m_hotPoint), HotPortPixels), true);
}

std::vector<CPoint> ConnectorEditor::GetSegmentMidpoints() const
{
    std::vector<CPoint> midpoints;
    ConnectorObject* connector = GetConnector();
    if (!connector || connector->GetSubCurveCount() == 0)
        return midpoints;
    const V2DCurve& curve = connector->GetSubCurve(0);
    const int nodes = curve.GetOnCurveCount();
    // The first and last segments get no handle, since they hold the ends. Six nodes make five
    // segments and three handles, for nodes 1-2, 2-3 and 3-4; fewer than four nodes give none.
    for (int i = 0; i <= nodes - 4; ++i) {
        int a = 0;
        int b = 0;
        if (!FindSegmentNodes(curve, i, a, b))
            break;
        const CPoint& pa = curve.GetPoint(a);
        const CPoint& pb = curve.GetPoint(b);
        midpoints.emplace_back(pa.x + (pb.x - pa.x) / 2, pa.y + (pb.y - pa.y) / 2);
    }
    return midpoints;
}

bool ConnectorEditor::FindSegmentNodes(const V2DCurve& curve, int segment, int& first, int& second)
{
    int node = curve.GetPointCount() > 0 ? 0 : -1;
    // Takes segment + 1 steps from point 0 and passes over points that are not on the curve. If
    // all points are on it, segment 1 gives points 2 and 3. A curve that runs out yields -1 and
    // the result false.
    for (int i = 0; i < segment + 1 && node >= 0; ++i)
        node = curve.GetNextOnCurvePoint(node);
    first = node;
    second = node >= 0 ? curve.GetNextOnCurvePoint(node) : -1;
    return first >= 0 && second >= 0;
}

bool ConnectorEditor::IsSegmentVertical(int segment) const
{
    ConnectorObject* connector = GetConnector();
    int a = 0;
    int b = 0;
    if (!connector || connector->GetSubCurveCount() == 0 || !FindSegmentNodes(connector->GetSubCurve(0), segment, a, b))
        return false;
    const V2DCurve& curve = connector->GetSubCurve(0);
    // The comparison is exact, and two nodes at the same place count as vertical.
    return curve.GetPoint(a).x == curve.GetPoint(b).x;
}

void ConnectorEditor::MoveSegment(V2DCurve& curve, int segment, const CPoint& point) const
{
    int a = 0;
    int b = 0;
    if (!FindSegmentNodes(curve, segment, a, b))
        return;
    // Read from the connector's own curve, so the working curve passed in must have the same
    // nodes. It is asked once, before the loop: if both were the same curve, moving the first node
    // would change the answer for the second.
    const bool vertical = IsSegmentVertical(segment);
    // Both nodes take only the coordinate across the segment, which keeps it straight and lets its
    // neighbours stretch. A vertical segment from (40, 10) to (40, 60) dragged to (55, 30) becomes
    // (55, 10) to (55, 60).
    for (const int index : {a, b}) {
        CPoint node = curve.GetPoint(index);
        if (vertical)
            node.x = point.x;
        else
            node.y = point.y;
        curve.SetPoint(index, node);
    }
}

std::vector<QPoint> ConnectorEditor::GetSegmentHandlePoints() const
{
    std::vector<QPoint> points;
    DornelView* view = dynamic_cast<DornelView*>(m_tool.GetView());
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    ConnectorObject* connector = GetConnector();
    if (!view || !engine || !connector)
        return points;
    V2DLtGeneral toClient = engine->GetObjectTransform(connector, false);
    // The order matters: object to paper comes first, then paper to client.
    toClient += view->GetPaperToClient();
    for (CPoint point : GetSegmentMidpoints()) {
        toClient.ApplyTo(static_cast<POINT&>(point));
        points.emplace_back(point.x, point.y);
    }
    return points;
}

bool ConnectorEditor::HitSegmentHandle(const CPoint& client)
{
    // A miss must leave -1, since the cursor and the press take any other value as a valid
    // segment. Where handles overlap, the one with the lowest number wins.
    m_nSegment = -1;
    const std::vector<QPoint> points = GetSegmentHandlePoints();
    for (size_t i = 0; i < points.size(); ++i) {
        // From x - 3 to x + 2.
        const QRect hit(points[i].x() - SegmentHitPixels / 2, points[i].y() - SegmentHitPixels / 2, SegmentHitPixels,
                        SegmentHitPixels);
        if (hit.contains(QPoint(client.x, client.y))) {
            m_nSegment = int(i);
            return true;
        }
    }
    return false;
}

int ConnectorEditor::GetSegmentCursor(int dragState) const
{
    if (dragState != kSegmentDrag || m_nSegment < 0)
        return 0;
    return IsSegmentVertical(m_nSegment) ? kCursorAcross : kCursorAlong;
}

void ConnectorEditor::DrawSegmentHandles(VorelGDI::CRenderContextStack& surface, bool erase)
{
    DornelView* view = dynamic_cast<DornelView*>(m_tool.GetView());
    const std::vector<QPoint> points = GetSegmentHandlePoints();
    if (!view || points.empty())
        return;
    if (erase) {
        for (const QPoint& point : points) {
            const QRect square = Square(point, HandlePixels);
            view->InvalidateViewRect(
                CRect(square.left() - 1, square.top() - 1, square.right() + 2, square.bottom() + 2));
        }
        return;
    }
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    if (!screen || !screen->GetBitmap())
        return;
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    painter.setPen(QPen(kSegmentColour, 1));
    painter.setBrush(Qt::NoBrush);
    for (const QPoint& point : points)
        painter.drawRect(Square(point, HandlePixels).adjusted(0, 0, -1, -1));
}

void ConnectorEditor::SetEndPoint(V2DCurve& curve, bool last, const CPoint& point)
{
    if (curve.GetPointCount() == 0)
        return;
    curve.SetPoint(last ? curve.GetPointCount() - 1 : 0, point);
}

void ConnectorEditor::MoveWorkingEnd(ConnectorObject& connector, V2DCurve& curve, bool last, const CPoint& point)
{
    SetEndPoint(curve, last, point);
    if (connector.GetType() != ConnectorObject::Elbow || curve.GetPointCount() == 0)
        return;
    // Both ends are copied out before the curve is emptied. An elbow is reduced to a straight line
    // between them and routed again, so its corners follow the moved end; other connectors keep
    // their remaining points.
    const CPoint start = curve.GetPoint(0);
    const CPoint end = curve.GetPoint(curve.GetPointCount() - 1);
    curve.RemoveAll();
    curve.StartCurve(start);
    curve.AddLine(end);
    connector.Route(this, curve, nullptr);
}

void ConnectorEditor::DrawWorkingCurve(VorelGDI::CRenderContextStack& surface, const V2DCurve& curve, DWORD colour)
{
    if (curve.GetPointCount() < 2)
        return;
    // A client surface is given the colour for its xor drawing as well; other surfaces have only
    // the pen to go by.
    if (auto* client = dynamic_cast<CRenderClientDC*>(&surface))
        client->SetXorColour(colour);
    surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, colour));
    surface.PushBrush(VorelGDI::CFillNone());
    std::vector<CPoint> points;
    // All points are joined by straight lines, including any that are not on the curve.
    for (int i = 0; i < curve.GetPointCount(); ++i)
        points.push_back(curve.GetPoint(i));
    surface.Polyline(points.data(), static_cast<int>(points.size()));
    surface.PopBrush();
    surface.PopPen();
}
