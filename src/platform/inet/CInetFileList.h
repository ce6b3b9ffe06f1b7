#pragma once

#include <QString>

#include <vector>

// Files an export wrote into its folder, by their path inside the folder
// ('/' between folders), each with its last-write time (milliseconds since
// 1970, UTC). A path is listed once; adding it again updates its time.
class CInetFileList
{
public:
    struct Entry
    {
        QString path;
        qint64 lastWrite = 0;
    };

    void Add(const QString& path, qint64 lastWrite);
    bool Remove(const QString& path);
    bool Contains(const QString& path) const;
    void Clear() { m_entries.clear(); }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const Entry& GetAt(int index) const { return m_entries[static_cast<std::size_t>(index)]; }
    const std::vector<Entry>& GetEntries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};
