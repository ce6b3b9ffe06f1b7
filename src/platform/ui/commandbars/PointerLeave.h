#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

// A popup opened from a button takes the pointer from it without a leave
// event: left so, the button stays drawn raised. Tells it the pointer left
// when it is no longer over it.
inline void ForgetPointerUnlessOver(QWidget& button)
{
    if (button.rect().contains(button.mapFromGlobal(QCursor::pos())))
        return;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    button.setAttribute(Qt::WA_UnderMouse, false);
    button.update();
}
