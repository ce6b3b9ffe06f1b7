#pragma once

// The start of the programs that write shipped documents at build time
// with the program's own classes: <program> <output folder>.

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <functional>

void TessaryRegisterAllClasses();

// Makes the folder and hands it to write; 2 for a missing argument, 1 when
// the folder cannot be made or write fails.
inline int RunDocumentGenerator(int argc, char** argv, const char* usage,
                                const std::function<bool(const QString& folder)>& write)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TessaryRegisterAllClasses();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    return write(folder) ? 0 : 1;
}
