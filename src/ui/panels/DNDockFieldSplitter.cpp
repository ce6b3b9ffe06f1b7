/*
 * Draws a strip with a gripper and turns mouse events on it into calls to the farm. Moving the
 * pointer only sets a hot flag for painting, while a left press and release that both fall inside
 * the gripper flip the field's minimised state. The strip keeps no copy of that state but asks the
 * farm at each paint and click. Painting and hit testing take the gripper from the same
 * DNDockRenderer calculation, so they agree on where it is.
 */
#include "ui/panels/DNDockFieldSplitter.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/panels/DNDockFarm.h"
#include "ui/panels/DNDockRenderer.h"

DNDockFieldSplitter::DNDockFieldSplitter(DNDockFarm& farm, int field, QWidget* parent)
    : QWidget(parent), m_pFarm(&farm), m_nField(field)
{
    // Named by its field, as the panels' controls are by their ids.
    setObjectName(QString::number(field));
    // Without tracking, Qt sends move events only while a button is held, and the gripper would
    // not light up under a bare pointer.
    setMouseTracking(true);
    if (DNDockRenderer::IsAcross(field)) {
        setFixedHeight(kThickness);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(kThickness);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

DNDockFieldSplitter::~DNDockFieldSplitter() = default;

QRect DNDockFieldSplitter::GetGripperRect() const
{
    return DNDockRenderer::FieldGripperRect(rect(), DNDockRenderer::IsAcross(m_nField));
}

void DNDockFieldSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (const DNDockRenderer* renderer = m_pFarm ? m_pFarm->GetRenderer() : nullptr)
        renderer->DrawFieldSplitter(painter, rect(), m_nField, m_pFarm->IsMinimize(m_nField), m_bHot);
}

void DNDockFieldSplitter::SetHot(bool hot)
{
    if (hot == m_bHot)
        return;
    m_bHot = hot;
    update();
}

void DNDockFieldSplitter::mouseMoveEvent(QMouseEvent* event)
{
    SetHot(GetGripperRect().contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void DNDockFieldSplitter::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = event->button() == Qt::LeftButton && GetGripperRect().contains(event->position().toPoint());
    event->accept();
}

void DNDockFieldSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that leaves the gripper before it is let go does nothing.
    const bool click = m_bPressed && event->button() == Qt::LeftButton &&
                       GetGripperRect().contains(event->position().toPoint());
    m_bPressed = false;
    event->accept();
    if (click && m_pFarm) {
        m_pFarm->Minimize(m_nField, !m_pFarm->IsMinimize(m_nField));
        update();
    }
}

void DNDockFieldSplitter::leaveEvent(QEvent* event)
{
    SetHot(false);
    QWidget::leaveEvent(event);
}
