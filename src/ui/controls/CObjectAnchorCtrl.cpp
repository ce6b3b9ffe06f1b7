/*
 * Offers nine areas in a three by three grid, which can be turned about the widget's centre, and
 * reports a click on one of them. Layout places the unturned cells, and ComputeHitShapes turns
 * them into the polygons that the mouse is tested against. Painting turns the same cells by the
 * same angle, so the picture and the hit areas agree as long as the shapes are rebuilt after each
 * change of size or angle.
 */
#include "ui/controls/CObjectAnchorCtrl.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>
#include <QTransform>

#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

constexpr int kInset = 4;

// Tooltip strings, in area order.
constexpr UINT kTooltips[] = {1134, 1119, 1128, 1132, 1135, 1136, 1120, 1121, 1122};

constexpr Kernel::EnumName kNames[] = {
    {0, u"Top"},     {1, u"Bottom"},     {2, u"Left"},       {3, u"Right"},        {4, u"TopLeft"},
    {5, u"TopRight"}, {6, u"BottomLeft"}, {7, u"BottomRight"}, {8, u"Center"}, {9, u""},
};

// Rows of the grid, left to right, top to bottom, as areas.
constexpr int kGridAreas[] = {
    CObjectAnchorCtrl::kTopLeft,    CObjectAnchorCtrl::kTop,    CObjectAnchorCtrl::kTopRight,
    CObjectAnchorCtrl::kLeft,       CObjectAnchorCtrl::kCenter, CObjectAnchorCtrl::kRight,
    CObjectAnchorCtrl::kBottomLeft, CObjectAnchorCtrl::kBottom, CObjectAnchorCtrl::kBottomRight,
};

} // namespace

CObjectAnchorCtrl::CObjectAnchorCtrl(QWidget* parent) : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is held, and neither hover nor tooltips
    // would work.
    setMouseTracking(true);
}

CObjectAnchorCtrl::~CObjectAnchorCtrl() = default;

bool CObjectAnchorCtrl::Create(QWidget* parent, const QRect& place, UINT id)
{
    if (parent && parentWidget() != parent)
        setParent(parent);
    m_nId = id;
    setObjectName(QString::number(id));
    setGeometry(place);
    // Qt hides a widget when its parent is changed, so it has to be shown again.
    show();
    return true;
}

std::span<const Kernel::EnumName> CObjectAnchorCtrl::GetAreaNames()
{
    return kNames;
}

QString CObjectAnchorCtrl::GetToolTipText(int area) const
{
    if (area < 0 || area >= kAreaCount)
        return QString();
    return LoadResString(kTooltips[area]).ToQString();
}

// Sets the area from code without emitting clicked, so a caller can update the control without
// getting its own change back.
void CObjectAnchorCtrl::SetSelectedArea(int area)
{
    if (area == m_nSelected)
        return;
    m_nSelected = area;
    update();
}

void CObjectAnchorCtrl::SetRotation(const V2DLtGeneral& transform)
{
    SetRotationAngle(transform.GetRotation());
}

void CObjectAnchorCtrl::SetRotationAngle(double radians)
{
    m_dRotation = radians;
    // Rebuilt even while hidden, so the hit areas are right when the control is shown.
    ComputeHitShapes();
    if (isVisible())
        update();
}

void CObjectAnchorCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // An empty widget keeps its earlier cells, since the insets would give them negative sizes.
    if (!rect().isEmpty())
        Layout();
}

void CObjectAnchorCtrl::Layout()
{
    const QRect inner = rect().adjusted(kInset, kInset, -kInset, -kInset);
    // Whole pixels only: a width of 100 leaves 92 inside the insets and 30 for each cell, so the
    // columns start at 4, 34 and 64 and two pixels stay free.
    const int width = inner.width() / 3;
    const int height = inner.height() / 3;
    for (int i = 0; i < kAreaCount; ++i) {
        const int row = i / 3;
        const int column = i % 3;
        // Cells are stored by area number, not by grid position, and kGridAreas translates between
        // the two.
        m_cells[std::size_t(kGridAreas[i])] =
            QRect(inner.left() + column * width, inner.top() + row * height, width, height);
    }
    // The outline runs through the centres of the corner cells, so the outer areas sit on it like
    // handles.
    m_outline = QRect(m_cells[kTopLeft].center(), m_cells[kBottomRight].center());
    ComputeHitShapes();
}

QPolygonF CObjectAnchorCtrl::Turned(const QRectF& rect) const
{
    const QPointF centre = QRectF(this->rect()).center();
    QTransform turn;
    // QTransform applies the last call first: a point is moved so that the centre is the origin,
    // turned, and moved back.
    turn.translate(centre.x(), centre.y());
    turn.rotateRadians(m_dRotation);
    turn.translate(-centre.x(), -centre.y());
    return turn.map(QPolygonF(rect));
}

void CObjectAnchorCtrl::ComputeHitShapes()
{
    for (int area = 0; area < kAreaCount; ++area)
        m_shapes[std::size_t(area)] = Turned(QRectF(m_cells[std::size_t(area)]));
}

int CObjectAnchorCtrl::HitTest(const QPointF& point) const
{
    // The first area containing the point wins, so a point on a shared edge still gives a single
    // answer.
    for (int area = 0; area < kAreaCount; ++area)
        if (m_shapes[std::size_t(area)].containsPoint(point, Qt::OddEvenFill))
            return area;
    return -1;
}

QPointF CObjectAnchorCtrl::GetTurnedCentre(int area) const
{
    const QPolygonF shape = Turned(QRectF(m_cells[std::size_t(area)]));
    // A turned rectangle stays symmetrical about its centre, so the centre of its bounding box is
    // the same point.
    return shape.boundingRect().center();
}

void CObjectAnchorCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Button));
    painter.setRenderHint(QPainter::Antialiasing);
    // When disabled, only the unturned outline is drawn, with no areas and no selection.
    if (!isEnabled()) {
        painter.setPen(colours.color(QPalette::Disabled, QPalette::Text));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_outline);
        return;
    }
    painter.setPen(QPen(colours.color(QPalette::Highlight), 0.9));
    painter.setBrush(colours.color(QPalette::Base));
    painter.drawPolygon(Turned(QRectF(m_outline)));
    painter.setPen(Qt::NoPen);
    for (int area = 0; area < kAreaCount; ++area) {
        // A hovered or selected area is drawn one pixel larger on each side: a cell of 30 gives 24
        // against 22.
        const int shrink = area == m_nHovered || area == m_nSelected ? 3 : 4;
        const QRectF cell = QRectF(m_cells[std::size_t(area)]).adjusted(shrink, shrink, -shrink, -shrink);
        painter.setBrush(area == m_nSelected ? colours.color(QPalette::Highlight)
                                             : colours.color(QPalette::Disabled, QPalette::Text));
        painter.drawPolygon(Turned(cell));
    }
}

void CObjectAnchorCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const int area = HitTest(event->position());
    if (area < 0) {
        QToolTip::hideText();
        return;
    }
    if (area != m_nHovered) {
        m_nHovered = area;
        update();
    }
    QToolTip::showText(event->globalPosition().toPoint(), GetToolTipText(area), this);
}

void CObjectAnchorCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int area = HitTest(event->position());
    if (area < 0)
        return;
    // The selection is set before the signal, so a receiver finds the new area in place. A click
    // on the area already selected is reported as well.
    m_nSelected = area;
    update();
    emit clicked(m_nId);
}

void CObjectAnchorCtrl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_nHovered = -1;
    update();
}

void CObjectAnchorCtrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The disabled picture differs from the enabled one, so the switch needs a repaint.
    if (event->type() == QEvent::EnabledChange)
        update();
}
