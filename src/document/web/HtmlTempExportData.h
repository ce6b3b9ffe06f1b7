#pragma once

#include <QDateTime>
#include <QSet>

#include <vector>

#include "platform/mfc/CString.h"

// The document's local publish: a folder of its own under the temporary
// path, the pages last exported there with the site's change count at that
// time, the files written there and the placeholder pages left for a
// preview. The folder and everything in it go with the record.
class HtmlTempExportData
{
public:
    struct PublishedFile
    {
        CString Path;
        QDateTime LastWrite;
        // The kind the writer gave (pictures are marked) and the size in bytes.
        bool Image = false;
        qint64 Size = 0;
    };

    // Makes a new folder under the temporary path.
    HtmlTempExportData();
    virtual ~HtmlTempExportData();
    HtmlTempExportData(const HtmlTempExportData&) = delete;
    HtmlTempExportData& operator=(const HtmlTempExportData&) = delete;

    // Absolute, with '/' between folders and no trailing '/'; empty when
    // no folder could be made.
    const CString& GetFolder() const { return m_strFolder; }
    // The folder every local publish folder of this program lies in.
    static CString GetBaseFolder();

    // The counts match and every page asked for was exported (no pages:
    // the counts alone).
    bool IsCurrent(const std::vector<int>& pages, long changeCount) const;
    // The same count adds the pages not yet recorded; another replaces them.
    void RecordExport(const std::vector<int>& pages, long changeCount);
    // A new empty folder in place of the old one; nothing recorded.
    void Reset();
    const std::vector<int>& GetExportedPages() const { return m_pages; }
    long GetChangeCount() const { return m_nChangeCount; }

    const std::vector<PublishedFile>& GetFiles() const { return m_files; }
    // Each path once, recorded last with its kind and the file's size and
    // last-write time now; false (nothing changed) when the file cannot be
    // read.
    bool AddPublishedFile(const CString& path, bool image);
    const std::vector<CString>& GetPlaceholders() const { return m_placeholders; }
    // Each path once.
    void AddPlaceholder(const CString& path);
    void RemovePlaceholder(const CString& path);

private:
    void CreateFolder();
    void DeleteFolder();

    CString m_strFolder;
    std::vector<int> m_pages;
    long m_nChangeCount = -1;
    std::vector<PublishedFile> m_files;
    // The paths in m_files: an export records thousands.
    QSet<QString> m_filePaths;
    std::vector<CString> m_placeholders;
};
