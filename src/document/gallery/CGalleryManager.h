#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class DornelDoc;

// A gallery image set as the register knows it: it names its document.
class IGallerySetOfDocument
{
public:
    virtual void SetDocument(DornelDoc* document) = 0;

protected:
    ~IGallerySetOfDocument() = default;
};

// The register of the document's photo galleries, with the folder their
// cached pictures go to. A gallery that goes cannot know whether a saved
// document, another gallery or an undo step still needs its files, so it
// hands each one over to keep or to delete; when the document closes, the
// files released and never kept are deleted, then the folders they leave
// empty. Only paths inside the program's cache root are ever deleted: the
// paths come from documents.
class CGalleryManager
{
public:
    CGalleryManager(DornelDoc* document, const CString& cacheFolder)
        : m_pDocument(document), m_strCacheFolder(cacheFolder)
    {
    }
    virtual ~CGalleryManager();
    CGalleryManager(const CGalleryManager&) = delete;
    CGalleryManager& operator=(const CGalleryManager&) = delete;

    DornelDoc* GetDocument() const { return m_pDocument; }
    const CString& GetCacheFolder() const { return m_strCacheFolder; }

    void RegisterFile(const CString& path, bool keep);
    void AddKeepFile(const CString& path);
    void AddDeleteFile(const CString& path);
    // Deletes the released files that no one asked to keep (keeping wins,
    // in whatever order the two came), then the folders of those files
    // that are left empty, in the order they were first listed.
    void DeleteReleasedFiles();

    // The image sets of the document's galleries, so that they follow their
    // contents into another document.
    void AddSet(IGallerySetOfDocument* set);
    void RemoveSet(IGallerySetOfDocument* set);
    // Contents moved between two documents: each register takes the other's
    // sets, and they name its document.
    static void SwapSets(CGalleryManager& first, CGalleryManager& second);

    const std::vector<CString>& GetKeepFiles() const { return m_keepFiles; }
    const std::vector<CString>& GetDeleteFiles() const { return m_deleteFiles; }
    const std::vector<CString>& GetFolders() const { return m_folders; }

private:
    DornelDoc* m_pDocument;
    CString m_strCacheFolder;
    std::vector<CString> m_keepFiles;
    std::vector<CString> m_deleteFiles;
    std::vector<CString> m_folders;
    std::vector<IGallerySetOfDocument*> m_sets;
};
