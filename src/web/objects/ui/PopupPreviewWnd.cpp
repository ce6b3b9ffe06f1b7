/*
 * Draws a spread's pages with one live object on top, and lets the user select, move, resize, zoom
 * and scroll. Parts are numbered from 1, and 0 means no part. Geometry is kept in document units;
 * m_Origin, the unit point at the window's top left, and m_dZoom turn it into window pixels. Mouse
 * and key handlers compute a rectangle and give it to SetPartRect, which writes it straight into
 * the object. Scrolling is limited by m_PreviewRect, so UpdateLayout has to set that first. Each
 * paint renders the whole scene again into m_Picture.
 */
#include "web/objects/ui/PopupPreviewWnd.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/Spread.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "settings/ISnapView.h"
#include "settings/Snapper.h"
#include "web/objects/BaseSquare.h"

namespace {
// One flag shared by all these windows. SetHighlight repaints only its own window; another one
// follows at its next paint.
bool g_bHighlightImages = true;

constexpr double kZoomStep = 1.25;
// At 100 %: a hit within 8 pixels, the frame 5,000 units out, handles and
// outlines 1,250 units wide.
constexpr double kHitMargin = 600000.0;
constexpr double kFrameMargin = 500000.0;
constexpr double kHandleSide = 500000.0 / 4.0;
constexpr int kSnapDistance = 10000;
constexpr UINT kSnapKinds = 7423;
constexpr int kScrollLine = 16;
constexpr int kDrawModeScreen = 0;

// Zero counts as positive, so the result can be used as a factor without wiping out a size.
double Sign(double value)
{
    return value < 0 ? -1.0 : 1.0;
}
} // namespace

PopupPreviewWnd::PopupPreviewWnd(DornelDoc* document, IDornelView* view, Spread* spread, DrawObject* subject,
                                 QWidget* parent)
    : QWidget(parent), m_pDocument(document), m_pView(view), m_pSpread(spread), m_pSubject(subject)
{
    setObjectName(QStringLiteral("PopupPreviewWnd"));
    setFocusPolicy(Qt::StrongFocus);
    // Moves must arrive with no button down too, or the cursor would not follow the handles.
    setMouseTracking(true);
    setMinimumSize(120, 80);
}

PopupPreviewWnd::~PopupPreviewWnd() = default;

bool PopupPreviewWnd::GetHighlight()
{
    return g_bHighlightImages;
}

void PopupPreviewWnd::SetHighlight(bool on)
{
    g_bHighlightImages = on;
    update();
}

int PopupPreviewWnd::GetPartCount() const
{
    return m_pSubject ? 1 : 0;
}

DrawObject* PopupPreviewWnd::GetPart(int part) const
{
    return part == 1 ? m_pSubject : nullptr;
}

QRgb PopupPreviewWnd::GetPartColour(int) const
{
    return qRgb(0, 255, 0);
}

bool PopupPreviewWnd::CanResizePart(int part) const
{
    return GetPart(part) != nullptr;
}

void PopupPreviewWnd::OnPartMoved(int, const CSize&) {}

void PopupPreviewWnd::SelectPart(int part)
{
    // A number with no part behind it becomes 0, so selecting an invalid part clears the
    // selection.
    m_nSelectedPart = GetPart(part) ? part : 0;
    UpdateOwner();
    update();
}

// The object's mapped box, shifted by its translation rounded to whole units. An absent part gives
// a default rectangle, so callers check the part first where that matters.
CRect PopupPreviewWnd::GetPartRect(int part) const
{
    DrawObject* object = GetPart(part);
    if (!object)
        return CRect();
    const V2DLtGeneral& transform = object->GetTransform();
    CRect box = BaseSquare::MappedBox(*object);
    box.OffsetRect(static_cast<int>(std::lround(transform.GetDx())), static_cast<int>(std::lround(transform.GetDy())));
    return box;
}

// The inverse of GetPartRect: the size goes into the scale, the position into the translation. The
// old signs are kept, so a mirrored object stays mirrored. With a target from 100 to 400 across
// and a negative X scale, the new scale is -300 / kSide and the translation is 400, which puts the
// box back on 100 to 400.
void PopupPreviewWnd::SetPartRect(int part, const CRect& rect)
{
    DrawObject* object = GetPart(part);
    if (!object)
        return;
    CRect target = rect;
    target.NormalizeRect();
    const double signX = Sign(object->GetScale().GetX());
    const double signY = Sign(object->GetScale().GetY());
    object->SetScale(V2DLtScale(signX * target.Width() / BaseSquare::kSide, signY * target.Height() / BaseSquare::kSide));
    // Read after SetScale, so that the copy written back below does not undo anything SetScale did
    // to the transform.
    V2DLtGeneral transform = object->GetTransform();
    // A mirrored square runs from the translation backwards.
    transform.SetDx(signX < 0 ? target.right : target.left);
    transform.SetDy(signY < 0 ? target.bottom : target.top);
    object->SetTransform(transform);
    object->InvalidateBounds(0);
}

QPointF PopupPreviewWnd::UnitsToWindow(const CPoint& units) const
{
    const double scale = UnitsPerWindowPixel();
    return QPointF((units.x - m_Origin.x) / scale, (units.y - m_Origin.y) / scale);
}

CPoint PopupPreviewWnd::WindowToUnits(const QPointF& point) const
{
    const double scale = UnitsPerWindowPixel();
    return CPoint(static_cast<LONG>(std::lround(m_Origin.x + point.x() * scale)),
                  static_cast<LONG>(std::lround(m_Origin.y + point.y() * scale)));
}

QRectF PopupPreviewWnd::PartWindowRect(int part) const
{
    const CRect rect = GetPartRect(part);
    return QRectF(UnitsToWindow(CPoint(rect.left, rect.top)), UnitsToWindow(CPoint(rect.right, rect.bottom)));
}

int PopupPreviewWnd::HitTest(const QPoint& point, bool cycle) const
{
    const CPoint units = WindowToUnits(point);
    // Dividing by the zoom keeps the margin the same size on screen: 6,000 units at 100 %, 3,000
    // at 200 %.
    const int margin = static_cast<int>(kHitMargin / m_dZoom);
    std::vector<int> hits;
    for (int part = 1; part <= GetPartCount(); ++part) {
        CRect rect = GetPartRect(part);
        rect.InflateRect(margin, margin);
        if (GetPart(part) && rect.PtInRect(units))
            hits.push_back(part);
    }
    if (hits.empty())
        return 0;
    const auto current = std::find(hits.begin(), hits.end(), m_nSelectedPart);
    // A selected part under the point keeps its selection unless cycling is asked for. With parts
    // 1 and 2 hit and 2 selected, the result is 2 without cycling and 1 with it, as the list wraps
    // round.
    if (current == hits.end())
        return hits.front();
    if (!cycle)
        return *current;
    return std::next(current) == hits.end() ? hits.front() : *std::next(current);
}

void PopupPreviewWnd::ZoomBy(bool in)
{
    SetZoom(m_dZoom * (in ? kZoomStep : 1.0 / kZoomStep));
}

// The centre has to be taken before m_dZoom changes, since WindowToUnits depends on it. ScrollTo
// may still shift the view when the centre lies near the edge of the preview area.
void PopupPreviewWnd::SetZoom(double percent)
{
    // Round the window's centre.
    const CPoint centre = WindowToUnits(QPointF(width() / 2.0, height() / 2.0));
    m_dZoom = std::clamp(percent, kMinZoom, kMaxZoom);
    // An explicit zoom cancels the pending layout; otherwise the next paint would fit the pages
    // again and lose it.
    m_bLayoutPending = false;
    const double scale = UnitsPerWindowPixel();
    ScrollTo(CPoint(static_cast<LONG>(centre.x - width() / 2.0 * scale),
                    static_cast<LONG>(centre.y - height() / 2.0 * scale)));
    update();
}

void PopupPreviewWnd::UpdateLayout()
{
    if (!m_pSpread || m_pSpread->GetPageCount() == 0)
        return;
    CRect pages = m_pSpread->GetPageRect(0);
    for (int i = 1; i < m_pSpread->GetPageCount(); ++i)
        UnionRect(pages, pages, m_pSpread->GetPageRect(i));
    m_PreviewRect = pages;
    // Leaves a full page-area width on either side and a fifth of its height above and below.
    // Pages from (0, 0) to (600, 1000) give an area from (-600, -200) to (1200, 1200).
    m_PreviewRect.InflateRect(pages.Width(), pages.Height() / 5);
    // A hidden window may not have its final size yet, so paintEvent repeats the layout once it is
    // visible.
    m_bLayoutPending = !isVisible();
    if (!m_bInWheelZoom)
        FitToWindow();
    update();
}

void PopupPreviewWnd::FitToWindow()
{
    // An empty area would mean a division by zero in the zoom below.
    if (m_PreviewRect.IsRectEmpty())
        return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int room = std::max(1, width() - bar);
    // Fits the width only; the height may need scrolling. With a window 400 pixels wide and a
    // scroll bar of 16, 384 remain; an area 768 * kUnitsPerPixel wide then gives 50 %, before
    // clamping.
    m_dZoom = std::clamp(100.0 * room * kUnitsPerPixel / m_PreviewRect.Width(), kMinZoom, kMaxZoom);
    m_Origin = CPoint(m_PreviewRect.left, m_PreviewRect.top);
    update();
}

void PopupPreviewWnd::ScrollTo(const CPoint& origin)
{
    const double scale = UnitsPerWindowPixel();
    // The origin may run from the area's left edge to the point where its right edge meets the
    // window's. For an area from 0 to 1800 and a window showing 500 units that is 0 to 1300. If
    // the window shows more than the area, the limit falls back to the left edge and the view is
    // pinned there.
    const LONG maxX = std::max<LONG>(m_PreviewRect.left, m_PreviewRect.right - static_cast<LONG>(width() * scale));
    const LONG maxY = std::max<LONG>(m_PreviewRect.top, m_PreviewRect.bottom - static_cast<LONG>(height() * scale));
    m_Origin.x = std::clamp<LONG>(origin.x, std::min<LONG>(m_PreviewRect.left, maxX), maxX);
    m_Origin.y = std::clamp<LONG>(origin.y, std::min<LONG>(m_PreviewRect.top, maxY), maxY);
    update();
}

// Scrolls just far enough to bring the selected part in. If it sticks out on both sides, the left
// or top edge wins. The overhang is in window pixels, so it is multiplied by the scale: 30 pixels
// at 10 units each move the origin by 300.
void PopupPreviewWnd::EnsurePartVisible()
{
    if (!m_nSelectedPart)
        return;
    const QRectF shown = PartWindowRect(m_nSelectedPart);
    const QRectF client = rect();
    if (client.contains(shown))
        return;
    const double scale = UnitsPerWindowPixel();
    CPoint origin = m_Origin;
    if (shown.left() < 0 || shown.right() > client.right())
        origin.x += static_cast<LONG>((shown.left() < 0 ? shown.left() : shown.right() - client.right()) * scale);
    if (shown.top() < 0 || shown.bottom() > client.bottom())
        origin.y += static_cast<LONG>((shown.top() < 0 ? shown.top() : shown.bottom() - client.bottom()) * scale);
    ScrollTo(origin);
}

// The offsets are in units, not pixels. The rectangle is written before OnPartMoved is called, so
// that call already finds the part in its new place.
void PopupPreviewWnd::MoveSelectedBy(int dx, int dy)
{
    if (!m_nSelectedPart)
        return;
    CRect rect = GetPartRect(m_nSelectedPart);
    rect.OffsetRect(dx, dy);
    SetPartRect(m_nSelectedPart, rect);
    OnPartMoved(m_nSelectedPart, CSize(dx, dy));
    EnsurePartVisible();
    UpdateOwner();
    update();
}

void PopupPreviewWnd::SetPartTop(int pixels)
{
    if (!m_nSelectedPart)
        return;
    const CRect rect = GetPartRect(m_nSelectedPart);
    // Turned into an offset from the current top, so that a typed position takes the same path as
    // an arrow key, including the scrolling and the owner's update.
    MoveSelectedBy(0, static_cast<int>(pixels * kUnitsPerPixel) - rect.top);
}

void PopupPreviewWnd::SetPartLeft(int pixels)
{
    if (!m_nSelectedPart)
        return;
    const CRect rect = GetPartRect(m_nSelectedPart);
    MoveSelectedBy(static_cast<int>(pixels * kUnitsPerPixel) - rect.left, 0);
}

// Returns the new height in pixels for a proportional change. -1 means either that the width was
// refused or that the height was left alone. A part of 200 by 100 pixels set to 300 has a factor
// of 1.5 and returns 150.
int PopupPreviewWnd::SetPartWidth(int pixels, bool keepProportions)
{
    if (!m_nSelectedPart || !CanResizePart(m_nSelectedPart) || pixels <= 0)
        return -1;
    CRect rect = GetPartRect(m_nSelectedPart);
    // Taken before the right edge moves, as it needs the old width. A part with no width gets 1.0
    // and keeps its height.
    const double factor = rect.Width() ? pixels * kUnitsPerPixel / rect.Width() : 1.0;
    rect.right = rect.left + static_cast<LONG>(pixels * kUnitsPerPixel);
    if (keepProportions)
        rect.bottom = rect.top + static_cast<LONG>(std::lround(rect.Height() * factor));
    SetPartRect(m_nSelectedPart, rect);
    update();
    return keepProportions ? static_cast<int>(rect.Height() / kUnitsPerPixel) : -1;
}

// Mirrors SetPartWidth: the height is given, and the returned value is the width that follows from
// it.
int PopupPreviewWnd::SetPartHeight(int pixels, bool keepProportions)
{
    if (!m_nSelectedPart || !CanResizePart(m_nSelectedPart) || pixels <= 0)
        return -1;
    CRect rect = GetPartRect(m_nSelectedPart);
    const double factor = rect.Height() ? pixels * kUnitsPerPixel / rect.Height() : 1.0;
    rect.bottom = rect.top + static_cast<LONG>(pixels * kUnitsPerPixel);
    if (keepProportions)
        rect.right = rect.left + static_cast<LONG>(std::lround(rect.Width() * factor));
    SetPartRect(m_nSelectedPart, rect);
    update();
    return keepProportions ? static_cast<int>(rect.Width() / kUnitsPerPixel) : -1;
}

// Returns the handle's index plus 1, so that 0 can mean none. The indexes run clockwise from the
// top left: 0, 2, 4 and 6 are corners, 1 and 5 the top and bottom edges, 3 and 7 the right and
// left ones.
int PopupPreviewWnd::HandleAt(const QPointF& point) const
{
    if (!m_nSelectedPart)
        return 0;
    const CRect rect = GetPartRect(m_nSelectedPart);
    // Half a handle in window pixels, plus one pixel of tolerance.
    const double half = kHandleSide / m_dZoom / UnitsPerWindowPixel() / 2.0 + 1.0;
    for (int handle = 0; handle < 8; ++handle) {
        CPoint centre;
        if (Snapper::IsCornerHandle(handle))
            centre = Snapper::HandlePoint(handle, rect);
        else if (handle == 1 || handle == 5)
            centre = CPoint((rect.left + rect.right) / 2, handle == 1 ? rect.top : rect.bottom);
        else
            centre = CPoint(handle == 7 ? rect.left : rect.right, (rect.top + rect.bottom) / 2);
        const QPointF at = UnitsToWindow(centre);
        if (std::abs(point.x() - at.x()) <= half && std::abs(point.y() - at.y()) <= half)
            return handle + 1;
    }
    return 0;
}

// Adjusts the rectangle in place; a negative handle means the whole rectangle is being moved. It
// stays as it is when the view offers no snapping, there is no spread, or snapping is inactive.
void PopupPreviewWnd::Snap(CRect& rect, int handle) const
{
    auto* snapView = dynamic_cast<ISnapView*>(m_pView);
    if (!snapView || !m_pSpread || !Snapper::IsActive(*snapView, false))
        return;
    if (handle < 0)
        Snapper::SnapRectOnSpread(*snapView, m_pSpread, rect, kSnapDistance, kSnapDistance, kSnapKinds, 3);
    else
        Snapper::SnapHandle(*snapView, handle, m_pSpread, rect, kSnapDistance, kSnapDistance, kSnapKinds, 3);
}

// Handles are tested first, since they reach over the part's edge and must not change the
// selection. A press that hits no part clears it.
void PopupPreviewWnd::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    const QPointF point = event->position();
    const int handle = HandleAt(point);
    if (!handle) {
        const int part = HitTest(point.toPoint(), false);
        if (part != m_nSelectedPart)
            SelectPart(part);
    }
    if (m_nSelectedPart) {
        const int margin = static_cast<int>(kFrameMargin / m_dZoom);
        CRect frame = GetPartRect(m_nSelectedPart);
        frame.InflateRect(margin, margin);
        // This frame is narrower than the hit margin: at 100 % a press 5,500 units outside a part
        // selects it but starts no drag.
        if (handle || frame.PtInRect(WindowToUnits(point))) {
            m_StartRect = GetPartRect(m_nSelectedPart);
            m_MouseStart = point;
            m_nDragHandle = handle;
            // A handle on a part that cannot be resized moves the part instead.
            m_bResizing = handle != 0 && CanResizePart(m_nSelectedPart);
            m_bMoving = !m_bResizing;
        }
    }
    m_nPressTime = event->timestamp();
    update();
}

void PopupPreviewWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click here instead of to mousePressEvent; without
    // this it would start no drag and leave the old press time.
    mousePressEvent(event);
}

// Works from the rectangle and mouse point saved at the press, not from the last step, so rounding
// and snapping do not add up and a snapped part can come loose again.
void PopupPreviewWnd::DragTo(const QPointF& point)
{
    const double scale = UnitsPerWindowPixel();
    const LONG dx = static_cast<LONG>(std::lround((point.x() - m_MouseStart.x()) * scale));
    const LONG dy = static_cast<LONG>(std::lround((point.y() - m_MouseStart.y()) * scale));
    if (m_bMoving) {
        const CRect before = GetPartRect(m_nSelectedPart);
        CRect rect = m_StartRect;
        rect.OffsetRect(dx, dy);
        Snap(rect, -1);
        SetPartRect(m_nSelectedPart, rect);
        // The step since the previous call, snapping included, not the total. If the left edge
        // goes from 1000 to 1300 and then to 1500, the second call reports 200.
        OnPartMoved(m_nSelectedPart, CSize(rect.left - before.left, rect.top - before.top));
    } else if (m_bResizing) {
        const int handle = m_nDragHandle - 1;
        CRect rect = m_StartRect;
        Snapper::MoveHandleEdges(handle, rect, CSize(dx, dy));
        Snap(rect, handle);
        double fx = m_StartRect.Width() ? double(rect.Width()) / m_StartRect.Width() : 1.0;
        double fy = m_StartRect.Height() ? double(rect.Height()) / m_StartRect.Height() : 1.0;
        // An edge handle changes one direction only, whatever snapping did to the other.
        if (handle == 1 || handle == 5)
            fx = 1.0;
        if (handle == 3 || handle == 7)
            fy = 1.0;
        CSize natural;
        DrawObject* object = GetPart(m_nSelectedPart);
        if (object && object->PrefersProportionalResize(natural)) {
            // The top left and bottom right corners follow the direction that changed more; the
            // other two follow a fixed one. A 400 by 200 part dragged to 600 by 220 has factors
            // 1.5 and 1.1, and becomes 600 by 300. Edge handles still stretch one direction.
            if (handle == 0 || handle == 4)
                fx = fy = std::abs(fx - 1.0) >= std::abs(fy - 1.0) ? fx : fy;
            else if (handle == 2)
                fx = fy;
            else if (handle == 6)
                fy = fx;
        }
        // Crossed edges would give a negative factor; the absolute value keeps the size positive.
        const LONG w = static_cast<LONG>(std::lround(std::abs(m_StartRect.Width() * fx)));
        const LONG h = static_cast<LONG>(std::lround(std::abs(m_StartRect.Height() * fy)));
        // The corner or edge opposite the handle stays.
        CRect sized(m_StartRect.left, m_StartRect.top, m_StartRect.left + w, m_StartRect.top + h);
        // The box was built from the top left, so left and top handles need it shifted. Halving
        // (100, 100)-(500, 300) by its top left corner gives (100, 100)-(300, 200), which moves to
        // (300, 200)-(500, 300).
        if (Snapper::IsLeftHandle(handle))
            sized.OffsetRect(m_StartRect.right - sized.right, 0);
        if (Snapper::IsTopHandle(handle))
            sized.OffsetRect(0, m_StartRect.bottom - sized.bottom);
        SetPartRect(m_nSelectedPart, sized);
    }
    UpdateOwner();
    update();
}

// Shows what a press would do: a handle that cannot resize falls through to the move cursor.
void PopupPreviewWnd::UpdateCursor(const QPointF& point)
{
    if (!m_nSelectedPart) {
        unsetCursor();
        return;
    }
    const int handle = HandleAt(point);
    if (handle && CanResizePart(m_nSelectedPart)) {
        switch (handle - 1) {
        case 0:
        case 4: setCursor(Qt::SizeFDiagCursor); return;
        case 2:
        case 6: setCursor(Qt::SizeBDiagCursor); return;
        case 1:
        case 5: setCursor(Qt::SizeVerCursor); return;
        default: setCursor(Qt::SizeHorCursor); return;
        }
    }
    const QRectF shown = PartWindowRect(m_nSelectedPart);
    if (handle || shown.contains(point))
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
}

void PopupPreviewWnd::mouseMoveEvent(QMouseEvent* event)
{
    if ((m_bMoving || m_bResizing) && (event->buttons() & Qt::LeftButton))
        DragTo(event->position());
    UpdateCursor(event->position());
}

void PopupPreviewWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bMoving || m_bResizing)
        DragTo(event->position());
    // Cleared before the repaint, as Render leaves the handles out during a drag.
    m_bMoving = m_bResizing = false;
    m_nDragHandle = 0;
    // A short press counts as a click and steps to the next part under the pointer, which is how
    // one lying beneath another can be reached.
    if (event->timestamp() - m_nPressTime < kQuickClickMs) {
        const int part = HitTest(event->position().toPoint(), true);
        if (part && part != m_nSelectedPart)
            SelectPart(part);
    }
    update();
}

void PopupPreviewWnd::keyPressEvent(QKeyEvent* event)
{
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (m_nSelectedPart) {
        // One step is a pixel at 100 %, whatever the zoom. Without a selection the arrows scroll
        // by 16 window pixels instead.
        MoveSelectedBy(dx * static_cast<int>(kUnitsPerPixel), dy * static_cast<int>(kUnitsPerPixel));
    } else {
        const double line = kScrollLine * UnitsPerWindowPixel();
        ScrollTo(CPoint(m_Origin.x + static_cast<LONG>(dx * line), m_Origin.y + static_cast<LONG>(dy * line)));
    }
}

void PopupPreviewWnd::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y();
    if (!steps)
        return;
    const bool zoom = (event->modifiers() & Qt::ControlModifier) || (event->buttons() & Qt::MiddleButton);
    if (zoom) {
        if (event->modifiers() & Qt::ShiftModifier)
            return;
        // Round the mouse point.
        const QPointF at = event->position();
        // Taken at the old zoom; the origin is then chosen to put this point back under the mouse.
        // For unit 5000 at pixel 100 and a new scale of 20, the origin becomes 3000, unless
        // ScrollTo limits it.
        const CPoint fixed = WindowToUnits(at);
        m_bInWheelZoom = true;
        m_dZoom = std::clamp(m_dZoom * (steps > 0 ? kZoomStep : 1.0 / kZoomStep), kMinZoom, kMaxZoom);
        const double scale = UnitsPerWindowPixel();
        ScrollTo(CPoint(static_cast<LONG>(fixed.x - at.x() * scale), static_cast<LONG>(fixed.y - at.y() * scale)));
        m_bInWheelZoom = false;
        return;
    }
    const double line = kScrollLine * UnitsPerWindowPixel();
    // Only the sign of the wheel's delta counts, so an event scrolls 16 window pixels however
    // large the delta is.
    ScrollTo(CPoint(m_Origin.x, m_Origin.y + static_cast<LONG>(steps > 0 ? -line : line)));
}

void PopupPreviewWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The zoom stays; only the origin is brought back within the limits for the new size.
    ScrollTo(m_Origin);
}

// Composes the picture in layers: pages, parts, outlines, then the selection frame and handles. An
// early return leaves m_Picture as it was, so paintEvent shows the previous one.
void PopupPreviewWnd::Render()
{
    const int w = std::max(1, width()), h = std::max(1, height());
    VorelGDI::CBitmapRC rc(w, h);
    if (!rc.IsValid())
        return;
    rc.SetDrawMode(kDrawModeScreen);
    if (m_pDocument)
        rc.SetFontMap(m_pDocument->GetFontMap());
    const double s = 1.0 / UnitsPerWindowPixel();
    // Maps m_Origin to pixel (0, 0), in agreement with UnitsToWindow, so that frames and handles
    // drawn later line up with the pages.
    rc.SetViewTransform(V2DLtGeneral(s, 0, 0, s, -m_Origin.x * s, -m_Origin.y * s));
    if (m_pSpread && m_pSpread->GetPageCount() > 0) {
        m_pSpread->ApplyMasterHeights();
        m_pSpread->DrawPages(rc, 0);
        CRect pages = m_pSpread->GetPageRect(0);
        for (int i = 1; i < m_pSpread->GetPageCount(); ++i)
            UnionRect(pages, pages, m_pSpread->GetPageRect(i));
        auto* snapView = dynamic_cast<ISnapView*>(m_pView);
        rc.PushClipArea(pages);
        // The two HideOriginal calls must stay paired round the layers; the parts are drawn
        // separately below from their current state.
        HideOriginal(true);
        DrawMasterLayers(rc, m_pDocument, m_pSpread, nullptr, snapView && snapView->AreGuidesVisible(), false, false);
        HideOriginal(false);
        rc.PopClipArea();
    }
    VorelGDI::CLtBitmap* bitmap = rc.GetBitmap();
    if (!bitmap)
        return;
    const QImage drawn = bitmap->GetImage().copy();
    // The parts on a clear picture of their own: they may stand off the page.
    VorelGDI::CBitmapRC partsRc(w, h, 32, true);
    if (!partsRc.IsValid())
        return;
    partsRc.SetDrawMode(kDrawModeScreen);
    if (m_pDocument)
        partsRc.SetFontMap(m_pDocument->GetFontMap());
    partsRc.SetViewTransform(rc.GetViewTransform());
    for (int part = 1; part <= GetPartCount(); ++part) {
        DrawObject* object = GetPart(part);
        if (!object)
            continue;
        partsRc.PushWorldTransform(object->GetTransform());
        object->Render(partsRc);
        partsRc.PopWorldTransform();
    }
    VorelGDI::CLtBitmap* partsBitmap = partsRc.GetBitmap();
    // The area round the pages: the page's own drawing covers the rest.
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(palette().color(QPalette::Dark));
    QPainter painter(&picture);
    if (m_pSpread && m_pSpread->GetPageCount() > 0) {
        CRect pages = m_pSpread->GetPageRect(0);
        for (int i = 1; i < m_pSpread->GetPageCount(); ++i)
            UnionRect(pages, pages, m_pSpread->GetPageRect(i));
        const QRectF shown(UnitsToWindow(CPoint(pages.left, pages.top)), UnitsToWindow(CPoint(pages.right, pages.bottom)));
        painter.setClipRect(shown);
        painter.drawImage(0, 0, drawn);
        // Parts, outlines and handles may lie outside the pages, so the clip must not reach them.
        painter.setClipping(false);
    }
    if (partsBitmap)
        painter.drawImage(0, 0, partsBitmap->GetImage());
    const double outline = std::max(1.0, kHandleSide / m_dZoom / UnitsPerWindowPixel());
    if (g_bHighlightImages) {
        for (int part = 1; part <= GetPartCount(); ++part) {
            if (!GetPart(part))
                continue;
            painter.setPen(QPen(QColor(GetPartColour(part)), outline));
            painter.setBrush(Qt::NoBrush);
            // The pen is centred on its line, so moving out by half its width keeps the outline
            // off the part itself.
            painter.drawRect(PartWindowRect(part).adjusted(-outline / 2, -outline / 2, outline / 2, outline / 2));
        }
    }
    if (m_nSelectedPart) {
        const double margin = kFrameMargin / m_dZoom / UnitsPerWindowPixel();
        const QRectF frame = PartWindowRect(m_nSelectedPart).adjusted(-margin, -margin, margin, margin);
        // Combines the pen with what lies beneath, so the frame shows on light and dark alike:
        // over white it comes out as 0000B4, over black as FFFF4B. The normal mode has to be
        // restored before the handles are drawn.
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(QColor(0x00, 0x00, 0xB4), 1, Qt::DotLine));
        painter.drawRect(frame);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (!m_bMoving && !m_bResizing) {
            const CRect rect = GetPartRect(m_nSelectedPart);
            const double side = kHandleSide / m_dZoom / UnitsPerWindowPixel();
            // In the order of HandleAt's indexes; the two must agree, or a drawn handle would not
            // be where the mouse finds it.
            const CPoint points[8] = {
                CPoint(rect.left, rect.top),
                CPoint((rect.left + rect.right) / 2, rect.top),
                CPoint(rect.right, rect.top),
                CPoint(rect.right, (rect.top + rect.bottom) / 2),
                CPoint(rect.right, rect.bottom),
                CPoint((rect.left + rect.right) / 2, rect.bottom),
                CPoint(rect.left, rect.bottom),
                CPoint(rect.left, (rect.top + rect.bottom) / 2),
            };
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(QColor(0x9B, 0x9B, 0x9B));
            for (const CPoint& at : points) {
                const QPointF c = UnitsToWindow(at);
                painter.drawRect(QRectF(c.x() - side / 2, c.y() - side / 2, side, side));
            }
        }
    }
    // Painting has to end before the image is shared with m_Picture.
    painter.end();
    m_Picture = picture;
}

void PopupPreviewWnd::paintEvent(QPaintEvent*)
{
    // The window has its real size by now, so a layout made while it was hidden is redone before
    // drawing.
    if (m_bLayoutPending && isVisible())
        UpdateLayout();
    Render();
    QPainter painter(this);
    painter.drawImage(0, 0, m_Picture);
}
