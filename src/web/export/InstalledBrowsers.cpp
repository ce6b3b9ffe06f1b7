#include "web/export/InstalledBrowsers.h"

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
        const QString command = CommandOf(app.commandLine);
        if (command.isEmpty())
            continue;
        names.Add(CString(app.name.isEmpty() ? app.id.chopped(8) : app.name));
        commands.Add(CString(command));
    }
}
