// A desktop entry in the user's applications folder, read when the
// installed browsers are listed for the preview commands.

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzSupport.h"

#include "web/export/InstalledBrowsers.h"

namespace {

// One private data folder for the whole run; the system's own entries are
// kept out, so only the input is read.
QString ApplicationsFolder()
{
    static QTemporaryDir home;
    static const QString folder = [] {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qputenv("XDG_DATA_DIRS", (home.path() + QLatin1String("/none")).toUtf8());
        QDir(home.path()).mkpath(QStringLiteral("applications"));
        return home.path() + QLatin1String("/applications");
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    QFile entry(ApplicationsFolder() + QLatin1String("/browser.desktop"));
    if (!entry.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    entry.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    entry.close();
    CStringArray names;
    CStringArray commands;
    ListInstalledBrowsers(names, commands);
    if (names.GetSize() != commands.GetSize() || names.GetSize() > 1)
        __builtin_trap();
    for (int i = 0; i < commands.GetSize(); ++i)
        if (commands[i].IsEmpty())
            __builtin_trap();
    return 0;
}
