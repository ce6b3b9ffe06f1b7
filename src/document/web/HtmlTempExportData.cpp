/*
 * Keeps the record of a document's local export together with the folder on disk that it
 * describes. The constructor makes the folder, the destructor removes it, and Reset does both and
 * forgets what was recorded. RecordExport stores pages under a change count, and IsCurrent later
 * compares against them, with -1 standing for no export yet.
 */
#include "document/web/HtmlTempExportData.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include "platform/common/VCVersionString.h"

HtmlTempExportData::HtmlTempExportData()
{
    CreateFolder();
}

HtmlTempExportData::~HtmlTempExportData()
{
    DeleteFolder();
}

CString HtmlTempExportData::GetBaseFolder()
{
    const VCVersionString name(CString(u"%=ProductName%%=MajorVersion%Preview"));
    return CString(QDir::tempPath() + u'/' + name.GetString().ToQString());
}

void HtmlTempExportData::CreateFolder()
{
    // Emptied first, so that each early return below leaves the empty string that means no folder.
    m_strFolder.Empty();
    const QString base = GetBaseFolder().ToQString();
    if (!QDir().mkpath(base))
        return;
    // A name no other document or run holds.
    QTemporaryDir folder(base + QStringLiteral("/XXXXXX"));
    if (!folder.isValid())
        return;
    // Otherwise the QTemporaryDir would delete the new folder as it leaves scope at the end of
    // this method.
    folder.setAutoRemove(false);
    m_strFolder = CString(QDir::cleanPath(folder.path()));
}

void HtmlTempExportData::DeleteFolder()
{
    if (m_strFolder.IsEmpty())
        return;
    // Only a folder made here, inside the base folder, is ever removed.
    const QString base = QDir::cleanPath(GetBaseFolder().ToQString()) + u'/';
    const QString folder = m_strFolder.ToQString();
    // As base ends in '/', neither the base folder itself nor a neighbour whose name merely begins
    // the same passes. The base is worked out anew here, so it must match the one used in
    // CreateFolder.
    if (folder.startsWith(base) && folder.size() > base.size())
        QDir(folder).removeRecursively();
    m_strFolder.Empty();
}

bool HtmlTempExportData::IsCurrent(const std::vector<int>& pages, long changeCount) const
{
    // A count of -1 never matches, not even when the caller passes -1 too.
    if (changeCount != m_nChangeCount || m_nChangeCount == -1)
        return false;
    return std::all_of(pages.begin(), pages.end(), [this](int page) {
        return std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end();
    });
}

void HtmlTempExportData::RecordExport(const std::vector<int>& pages, long changeCount)
{
    // With pages 1 and 2 held at count 5, recording 2 and 3 at count 5 gives 1, 2, 3; recording 4
    // at count 6 leaves 4 alone.
    if (changeCount == m_nChangeCount) {
        for (const int page : pages)
            if (std::find(m_pages.begin(), m_pages.end(), page) == m_pages.end())
                m_pages.push_back(page);
    } else {
        m_pages = pages;
    }
    m_nChangeCount = changeCount;
}

void HtmlTempExportData::Reset()
{
    // The new folder has another name, so a path taken from GetFolder earlier no longer holds.
    DeleteFolder();
    CreateFolder();
    m_nChangeCount = -1;
    m_pages.clear();
    m_files.clear();
    m_filePaths.clear();
    m_placeholders.clear();
}

bool HtmlTempExportData::AddPublishedFile(const CString& path, bool image)
{
    const QFileInfo status(path.ToQString());
    if (!status.isFile())
        return false;
    // A path stands once; a repeat is most often the latest record.
    if (m_filePaths.contains(path.ToQString())) {
        const auto last = std::find_if(m_files.rbegin(), m_files.rend(),
                                       [&](const PublishedFile& file) { return file.Path == path; });
        // A reverse iterator's base() lies one element further on: for a match at index 1,
        // last.base() is index 2 and std::next(last).base() is index 1, the one to erase.
        if (last != m_files.rend())
            m_files.erase(std::next(last).base());
    } else {
        m_filePaths.insert(path.ToQString());
    }
    m_files.push_back({path, status.lastModified(), image, status.size()});
    return true;
}

void HtmlTempExportData::AddPlaceholder(const CString& path)
{
    if (std::find(m_placeholders.begin(), m_placeholders.end(), path) == m_placeholders.end())
        m_placeholders.push_back(path);
}

void HtmlTempExportData::RemovePlaceholder(const CString& path)
{
    m_placeholders.erase(std::remove(m_placeholders.begin(), m_placeholders.end(), path), m_placeholders.end());
}
