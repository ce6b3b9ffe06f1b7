/*
 * Draws one object, scaled into the window, with the effects being edited, and turns mouse input
 * into zooming and panning. Input changes the zoom, the pan or the drag points; UpdateView turns
 * these into a view rectangle in world coordinates, which SetViewRect stores before it repaints.
 * GetFitTransform maps that rectangle to the window, or the target's whole box while the rectangle
 * is empty, and the effect resolution and the drag arithmetic take their scale from it. A view
 * rectangle has the zoom in its size already, so the zoom is a factor there just for the whole
 * box.
 */
#include "model/ui/EffectPreviewWnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/raster/CLayerEffects.h"

namespace {

constexpr int kUnitsPerInch = 72000;
constexpr int kWheelNotch = 120;

// Rounds down instead of towards zero, so a pointer at -0.5, just outside the left edge, becomes
// -1 and not 0.
CPoint PointOf(const QPointF& p)
{
    return CPoint(static_cast<LONG>(std::floor(p.x())), static_cast<LONG>(std::floor(p.y())));
}

// Pops the world transform pushed for the target, also when drawing throws.
class WorldTransformScope
{
public:
    WorldTransformScope(VorelGDI::CRenderContextStack& rc, const V2DLtBase& transform) : m_rc(rc)
    {
        m_rc.PushWorldTransform(transform);
    }
    ~WorldTransformScope() { m_rc.PopWorldTransform(); }
    WorldTransformScope(const WorldTransformScope&) = delete;
    WorldTransformScope& operator=(const WorldTransformScope&) = delete;

private:
    VorelGDI::CRenderContextStack& m_rc;
};

} // namespace

EffectPreviewWnd::EffectPreviewWnd(QWidget* parent) : VorelUiGdi::CPreviewWnd(parent)
{
    setMouseTracking(false);
    OnSetCursor();
}

EffectPreviewWnd::~EffectPreviewWnd() = default;

void EffectPreviewWnd::SetTargetObject(DrawObject* object)
{
    m_pTarget = object;
    // A kept rendering belongs to the previous target.
    m_pObjectBitmap = nullptr;
    CLayerEffects* effects = GetEffects(true);
    if (object)
        *effects = *object->GetEffects(true);
    effects->Clean();
}

CRect EffectPreviewWnd::GetTargetWorldBox() const
{
    if (!m_pTarget)
        return CRect(0, 0, 0, 0);
    CRect box = m_pTarget->GetBBox(true);
    m_pTarget->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
    // A world transform that mirrors the box swaps its edges, and the callers need positive widths
    // and heights.
    box.NormalizeRect();
    return box;
}

bool EffectPreviewWnd::GetFitTransform(V2DLtGeneral& transform) const
{
    CRect area = GetPreviewRect();
    area.DeflateRect(m_szMargins.cx, m_szMargins.cy);
    CRect fit = m_rcView;
    double zoom = 1.0;
    if (m_pTarget && m_rcView.IsRectEmpty()) {
        fit = GetTargetWorldBox();
        zoom = m_dZoom;
    }
    // An empty box would divide by zero, and a window without room has
    // nothing to fit into.
    if (fit.Width() <= 0 || fit.Height() <= 0 || area.Width() <= 0 || area.Height() <= 0)
        return false;
    // The smaller ratio lets both dimensions fit: a 75000 by 37500 box in a 150 by 150 area gives
    // 0.002 and 0.004, so the scale is 0.002 and the result 150 by 75 pixels.
    const float sx = static_cast<float>(area.Width()) / static_cast<float>(fit.Width());
    const float sy = static_cast<float>(area.Height()) / static_cast<float>(fit.Height());
    const double s = static_cast<double>(std::min(sx, sy)) * zoom;
    CRect scaled = fit;
    V2DLtScale(s, s).ApplyTo(static_cast<RECT&>(scaled));
    // The offset brings the centre of the already scaled rectangle onto the centre of the area, so
    // it is in window pixels.
    const LONG dx = (area.left + area.right) / 2 - (scaled.left + scaled.right) / 2;
    const LONG dy = (area.top + area.bottom) / 2 - (scaled.top + scaled.bottom) / 2;
    transform = V2DLtGeneral(s, 0, 0, s, dx, dy);
    return true;
}

V2DLtGeneral EffectPreviewWnd::GetTransform() const
{
    // Without a fit the view stays unscaled.
    V2DLtGeneral transform;
    GetFitTransform(transform);
    return transform;
}

int EffectPreviewWnd::GetResolution() const
{
    // Without a fit nothing is shown, and the unscaled view would ask for
    // effects at 72,000 pixels per inch: none are computed.
    V2DLtGeneral transform;
    if (!GetFitTransform(transform))
        return 0;
    // The scaled length of one inch in document units is the number of pixels per inch: at a scale
    // of 0.002, 72000 units become 144.
    SIZE inch{kUnitsPerInch, 0};
    transform.ApplyTo(inch);
    return inch.cx;
}

VCRect EffectPreviewWnd::GetOwnerVisibleBBox()
{
    if (!m_pTarget)
        return VCRect(0, 0, 0, 0);
    return GetEffectBounds(m_pTarget->GetBaseBBox(true));
}

Kernel::CPtr<VorelGDI::CLtBitmap> EffectPreviewWnd::RenderObjectBitmap()
{
    // The target is rendered once per resolution: every edit of the effects
    // reuses it, while a zoom, which changes the resolution the effects are
    // scaled to, needs the object at that resolution too.
    const int resolution = GetResolution();
    if (!m_pObjectBitmap || m_nObjectBitmapResolution != resolution) {
        m_pObjectBitmap = DrawEffect::RenderObjectBitmap();
        m_nObjectBitmapResolution = resolution;
    }
    return m_pObjectBitmap;
}

void EffectPreviewWnd::Draw()
{
    VorelGDI::CRenderContextStack* rc = GetRenderContext();
    if (!m_pTarget || !rc)
        return;
    rc->SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
    rc->SetIsForCurrentScreen(true);
    WorldTransformScope scope(*rc, m_pTarget->GetWorldTransform());
    // After a result of 2 the object's content is not drawn here; after any other result it
    // follows the effects.
    if (RenderEffects(*rc) != 2)
        m_pTarget->RenderAttributedContent(*rc);
}

void EffectPreviewWnd::GetDragOffset(double& dx, double& dy) const
{
    // Start minus current moves the view against the pointer, so the object follows it: 10 pixels
    // to the right at a scale of 0.002 give -5000 units. The scale depends on the view's size,
    // which a drag leaves alone, so it holds steady while the view moves.
    const V2DLtBase::Matrix m = GetTransform().GetMatrix();
    dx = (m_ptDragStart.x - m_ptDragPoint.x) / m.m11;
    dy = (m_ptDragStart.y - m_ptDragPoint.y) / m.m22;
}

void EffectPreviewWnd::UpdateView()
{
    if (!m_pTarget)
        return;
    double dx = 0, dy = 0;
    GetDragOffset(dx, dy);
    const CRect box = GetTargetWorldBox();
    // The view is the box divided by the zoom and centred on it, then shifted by pan and drag: at
    // zoom 2 a 1000 by 600 box at the origin gives a 500 by 300 view from (250, 150). Below 1 the
    // view is larger than the box and the centring offset negative.
    const LONG vh = V2DLtBase::Round(box.Height() / m_dZoom);
    const LONG vw = V2DLtBase::Round(box.Width() / m_dZoom);
    const LONG oy = V2DLtBase::Round(box.Height() * 0.5 - vh * 0.5 + dy);
    const LONG ox = V2DLtBase::Round(box.Width() * 0.5 - vw * 0.5 + dx);
    const LONG left = box.left + ox + m_ptPan.x;
    const LONG top = box.top + oy + m_ptPan.y;
    SetViewRect(CRect(left, top, left + vw, top + vh));
}

void EffectPreviewWnd::SetViewRect(const CRect& rect)
{
    m_rcView = rect;
    UpdatePreview();
    repaint();
}

void EffectPreviewWnd::SetZoom(double zoom)
{
    // The dialog's zoom buttons double and halve without bound; beyond the
    // range the view collapses to nothing or the effects are computed at
    // absurd resolutions.
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    // At 1 or below the whole object fits in the view, so an earlier pan is dropped to centre it
    // again.
    if (zoom > 1.0) {
        m_szMargins = CSize(0, 0);
    } else {
        m_ptPan = CPoint(0, 0);
        m_szMargins = m_szDefaultMargins;
    }
    m_dZoom = zoom;
    UpdateView();
    OnSetCursor();
}

bool EffectPreviewWnd::OnSetCursor()
{
    if (m_dZoom > 1.0) {
        setCursor(Qt::OpenHandCursor);
        return true;
    }
    setCursor(Qt::ArrowCursor);
    return false;
}

void EffectPreviewWnd::OnLButtonDown(const CPoint& point)
{
    if (m_dZoom <= 1.0)
        return;
    m_bDragging = true;
    m_ptDragStart = point;
    m_ptDragPoint = point;
    // The grab keeps moves and the release coming when the pointer leaves the window.
    if (isVisible())
        grabMouse();
}

void EffectPreviewWnd::OnMouseMove(const CPoint& point)
{
    if (!m_bDragging)
        return;
    m_ptDragPoint = point;
    UpdateView();
}

void EffectPreviewWnd::OnLButtonUp(const CPoint& point)
{
    if (!m_bDragging)
        return;
    m_ptDragPoint = point;
    double dx = 0, dy = 0;
    GetDragOffset(dx, dy);
    // The finished drag goes into the pan, and both points are cleared before UpdateView, which
    // would otherwise count the same drag twice.
    m_ptPan.x += V2DLtBase::Round(dx);
    m_ptPan.y += V2DLtBase::Round(dy);
    m_ptDragStart = CPoint(0, 0);
    m_ptDragPoint = CPoint(0, 0);
    UpdateView();
    m_bDragging = false;
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

void EffectPreviewWnd::OnMButtonDown()
{
    m_bWheelZooming = true;
    if (isVisible())
        grabMouse();
    // The old focus has to be read before setFocus replaces it; the guarded pointer turns null if
    // that widget is destroyed meanwhile.
    m_pFocusToRestore = QApplication::focusWidget();
    setFocus();
}

void EffectPreviewWnd::OnMButtonUp()
{
    if (!m_bWheelZooming)
        return;
    UpdateView();
    m_bWheelZooming = false;
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    if (m_pFocusToRestore)
        m_pFocusToRestore->setFocus();
    m_pFocusToRestore = nullptr;
}

void EffectPreviewWnd::OnMouseWheel(int delta)
{
    if (!m_bWheelZooming)
        return;
    // Whole notches count, and each doubles or halves the zoom: 240 multiplies it by 4, -120
    // halves it, and 60 truncates to no change.
    const int notches = delta / kWheelNotch;
    const double zoom = std::clamp(m_dZoom * std::pow(2.0, notches), MinZoom, MaxZoom);
    SetZoom(zoom);
    UpdateView();
    // The event is posted, so the parent handles it later from the event loop, and Qt deletes it
    // after delivery.
    if (QWidget* parent = parentWidget())
        QCoreApplication::postEvent(parent, new ZoomNotice());
}

void EffectPreviewWnd::enterEvent(QEnterEvent* event)
{
    OnSetCursor();
    VorelUiGdi::CPreviewWnd::enterEvent(event);
}

void EffectPreviewWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(PointOf(event->position()));
    else if (event->button() == Qt::MiddleButton)
        OnMButtonDown();
}

void EffectPreviewWnd::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(PointOf(event->position()));
}

void EffectPreviewWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(PointOf(event->position()));
    else if (event->button() == Qt::MiddleButton)
        OnMButtonUp();
}

void EffectPreviewWnd::wheelEvent(QWheelEvent* event)
{
    OnMouseWheel(event->angleDelta().y());
    // Default processing passes the wheel on to the parent.
    VorelUiGdi::CPreviewWnd::wheelEvent(event);
}
