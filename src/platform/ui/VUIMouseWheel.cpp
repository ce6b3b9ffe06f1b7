/*
 * Passes a wheel turn to another widget by building a Qt wheel event and sending it directly.
 */
#include "platform/ui/VUIMouseWheel.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

VUIMouseWheel& VUIMouseWheel::Instance()
{
    static VUIMouseWheel instance;
    return instance;
}

bool VUIMouseWheel::HandleMessage(UINT flags, short delta, const QPoint& global, QWidget* target, QWidget* from)
{
    // A turn is not sent back to the widget it came from.
    if (!target || target == from)
        return false;
    Qt::KeyboardModifiers modifiers;
    if (flags & 0x0004)
        modifiers |= Qt::ShiftModifier;
    if (flags & 0x0008)
        modifiers |= Qt::ControlModifier;
    const QPointF local = target->mapFromGlobal(global);
    QWheelEvent event(local, QPointF(global), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(target, &event);
    // True means the event was sent, not that the target accepted it.
    return true;
}
