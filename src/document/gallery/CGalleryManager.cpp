/*
 * Records which gallery files to keep and which to delete, and touches the disk only in
 * DeleteReleasedFiles, which the destructor runs. The image sets are held as bare pointers that
 * are not owned, so a set must be taken out with RemoveSet before it is destroyed.
 */
#include "document/gallery/CGalleryManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "document/gallery/CacheFolder.h"

namespace {

bool Holds(const std::vector<CString>& list, const CString& path)
{
    return std::find(list.begin(), list.end(), path) != list.end();
}

} // namespace

CGalleryManager::~CGalleryManager()
{
    DeleteReleasedFiles();
}

void CGalleryManager::AddSet(IGallerySetOfDocument* set)
{
    if (set && std::find(m_sets.begin(), m_sets.end(), set) == m_sets.end())
        m_sets.push_back(set);
}

void CGalleryManager::RemoveSet(IGallerySetOfDocument* set)
{
    std::erase(m_sets, set);
}

void CGalleryManager::SwapSets(CGalleryManager& first, CGalleryManager& second)
{
    std::swap(first.m_sets, second.m_sets);
    // Only the sets change places; the file and folder lists stay with their manager. Each set is
    // then told the document of the manager now holding it.
    for (CGalleryManager* manager : {&first, &second})
        for (IGallerySetOfDocument* set : manager->m_sets)
            set->SetDocument(manager->m_pDocument);
}

void CGalleryManager::RegisterFile(const CString& path, bool keep)
{
    if (keep)
        AddKeepFile(path);
    else
        AddDeleteFile(path);
}

void CGalleryManager::AddKeepFile(const CString& path)
{
    if (!Holds(m_keepFiles, path))
        m_keepFiles.push_back(path);
}

void CGalleryManager::AddDeleteFile(const CString& path)
{
    if (Holds(m_deleteFiles, path))
        return;
    // The folder is noted even if the file is later kept; the file still in it then makes the
    // rmdir fail, and the folder stays.
    m_deleteFiles.push_back(path);
    const CString folder(QFileInfo(path.ToQString()).path());
    if (!Holds(m_folders, folder))
        m_folders.push_back(folder);
}

void CGalleryManager::DeleteReleasedFiles()
{
    std::erase_if(m_deleteFiles, [&](const CString& path) { return Holds(m_keepFiles, path); });
    for (const CString& path : m_deleteFiles) {
        const QFileInfo file(path.ToQString());
        // A link is removed itself, never what it points at; folders stay.
        if (CacheFolder::IsInsideRoot(path) && (file.isSymLink() || file.isFile()))
            QFile::remove(path.ToQString());
    }
    for (const CString& folder : m_folders) {
        const QFileInfo info(folder.ToQString());
        if (!CacheFolder::IsInsideRoot(folder) || info.isSymLink() || !info.isDir())
            continue;
        // rmdir removes only an empty folder.
        QDir().rmdir(info.absoluteFilePath());
    }
    // The keep list is not cleared, so a file once kept stays protected if it is released again
    // later.
    m_deleteFiles.clear();
    m_folders.clear();
}
