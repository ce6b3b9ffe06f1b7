#include "ui/panels/DNDockRenderer.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

DNDockRenderer::DNDockRenderer()
{
    OnThemeChanged();
}

DNDockRenderer::~DNDockRenderer() = default;

void DNDockRenderer::OnThemeChanged()
{
    const QPalette palette = QApplication::palette();
    // Without a toolkit colour table all four are the face colour, the
    // gripper's dots darker and lighter than it.
    for (QColor& colour : m_colours)
        colour = palette.color(QPalette::Active, QPalette::Button);
    m_colours[1] = palette.color(QPalette::Active, QPalette::Light);
    m_colours[2] = palette.color(QPalette::Active, QPalette::Midlight);
    m_colours[3] = palette.color(QPalette::Active, QPalette::Mid);
}

QColor DNDockRenderer::GetColour(int index) const
{
    return index >= 0 && index < 4 ? m_colours[index] : QColor();
}

QRect DNDockRenderer::GripperRect(const QRect& splitter, bool across)
{
    const int extent = across ? splitter.width() : splitter.height();
    const int length = std::min(kGripperLength, extent);
    const int start = (extent - length) / 2;
    if (across)
        return QRect(splitter.left() + start, splitter.top(), length, splitter.height());
    return QRect(splitter.left(), splitter.top() + start, splitter.width(), length);
}

void DNDockRenderer::DrawSplitter(QPainter& painter, const QRect& splitter, bool across) const
{
    painter.fillRect(splitter, m_colours[0]);
    const QRect gripper = GripperRect(splitter, across);
    if (gripper.isEmpty())
        return;
    // Dots every 3 pixels along the gripper, a light one beside a dark one.
    painter.save();
    const int mid = across ? gripper.center().y() : gripper.center().x();
    for (int at = 0; at + 1 < (across ? gripper.width() : gripper.height()); at += 3) {
        const QPoint dot = across ? QPoint(gripper.left() + at, mid) : QPoint(mid, gripper.top() + at);
        painter.fillRect(QRect(dot, QSize(1, 1)), m_colours[3]);
        painter.fillRect(QRect(dot + QPoint(1, 1), QSize(1, 1)), m_colours[1]);
    }
    painter.restore();
}

void DNDockRenderer::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_IndicatorDockWidgetResizeHandle && option && painter) {
        DrawSplitter(*painter, option->rect, (option->state & State_Horizontal) != 0);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
