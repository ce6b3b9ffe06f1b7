/*
 * Disables the other visible, enabled main windows on construction and enables just those again on
 * destruction, so a window that was already disabled stays so.
 */
#include "dialogs/options/AppWindowsDisabler.h"

#include <QApplication>
#include <QMainWindow>

AppWindowsDisabler::AppWindowsDisabler(QWidget* except)
{
    // Any widget inside a window may be given; its top-level window is the one spared.
    QWidget* kept = except ? except->window() : nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == kept || !qobject_cast<QMainWindow*>(window) || !window->isVisible() ||
            !window->isEnabled())
            continue;
        window->setEnabled(false);
        // The guarded pointer turns null if the window is destroyed meanwhile, and the loops below
        // then skip it.
        m_disabled.emplace_back(window);
    }
}

AppWindowsDisabler::~AppWindowsDisabler()
{
    for (const QPointer<QWidget>& window : m_disabled) {
        if (window)
            window->setEnabled(true);
    }
}

std::vector<QWidget*> AppWindowsDisabler::GetDisabled() const
{
    std::vector<QWidget*> windows;
    for (const QPointer<QWidget>& window : m_disabled) {
        if (window)
            windows.push_back(window);
    }
    return windows;
}
