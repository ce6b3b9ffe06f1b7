/*
 * Shows one drawable fitted to the widget and lets it be zoomed and dragged. SetObject measures
 * the transformed box, and GetTransform maps either that box or the current view rectangle onto
 * the widget. The mouse handlers keep the drag in widget pixels, DragInDocument divides it by the
 * current scale, and UpdateView adds it to the stored pan. SetZoom changes only numbers, so
 * UpdateView has to follow before the new factor is seen.
 */
#include "wizard/PanZoomDoPreviewWnd.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

// Halves away from zero, as the view's sizes are rounded.
LONG RoundHalfUp(double value)
{
    // A half goes towards positive infinity: 2.5 gives 3, -2.5 gives -2.
    return static_cast<LONG>(std::floor(value + 0.5));
}

} // namespace

PanZoomDoPreviewWnd::PanZoomDoPreviewWnd(QWidget* parent) : CPreviewWnd(parent)
{
    setCursor(Qt::OpenHandCursor);
}

PanZoomDoPreviewWnd::~PanZoomDoPreviewWnd() = default;

void PanZoomDoPreviewWnd::SetObject(DrawObject* object)
{
    m_pObject = object;
    m_rcContent = CRect();
    if (object) {
        RECT box = object->GetVisibleBBox(true);
        ObjectTransform().ApplyTo(box);
        // Normalising keeps width and height from going negative where the transform swaps edges.
        m_rcContent = CRect(VCRect(box).Normalized());
    }
    m_nContentWidth = m_rcContent.Width();
    m_nContentHeight = m_rcContent.Height();
    UpdatePreview();
}

V2DLtGeneral PanZoomDoPreviewWnd::ObjectTransform() const
{
    const V2DLtGeneral local = m_pObject ? m_pObject->GetLocalTransform() : V2DLtGeneral();
    if (!m_bUpright || !m_pObject)
        return local;
    // The centre is that of the placed box, so the upright object stays where the turned one was.
    RECT box = m_pObject->GetVisibleBBox(true);
    local.ApplyTo(box);
    const VCRect placed = VCRect(box).Normalized();
    const double cx = (double(placed.left) + placed.right) / 2;
    const double cy = (double(placed.top) + placed.bottom) / 2;
    V2DLtTranslate translation;
    V2DLtScale scale;
    V2DLtRotate rotation;
    double shear = 0;
    local.Decompose(translation, scale, rotation, shear);
    V2DLtGeneral upright(local);
    // The steps apply in order: centre to the origin, turn back, flip back, return. Turning with
    // the centre elsewhere would swing the object away.
    upright += V2DLtTranslate(-cx, -cy);
    upright += V2DLtRotate(-rotation.GetAngle());
    // A mirrored object carries its flip in the x factor.
    if (scale.GetX() < 0)
        upright += V2DLtScale(-1, 1);
    upright += V2DLtTranslate(cx, cy);
    return upright;
}

void PanZoomDoPreviewWnd::SetZoom(double zoom)
{
    if (zoom <= 1.0)
        m_ptPan = CPoint(0, 0);
    m_dZoom = zoom;
}

void PanZoomDoPreviewWnd::DragInDocument(double& x, double& y) const
{
    double sx = 0;
    double sy = 0;
    GetTransform().GetScale(sx, sy);
    // A scale of 0 would divide by zero, so the drag then counts as nothing. At 2 pixels per unit
    // a drag of 30 pixels is 15 units.
    x = sx > 0 ? (m_ptDragCurrent.x - m_ptDragStart.x) / sx : 0;
    y = sy > 0 ? (m_ptDragCurrent.y - m_ptDragStart.y) / sy : 0;
}

void PanZoomDoPreviewWnd::UpdateView()
{
    double dragX = 0;
    double dragY = 0;
    DragInDocument(dragX, dragY);
    // A larger zoom shows a smaller part: content 400 wide at zoom 2 gives a view 200 wide, whose
    // left edge without pan or drag is 200 - 100 = 100.
    const LONG width = RoundHalfUp(m_nContentWidth / m_dZoom);
    const LONG height = RoundHalfUp(m_nContentHeight / m_dZoom);
    const LONG left = m_ptPan.x + RoundHalfUp(m_nContentWidth / 2.0 - width / 2.0 + dragX);
    const LONG top = m_ptPan.y + RoundHalfUp(m_nContentHeight / 2.0 - height / 2.0 + dragY);
    m_rcView = CRect(left, top, left + width, top + height);
    UpdatePreview();
    repaint();
}

V2DLtGeneral PanZoomDoPreviewWnd::GetTransform() const
{
    const double w = std::max(1, width());
    const double h = std::max(1, height());
    if (m_nContentWidth <= 0 || m_nContentHeight <= 0)
        return V2DLtGeneral();
    if (!m_rcView || m_rcView->Width() <= 0 || m_rcView->Height() <= 0) {
        // Content of 200 x 100 in a widget of 400 x 400 gets min(4, 2) = 2 and is moved down by
        // (400 - 200) / 2 = 100.
        const double s = std::min(h / m_nContentHeight, w / m_nContentWidth);
        V2DLtGeneral map(V2DLtTranslate(-m_rcContent.left, -m_rcContent.top));
        map += V2DLtScale(s, s);
        map += V2DLtTranslate((w - m_nContentWidth * s) / 2, (h - m_nContentHeight * s) / 2);
        return map;
    }
    // The view is measured from the content's corner.
    const CRect& view = *m_rcView;
    const double s = std::min(w / view.Width(), h / view.Height());
    V2DLtGeneral map(V2DLtTranslate(-(m_rcContent.left + view.left), -(m_rcContent.top + view.top)));
    map += V2DLtScale(s, s);
    map += V2DLtTranslate((w - view.Width() * s) / 2, (h - view.Height() * s) / 2);
    return map;
}

void PanZoomDoPreviewWnd::Draw()
{
    VorelGDI::CRenderContextStack* context = GetRenderContext();
    if (!context || !m_pObject)
        return;
    context->PushWorldTransform(ObjectTransform());
    m_pObject->Render(*context);
    context->PopWorldTransform();
}

void PanZoomDoPreviewWnd::mousePressEvent(QMouseEvent* event)
{
    if (!m_bPanning || (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton))
        return CPreviewWnd::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    // Both points start equal, so a press alone is a drag of zero.
    m_ptDragStart = m_ptDragCurrent = CPoint(at.x(), at.y());
    m_bDragging = true;
    setFocus();
    // With the mouse grabbed, moves and the release still arrive when the cursor leaves the
    // widget.
    grabMouse();
}

void PanZoomDoPreviewWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return CPreviewWnd::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    m_ptDragCurrent = CPoint(at.x(), at.y());
    UpdateView();
}

void PanZoomDoPreviewWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragging || (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton))
        return CPreviewWnd::mouseReleaseEvent(event);
    double dragX = 0;
    double dragY = 0;
    DragInDocument(dragX, dragY);
    // The drag becomes part of the pan, and both points are cleared before UpdateView, which would
    // otherwise add the same distance twice.
    m_ptPan.x += RoundHalfUp(dragX);
    m_ptPan.y += RoundHalfUp(dragY);
    m_ptDragStart = m_ptDragCurrent = CPoint(0, 0);
    UpdateView();
    m_bDragging = false;
    releaseMouse();
}

void PanZoomDoPreviewWnd::wheelEvent(QWheelEvent* event)
{
    if (m_bDragging) {
        // Whole notches only: 240 gives 2 and asks for four times the zoom, -120 asks for half,
        // and less than 120 asks for the present zoom.
        const int notches = event->angleDelta().y() / 120;
        emit ZoomRequested(m_dZoom * std::pow(2.0, notches));
    }
    CPreviewWnd::wheelEvent(event);
}
