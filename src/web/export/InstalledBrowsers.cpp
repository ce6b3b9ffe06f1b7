#include "web/export/InstalledBrowsers.h"

#include <set>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace {

QStringList ApplicationFolders()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QLatin1String("/.local/share");
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders{home + QLatin1String("/applications")};
    for (const QString& dir : dataDirs.split(u':', Qt::SkipEmptyParts))
        folders << dir + QLatin1String("/applications");
    return folders;
}

struct DesktopEntry
{
    QString name;
    QString exec;
    QStringList mimeTypes;
    bool hidden = false;
    bool application = false;
};

DesktopEntry ReadDesktopEntry(const QString& path)
{
    DesktopEntry entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    QTextStream in(&file);
    bool inMainGroup = false;
    while (!in.atEnd())
    {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'['))
        {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || equals <= 0 || line.startsWith(u'#'))
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == u"Name")
            entry.name = value;
        else if (key == u"Exec")
            entry.exec = value;
        else if (key == u"MimeType")
            entry.mimeTypes = value.split(u';', Qt::SkipEmptyParts);
        else if (key == u"Hidden")
            entry.hidden = value == u"true";
        else if (key == u"Type")
            entry.application = value == u"Application";
    }
    return entry;
}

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
    for (const QString& folder : ApplicationFolders())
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
            const DesktopEntry entry = ReadDesktopEntry(path);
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
