#pragma once

#include <QByteArray>
#include <QString>

#include <map>

// The list of what an upload put on the server ("TessaryDb.txt"): each site
// path with its size and SHA-1. It is read back from the server, so every
// entry is checked: only a path inside the site (relative, no "..", no
// empty or dot parts, no backslash or control character) is kept.
class CSiteListFile
{
public:
    struct Entry
    {
        qint64 size = 0;
        QByteArray sha1;  // 40 lower-case hex digits
        bool operator==(const Entry&) const = default;
    };
    using Entries = std::map<QString, Entry>;

    static QByteArray Write(const Entries& entries);
    // Lines that are not entries, or name paths outside the site, are
    // skipped.
    static Entries Read(const QByteArray& text);
    static bool IsSitePath(const QString& path);
    // The file's size and SHA-1; false when it cannot be read.
    static bool Describe(const QString& file, Entry& entry);
};
