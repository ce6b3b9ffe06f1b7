#include "platform/ui/services/SystemMetrics.h"

#include <QGuiApplication>
#include <QStyleHints>

int GetSystemMetrics(int index)
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    switch (index) {
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        // Qt gives the distance a double click may move; the rectangle is
        // twice that across.
        return 2 * (hints ? hints->mouseDoubleClickDistance() : 5);
    case SM_CXDRAG:
    case SM_CYDRAG:
        return hints ? hints->startDragDistance() : 10;
    default:
        return 0;
    }
}

UINT GetDoubleClickTime()
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    return UINT(hints ? hints->mouseDoubleClickInterval() : 400);
}
