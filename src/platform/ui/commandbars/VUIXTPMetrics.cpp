/*
 * Looks up a toolkit colour in the application's current palette at each call, keeping no copy.
 */
#include "platform/ui/commandbars/VUIXTPMetrics.h"

#include <QApplication>
#include <QPalette>

QColor VUIXTPMetrics::GetXTPColour(int index)
{
    if (index == kPanelColour)
        return QApplication::palette().color(QPalette::Active, QPalette::Window);
    return QColor();
}
