/*
 * Reads desktop entry files and builds the paths where such files and the default-application
 * lists may lie. The paths come from the XDG environment variables or their standard defaults, and
 * nothing here checks that they exist.
 */
#include "web/export/XdgDesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// A variable set to an empty string counts as unset, as the XDG rules ask.
QString EnvironmentOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QString DataHome()
{
    return EnvironmentOr("XDG_DATA_HOME", QDir::homePath() + QLatin1String("/.local/share"));
}

QStringList DataDirs()
{
    return EnvironmentOr("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")).split(u':', Qt::SkipEmptyParts);
}

} // namespace

XdgDesktopEntry XdgDesktopEntry::Read(const QString& path)
{
    XdgDesktopEntry entry;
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
            // Other groups, such as desktop actions, have Name and Exec keys too; without this
            // switch they would overwrite the main entry's values.
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines without '=' and those with nothing before it, as well as comments.
        if (!inMainGroup || equals <= 0 || line.startsWith(u'#'))
            continue;
        // Only the first '=' splits, so "Exec=env A=b app" keeps "env A=b app". A translated key
        // such as "Name[de]" matches no test below, which leaves the plain name in place.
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

QStringList XdgDesktopEntry::ApplicationFolders()
{
    QStringList folders{DataHome() + QLatin1String("/applications")};
    for (const QString& dir : DataDirs())
        folders << dir + QLatin1String("/applications");
    return folders;
}

QStringList XdgDesktopEntry::DefaultListFiles()
{
    const QString list = QStringLiteral("/mimeapps.list");
    // With no variables set the order is ~/.config, /etc/xdg, then the applications folders of
    // ~/.local/share, /usr/local/share and /usr/share.
    QStringList files{EnvironmentOr("XDG_CONFIG_HOME", QDir::homePath() + QLatin1String("/.config")) + list};
    for (const QString& dir : EnvironmentOr("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")).split(u':', Qt::SkipEmptyParts))
        files << dir + list;
    for (const QString& folder : ApplicationFolders())
        files << folder + list;
    return files;
}
