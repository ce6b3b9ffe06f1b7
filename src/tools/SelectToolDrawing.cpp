/*
 * Paints what the tool lays over the page: the box around a multiple selection, hatched bands,
 * handles, the move button, stickiness markers and the button bar. DrawTransients either
 * invalidates these or paints them spread by spread through DrawSpreadTransients, which hands
 * single objects to the helpers below it. Shapes are worked out in the coordinates of the object
 * or selection and taken to client pixels by ObjectToClient or SelectionToClient, so they turn
 * with what they mark. Bands and box are blended with the pixels beneath by a raster operation,
 * while handles, button and markers are painted plainly.
 */
#include "tools/SelectTool.h"
#include "tools/SelectToolShared.h"
#include "tools/HatchedBandPainter.h"

#include <QCursor>
#include <QFile>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/cmdtargets/ObjectEditCommand.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "app/view/ViewInput.h"
#include "commands/objects/MoveRotationCentreCmd.h"
#include "commands/objects/RotateCmd.h"
#include "commands/web/WebExportInfoCmd.h"
#include "model/CPageHint.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/TextObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/visitors/InfoVisitor.h"
#include "model/visitors/SelectAllVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/CRenderClientDC.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/DragDropService.h"
#include "platform/ui/services/KeyState.h"
#include "tools/shape/PageHintViewAdapter.h"
#include "tools/gestures/DragGesture.h"

using SelectToolShared::kMoveButtonHeight;
using SelectToolShared::kMoveButtonWidth;
using SelectToolShared::Mapped;

namespace {

// Maps the corners one by one, so a rotated transform gives a slanted quadrilateral instead of an
// upright box. The corners must go round the rectangle, or the outline would cross itself.
QPolygonF MappedPolygon(const V2DLtGeneral& transform, const CRect& rect)
{
    QPolygonF polygon;
    for (const CPoint& corner : {CPoint(rect.left, rect.top), CPoint(rect.right, rect.top),
                                 CPoint(rect.right, rect.bottom), CPoint(rect.left, rect.bottom)}) {
        const CPoint point = Mapped(transform, corner);
        polygon << QPointF(point.x, point.y);
    }
    return polygon;
}

// Red is in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
QColor ColourOf(DWORD colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace

// ---- Drawing ----

V2DLtGeneral SelectTool::SelectionToClient(Selection& selection, const Spread* spread) const
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    // The order matters: from the selection's frame to its spread, then to the paper, then to the
    // client area. Without an engine or a view that stage is left out.
    V2DLtGeneral transform = selection.GetTransform();
    if (engine)
        transform += engine->GetSpreadTransform(spread);
    if (view)
        transform += view->GetPaperToClient();
    return transform;
}

V2DLtGeneral SelectTool::ObjectToClient(const DrawObject* object) const
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    // The object must not be null: without an engine its own world transform is used.
    V2DLtGeneral transform = engine ? engine->GetObjectTransform(object, false) : object->GetWorldTransform();
    if (view)
        transform += view->GetPaperToClient();
    return transform;
}

// The running gesture knows what to show; without one nothing is drawn.
void SelectTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (m_pGesture)
        m_pGesture->DrawFeedback(surface);
}

void SelectTool::DrawTransientsDuringUpdate(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    MouseTool::DrawTransientsDuringUpdate(surface, invalidate);
}

void SelectTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    Selection* selection = GetSelection();
    // Null for any other kind of surface. The selection is then not painted, but the attach marker
    // and the base class still draw.
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    // The bar goes where it was, whatever the selection is now.
    if (invalidate)
        DrawButtonBar(nullptr);
    // The bar above is cleared even when the selection is already empty; the rest needs a
    // selection.
    if (selection && !selection->IsEmpty()) {
        if (invalidate) {
            InvalidateSelection();
        } else if (screen && screen->GetBitmap()) {
            QPainter painter(&screen->GetBitmap()->GetImage());
            screen->ClipToDevice(painter);
            for (Spread* spread = selection->GetFirstSpread(); spread;
                 spread = selection->GetNextSpread(spread))
                DrawSpreadTransients(painter, *selection, spread);
            // Drawn after the spreads, so the bar lies over bands and handles. The painter ends
            // with this block, before the attach marker is drawn through the surface itself.
            DrawButtonBar(&painter);
        }
        if (GlyphObject* glyph = GetAttachedGlyph(); glyph && !invalidate)
            DrawAttachMarker(surface, glyph->GetLayPos());
    }
    MouseTool::DrawTransients(surface, invalidate);
}

void SelectTool::DrawSpreadTransients(QPainter& painter, Selection& selection, Spread* spread)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!view || !engine)
        return;
    // From spread to client coordinates, without the selection's transform, because the bounds
    // below are taken on the spread itself.
    const V2DLtGeneral spreadToClient = [&] {
        V2DLtGeneral transform = engine->GetSpreadTransform(spread);
        transform += view->GetPaperToClient();
        return transform;
    }();
    // The bounds of a groupable multiple selection.
    if (selection.GetCount() > 1 && selection.CanGroup()) {
        CRect bounds = selection.GetBoundsOnSpread(spread, V2DLtGeneral());
        painter.save();
        // The operation combines the inverted source with the destination by exclusive or, so
        // drawing the same thing twice restores the pixels. Blue over white gives blue: the
        // inverted source (255, 255, 0) clears red and green. The pen of width 0 stays one pixel
        // wide at any scale.
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(QColor(0, 0, 255), 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(MappedPolygon(spreadToClient, bounds));
        painter.restore();
    }
    // The hatched band around every selected object.
    for (DrawObject* object = selection.GetFirstObjectOnSpread(spread); object;
         object = selection.GetNextObjectOnSpread(object))
        DrawObjectBands(painter, object, selection.IsObjectLevel());
    // The handles in the colour of the first object's layer, on one spread.
    if (selection.SpansSpreads())
        return;
    CRect bounds;
    std::array<CRect, 8> handles;
    GetHandleRects(bounds, selection, handles, false);
    DrawObject* single = selection.GetSingleObject();
    // Must match the frame in which GetHandleRects gives its rectangles: the object's own for a
    // single object, the selection's otherwise.
    const V2DLtGeneral toClient = single ? ObjectToClient(single) : SelectionToClient(selection, spread);
    // An HTML text frame's handles are blue, whatever its layer.
    const auto* text = dynamic_cast<const TextObject*>(single);
    const QColor fill = text && text->IsHtmlFrame() ? QColor(0, 0, 255) : ColourOf(selection.GetLayerColour());
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(fill);
    for (int k = 0; k < 8; ++k)
        if (PassesHandleFilter(k, selection))
            painter.drawPolygon(MappedPolygon(toClient, handles[std::size_t(k)]));
    painter.restore();
    CRect button;
    // Only the top left corner of this bounding box places the button, which therefore stays
    // upright and of fixed size on a rotated object.
    if (GetMoveButtonRect(selection, button))
        DrawMoveButton(painter, MappedPolygon(toClient, button).boundingRect());
    if (single)
        DrawStickinessMarkers(painter, single);
}

void SelectTool::DrawObjectBands(QPainter& painter, DrawObject* object, bool objectLevel)
{
    const V2DLtGeneral toClient = ObjectToClient(object);
    // An 8 by 8 checkerboard, rows 0xAA and 0x55, in the text colour.
    const QColor ink = objectLevel ? QColor(192, 192, 192) : QColor(240, 240, 240);
    QPainterPath path;
    // All bands go into one path with winding fill, so a place where two overlap is painted once.
    // Painted separately, or with the odd-even rule, the overlap would drop out.
    path.setFillRule(Qt::WindingFill);
    for (const CRect& band : GetObjectBands(object)) {
        path.addPolygon(MappedPolygon(toClient, band));
        path.closeSubpath();
    }
    // The bands drawn last are kept: a drag paints the same ones each step.
    static HatchedBandPainter bands;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    bands.Paint(painter, path, ink);
    painter.restore();
}

void SelectTool::DrawMoveButton(QPainter& painter, const QRectF& where)
{
    // A four-way arrow on a light square, the size of the button.
    const QRectF box(where.left(), where.top(), kMoveButtonWidth, kMoveButtonHeight);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(96, 96, 96), 0));
    painter.setBrush(QColor(250, 250, 250));
    // The outline reaches one pixel past the rectangle on the right and below, so the box is made
    // smaller by one to stay within the button's size.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QPointF c = box.center();
    painter.setPen(QPen(Qt::black, 0));
    // The 2 and the 3 leave the same margin at both ends, because the box's last pixel lies one
    // before its bottom or right edge.
    painter.drawLine(QPointF(c.x(), box.top() + 2), QPointF(c.x(), box.bottom() - 3));
    painter.drawLine(QPointF(box.left() + 2, c.y()), QPointF(box.right() - 3, c.y()));
    painter.restore();
}

// Marks the edges and centre lines where the object can stick or does stick. A bit set in either
// value is enough for a marker; the fill tells the two apart, black for set and red for merely
// possible.
void SelectTool::DrawStickinessMarkers(QPainter& painter, DrawObject* object)
{
    const BYTE possible = object->GetWorldPossStickiness(), sticky = object->GetWorldStickiness();
    if (!(possible | sticky))
        return;
    const V2DLtGeneral toClient = ObjectToClient(object);
    const std::array<CRect, 12> markers = GetStickinessMarkerRects(object, false);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::NoPen);
    // The index k ties three things together: the marker's rectangle, its bit and its entry in
    // kPointing. Their orders must agree.
    for (int k = 0; k < 12; ++k) {
        const BYTE bit = GetStickinessMarkerBit(k);
        if (!((possible | sticky) & bit))
            continue;
        const CRect& r = markers[std::size_t(k)];
        const LONG midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
        // The triangle points at its edge: the two outer corners of the
        // square and the middle of its inner side; the centre-line pairs
        // point at each other. 0 down, 1 left, 2 up, 3 right.
        static constexpr int kPointing[12] = {0, 0, 1, 1, 2, 2, 3, 3, 0, 2, 3, 1};
        // The triangle is built in the object's frame and mapped afterwards, so it still points at
        // its edge on a rotated object. For a square from 0 to 10 pointing down, the corners are
        // (0, 0), (10, 0) and (5, 10).
        std::array<CPoint, 3> corners;
        switch (kPointing[k]) {
        case 0:
            corners = {CPoint(r.left, r.top), CPoint(r.right, r.top), CPoint(midX, r.bottom)};
            break;
        case 1:
            corners = {CPoint(r.right, r.top), CPoint(r.right, r.bottom), CPoint(r.left, midY)};
            break;
        case 2:
            corners = {CPoint(r.left, r.bottom), CPoint(r.right, r.bottom), CPoint(midX, r.top)};
            break;
        default:
            corners = {CPoint(r.left, r.top), CPoint(r.left, r.bottom), CPoint(r.right, midY)};
            break;
        }
        QPolygonF triangle;
        for (const CPoint& corner : corners) {
            // Mapped as doubles, so the corners are not forced onto whole pixels.
            double x = corner.x, y = corner.y;
            toClient.ApplyTo(x, y);
            triangle << QPointF(x, y);
        }
        painter.setBrush((sticky & bit) ? QColor(0, 0, 0) : QColor(255, 0, 0));
        painter.drawPolygon(triangle);
    }
    painter.restore();
}
