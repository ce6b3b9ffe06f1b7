/*
 * Paints a button face through the widget style and tracks the pointer for it. Entering and
 * leaving set the hot flag and ask for a repaint; the paint event then hands a painter to Draw,
 * which a derived class may replace.
 */
#include "platform/ui/VUIHotButton.h"

#include <QPainter>
#include <QStyleOptionButton>

VUIHotButton::VUIHotButton(QWidget* parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

void VUIHotButton::Draw(QPainter& painter)
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.icon = icon();
    option.iconSize = iconSize();
    if (isDown())
        option.state |= QStyle::State_Sunken;
    if (m_bHot)
        option.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

void VUIHotButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw(painter);
}

void VUIHotButton::enterEvent(QEnterEvent* event)
{
    m_bHot = true;
    // The repaint is only queued, so Draw runs later and reads the flag as it stands then.
    update();
    QAbstractButton::enterEvent(event);
}

void VUIHotButton::leaveEvent(QEvent* event)
{
    m_bHot = false;
    update();
    QAbstractButton::leaveEvent(event);
}
