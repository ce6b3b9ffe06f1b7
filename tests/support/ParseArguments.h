#pragma once

#include <QStringList>

#include "platform/mfc/CWinApp.h"

// The command-line object the application makes of these arguments.
template <typename Info> Info ParseArguments(const QStringList& arguments)
{
    CWinApp app;
    app.SetArguments(QStringList{QStringLiteral("tessary")} + arguments);
    Info info;
    app.ParseCommandLine(info);
    return info;
}
