#pragma once

#include <QString>
#include <QStringList>

// The fields of a desktop entry file's [Desktop Entry] group that the
// program reads, and where such files and the default-application lists
// live (XDG base directories, the user's first).
struct XdgDesktopEntry
{
    QString name;
    QString exec;
    QStringList mimeTypes;
    bool hidden = false;
    bool application = false;

    // An unreadable file gives an empty entry.
    static XdgDesktopEntry Read(const QString& path);
    // The "applications" folders of the data directories.
    static QStringList ApplicationFolders();
    // The mimeapps.list files, in the order they are consulted.
    static QStringList DefaultListFiles();
};
