// A desktop entry of the user's applications, read by the desktop's
// library as the installed browsers are listed for the preview commands,
// and taken as a browser of that list.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzSupport.h"

#include "platform/desktop/DesktopApps.h"
#include "web/export/publish/InstalledBrowsers.h"

namespace {

// One private folder for the whole run, where the input is written.
QString EntryPath()
{
    static QTemporaryDir home;
    static const QString path = [] {
        QDir(home.path()).mkpath(QStringLiteral("applications"));
        return home.path() + QLatin1String("/applications/browser.desktop");
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    QFile entry(EntryPath());
    if (!entry.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    entry.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    entry.close();
    const auto app = DesktopApps::FromFile(EntryPath());
    if (!app || !app->mimeTypes.contains(QStringLiteral("x-scheme-handler/http")))
        return 0;
    CString name, command;
    if (BrowserOfApp(*app, name, command) && (command.IsEmpty() || name.IsEmpty()))
        __builtin_trap();
    return 0;
}
