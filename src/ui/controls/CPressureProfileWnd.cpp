/*
 * Draws a curve over the unit square and lets mouse and keyboard edit it. Mouse moves without a
 * held grab go to Hover, which records the point or stretch of curve under the pointer; a left
 * press selects from that record and captures, and later moves go to Drag, which acts on the same
 * record. Positions pass from curve to pixels through RangeRect, with ToPixel for nodes and
 * ScaledCurve for the line. Moves of a node end in CurveChanged, which refits the smart points
 * before UpdatePreview redraws and tells the host.
 */
#include "ui/controls/CPressureProfileWnd.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"

namespace {

// One pixel is this many document units.
constexpr double kUnitsPerPixel = 1000.0;
constexpr int kSmartCurve = 2;
constexpr WORD kSmartPoint = 4;
constexpr double kNarrowRange = 0.01;
constexpr double kNudgeX = 0.01;
constexpr double kNudgeY = 0.05;
const QColor kBandGrey(220, 220, 220);
const QColor kMiddleLine(215, 215, 215);
const QColor kRangeLine(100, 100, 100);
const QColor kCurveColour(0, 192, 255);
const QColor kNodeColour(0, 128, 255);
const QColor kSelectedNode(255, 50, 50);

int Round(double value)
{
    return int(std::lround(value));
}

} // namespace

CPressureProfileWnd::CPressureProfileWnd(QWidget* parent) : CPreviewWnd(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and Hover would have nothing
    // to record before a press.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

CPressureProfileWnd::~CPressureProfileWnd() = default;

void CPressureProfileWnd::SetCurve(const V2DDblCurve* curve)
{
    // The window owns its copy, so the caller may free the curve afterwards. The old indices go
    // too, since they would point into another curve.
    m_pCurve.reset(curve ? new V2DDblCurve(*curve) : nullptr);
    m_nHover = -1;
    m_nSelected = -1;
    m_bOverCurve = false;
    m_bOverNode = false;
    UpdatePreview();
}

// Only stores the limits; nothing is redrawn here. A top of 1.2 is kept as 1, a bottom of -0.3 as
// 0.
void CPressureProfileWnd::SetRange(double top, double bottom)
{
    m_dRangeTop = std::min(top, 1.0);
    m_dRangeBottom = std::max(bottom, 0.0);
}

QRect CPressureProfileWnd::FrameRect() const
{
    // QRect takes inclusive corners, so a window 116 pixels high gives rows 8 to 107, a frame
    // height of 100.
    return QRect(QPoint(0, kBand), QPoint(width() - 1, height() - 1 - kBand));
}

QRect CPressureProfileWnd::RangeRect() const
{
    const QRect frame = FrameRect();
    const int frameHeight = frame.height();
    // Values grow upwards and rows downwards, hence 1 minus the level. With a frame of 100 rows
    // from row 8, a range of 0.75 to 0.25 runs from row 33 to 83, 50 rows high.
    const int top = frame.top() + Round((1.0 - m_dRangeTop) * frameHeight);
    const int bottom = frame.top() + Round((1.0 - m_dRangeBottom) * frameHeight);
    // Right and bottom edges are exclusive, as in the frame's size.
    return QRect(frame.left(), top, frame.width(), bottom - top);
}

QPoint CPressureProfileWnd::ToPixel(const V2DDblPoint& point) const
{
    const QRect range = RangeRect();
    return QPoint(Round(range.left() + point.x * range.width()), Round(range.top() + (1.0 - point.y) * range.height()));
}

V2DLtGeneral CPressureProfileWnd::GetTransform() const
{
    return V2DLtGeneral(1.0 / kUnitsPerPixel, 0, 0, 1.0 / kUnitsPerPixel, 0, 0);
}

void CPressureProfileWnd::UpdatePreview()
{
    CPreviewWnd::UpdatePreview();
    if (m_onChange)
        m_onChange();
}

V2DDblCurve CPressureProfileWnd::ShownCurve() const
{
    // A curve with fewer than two points has no line to show, so it falls back to the flat one as
    // well. The result is a copy; changing it leaves the edited curve alone.
    if (m_pCurve && m_pCurve->GetPointCount() > 1)
        return *m_pCurve;
    V2DDblCurve flat;
    flat.StartCurve({0, 1});
    flat.AddPoint({1, 1}, WORD(V2DCurve::Node | V2DCurve::Sharp));
    return flat;
}

// Maps control points as well as nodes and keeps their types, so indices match those of the source
// curve. V2DCurve gets whole numbers, so scale sets the precision: x 0.3337 over 200 pixels from 0
// becomes 67 at scale 1, but 66740, or 66.74 pixels, at scale 1000.
V2DCurve CPressureProfileWnd::ScaledCurve(const V2DDblCurve& curve, double scale) const
{
    const QRect range = RangeRect();
    V2DCurve mapped;
    for (int i = 0; i < curve.GetPointCount(); ++i) {
        const V2DDblPoint& point = curve.GetPoint(i);
        mapped.AddPoint(CPoint(Round((range.left() + point.x * range.width()) * scale),
                               Round((range.top() + (1.0 - point.y) * range.height()) * scale)),
                        curve.GetType(i));
    }
    return mapped;
}

void CPressureProfileWnd::DrawBackground(COLORREF colour)
{
    CPreviewWnd::DrawBackground(colour);
    QImage& picture = PreviewPicture();
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, width(), kBand), kBandGrey);
    painter.fillRect(QRect(0, height() - kBand, width(), kBand), kBandGrey);
    const int middle = kBand + Round((height() - 2 * kBand) / 2.0);
    painter.setPen(kMiddleLine);
    painter.drawLine(0, middle, width() - 1, middle);
}

void CPressureProfileWnd::Draw()
{
    QImage& picture = PreviewPicture();
    if (picture.isNull())
        return;
    QPainter painter(&picture);
    const QRect frame = FrameRect();
    // The range levels, dashed.
    QPen dashed(kRangeLine, 1, Qt::CustomDashLine);
    dashed.setDashPattern({3, 3});
    painter.setPen(dashed);
    for (double level : {m_dRangeTop, m_dRangeBottom}) {
        const int y = frame.top() + Round((1.0 - level) * frame.height());
        painter.drawLine(frame.left(), y, frame.right(), y);
    }

    const V2DDblCurve shown = ShownCurve();
    V2DArrayPoint line;
    // Expanded in document units and divided back, the line keeps fractions of a pixel for the
    // antialiased drawing.
    ScaledCurve(shown, kUnitsPerPixel).ExpandAdaptive(line, kUnitsPerPixel / 2);
    QPolygonF polyline;
    for (int i = 0; i < line.GetSize(); ++i)
        polyline << QPointF(line[i].x / kUnitsPerPixel, line[i].y / kUnitsPerPixel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kCurveColour, 1));
    painter.drawPolyline(polyline);

    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < shown.GetPointCount(); ++i) {
        // Control points lie off the curve and get no circle; nor can Hover pick them.
        if (!shown.IsOnCurve(i))
            continue;
        // The selection shows only while the window has the focus, because the keys act on it only
        // then.
        const bool selected = hasFocus() && i == m_nSelected;
        painter.setPen(QPen(selected ? kSelectedNode : kNodeColour, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(ToPixel(shown.GetPoint(i))), 2, 2);
    }
}

void CPressureProfileWnd::paintEvent(QPaintEvent* event)
{
    CPreviewWnd::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight).lighter(150));
    // A one-pixel pen draws a rectangle's right and bottom edges one pixel beyond its size, so the
    // size is cut by one to keep the border inside. It is drawn after the base's picture so as to
    // lie on top.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CPressureProfileWnd::Hover(const QPoint& mouse)
{
    m_bOverNode = false;
    m_bOverCurve = false;
    // For a range narrower than 0.01 the index stays 0 with both flags clear: a press then selects
    // the first point but starts no drag, which would divide by a tiny or zero height.
    m_nHover = 0;
    const V2DDblCurve curve = ShownCurve();
    if (std::abs(m_dRangeTop - m_dRangeBottom) < kNarrowRange)
        return;
    m_nHover = -1;
    const QRect range = RangeRect();
    if (curve.GetPointCount() < 2 || range.width() <= 0 || range.height() <= 0)
        return;
    // Nodes are tried before the line, since they lie on it and would otherwise be taken for a
    // place to insert. Where nodes overlap, the lowest index wins.
    for (int i = 0; i < curve.GetPointCount(); ++i) {
        if (!curve.IsOnCurve(i))
            continue;
        const QPoint at = ToPixel(curve.GetPoint(i));
        if (std::abs(mouse.x() - at.x()) <= kNodeHit && std::abs(mouse.y() - at.y()) <= kNodeHit) {
            m_nHover = i;
            m_bOverNode = true;
            return;
        }
    }
    V2DCurve::HitInfo hit;
    m_bOverCurve = ScaledCurve(curve, 1.0).HitTest(CPoint(mouse.x(), mouse.y()), kCurveHit, hit);
}

// Needs an edited curve. A negative neighbour index means there is none on that side, and that
// limit is dropped. Between neighbours at 0.2 and 0.6, an x of 0.7 becomes 0.6; meeting a
// neighbour's x is allowed.
double CPressureProfileWnd::KeepBetween(int index, double x) const
{
    const int previous = m_pCurve->GetPrevOnCurvePoint(index);
    const int next = m_pCurve->GetNextOnCurvePoint(index);
    if (previous >= 0)
        x = std::max(x, m_pCurve->GetPoint(previous).x);
    if (next >= 0)
        x = std::min(x, m_pCurve->GetPoint(next).x);
    return x;
}

void CPressureProfileWnd::CurveChanged()
{
    // Smart points follow from the nodes, so they are brought up to date before the picture is
    // made.
    m_pCurve->UpdateSmartPoints(true);
    UpdatePreview();
}

void CPressureProfileWnd::Drag(const QPoint& mouse)
{
    if (!m_bOverNode && !m_bOverCurve)
        return;
    // What was shown so far was only ShownCurve's temporary line, so the first drag needs a stored
    // curve between the same ends to edit.
    if (!m_pCurve) {
        m_pCurve = std::make_unique<V2DDblCurve>();
        m_pCurve->SetSmartCurveType(kSmartCurve);
        m_pCurve->StartCurve({0, 1});
        m_pCurve->AddCubic({1, 1}, {1, 1}, {1, 1}, kSmartPoint, V2DCurve::Sharp);
        m_pCurve->EndCurve();
        m_pCurve->UpdateSmartPoints(true);
    }
    const int count = m_pCurve->GetPointCount();
    if (count < 2)
        return;
    const QRect range = RangeRect();
    if (m_bOverNode && m_nHover >= 0 && m_nHover < count) {
        V2DDblPoint point = m_pCurve->GetPoint(m_nHover);
        // The inverse of ToPixel. With the range at row 33 and 50 rows high, a mouse at row 58
        // gives 1 - 25/50 = 0.5. Dragging past the range stops at 0 or 1.
        point.y = std::clamp(1.0 - double(mouse.y() - range.top()) / range.height(), 0.0, 1.0);
        if (m_nHover > 0 && m_nHover < count - 1)
            point.x = KeepBetween(m_nHover, double(mouse.x() - range.left()) / range.width());
        m_pCurve->SetPoint(m_nHover, point);
        CurveChanged();
        return;
    }
    if (!m_bOverCurve)
        return;
    V2DCurve::HitInfo hit;
    // Curve, mouse and hit distance are all scaled by 1000, so that the hit's location comes back
    // in thousandths of a pixel and the new node does not jump to a whole one.
    const V2DCurve scaled = ScaledCurve(*m_pCurve, kUnitsPerPixel);
    const CPoint at(Round(mouse.x() * kUnitsPerPixel), Round(mouse.y() * kUnitsPerPixel));
    if (!scaled.HitTest(at, kCurveHit * kUnitsPerPixel, hit) || hit.segment < 0)
        return;
    // Undoes ScaledCurve's mapping: 50000 units are 50 pixels, which over a range 200 wide from 0
    // is x 0.25.
    const V2DDblPoint p{(hit.location.x / kUnitsPerPixel - range.left()) / range.width(),
                        1.0 - (hit.location.y / kUnitsPerPixel - range.top()) / range.height()};
    const int node = m_pCurve->InsertCubic(hit.segment, p, p, p, kSmartPoint, kSmartPoint);
    if (node < 0)
        return;
    // Hands the running drag over to the new node, so that the next move takes the node branch
    // above instead of inserting another.
    m_bOverCurve = false;
    m_bOverNode = true;
    m_nHover = node;
    m_nSelected = node;
    ShowCursor();
}

void CPressureProfileWnd::ShowCursor()
{
    // The cross marks a spot where a drag would insert a node; over a node the arrow stays.
    setCursor(m_bOverCurve ? Qt::CrossCursor : Qt::ArrowCursor);
}

void CPressureProfileWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint mouse = event->position().toPoint();
    // Hover must not run during a drag: the grabbed node would be lost as soon as the pointer got
    // ahead of it.
    if (m_bCaptured)
        Drag(mouse);
    else
        Hover(mouse);
    ShowCursor();
}

void CPressureProfileWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        CPreviewWnd::mousePressEvent(event);
        return;
    }
    // The press does no hit test of its own but takes what the last move found; away from the
    // nodes that is normally -1, which clears the selection. Set here because a window that
    // already has the focus gets no focusInEvent.
    if (m_nHover != m_nSelected) {
        m_nSelected = m_nHover;
        UpdatePreview();
    }
    setFocus(Qt::MouseFocusReason);
    m_bCaptured = m_bOverCurve || m_bOverNode;
}

void CPressureProfileWnd::mouseReleaseEvent(QMouseEvent* event)
{
    m_bCaptured = false;
    CPreviewWnd::mouseReleaseEvent(event);
}

void CPressureProfileWnd::focusInEvent(QFocusEvent* event)
{
    CPreviewWnd::focusInEvent(event);
    m_nSelected = m_nHover;
    if (m_nSelected >= 0)
        UpdatePreview();
}

void CPressureProfileWnd::focusOutEvent(QFocusEvent* event)
{
    CPreviewWnd::focusOutEvent(event);
    m_nSelected = -1;
    // Ends a running drag too, so later moves only hover.
    m_bCaptured = false;
    UpdatePreview();
}

void CPressureProfileWnd::keyPressEvent(QKeyEvent* event)
{
    CPreviewWnd::keyPressEvent(event);
    // The index may be stale or the curve absent, as when only the flat line is shown, so both are
    // checked before the point is read.
    if (m_nSelected < 0 || !m_pCurve || m_nSelected >= m_pCurve->GetPointCount())
        return;
    const int count = m_pCurve->GetPointCount();
    const bool inner = m_nSelected > 0 && m_nSelected < count - 1;
    V2DDblPoint point = m_pCurve->GetPoint(m_nSelected);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!inner)
            return;
        // First the unit square, then the neighbours, which may be tighter: from 0.595 a step
        // right gives 0.605, and a neighbour at 0.6 holds it there.
        point.x = std::clamp(point.x + (event->key() == Qt::Key_Left ? -kNudgeX : kNudgeX), 0.0, 1.0);
        point.x = KeepBetween(m_nSelected, point.x);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        point.y = std::clamp(point.y + (event->key() == Qt::Key_Up ? kNudgeY : -kNudgeY), 0.0, 1.0);
        break;
    default:
        return;
    }
    m_pCurve->SetPoint(m_nSelected, point);
    CurveChanged();
}

void CPressureProfileWnd::keyReleaseEvent(QKeyEvent* event)
{
    CPreviewWnd::keyReleaseEvent(event);
    // A held key sends repeated releases, which are ignored so that one press removes one node.
    if (event->key() != Qt::Key_Delete || event->isAutoRepeat() || m_nSelected < 0 || !m_pCurve)
        return;
    const int count = m_pCurve->GetPointCount();
    // The removal comes last in the condition, so it is tried only for an inner node; the first
    // and last points stay.
    if (m_nSelected <= 0 || m_nSelected >= count - 1 || !m_pCurve->RemoveOnCurvePoint(m_nSelected))
        return;
    m_pCurve->UpdateSmartPoints(true);
    m_nSelected = -1;
    // Removal shifts the later indices, so the hover record is dropped until the next mouse move.
    m_nHover = -1;
    m_bOverNode = false;
    UpdatePreview();
}
