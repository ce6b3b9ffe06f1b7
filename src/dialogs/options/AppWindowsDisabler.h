#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

// While it lives, the program's other main windows (the main window and the
// story editors) take no input: a modal dialog opened from one of them
// leaves the others waiting too. The window given keeps its state.
class AppWindowsDisabler
{
public:
    explicit AppWindowsDisabler(QWidget* except = nullptr);
    ~AppWindowsDisabler();
    AppWindowsDisabler(const AppWindowsDisabler&) = delete;
    AppWindowsDisabler& operator=(const AppWindowsDisabler&) = delete;

    // The windows disabled here, enabled again at the end.
    std::vector<QWidget*> GetDisabled() const;

private:
    std::vector<QPointer<QWidget>> m_disabled;
};
