#pragma once

#include "platform/mfc/CString.h"

namespace VorelGDI {

class DocResource;

// The graphics library's part of a document's resource register: the
// document's path (where missing linked files are looked for first) and the
// answer the user last gave when asked to locate one. The document's
// resource manager derives from it and keeps the list.
class CGDIResourceManager
{
public:
    // The user's answers to "locate the missing file?": 0 locate, 1 skip,
    // 2 locate all (ask no more), 3 skip all (ask no more).
    enum PromptState
    {
        PromptNone = -1,
        PromptLocate = 0,
        PromptSkip = 1,
        PromptLocateAll = 2,
        PromptSkipAll = 3
    };

    CGDIResourceManager() = default;
    CGDIResourceManager(const CGDIResourceManager&) = delete;
    CGDIResourceManager& operator=(const CGDIResourceManager&) = delete;
    virtual ~CGDIResourceManager() = default;

    // Asks whether a missing file is to be located; true for locate.
    virtual bool AskToLocate(const CString& message) = 0;
    // Lets the user choose the file that stands for a missing one; false
    // when none was chosen.
    virtual bool BrowseForFile(const CString& missingFile, CString& chosenFile) = 0;
    // Called by a resource that is destroyed; true when it was listed.
    virtual bool RemoveResource(DocResource* resource) = 0;
    // The first listed resource whose file name equals the name ignoring
    // case; null for none.
    virtual DocResource* FindResourceW(const CString& fileName) = 0;
    virtual bool AddResource(DocResource* resource) = 0;
    // Told by an attached resource whose name, embedding, bytes or time
    // changed: what equality compares.
    virtual void OnResourceIdentityChanged(DocResource*) {}

    const CString& GetDocumentPath() const { return m_strDocumentPath; }
    void SetDocumentPath(const CString& path) { m_strDocumentPath = path; }
    int GetPromptState() const { return m_nPromptState; }
    void SetPromptState(int state) { m_nPromptState = state; }
    // Forgets the last answer, so that the next missing file asks again.
    void ClearPromptState() { m_nPromptState = PromptNone; }

private:
    CString m_strDocumentPath;
    int m_nPromptState = PromptNone;
};

} // namespace VorelGDI
