/*
 * Calls the given function on each focus-out event that reaches this filter, then passes the event
 * on unconsumed.
 */
#include "platform/ui/services/FocusLeaveWatcher.h"

#include <QEvent>

FocusLeaveWatcher::FocusLeaveWatcher(QObject* parent, std::function<void()> left)
    : QObject(parent), m_left(std::move(left))
{
}

bool FocusLeaveWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && m_left)
        m_left();
    return QObject::eventFilter(watched, event);
}
