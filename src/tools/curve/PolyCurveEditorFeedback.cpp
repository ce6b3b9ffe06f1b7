// What the user sees of the curve engine: the outline and handles over
// the edited curve, the feedback of a drag, the cursor and the status text.
#include <QPainter>
#include <QPainterPath>

#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/render/CDeviceXorSession.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/ui/CRenderClientDC.h"
#include "tools/MouseTool.h"
#include "tools/curve/PolyCurveEditor.h"

namespace {

const QColor kOutline(150, 150, 180);
const QColor kEndNode(255, 50, 150);
const QColor kInnerNode(50, 50, 50);
const QColor kSelectedNode(255, 150, 50);
const QColor kControl(50, 50, 50);
// The same grey as kControl, with all three parts equal to 50, so the byte order makes no
// difference here.
constexpr DWORD kDragColour = 0x323232;
constexpr DWORD kOutlineColour = 0xB49696; // RGB(150, 150, 180), red in the low byte

// The point is turned into doubles first, so fractions of a pixel survive the transform.
QPointF Mapped(const V2DLtGeneral& transform, const CPoint& point)
{
    double x = point.x, y = point.y;
    transform.ApplyTo(x, y);
    return QPointF(x, y);
}

// The curve as a painter path through the transform (straight pieces for
// lines, cubics for control pairs).
QPainterPath CurvePath(const V2DCurve& curve, const V2DLtGeneral& transform)
{
    QPainterPath path;
    const int count = curve.GetPointCount();
    for (int i = 0; i < count; ++i) {
        const WORD kind = V2DCurve::GetKind(curve.GetType(i));
        if (i == 0) {
            path.moveTo(Mapped(transform, curve.GetPoint(0)));
            continue;
        }
        // A control pair and its end node are consumed together: at i = 1 the cubic takes points
        // 1, 2 and 3, and the loop goes on at 4. A first control without two points after it is
        // drawn as a line, which keeps the reads inside the curve.
        if (kind == V2DCurve::FirstControl && i + 2 < count) {
            path.cubicTo(Mapped(transform, curve.GetPoint(i)), Mapped(transform, curve.GetPoint(i + 1)),
                         Mapped(transform, curve.GetPoint(i + 2)));
            i += 2;
        } else {
            path.lineTo(Mapped(transform, curve.GetPoint(i)));
        }
    }
    return path;
}

} // namespace

CRect PolyCurveEditor::GetFeedbackArea(const V2DPolyCurve& curves)
{
    CRect area = curves.GetBBox(nullptr);
    GetObjectToPaper().ApplyTo(static_cast<RECT&>(area));
    // The transform may turn an axis round and swap the edges, so the rectangle is put in order
    // before the union.
    area.NormalizeRect();
    // Control handles can lie far outside the curve's own box, so each one widens the area.
    // Without this, moved handles would leave marks behind.
    for (const auto& [key, rect] : GetControlHandles(curves, false))
        area.UnionRect(area, rect);
    return area;
}

void PolyCurveEditor::InvalidateFeedback()
{
    DornelView* view = GetView();
    V2DPolyCurve curves;
    if (!view || !ReadCurves(curves))
        return;
    const CRect paper = GetFeedbackArea(curves);
    // The two corners are converted separately and may come out swapped, hence the normalising
    // that follows. The margin of 24 is added in client pixels, so it covers the drawn handles at
    // any zoom.
    CRect client(view->PaperToClient(CPoint(paper.left, paper.top)),
                 view->PaperToClient(CPoint(paper.right, paper.bottom)));
    client.NormalizeRect();
    client.InflateRect(24, 24);
    view->InvalidateViewRect(client);
}

// The result tells the caller whether handles are to be left out; it does not report whether
// anything was drawn. It is worked out before the early returns, so it holds for those too.
bool PolyCurveEditor::DrawFeedback(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    V2DPolyCurve curves;
    const bool haveCurves = ReadCurves(curves);
    // The selection is matched to the curves just read before any handle is coloured by it.
    if (haveCurves)
        SyncSelection(curves);
    DornelView* view = GetView();
    const bool leaveOutHandles = IsDrawing() || !haveCurves ||
                                 (curves.GetCount() == 1 && curves.GetCurve(0).GetPointCount() < 3);
    if (!haveCurves || !view)
        return leaveOutHandles;
    // In this mode the area is only marked for repainting, and nothing is drawn now.
    if (invalidate) {
        InvalidateFeedback();
        return leaveOutHandles;
    }
    // Painting needs a screen surface with a bitmap behind it; on any other surface only the
    // result is returned.
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    if (!screen || !screen->GetBitmap())
        return leaveOutHandles;
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    // Declared after the painter, so it ends before the painter is destroyed. Everything drawn
    // below goes through this session.
    VorelGDI::CDeviceXorSession xorSession(painter);
    // Curve points go from object to paper to client space. Handle rectangles are already on
    // paper, so they use only the second step; mixing up the two transforms would shift the
    // handles off the curve.
    V2DLtGeneral toClient = GetObjectToPaper();
    toClient += view->GetPaperToClient();
    // The outline.
    QPen dotted(kOutline, 0);
    dotted.setDashPattern({1, 1});
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    for (int c = 0; c < curves.GetCount(); ++c)
        painter.drawPath(CurvePath(curves.GetCurve(c), toClient));
    // Node handles, 6 pixels.
    const V2DLtGeneral paperToClient = view->GetPaperToClient();
    for (const auto& [key, rect] : GetNodeHandles(curves, false)) {
        const QPointF centre = Mapped(paperToClient, rect.CenterPoint());
        // Rounding down to whole pixels keeps the square sharp. A one-pixel pen adds one pixel to
        // the width of 5: a centre at 100.6 gives a left edge of 97 and covers pixels 97 to 102.
        const QRectF square(std::floor(centre.x()) - 3, std::floor(centre.y()) - 3, 5, 5);
        const int count = curves.GetCurve(key.curve).GetPointCount();
        if (IsNodeSelected(key)) {
            painter.setPen(QPen(kSelectedNode, 0));
            painter.setBrush(kSelectedNode);
        } else {
            // Both ends of the point list get the end colour. The handle of a selected node is
            // filled instead, so there selection hides whether it is an end.
            painter.setPen(QPen(key.node == 0 || key.node == count - 1 ? kEndNode : kInnerNode, 0));
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawRect(square);
    }
    // Control handles with the dotted line to their node.
    QPen controlLine(kControl, 0);
    controlLine.setDashPattern({1, 1});
    for (const auto& [key, rect] : GetControlHandles(curves, false)) {
        const QPointF centre = Mapped(paperToClient, rect.CenterPoint());
        const V2DCurve& curve = curves.GetCurve(key.curve);
        const int count = curve.GetPointCount();
        int node;
        // The two reserve keys are not positions in the point list, so they are tested first and
        // tied to the first and the last node. For real controls, the first one belongs to the
        // node before it and the second to the node after it: in points 0 to 3, control 1 goes to
        // node 0 and control 2 to node 3.
        if (key.node == kStartReserve)
            node = 0;
        else if (key.node == kEndReserve)
            node = count - 1;
        else if (key.node >= 0 && key.node < count && V2DCurve::GetKind(curve.GetType(key.node)) == V2DCurve::FirstControl)
            node = key.node - 1;
        else
            node = key.node + 1;
        if (node >= 0 && node < count) {
            painter.setPen(controlLine);
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(Mapped(toClient, curve.GetPoint(node)), centre);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(kControl);
        painter.drawEllipse(centre, 2.5, 2.5);
    }
    return leaveOutHandles;
}

// Draws the moving part of a curve, with squares at the ends of the whole curve rather than of the
// piece. Both curves are expected in object coordinates.
void PolyCurveEditor::DrawPiece(VorelGDI::CRenderContextStack& surface, const V2DCurve& piece, const V2DCurve& whole)
{
    const V2DLtGeneral toPaper = GetObjectToPaper();
    V2DPolyCurve single;
    single.AddCurve(piece);
    single.Transform(toPaper);
    surface.DrawPolyCurve(single);
    // Six pixels expressed in paper units, so the squares keep their size on screen at any zoom.
    const CSize size = PixelsToPaper(6);
    auto square = [&](const CPoint& at) {
        const CPoint paper = ObjectToPaper(at);
        surface.Rectangle(CRect(paper.x - size.cx / 2, paper.y - size.cy / 2, paper.x + size.cx / 2,
                                paper.y + size.cy / 2));
    };
    if (whole.GetPointCount() > 0) {
        square(whole.GetPoint(0));
        // When both ends lie on the same point, only one square is drawn; with XOR drawing a
        // second one would wipe out the first.
        if (whole.GetPoint(whole.GetPointCount() - 1) != whole.GetPoint(0))
            square(whole.GetPoint(whole.GetPointCount() - 1));
    }
}

// On failure the transform is skipped and the result is false, so callers must not use the curves
// then.
bool PolyCurveEditor::ReadCurvesOnPaper(V2DPolyCurve& out)
{
    if (!ReadCurves(out))
        return false;
    out.Transform(GetObjectToPaper());
    return true;
}

void PolyCurveEditor::DrawDraggedOutline(VorelGDI::CRenderContextStack& surface, const V2DPolyCurve& onPaper)
{
    // Dotted, in the outline's colour: a solid piece drawn over it must not
    // take it away again.
    auto* client = dynamic_cast<CRenderClientDC*>(&surface);
    if (client) {
        // The XOR colour stays set on return, so a caller that goes on drawing has to set its own
        // again. The dotted mode is switched off here.
        client->SetXorColour(kOutlineColour);
        client->SetDotted(true);
    }
    surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, kOutlineColour));
    surface.PushBrush(VorelGDI::CFillNone());
    surface.DrawPolyCurve(onPaper);
    surface.PopBrush();
    surface.PopPen();
    if (client)
        client->SetDotted(false);
}

void PolyCurveEditor::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    // Nothing is being dragged without working curves. This return comes before the first push, so
    // pen and brush stay balanced.
    if (!m_pWorking)
        return;
    if (auto* client = dynamic_cast<CRenderClientDC*>(&surface))
        client->SetXorColour(kDragColour);
    surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, kDragColour));
    surface.PushBrush(VorelGDI::CFillNone());
    const V2DLtGeneral toPaper = GetObjectToPaper();
    DrawObject* object = GetEditObject();
    const VorelGDI::CFill* fill = object ? object->GetBrushFill() : nullptr;
    // An object without a fill, or one that does not exist yet, gets its whole outline drawn as
    // well. For a filled object only the affected piece, squares and handles are shown.
    if (!object || !fill || fill->IsNone()) {
        // A copy is transformed, because the working curves must stay in object coordinates for
        // the rest of the drag.
        V2DPolyCurve outline = *m_pWorking;
        outline.Transform(toPaper);
        DrawDraggedOutline(surface, outline);
        if (auto* client = dynamic_cast<CRenderClientDC*>(&surface))
            client->SetXorColour(kDragColour);
    }
    const V2DPolyCurve& curves = *m_pWorking;
    switch (m_nHitKind) {
    case HitControl: {
        const HandleIndex* end = GetFirstSelectedEnd(curves);
        // The node is chosen in order: a selected end first, then the first selected handle, then
        // the handle under the mouse.
        HandleIndex node = !m_selection.empty() ? m_selection.front() : m_hot;
        if (end)
            node = *end;
        if (node.curve >= 0 && node.curve < curves.GetCount()) {
            V2DCurve piece;
            std::vector<int> indices;
            const V2DCurve& whole = curves.GetCurve(node.curve);
            if (whole.GetNeighbors(node.node, piece, indices))
                DrawPiece(surface, piece, whole);
        }
        break;
    }
    case HitNode:
    case HitJoin:
        for (int c = 0; c < curves.GetCount(); ++c) {
            // Finds the lowest and highest selected index on this curve; -1 means none, and the
            // curve is skipped. The piece then runs from the node before the lowest to the node
            // after the highest: with nodes at 0, 3, 6 and 9 and node 6 selected, it covers points
            // 3 to 9.
            int low = -1, high = -1;
            for (const HandleIndex& h : m_selection)
                if (h.curve == c) {
                    low = low < 0 ? h.node : std::min(low, h.node);
                    high = std::max(high, h.node);
                }
            if (low < 0)
                continue;
            // A copy, so that a join can be shown closed while the working curve stays open until
            // the drop.
            V2DCurve whole = curves.GetCurve(c);
            if (m_nHitKind == HitJoin && !whole.IsClosed())
                whole.AddClose();
            V2DCurve piece;
            // At the first node there is no previous one, so the piece starts at the node itself;
            // the far end falls back to the highest node in the same way.
            const int from = std::max(0, whole.GetPrevOnCurvePoint(low) >= 0 ? whole.GetPrevOnCurvePoint(low) : low);
            const int next = whole.GetNextOnCurvePoint(high);
            const int to = next >= 0 ? next : high;
            for (int i = from; i <= to && i < whole.GetPointCount(); ++i)
                piece.AddPoint(whole.GetPoint(i), whole.GetType(i));
            DrawPiece(surface, piece, whole);
        }
        break;
    case HitCurvedSegment:
        if (m_hot.curve >= 0 && m_hot.curve < curves.GetCount()) {
            const V2DCurve& whole = curves.GetCurve(m_hot.curve);
            const int next = whole.GetNextOnCurvePoint(m_hot.node);
            V2DCurve piece;
            // Copies the hot node, its controls and the next node. Without a next node the loop
            // does not run, and only the end squares appear.
            for (int i = m_hot.node; next >= 0 && i <= next; ++i)
                piece.AddPoint(whole.GetPoint(i), whole.GetType(i));
            DrawPiece(surface, piece, whole);
        }
        break;
    case HitNewCurve:
    case HitExtend: {
        const CSize size = PixelsToPaper(6);
        for (const auto& [key, rect] : GetNodeHandles(curves, false)) {
            (void)key;
            // Only the corner of the handle rectangle is used; its size is replaced by six pixels
            // at the current zoom.
            surface.Rectangle(CRect(rect.left, rect.top, rect.left + size.cx, rect.top + size.cy));
        }
        break;
    }
    default:
        break;
    }
    // The control handles follow.
    for (const auto& [key, rect] : GetControlHandles(curves, false)) {
        (void)key;
        // The small circles are drawn only on a client surface; elsewhere the handles are left out
        // of the drag feedback.
        if (auto* client = dynamic_cast<CRenderClientDC*>(&surface))
            client->SmallEllipse(rect.CenterPoint(), 5);
    }
    surface.PopBrush();
    surface.PopPen();
}

int PolyCurveEditor::GetCursorId()
{
    switch (m_nHitKind) {
    case HitControl:
    case HitNode:
        return kCursorHandle;
    case HitCurvedSegment:
    case HitStraightSegment:
        return kCursorSegment;
    case HitJoin:
        return kCursorClose;
    case HitNewCurve:
    case HitExtend: {
        V2DPolyCurve curves;
        // Over empty space the cursor depends on whether an end of the curve is selected, which is
        // looked up afresh on each call. If the curves cannot be read, the new-curve cursor is
        // used.
        const bool endSelected = ReadCurves(curves) && GetFirstSelectedEnd(curves);
        return endSelected ? kCursorStartCurve : kCursorNewCurve;
    }
    default:
        // Zero means that the editor has no cursor of its own for this hit.
        return 0;
    }
}

// Zero means there is no text for the state. Outside drawing mode the hit alone decides; in
// drawing mode the creation type and a running drag count too, so the same hit can give different
// texts.
UINT PolyCurveEditor::StatusStringId() const
{
    const int type = m_nCreationType;
    if (!m_bDrawingMode) {
        switch (m_nHitKind) {
        case HitControl:
            return 2920;
        case HitNode:
            return 2919;
        case HitCurvedSegment:
            return 2918;
        case HitStraightSegment:
            return 2921;
        case HitJoin:
            return 2907;
        case HitPullHandle:
            return 2916;
        default:
            return 0;
        }
    }
    switch (m_nHitKind) {
    case HitControl:
        // During a drag only the Bezier type has a text for a control; the other types show none.
        if (m_bDragging)
            return type == CreateBezier ? 2915 : 0;
        return 2926;
    case HitNode:
        if (m_bDragging)
            return 2914;
        return type == CreateBezier ? 2925 : 2923;
    case HitJoin:
        if (m_bDragging)
            return 2913;
        return type == CreateBezier ? 2906 : 2908;
    case HitNewCurve:
        // The last value serves every creation type other than line and Bezier, here and in the
        // extend case below.
        return type == CreateLine ? 2910 : type == CreateBezier ? 2909 : 2911;
    case HitExtend:
        return type == CreateLine ? 2904 : type == CreateBezier ? 2903 : 2905;
    default:
        return 0;
    }
}

bool PolyCurveEditor::GetStatusText(CString& text)
{
    // Without a hit the text is left untouched, and false tells the caller so.
    if (!IsHandleHit())
        return false;
    GetStatusPrefix(text);
    // The prefix is already in place, so the message is appended rather than assigned. A state
    // without a message still returns true, with just the prefix and, in drawing mode, the escape
    // hint at the end.
    if (const UINT id = StatusStringId())
        text += LoadResString(id);
    if (m_bDrawingMode)
        AppendEscapeHint(text);
    return true;
}
