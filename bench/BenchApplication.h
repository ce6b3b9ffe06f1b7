#pragma once

#include <QApplication>

#include "BenchTeardown.h"

// The widget application the view benchmarks need, made once, offscreen
// unless a platform is asked for. It is deleted before main returns: left
// to the exit handlers, its destructor ran after Qt's own statics had gone
// and crashed.
inline QApplication& BenchApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tessary_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        auto* made = new QApplication(argc, argv);
        BenchTeardown() = [made] { delete made; };
        return made;
    }();
    return *application;
}
