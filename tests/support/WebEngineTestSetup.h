#pragma once

#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

#include "support/ScopedEnvironment.h"

// Chromium's sandbox cannot run as root (the test machines do): it is
// turned off for the browser processes a test starts, before the first.
inline void AllowWebEngineAsRoot()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArray("1"));
}

// For the scope, the engine's sandbox is as the root user finds it: on.
class WebEngineSandboxOn
{
public:
    WebEngineSandboxOn() { qunsetenv("QTWEBENGINE_DISABLE_SANDBOX"); }

private:
    ScopedEnvironment m_was{"QTWEBENGINE_DISABLE_SANDBOX", QByteArray()};
};
