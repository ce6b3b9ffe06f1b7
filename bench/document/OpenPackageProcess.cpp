// Opens one package in a process of its own, as the program does, and
// writes what the open cost into the result file: whether it opened, its
// milliseconds, and the process's resident set before the open and at its
// peak (VmRSS and VmHWM, in KB). bench_document starts it, so that the peak
// is this process's alone, counted by the kernel, with no heap hooks in
// front of the allocator the program links.

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "document/DornelDoc.h"

void TessaryRegisterAllClasses();

namespace {

long StatusKb(const char* field)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':')
            kb = std::strtol(line + length + 1, nullptr, 10);
    std::fclose(status);
    return kb;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s package result-file\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    TessaryRegisterAllClasses();
    const QString path = QFile::decodeName(argv[1]);
    const long before = StatusKb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    bool opened = false;
    {
        DornelDoc document;
        document.SetQuiet(true);
        opened = document.OpenPackage(CString(path));
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const long peak = StatusKb("VmHWM");
    QFile result(QFile::decodeName(argv[2]));
    if (!result.open(QIODevice::WriteOnly))
        return 3;
    result.write(QByteArray::number(opened ? 1 : 0) + ' ' + QByteArray::number(ms, 'f', 1) + ' ' +
                 QByteArray::number(qlonglong(before)) + ' ' + QByteArray::number(qlonglong(peak)) + '\n');
    return 0;
}
