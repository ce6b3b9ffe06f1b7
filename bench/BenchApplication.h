#pragma once

#include <QApplication>

// The widget application the view benchmarks need, made once, offscreen
// unless a platform is asked for.
inline QApplication& BenchApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tessary_bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}
