#pragma once

#include <QAction>
#include <QToolBar>
#include <QWidgetAction>

// The window of the bar's control for the command: the control's own
// widget when it is of that kind, else the first of that kind inside it;
// null when the bar shows no such control.
template <class Widget>
Widget* ContextBarWidget(const QToolBar& bar, unsigned commandId)
{
    for (QAction* action : bar.actions())
        if (action->property("commandId").toUInt() == commandId)
            if (auto* hosted = qobject_cast<QWidgetAction*>(action); hosted && hosted->defaultWidget()) {
                if (auto* widget = qobject_cast<Widget*>(hosted->defaultWidget()))
                    return widget;
                return hosted->defaultWidget()->template findChild<Widget*>();
            }
    return nullptr;
}
