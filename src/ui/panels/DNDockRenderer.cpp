/*
 * Computes and paints two kinds of splitter from four colours cached from the application palette.
 * Qt's dock resize handles reach DrawSplitter through drawPrimitive, field strips call
 * DrawFieldSplitter directly, and other primitives go on to QProxyStyle. The geometry and the
 * arrow's direction come from static functions without state, so a strip can test for hits without
 * a renderer. OnThemeChanged has to run after a palette change, or the cached colours stay the old
 * ones.
 */
#include "ui/panels/DNDockRenderer.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

#include "ui/panels/DNDockFarm.h"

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
    // Only entry 0 keeps the button colour from the loop; the other three are replaced here.
    m_colours[1] = palette.color(QPalette::Active, QPalette::Light);
    m_colours[2] = palette.color(QPalette::Active, QPalette::Midlight);
    m_colours[3] = palette.color(QPalette::Active, QPalette::Mid);
}

QColor DNDockRenderer::GetColour(int index) const
{
    // An index outside 0 to 3 gives an invalid QColor instead of a read past the array.
    return index >= 0 && index < 4 ? m_colours[index] : QColor();
}

QRect DNDockRenderer::GripperRect(const QRect& splitter, bool across)
{
    const int extent = across ? splitter.width() : splitter.height();
    const int length = std::min(kGripperLength, extent);
    // A splitter 100 pixels long gets a gripper of 26 starting at (100 - 26) / 2 = 37; one of 20
    // gets a gripper of 20 starting at 0.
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
    // The + 1 leaves room for the light dot one pixel further along: in a gripper of 26 the dark
    // dots run 0, 3, up to 24, and the last light one lands on 25.
    for (int at = 0; at + 1 < (across ? gripper.width() : gripper.height()); at += 3) {
        const QPoint dot = across ? QPoint(gripper.left() + at, mid) : QPoint(mid, gripper.top() + at);
        painter.fillRect(QRect(dot, QSize(1, 1)), m_colours[3]);
        painter.fillRect(QRect(dot + QPoint(1, 1), QSize(1, 1)), m_colours[1]);
    }
    painter.restore();
}

bool DNDockRenderer::IsAcross(int field)
{
    return field == DNDockFarm::kTopField || field == DNDockFarm::kBottomField;
}

QRect DNDockRenderer::FieldGripperRect(const QRect& splitter, bool across)
{
    const int extent = across ? splitter.width() : splitter.height();
    const int length = std::min(kFieldGripperLength, extent);
    const int start = (extent - length) / 2;
    // A strip 7 pixels thick has a gripper of 6; max keeps an empty strip from giving a negative
    // size.
    if (across)
        return QRect(splitter.left() + start, splitter.top(), length, std::max(0, splitter.height() - 1));
    return QRect(splitter.left(), splitter.top() + start, std::max(0, splitter.width() - 1), length);
}

// One comparison serves two fields. The open top field gives true == false, so Up, and the
// minimised one Down; the bottom field gives the reverse.
DNDockRenderer::Arrow DNDockRenderer::FieldArrow(int field, bool minimised)
{
    // Towards the edge while the field is open, away from it while it is
    // minimised.
    if (IsAcross(field))
        return (field == DNDockFarm::kTopField) == minimised ? Arrow::Down : Arrow::Up;
    // Any field other than top, bottom and right is treated as the left one: Left while open,
    // Right while minimised.
    return (field == DNDockFarm::kRightField) == minimised ? Arrow::Left : Arrow::Right;
}

void DNDockRenderer::DrawFieldSplitter(QPainter& painter, const QRect& splitter, int field, bool minimised,
                                       bool hot) const
{
    painter.save();
    painter.fillRect(splitter, m_colours[0]);
    const bool across = IsAcross(field);
    const QRect gripper = FieldGripperRect(splitter, across);
    if (gripper.isEmpty()) {
        painter.restore();
        return;
    }
    const QPalette palette = QApplication::palette();
    const QColor back = hot ? palette.color(QPalette::Active, QPalette::Light) : m_colours[3];
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(back);
    painter.setBrush(back);
    // With a pen, Qt draws the outline one pixel beyond the rectangle's width and height, so both
    // are reduced by one to stay inside the gripper.
    painter.drawRoundedRect(gripper.adjusted(0, 0, -1, -1), 4, 4);

    // An 8 x 5 arrow (5 x 8 along) at the gripper's top (left) edge.
    const Arrow arrow = FieldArrow(field, minimised);
    QPolygon shape;
    if (across) {
        // In a gripper 48 wide starting at 0 the arrow covers 20 to 27, with its blunt tip on 23
        // and 24.
        const int left = gripper.left() + (gripper.width() - 8) / 2;
        const int top = gripper.top() + 1 + (arrow == Arrow::Down ? 1 : 0);
        if (arrow == Arrow::Down)
            shape << QPoint(left, top) << QPoint(left + 7, top) << QPoint(left + 4, top + 4) << QPoint(left + 3, top + 4);
        else
            shape << QPoint(left + 3, top) << QPoint(left + 4, top) << QPoint(left + 7, top + 4) << QPoint(left, top + 4);
    } else {
        const int top = gripper.top() + (gripper.height() - 8) / 2;
        const int left = gripper.left() + 1 + (arrow == Arrow::Right ? 1 : 0);
        if (arrow == Arrow::Right)
            shape << QPoint(left, top) << QPoint(left, top + 7) << QPoint(left + 4, top + 4) << QPoint(left + 4, top + 3);
        else
            shape << QPoint(left + 4, top) << QPoint(left + 4, top + 7) << QPoint(left, top + 4) << QPoint(left, top + 3);
    }
    const QColor ink = hot ? QColor(85, 85, 85) : palette.color(QPalette::Active, QPalette::ButtonText);
    painter.setPen(ink);
    painter.setBrush(ink);
    painter.drawPolygon(shape);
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
