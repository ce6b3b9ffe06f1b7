#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

// The desktop's applications and document types as the desktop itself
// answers for them (GIO: its XDG folders, caches, association rules and
// the desktop-specific default lists). GIO reads the XDG folders once per
// process, so a process sees the folders it started with.
class DesktopApps
{
public:
    struct App
    {
        QString id;          // the desktop file id, "tessary.desktop"
        QString name;        // the entry's name in the user's language; empty for none
        QString commandLine; // its Exec line, field codes included
        QString filePath;    // the entry file
        QStringList mimeTypes; // the types it says it opens
    };

    // The application a file of the type opens in: the default a list
    // names, else the first associated or supporting one.
    static std::optional<App> DefaultForType(const QString& mimeType);
    static std::optional<App> DefaultForUriScheme(const QString& scheme);
    // Every application that opens the type, the default first.
    static std::vector<App> AllForType(const QString& mimeType);
    // The entry of a desktop file id, when one is installed and shown.
    static std::optional<App> Find(const QString& desktopId);
    // The entry read from a file, wherever it stands; none when the desktop
    // would not take it (unreadable, hidden, or its program missing).
    static std::optional<App> FromFile(const QString& path);
    // Whether an entry file of the id stands in the user's or the system's
    // applications folders, the first found, and its program is there.
    // Reads the file, not the desktop's index of entries, so an entry
    // written afterwards still joins the index.
    static bool IsEntryInstalled(const QString& desktopId);
    // Whether the shared MIME database knows the type.
    static bool IsTypeKnown(const QString& mimeType);
    // Makes the entry the type's default in the user's list. False with
    // the desktop's reason when it cannot.
    static bool SetDefaultForType(const QString& desktopId, const QString& mimeType, QString* error = nullptr);
};
