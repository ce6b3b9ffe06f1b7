#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

#include "platform/mfc/CString.h"

// Files for a transfer, in the order added: the support files the user
// chose (full paths, with flags, size and tag), or what an export wrote
// into its folder (paths inside the folder, '/' between folders, with
// their last-write time in milliseconds since 1970, UTC).
class CInetFileList
{
public:
    struct Entry
    {
        CString path;
        int flags = 0;
        // The size when known; all ones for "read it from the file".
        long long size = -1;
        int tag = 0;
        qint64 lastWrite = 0;
    };

    void AddFile(const CString& path, int flags, long long size, int tag);
    // A written file: listed once, a second write updates its time.
    void AddWritten(const CString& path, qint64 lastWrite);
    // Removes the first entry with the path; false when there is none.
    bool RemoveFile(const CString& path);
    bool Contains(const CString& path) const;
    void Clear()
    {
        m_entries.clear();
        m_documentFile.Empty();
    }
    int GetCount() const { return int(m_entries.size()); }
    const Entry& GetAt(int index) const { return m_entries.at(std::size_t(index)); }
    const std::vector<Entry>& GetEntries() const { return m_entries; }

    // Takes the list an upload left on the server ("TessaryDb.txt") in
    // place of this one's entries, with their sizes. The site document's
    // own file, when listed beside the pages (one file-name component with
    // the document extension, compared without case), becomes the document
    // file; an entry in a folder, or one leading out of it, is none. False
    // when the text is no such list.
    bool ImportManifest(const QByteArray& text, const CString& documentExtension);
    const CString& GetDocumentFile() const { return m_documentFile; }

private:
    std::vector<Entry> m_entries;
    CString m_documentFile;
};
