#pragma once

#include <QString>

// Where a window below the main frame shows a passing message: the main
// frame's status bar. The main window implements it.
class IMessageTextTarget
{
public:
    virtual ~IMessageTextTarget() = default;
    virtual void SetMessageText(const QString& text) = 0;
};
