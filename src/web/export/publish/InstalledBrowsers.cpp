#include "web/export/publish/InstalledBrowsers.h"

#include <QString>

#include "platform/desktop/DesktopApps.h"

namespace {

// The command without its field codes ("%u", "%F"...; "%%" is one '%') and
// without double quotes.
QString CommandOf(const QString& exec)
{
    QString command;
    for (qsizetype i = 0; i < exec.size(); ++i)
    {
        if (exec.at(i) == u'%' && i + 1 < exec.size())
        {
            if (exec.at(i + 1) == u'%')
                command += u'%';
            ++i;
            continue;
        }
        if (exec.at(i) != u'"')
            command += exec.at(i);
    }
    return command.simplified();
}

} // namespace

void ListInstalledBrowsers(CStringArray& names, CStringArray& commands)
{
    names.RemoveAll();
    commands.RemoveAll();
    // The desktop's own list of what opens web addresses, its default first.
    for (const DesktopApps::App& app : DesktopApps::AllForType(QStringLiteral("x-scheme-handler/http"))) {
        CString name, command;
        if (!BrowserOfApp(app, name, command))
            continue;
        names.Add(name);
        commands.Add(command);
    }
}

bool BrowserOfApp(const DesktopApps::App& app, CString& name, CString& command)
{
    const QString line = CommandOf(app.commandLine);
    if (line.isEmpty())
        return false;
    QString id = app.id;
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    name = CString(app.name.isEmpty() ? id : app.name);
    command = CString(line);
    return true;
}
