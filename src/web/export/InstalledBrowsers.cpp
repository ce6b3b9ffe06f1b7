#include "web/export/InstalledBrowsers.h"

#include <set>

#include <QDir>
#include <QDirIterator>
#include <QStringList>

#include "web/export/XdgDesktopEntry.h"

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
    std::set<QString> seen;
    for (const QString& folder : XdgDesktopEntry::ApplicationFolders())
    {
        QStringList files;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString& path : files)
        {
            // The desktop file id: its path below the folder with '-' for '/'.
            QString id = QDir(folder).relativeFilePath(path);
            id.replace(u'/', u'-');
            if (!seen.insert(id).second)
                continue;
            const XdgDesktopEntry entry = XdgDesktopEntry::Read(path);
            if (entry.hidden || !entry.application || !entry.mimeTypes.contains(QLatin1String("x-scheme-handler/http")))
                continue;
            const QString command = CommandOf(entry.exec);
            if (command.isEmpty())
                continue;
            names.Add(CString(entry.name.isEmpty() ? id.chopped(8) : entry.name));
            commands.Add(CString(command));
        }
    }
}
